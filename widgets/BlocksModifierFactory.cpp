#include "widgets/BlocksModifierFactory.h"

#include "framework/MoveWithCursor.h"
#include "framework/TypeIds.h"
#include "framework/XmlData.h"
#include "shell/TextConvert.h"
#include "widgets/Accelerate.h"
#include "widgets/Arranger.h"
#include "widgets/Crest.h"
#include "widgets/Cycler.h"
#include "widgets/Decelerate.h"
#include "widgets/Fader.h"
#include "widgets/HopTo.h"
#include "widgets/MoveTo.h"
#include "widgets/OffsetTo.h"
#include "widgets/Orbit.h"
#include "widgets/OverShoot.h"
#include "widgets/PathTo.h"
#include "widgets/Pendulum.h"
#include "widgets/Scaler.h"
#include "widgets/SineWaveMover.h"
#include "widgets/Trough.h"

namespace zs {

bool BlocksModifierFactory::IsKindOf(int32_t typeId) const {
  return typeId == kTypeBlocksModifierFactory || ModifierFactory::IsKindOf(typeId);
}

// "MoveTo" and "Cycler" are the framework factory's names, but the classes live here, so they
// are made here too; the result through the chain is the same.
Modifier* BlocksModifierFactory::Create(XmlData* xml) {
  std::wstring type;
  if (xml == nullptr || !xml->GetString(L"type", type, std::wstring())) return nullptr;
  if (type == L"Arranger") return new Arranger(xml);
  if (type == L"Fader") return new Fader(xml);
  if (type == L"HopTo") return new HopTo(xml);
  if (type == L"MoveWithCursor") return new MoveWithCursor(xml);
  if (type == L"OffsetTo") return new OffsetTo(xml);
  if (type == L"Orbit") return new Orbit(xml);
  if (type == L"PathTo") return new PathTo(xml);
  if (type == L"Scaler") return new Scaler(xml);
  if (type == L"SineWaveMover") return new SineWaveMover(xml);
  if (type == L"MoveTo") return new MoveTo(xml);
  if (type == L"Cycler") return new Cycler(xml);
  return ModifierFactory::Create(xml);
}

// "accelerate" and "decelerate" belong to the base factory's names, but the curve classes live
// here, so they are made here too; the result through the chain is the same.
TimeShift* BlocksModifierFactory::CreateTimeShift(const std::wstring& name) {
  const std::wstring lower = ToLowerText(name);
  if (lower.empty()) return nullptr;
  if (lower == L"crest") return new Crest();
  if (lower == L"pendulum") return new Pendulum();
  if (lower == L"overshoot") return new OverShoot();
  if (lower == L"trough") return new Trough();
  if (lower == L"accelerate") return new Accelerate();
  if (lower == L"decelerate") return new Decelerate();
  return ModifierFactory::CreateTimeShift(name);
}

}  // namespace zs
