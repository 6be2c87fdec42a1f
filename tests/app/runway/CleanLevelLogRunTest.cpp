// The real game's log over a clean boot and a few seconds of the first level: the sound channels
// go to their players without a clash. The whole log is read from standard error, where every
// line goes, because the in-memory log keeps only the last lines.
#include <gtest/gtest.h>

#include <stdio.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RunwayGameFixture.h"
#include "runway/RunwayMode.h"

namespace {

using zs::apptest::BootStep;

// Standard error goes to a file until Finish, which gives back what was written.
class StderrCapture {
 public:
  explicit StderrCapture(const std::filesystem::path& file) : file_(file) {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    FILE* out = std::fopen(file.c_str(), "wb");
    if (out && saved_ >= 0) {
      dup2(fileno(out), STDERR_FILENO);
      capturing_ = true;
    }
    if (out) std::fclose(out);
  }
  ~StderrCapture() { Finish(); }
  std::string Finish() {
    if (capturing_) {
      std::fflush(stderr);
      dup2(saved_, STDERR_FILENO);
      capturing_ = false;
    }
    if (saved_ >= 0) close(saved_), saved_ = -1;
    std::ostringstream text;
    text << std::ifstream(file_, std::ios::binary).rdbuf();
    return text.str();
  }
  bool Capturing() const { return capturing_; }

 private:
  std::filesystem::path file_;
  int saved_ = -1;
  bool capturing_ = false;
};

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

using CleanLevelLogRun = zs::apptest::RunwayGame;

TEST_F(CleanLevelLogRun, ABootAndAFewSecondsOfALevelLogNoChannelClash) {
  QuickBoot();
  // Seconds of game time, whatever a frame costs.
  UseFrameClock(kWaitingFrameRate);
  int playFrames = 0;
  StderrCapture capture(std::filesystem::path(user_) / "stderr.txt");
  ASSERT_TRUE(capture.Capturing());
  const bool ran = RunSteps({
      {"the main menu comes up", [] { return MenuIdle(); }, [] { StartRunwayAt(0, 0, true); }},
      {"the runway plays", [] { return RunwayPlays(); }, [] { GetRunwayMode()->StyleCardQueue().clear(); }},
      {"three seconds of the level", [&] { return ++playFrames > 3 * kWaitingFrameRate; }, {}, 400},
  });
  const std::string log = capture.Finish();
  ASSERT_TRUE(ran) << failedStep_;
  // The capture saw the start-up, where the sound system and the director assign the channels.
  EXPECT_EQ(CountOf(log, "CreateDevice succes"), 1);
  EXPECT_EQ(CountOf(log, "Channel already assigned"), 0) << log.substr(0, 4000);
}

}  // namespace
