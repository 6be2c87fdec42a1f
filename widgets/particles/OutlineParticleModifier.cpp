/*
 * Each frame moves the emitter to a random spot on the first traced outline. While the base class
 * is not ready, it traces first and places nothing.
 */
#include "widgets/particles/OutlineParticleModifier.h"

#include "framework/TypeIds.h"
#include "platform/win32/CrtRandom.h"

namespace zs {

bool OutlineParticleModifier::IsKindOf(int32_t typeId) const {
  return typeId == kTypeOutlineParticleModifier || Modifier::IsKindOf(typeId);
}

void OutlineParticleModifier::Apply(double t, double) {
  Item* owner = GetOwner();
  if (!owner) return;
  lastTicks_ = owner->GetTicks();
  if (!ready_) {
    Start();
    return;
  }
  if (!outlines_.empty()) {
    const Outline& outline = outlines_[0];
    // m is a random distance from 0 to totalLength_. A draw of 32767 reaches the full length, and
    // 16383 lands about halfway.
    const float m = static_cast<float>(crt_rand()) / 32767.0f * totalLength_;
    // outlineLengths_[i] is used as the distance up to point i. The first point past m picks the
    // segment, and (m - previous) / (u - previous) is how far along it the emitter goes.
    for (size_t i = 1; i < outline.size(); ++i) {
      const float previous = outlineLengths_[i - 1];
      const float u = outlineLengths_[i];
      if (u > m) {
        PlaceEmitter(LerpPoint(outline[i - 1], outline[i], (m - previous) / (u - previous)));
        break;
      }
    }
  }
  // Calling Modifier::Start directly skips the override, so the end of the time span does not
  // retrace the outline.
  if (t >= 1.0) Modifier::Start();
}

}  // namespace zs
