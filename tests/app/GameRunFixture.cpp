#include "GameRunFixture.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "data/ZuvoResourceRegistry.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "tests/support/SourceFolder.h"

namespace fs = std::filesystem;

namespace zs::apptest {

void GameRun::SetUp() {
  const fs::path built = test::BinFolder();
  // The build makes the demo data with the tests: missing, it is a fault, not a reason to skip.
  ASSERT_TRUE(fs::exists(built / "data.zip")) << "no demo data in " << built;
  ASSERT_TRUE(fs::exists(built / "fonts" / "DejaVuSans.ttf")) << "no demo font in " << built;
  char pattern[] = "/tmp/zs_game_run_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  user_ = pattern;
  // A game folder of this run's own, linking what the build made: the game writes into its folder
  // (the style cards' pictures), and test programs run side by side must not see each other's.
  bin_ = fs::path(user_) / "game";
  fs::create_directories(bin_);
  // The web pages are copied: the HTML view reads only files whose real place is in the game
  // folder.
  for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
    const fs::path name = entry.path().filename();
    if (name == "images") continue;
    if (name == "html") {
      fs::copy(entry.path(), bin_ / name, fs::copy_options::recursive);
    } else {
      fs::create_symlink(entry.path(), bin_ / name);
    }
  }
  setenv("XDG_DATA_HOME", user_.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", user_.c_str(), 1);
  // The game starts full screen unless the player's options say otherwise; the screens are
  // driven at their logical positions in a window.
  fs::create_directories(UserFile(""));
  std::ofstream(UserFile("options.cfg")) << "[main]\nfullScreen=false\n";
  previous_ = fs::current_path();
  fs::current_path(bin_);
  d3d8test::ResetHooks();
  // A game that quit earlier in this process cleared the definitions' factories with the rest.
  GetResourceRegistry().ResetForTests();
}

void GameRun::TearDown() {
  if (!previous_.empty()) fs::current_path(previous_);
  if (!user_.empty()) fs::remove_all(user_);
}

fs::path GameRun::UserFile(const std::string& name) const { return fs::path(user_) / "Zuvo" / "Velas3" / name; }

std::string GameRun::ReadText(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

}  // namespace zs::apptest
