#include "GameRunFixture.h"

#include <stdlib.h>

#include <fstream>

#include "platform/d3d8/D3D8TestHooks.h"
#include "tests/support/SourceFolder.h"

namespace fs = std::filesystem;

namespace zs::apptest {

void GameRun::SetUp() {
  bin_ = test::BinFolder();
  // The build makes the demo data with the tests: missing, it is a fault, not a reason to skip.
  ASSERT_TRUE(fs::exists(bin_ / "data.zip")) << "no demo data in " << bin_;
  ASSERT_TRUE(fs::exists(bin_ / "fonts" / "DejaVuSans.ttf")) << "no demo font in " << bin_;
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
