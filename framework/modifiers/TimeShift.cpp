/*
 * Gives easing curves their type test, a default strength and a Clone that cannot copy, and sends
 * creation by name to whichever modifier factory is installed.
 */
#include "framework/modifiers/TimeShift.h"

#include "framework/TypeIds.h"
#include "framework/modifiers/ModifierFactory.h"

namespace zs {

bool TimeShift::IsKindOf(int32_t typeId) const { return typeId == kTypeTimeShift || Base::IsKindOf(typeId); }

TimeShift* TimeShift::Clone() const { return nullptr; }
int32_t TimeShift::GetStrength() const { return strength_; }
void TimeShift::SetStrength(int32_t strength) { strength_ = strength; }

TimeShift* CreateTimeShiftByName(const std::wstring& name) {
  ModifierFactory* factory = GetModifierFactory();
  return factory ? factory->CreateTimeShift(name) : nullptr;
}

}  // namespace zs
