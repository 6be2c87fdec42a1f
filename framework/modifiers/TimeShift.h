// An easing curve: maps a modifier's raw progress to the progress its animation uses. The
// curves themselves live with the widgets and reach modifiers through the modifier factory.
#pragma once

#include <cstdint>
#include <string>

#include "framework/Base.h"

namespace zs {

class TimeShift : public Base {
 public:
  TimeShift() = default;
  TimeShift(const TimeShift& other) = default;

  bool IsKindOf(int32_t typeId) const override;

  // A new copy owned by the caller; null for a curve that cannot copy itself.
  virtual TimeShift* Clone() const;
  virtual int32_t GetStrength() const;
  virtual void SetStrength(int32_t strength);
  virtual double Apply(double t) const = 0;

 protected:
  // Shape selector of the power curves: 0 sine, 1 quadratic, 2 cubic, 3 quartic.
  int32_t strength_ = 1;
};

// The curve the installed modifier factory makes for a name; null (linear) for an unknown or
// empty name, or while no factory is installed.
TimeShift* CreateTimeShiftByName(const std::wstring& name);

}  // namespace zs
