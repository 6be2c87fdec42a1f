// Moves its owner to a destination in one arch: a hop.
#pragma once

#include "widgets/movers/SineWaveMover.h"

namespace zs {

class HopTo : public SineWaveMover {
 public:
  HopTo() = default;
  explicit HopTo(XmlData* xml) : SineWaveMover(xml) {}

  bool IsKindOf(int32_t typeId) const override;

 protected:
  double Wave(double shiftedT) const override;
  // Axis 1 (the default) arches on y.
  bool WavesOnX() const override;
};

}  // namespace zs
