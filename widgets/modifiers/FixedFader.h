// A fader whose periods end on time alone, whatever the curve or rounding give.
#pragma once

#include "widgets/modifiers/Fader.h"

namespace zs {

class FixedFader : public Fader {
 public:
  FixedFader() = default;
  explicit FixedFader(XmlData* xml) : Fader(xml) {}

  void Apply(double t, double shiftedT) override;
};

}  // namespace zs
