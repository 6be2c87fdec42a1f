/*
 * Moves the emitter along the first outline at a steady speed. Elapsed ticks are added to a
 * distance, which carries the emitter from segment to segment and wraps it round the closed
 * outline.
 */
#include "widgets/particles/OutlineParticleModifier2.h"

#include <cmath>

#include "framework/TypeIds.h"

namespace zs {

namespace {

constexpr float kMsPerUnit = 1200.0f;

}  // namespace

bool OutlineParticleModifier2::IsKindOf(int32_t typeId) const {
  return typeId == kTypeOutlineParticleModifier2 || Modifier::IsKindOf(typeId);
}

void OutlineParticleModifier2::Start() {
  // The segment state is rewound before retracing. A zero segment length makes the first positive
  // distance step on at once.
  travelled_ = 0.0f;
  segmentLength_ = 0.0f;
  segmentStart_ = 0;
  segmentEnd_ = 1;
  lastTicks_ = 0;
  OutlineEmitterModifier::Start();
}

void OutlineParticleModifier2::Apply(double t, double) {
  Item* owner = GetOwner();
  if (!owner) return;
  if (!ready_) {
    Start();
    return;
  }
  const int32_t now = owner->GetTicks();
  // The first frame after a trace has no previous tick to measure from.
  if (lastTicks_ != 0) travelled_ += static_cast<float>(now - lastTicks_) / kMsPerUnit;
  lastTicks_ = now;
  AdvanceSegments();
  const Outline& outline = outlines_[0];
  // f is the share of the current segment already covered. A zero-length segment places the
  // emitter at its start point.
  const double f = segmentLength_ > 0.0f ? travelled_ / segmentLength_ : 0.0;
  PlaceEmitter(LerpPoint(outline[segmentStart_], outline[segmentEnd_], f));
  if (t >= 1.0) Modifier::Start();
}

void OutlineParticleModifier2::AdvanceSegments() {
  const Outline& outline = outlines_[0];
  const size_t n = outline.size();
  // Whole circuits (after a long pause) come off at once; the rest is at most one more round.
  const float perimeter = totalLength_ + ClosingLength();
  // Example: with a perimeter of 3.2, a travelled_ of 7.0 becomes 0.6.
  if (perimeter > 0.0f && travelled_ > perimeter) travelled_ = std::fmod(travelled_, perimeter);
  // guard caps the steps at n + 1 per call, so a run of zero-length segments cannot keep the loop
  // going.
  for (size_t guard = 0; segmentLength_ < travelled_ && guard <= n; ++guard) {
    travelled_ -= segmentLength_;
    // The indices wrap mod n, so the segment from the last point back to the first is walked too.
    // This is why the perimeter adds ClosingLength.
    segmentStart_ = (segmentStart_ + 1) % n;
    segmentEnd_ = (segmentEnd_ + 1) % n;
    const double dx = outline[segmentEnd_].x - outline[segmentStart_].x;
    const double dy = outline[segmentEnd_].y - outline[segmentStart_].y;
    segmentLength_ = static_cast<float>(std::sqrt(dx * dx + dy * dy));
  }
}

}  // namespace zs
