// A piecewise linear curve over a particle's life fraction (0 = birth, 1 = death), with a random
// offset per particle; the template keeps the keys, each particle a copy it advances.
#pragma once

#include <cstdint>
#include <map>

namespace zs {

struct KeyframeTrack {
  KeyframeTrack();

  // Back to birth: first segment, value of key 0 and a fresh offset in [-dev, dev).
  void Reset();
  void SetStart(float v) { keys[0.0f] = v; }
  void SetEnd(float v) { keys[1.0f] = v; }
  void SetKey(float t, float v) { keys[t] = v; }
  void SetDev(float v) { dev = v; }
  // The smallest key above t, or 1 when there is none.
  float NextKeyAfter(float t) const;
  // Moves the track on by a life fraction, stepping over keys on the way.
  void Advance(float step);
  float Value() const { return value + offset; }

  float time = 0.0f;
  float segmentStart = 0.0f;
  float segmentEnd = 1.0f;
  float slope = 0.0f;
  int32_t active = 0;
  float value = 0.0f;
  float dev = 0.0f;
  float offset = 0.0f;
  std::map<float, float> keys;

 private:
  // Slope of the segment now current; a segment of no length (keys at or past the end) is flat.
  float SegmentSlope();
};

}  // namespace zs
