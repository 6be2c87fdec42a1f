// A private folder of tone files as the current folder (the game folder sounds are named from),
// an audio device on the manual clock and an empty channel pool; log lines told apart from
// earlier tests' by a marker.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zs::soundtest {

class SoundFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a mono 48 kHz WAV tone of that length under the folder (folders made on the way).
  void Tone(const std::string& name, int milliseconds);
  // True when a line logged since the test began is exactly the text.
  bool LoggedLine(const std::wstring& line) const;
  int CountLogged(const std::wstring& line) const;

  std::filesystem::path folder_;
  std::filesystem::path previous_;
  std::wstring marker_;
};

}  // namespace zs::soundtest
