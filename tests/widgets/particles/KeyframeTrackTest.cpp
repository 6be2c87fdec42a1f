// Keyframe tracks: values at and between keys, before the first and after the last, and offsets.
#include <gtest/gtest.h>

#include "platform/win32/CrtRandom.h"
#include "widgets/particles/KeyframeTrack.h"

namespace zs {
namespace {

KeyframeTrack Peak() {
  KeyframeTrack track;
  track.SetStart(0.0f);
  track.SetKey(0.5f, 1.0f);
  track.SetEnd(0.0f);
  return track;
}

TEST(KeyframeTrackTest, ValuesAtAndBetweenKeysFromStepsOfAnySize) {
  struct Case {
    std::vector<float> steps;
    float expected;
  };
  const std::vector<Case> cases = {
      {{}, 0.0f},                       // at the first key
      {{0.25f}, 0.5f},                  // between keys
      {{0.5f}, 1.0f},                   // at the middle key
      {{0.25f, 0.25f}, 1.0f},           // reaching it in two steps
      {{0.75f}, 0.5f},                  // stepping over it
      {{0.1f, 0.1f, 0.1f, 0.45f}, 0.5f},
      {{1.0f}, 0.0f},                   // at the last key
      {{0.9f, 0.5f}, 0.0f},             // past the last key the value stays
      {{0.2f, 0.0005f}, 0.4f},          // a remainder of 0.001 or less is dropped
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    KeyframeTrack track = Peak();
    track.Reset();
    for (float step : cases[i].steps) track.Advance(step);
    EXPECT_NEAR(track.Value(), cases[i].expected, 1e-4f) << "case " << i;
  }
}

TEST(KeyframeTrackTest, KeysBelowZeroAreNeverReachedAndAMissingEndReadsZero) {
  KeyframeTrack track;
  track.keys.clear();
  track.SetKey(-1.0f, 50.0f);
  track.SetKey(0.0f, 10.0f);
  track.Reset();
  EXPECT_FLOAT_EQ(track.Value(), 10.0f);
  track.Advance(0.5f);
  EXPECT_FLOAT_EQ(track.Value(), 5.0f);
  track.Advance(2.0f);
  EXPECT_FLOAT_EQ(track.Value(), 0.0f);
}

TEST(KeyframeTrackTest, AConstantTrackKeepsOneRandomOffsetWithinTheDeviation) {
  crt_srand(99);
  for (int i = 0; i < 50; ++i) {
    KeyframeTrack track;
    track.SetStart(20.0f);
    track.SetEnd(20.0f);
    track.SetDev(10.0f);
    track.Reset();
    EXPECT_EQ(track.active, 0);
    const float first = track.Value();
    EXPECT_GE(first, 10.0f);
    EXPECT_LT(first, 30.0f);
    track.Advance(0.6f);
    EXPECT_FLOAT_EQ(track.Value(), first);
  }
}

TEST(KeyframeTrackTest, NextKeyAfterFallsBackToOne) {
  KeyframeTrack track = Peak();
  EXPECT_FLOAT_EQ(track.NextKeyAfter(0.0f), 0.5f);
  EXPECT_FLOAT_EQ(track.NextKeyAfter(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(track.NextKeyAfter(1.0f), 1.0f);
}

}  // namespace
}  // namespace zs
