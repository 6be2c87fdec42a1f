// Runs the game in a private game folder linking what the build put in its own (data.zip, the
// font, the sounds beside the program) but not the pictures earlier runs wrote there, with a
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

  // A file of the player's folder in the run's user folder ("players.xml", "saves/...").
  std::filesystem::path UserFile(const std::string& name) const;
  // The whole file as it stands; empty when it cannot be read.
  static std::string ReadText(const std::filesystem::path& path);

  // The run's game folder and working folder.
  std::filesystem::path bin_;
  std::filesystem::path previous_;
  std::string user_;
};

}  // namespace zs::apptest
