// A curve whose result passes through a manipulator (such as 1 - v), and the inverse cosine
// curve built that way.
#pragma once

#include "framework/modifiers/TimeShift.h"
#include "widgets/timeshifts/CosineEaseInOutTimeShift.h"

namespace zs::MetaHelpers {

template <typename V>
struct OneMinus {
  V operator()(V v) const { return V(1) - v; }
};

template <typename Curve, typename Manipulator>
class TManipulatedTimeShift : public Curve {
 public:
  TimeShift* Clone() const override { return new TManipulatedTimeShift(*this); }
  double Apply(double t) const override { return manipulator_(Curve::Apply(t)); }

 private:
  Manipulator manipulator_;
};

}  // namespace zs::MetaHelpers

namespace zs {

using InverseCosineEaseInOutTimeShift = MetaHelpers::TManipulatedTimeShift<CosineEaseInOutTimeShift, MetaHelpers::OneMinus<double>>;

}  // namespace zs
