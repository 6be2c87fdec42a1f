// Runs the game in the build's game folder (data.zip and the font beside the program) with a
// private user and runtime folder, restored and removed afterwards. The player's options there
// ask for a window.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zs::apptest {

class GameRun : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path bin_;
  std::filesystem::path previous_;
  std::string user_;
};

}  // namespace zs::apptest
