// Scaffolding of the modifier tests: a running root item whose clock the test sets by hand, an
// owner actor under it, an item that records the cues it receives and a few curves.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Actor.h"
#include "framework/Modifier.h"
#include "framework/RootItem.h"
#include "framework/TimeShift.h"
#include "shell/GameTimeFilter.h"

namespace zs::modtest {

class FixedTimeFilter : public GameTimeFilter {
 public:
  uint32_t Filter(uint32_t) override { return frame; }
  uint32_t frame = 1000;
};

// Counts the cues it gets and remembers who sent them.
class CueRecorder : public Item {
 public:
  explicit CueRecorder(const std::wstring& name) : Item(name) {}
  void Cue(Base* sender, int32_t, intptr_t) override { senders.push_back(sender); }
  std::vector<Base*> senders;
};

// t squared, so the middle of an animation is a quarter of the way.
class SquareCurve : public TimeShift {
 public:
  double Apply(double t) const override { return t * t; }
  TimeShift* Clone() const override { return new SquareCurve(*this); }
};

class ModifierTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets the clock and runs one frame of the whole tree.
  void FrameAt(uint32_t ms);
  bool Attached(const Modifier* modifier) const;
  bool LogContains(const std::wstring& text) const;

  RootItem* root_ = nullptr;
  FixedTimeFilter* filter_ = nullptr;
  Actor* owner_ = nullptr;
  CueRecorder* cued_ = nullptr;
};

}  // namespace zs::modtest
