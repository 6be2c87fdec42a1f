#include "framework/TimeShift.h"

#include "framework/TypeIds.h"

namespace zs {

TimeShift::TimeShift() : Base(L"TimeShift") {}

TimeShift::TimeShift(const std::wstring& name) : Base(name) {}

bool TimeShift::IsKindOf(int32_t typeId) const { return typeId == kTypeTimeShift || Base::IsKindOf(typeId); }

double TimeShift::Apply(double t) const { return t; }

TimeShift* TimeShift::Clone() const { return new TimeShift(*this); }

// Until the modifier factory chain is installed no name has a curve, so modifiers run linear.
TimeShift* CreateTimeShiftByName(const std::wstring&) { return nullptr; }

}  // namespace zs
