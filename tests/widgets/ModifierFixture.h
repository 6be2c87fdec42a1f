// Scaffolding of the modifier tests: the framework tests' running root and hand-set clock, an
// owner actor under it, an item that records the cues it receives and a few curves.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Actor.h"
#include "framework/modifiers/Modifier.h"
#include "framework/modifiers/TimeShift.h"
#include "tests/framework/FrameworkFixture.h"

namespace zs::modtest {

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

class ModifierTest : public itemtest::FrameworkTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets the clock and runs one frame of the whole tree.
  void FrameAt(uint32_t ms);
  bool Attached(const Modifier* modifier) const;

  Actor* owner_ = nullptr;
  CueRecorder* cued_ = nullptr;
};

}  // namespace zs::modtest
