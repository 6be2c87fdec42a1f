#include "GameRunFixture.h"

#include <stdlib.h>

#include <fstream>

#include "platform/d3d8/D3D8TestHooks.h"

namespace fs = std::filesystem;

namespace zs::apptest {

void GameRun::SetUp() {
  bin_ = fs::current_path().parent_path() / "bin";
  if (!fs::exists(bin_ / "data.zip") || !fs::exists(bin_ / "fonts" / "DejaVuSans.ttf")) {
    GTEST_SKIP() << "no demo data built beside the tests";
  }
  char pattern[] = "/tmp/zs_game_run_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  user_ = pattern;
  setenv("XDG_DATA_HOME", user_.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", user_.c_str(), 1);
  // The game starts full screen unless the player's options say otherwise; the screens are
  // driven at their logical positions in a window.
  const fs::path playerFolder = fs::path(user_) / "Zuvo" / "Velas3";
  fs::create_directories(playerFolder);
  std::ofstream(playerFolder / "options.cfg") << "[main]\nfullScreen=false\n";
  previous_ = fs::current_path();
  fs::current_path(bin_);
  d3d8test::ResetHooks();
}

void GameRun::TearDown() {
  if (!previous_.empty()) fs::current_path(previous_);
  if (!user_.empty()) fs::remove_all(user_);
}

}  // namespace zs::apptest
