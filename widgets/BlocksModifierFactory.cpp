#include "widgets/BlocksModifierFactory.h"

#include "framework/TypeIds.h"
#include "framework/XmlData.h"
#include "shell/TextConvert.h"
#include "widgets/Accelerate.h"
#include "widgets/Crest.h"
#include "widgets/Decelerate.h"
#include "widgets/Fader.h"
#include "widgets/OverShoot.h"
#include "widgets/Pendulum.h"
#include "widgets/Trough.h"

namespace zs {

bool BlocksModifierFactory::IsKindOf(int32_t typeId) const {
  return typeId == kTypeBlocksModifierFactory || ModifierFactory::IsKindOf(typeId);
}

// Each modifier class joins this list once it can be constructed from its element ("Arranger",
// "Fader", "HopTo", "MoveWithCursor", "OffsetTo", "Orbit", "PathTo", "Scaler", "SineWaveMover",
// and the base's "MoveTo" and "Cycler"); until then a name goes on to the framework's factory,
// which logs it.
Modifier* BlocksModifierFactory::Create(XmlData* xml) {
  std::wstring type;
  if (xml == nullptr || !xml->GetString(L"type", type, std::wstring())) return nullptr;
  if (type == L"Fader") return new Fader(xml);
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
