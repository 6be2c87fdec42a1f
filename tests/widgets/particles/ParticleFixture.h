// Particle tests: the framework tests' live root and hand-moved frame clock, a fixed random seed,
// and templates written as XML text into the process-wide library under ids of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/framework/FrameworkFixture.h"

namespace zs::particletest {

class ParticleTest : public itemtest::FrameworkTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  void AdvanceFrame(uint32_t ms) { filter_->frame += ms; }
  // Reads "<root>" + systems + "</root>" into the library; the ids are removed again at tear-down.
  void Define(const std::string& systems, const std::vector<int32_t>& ids);

  std::vector<int32_t> defined_;
};

}  // namespace zs::particletest
