/*
 * Each request tries the game's own modifiers or easing curves first and falls back to the widget
 * set's factory only when they return null.
 */
#include "game/Velas3ModifierFactory.h"

#include "widgets/GameModifiers.h"
#include "widgets/timeshifts/EaseTimeShift.h"

zs::Modifier* Velas3ModifierFactory::Create(zs::XmlData* xml) {
  if (zs::Modifier* modifier = zs::CreateGameModifier(xml)) return modifier;
  return BlocksModifierFactory::Create(xml);
}

zs::TimeShift* Velas3ModifierFactory::CreateTimeShift(const std::wstring& name) {
  if (zs::TimeShift* shift = zs::CreateEaseTimeShift(name)) return shift;
  return BlocksModifierFactory::CreateTimeShift(name);
}
