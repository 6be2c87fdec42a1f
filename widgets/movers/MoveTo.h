// Moves its owner in a straight line to a destination, then ends itself.
#pragma once

#include "framework/modifiers/Mover.h"

namespace zs {

class XmlData;

class MoveTo : public Mover {
 public:
  MoveTo();
  MoveTo(int32_t duration, const std::wstring& cueTarget, const zs::Point& destination);
  // The modifier attributes and "dest".
  explicit MoveTo(XmlData* xml);
  MoveTo(const MoveTo& other) = default;

  bool IsKindOf(int32_t typeId) const override;
  MoveTo* Clone() const override;
  void Apply(double t, double shiftedT) override;

 protected:
  // The in-between position for the eased progress, in floats.
  void StepTowards(double shiftedT);
};

}  // namespace zs
