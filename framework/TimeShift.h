// An easing curve: maps a modifier's raw progress to the progress its animation uses.
#pragma once

#include <string>

#include "framework/Base.h"

namespace zs {

class TimeShift : public Base {
 public:
  TimeShift();
  explicit TimeShift(const std::wstring& name);
  TimeShift(const TimeShift& other) = default;

  bool IsKindOf(int32_t typeId) const override;

  // Linear in the base.
  virtual double Apply(double t) const;
  virtual TimeShift* Clone() const;
};

// The curve the modifier factory chain makes for a name; null (linear) for an unknown or empty name.
TimeShift* CreateTimeShiftByName(const std::wstring& name);

}  // namespace zs
