// A particle effect that travels along an actor's traced silhouette at a constant speed (the
// outline's 0..1 space in 1200 ms).
#pragma once

#include "widgets/particles/OutlineEmitterModifier.h"

namespace zs {

class OutlineParticleModifier2 : public OutlineEmitterModifier {
 public:
  explicit OutlineParticleModifier2(int32_t emitterTemplate) : OutlineEmitterModifier(emitterTemplate) {}

  bool IsKindOf(int32_t typeId) const override;
  void Start() override;
  void Apply(double t, double shiftedT) override;

 private:
  // Moves the segment ends on, wrapping, until the distance travelled falls inside the segment.
  void AdvanceSegments();
};

}  // namespace zs
