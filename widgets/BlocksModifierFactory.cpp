#include "widgets/BlocksModifierFactory.h"

#include "framework/TypeIds.h"
#include "framework/handlers/MoveWithCursor.h"
#include "framework/resources/XmlData.h"
#include "shell/system/TextConvert.h"
#include "widgets/modifiers/Cycler.h"
#include "widgets/modifiers/Fader.h"
#include "widgets/modifiers/Scaler.h"
#include "widgets/movers/Arranger.h"
#include "widgets/movers/HopTo.h"
#include "widgets/movers/MoveTo.h"
#include "widgets/movers/OffsetTo.h"
#include "widgets/movers/Orbit.h"
#include "widgets/movers/PathTo.h"
#include "widgets/movers/SineWaveMover.h"
#include "widgets/timeshifts/Accelerate.h"
#include "widgets/timeshifts/Crest.h"
#include "widgets/timeshifts/Decelerate.h"
#include "widgets/timeshifts/OverShoot.h"
#include "widgets/timeshifts/Pendulum.h"
#include "widgets/timeshifts/Trough.h"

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
