#include "framework/modifiers/ModifierFactory.h"

#include <atomic>

#include "framework/TypeIds.h"
#include "framework/modifiers/Modifier.h"
#include "framework/resources/XmlData.h"
#include "shell/system/DebugStream.h"

namespace zs {

namespace {
std::atomic<ModifierFactory*> gModifierFactory{nullptr};
}  // namespace

ModifierFactory* GetModifierFactory() { return gModifierFactory.load(); }
void SetModifierFactory(ModifierFactory* factory) { gModifierFactory.store(factory); }

bool ModifierFactory::IsKindOf(int32_t typeId) const {
  return typeId == kTypeModifierFactory || Base::IsKindOf(typeId);
}

// The concrete modifiers ("MoveTo", "Cycler") and curves ("accelerate", "decelerate") are widget
// classes: the widget layer's factory creates them before a name reaches this one.
Modifier* ModifierFactory::Create(XmlData* xml) {
  std::wstring type;
  if (xml == nullptr || !xml->GetString(L"type", type, std::wstring())) return nullptr;
  DebugStream() << L"Could not create an modifier of type " << type;
  return nullptr;
}

TimeShift* ModifierFactory::CreateTimeShift(const std::wstring& name) {
  if (name.empty()) return nullptr;
  DebugStream() << L"Could not create TimeShift " << name;
  return nullptr;
}

}  // namespace zs
