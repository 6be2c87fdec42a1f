// Sparkles around an actor's silhouette: each frame moves its particle effect to a random point
// of the traced outline.
#pragma once

#include "widgets/particles/OutlineEmitterModifier.h"

namespace zs {

class OutlineParticleModifier : public OutlineEmitterModifier {
 public:
  explicit OutlineParticleModifier(int32_t emitterTemplate) : OutlineEmitterModifier(emitterTemplate) {}

  bool IsKindOf(int32_t typeId) const override;
  void Apply(double t, double shiftedT) override;
};

}  // namespace zs
