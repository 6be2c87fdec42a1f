// The options the game starts with: defaults for what "options.cfg" lacks, never written back,
// and the display mode they ask for.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/GameSettings.h"
#include "shell/FileSystemWin32.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder under the temporary directory, removed with its content afterwards.
class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "zs_settings_XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
  }
  ~Folder() {
    if (!path_.empty()) fs::remove_all(path_);
  }
  std::wstring Wide() const { return path_.wstring(); }
  void Write(const std::string& name, const std::string& bytes) const { std::ofstream(path_ / name) << bytes; }
  bool Exists(const std::string& name) const { return fs::exists(path_ / name); }
  std::string Read(const std::string& name) const {
    std::ostringstream text;
    text << std::ifstream(path_ / name).rdbuf();
    return text.str();
  }

 private:
  fs::path path_;
};

class GameSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files_.SetGameFolder(game_.Wide());
    files_.SetUserFolder(user_.Wide().c_str());
  }

  Folder game_;
  Folder user_;
  zs::FileSystemWin32 files_;
};

TEST_F(GameSettingsTest, MissingOrIncompleteOptionsGetTheirDefaultsInMemoryOnly) {
  struct Case {
    const char* file;  // null: no options file
    int width, height;
    bool fullScreen, stretch;
  };
  const Case cases[] = {
      {nullptr, 800, 600, true, true},
      {"[main]\nappWidth=1024\n", 1024, 600, true, true},
      {"[main]\nscretchScreen=true\nwideScreenSupport=false\n", 800, 600, true, false},
      {"[main]\nfullScreen=false\nappHeight=\nscretchScreen=false\n", 800, 600, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "no file");
    if (c.file) user_.Write("options.cfg", c.file);
    GameSettings settings(&files_);
    settings.LoadSettings();
    const GameSettings::DisplayMode mode = settings.GetDisplayMode();
    EXPECT_EQ(mode.width, c.width);
    EXPECT_EQ(mode.height, c.height);
    EXPECT_EQ(mode.fullScreen, c.fullScreen);
    EXPECT_EQ(mode.stretch, c.stretch);
    for (int volume : {0, 1, 2}) EXPECT_EQ(settings.Options().GetValue(volume), L"64");
    EXPECT_EQ(settings.Options().GetValue(GameSettings::kMusicMuted), L"");
    EXPECT_EQ(settings.Options().GetValue(GameSettings::kSoundMuted), L"");
    EXPECT_EQ(settings.GetFileName(), L"players.xml");
    // The player's file stays as it was (or absent) until the options panel saves.
    if (c.file) {
      EXPECT_EQ(user_.Read("options.cfg"), c.file);
    } else {
      EXPECT_FALSE(user_.Exists("options.cfg"));
      EXPECT_FALSE(game_.Exists("options.cfg"));
    }
  }
}

}  // namespace
