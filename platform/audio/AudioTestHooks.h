// What tests steer of the audio library: a manual clock, under which silent devices render
// only when asked and stop events are delivered by that call, on its thread, and a missing
// device.
#pragma once

namespace audiere::test {

// For devices opened afterwards: OpenDevice gives a silent device on the manual clock.
void SetManualClock(bool manual);
// For devices opened afterwards: OpenDevice fails.
void SetNoDevice(bool none);
// Back to the defaults (real time, a device).
void ResetHooks();
// Renders every open manual-clock device by that many milliseconds (0 too) and delivers the
// events queued until then, the ends found by this render last.
void RenderMs(int milliseconds);

}  // namespace audiere::test
