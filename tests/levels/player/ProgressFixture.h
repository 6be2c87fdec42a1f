// A player profile over the private game folder (which is also the user folder), with helpers
// that define stages of scored levels and closet kits, and that read or write progress files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "levels/player/PlayerProfile.h"
#include "tests/levels/LevelsFixture.h"

namespace levelstest {

class ProgressTest : public LevelsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Stages "P Stage 0" .. count - 1, each listing the ten levels "P 0" .. "P 9"; level stars at
  // 100, 200, 300, 400 and 500 points; the board of "P 0" holds the styles given (defined as
  // styles first).
  void DefineStages(int count, const std::vector<std::string>& boardStyles = {});
  // Colours and two patterned kits, "pf_top_kit" (tops) and "pf_pants_kit" (bottoms), female.
  void DefineKits();
  // Writes a progress file of one player with the properties as elements ("<key>value</key>").
  void WriteProgress(const std::string& player, const std::string& properties);
  std::string ReadProgress(const std::string& fileName) const;

  std::unique_ptr<PlayerProfile> profile_;
};

}  // namespace levelstest
