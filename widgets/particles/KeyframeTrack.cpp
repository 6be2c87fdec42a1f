/*
 * Walks a track's keys segment by segment; keys 0 and 1 are always present from construction.
 * Reset starts at key 0 with a random offset. Advance adds slope times step within a segment and
 * lands exactly on each key it passes.
 */
#include "widgets/particles/KeyframeTrack.h"

#include "platform/win32/CrtRandom.h"

namespace zs {

KeyframeTrack::KeyframeTrack() {
  keys[0.0f] = 0.0f;
  keys[1.0f] = 0.0f;
}

void KeyframeTrack::Reset() {
  time = 0.0f;
  segmentStart = 0.0f;
  segmentEnd = NextKeyAfter(0.0f);
  slope = SegmentSlope();
  value = keys[0.0f];
  // A draw of 15000 gives (15000 - 10000) * dev / 10000 = 0.5 dev.
  offset = static_cast<float>(crt_rand() % 20000 - 10000) * dev / 10000.0f;
  // Two equal keys: the value never moves, so the track costs nothing per frame.
  active = (keys.size() == 2 && keys.begin()->second == keys.rbegin()->second) ? 0 : 1;
}

float KeyframeTrack::NextKeyAfter(float t) const {
  auto it = keys.upper_bound(t);
  return it == keys.end() ? 1.0f : it->first;
}

float KeyframeTrack::SegmentSlope() {
  const float length = segmentEnd - segmentStart;
  if (!(length > 0.0f)) return 0.0f;
  return (keys[segmentEnd] - keys[segmentStart]) / length;
}

void KeyframeTrack::Advance(float step) {
  if (active == 0) return;
  float remaining = step;
  while (remaining > 0.001f && segmentStart < 1.0f) {
    float move;
    // Take keys 0 at 0, 10 at 0.5 and 0 at 1, with time 0.4 and step 0.2. The first pass lands on
    // key 0.5 with value 10, and the second adds 0.1 times -20, ending at time 0.6 with value 8.
    if (segmentEnd < time + remaining) {
      move = segmentEnd - time;
      time = segmentEnd;
      value = keys[segmentEnd];
      segmentStart = segmentEnd;
      segmentEnd = NextKeyAfter(segmentStart);
      slope = SegmentSlope();
    } else {
      move = remaining;
      value += move * slope;
      time += move;
    }
    remaining -= move;
  }
}

}  // namespace zs
