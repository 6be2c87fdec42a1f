// The raw millisecond clock the frame loop paces itself with: monotonic and never passed through
// the game-time filter, which freezes time within a frame and would stall the frame limiter.
#pragma once

namespace zs {

// Milliseconds since the process started; wraps after about 49.7 days.
unsigned FrameClockMs();
// Test hook: a replacement clock, or null for the real one.
void SetFrameClockSource(unsigned (*source)());

}  // namespace zs
