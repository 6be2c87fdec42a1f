#include "app/GameModifierFactory.h"

#include "widgets/EaseTimeShift.h"
#include "widgets/GameModifiers.h"

// The game's "Fader" (time-exact) shadows the widget layer's of the same name.
zs::Modifier* GameModifierFactory::Create(zs::XmlData* xml) {
  if (zs::Modifier* modifier = zs::CreateGameModifier(xml)) return modifier;
  return BlocksModifierFactory::Create(xml);
}

zs::TimeShift* GameModifierFactory::CreateTimeShift(const std::wstring& name) {
  if (zs::TimeShift* shift = zs::CreateEaseTimeShift(name)) return shift;
  return BlocksModifierFactory::CreateTimeShift(name);
}
