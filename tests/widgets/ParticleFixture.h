// Particle tests: a live root item, a frame clock the test moves by hand, a fixed random seed,
// and templates written as XML text into the process-wide library under ids of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/RootItem.h"
#include "shell/GameTimeFilter.h"

namespace zs::particletest {

class HeldFrameTime : public GameTimeFilter {
 public:
  uint32_t Filter(uint32_t) override { return frame; }
  uint32_t frame = 1000;
};

class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void SetFrameTime(uint32_t ms) { clock_->frame = ms; }
  void AdvanceFrame(uint32_t ms) { clock_->frame += ms; }
  // Reads "<root>" + systems + "</root>" into the library; the ids are removed again at tear-down.
  void Define(const std::string& systems, const std::vector<int32_t>& ids);
  bool LogContains(const std::wstring& text) const;

  RootItem* root_ = nullptr;
  HeldFrameTime* clock_ = nullptr;
  std::vector<int32_t> defined_;
};

}  // namespace zs::particletest
