// The options the game starts with: defaults for what "options.cfg" lacks, never written back,
// and the display mode they ask for.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/GameSettings.h"
#include "shell/files/FileSystemWin32.h"
#include "shell/system/Log.h"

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

size_t CountLogLines(const std::wstring& text) {
  size_t count = 0;
  for (const std::wstring& line : zs::LockLogLines()) count += line.find(text) != std::wstring::npos;
  zs::UnlockLogLines();
  return count;
}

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

// A hand-edited window size or volume no display or mixer can use would end every start: each
// is logged and started with its default, and the file stays as the player left it.
TEST_F(GameSettingsTest, OutOfRangeOptionsAreLoggedAndStartWithTheirDefaults) {
  const struct {
    const char* file;
    const wchar_t* logged;  // the option named in the log line
    int width, height;
  } cases[] = {
      {"[main]\nappWidth=2000000000\nappHeight=768\n", L"appWidth 2000000000", 800, 768},
      {"[main]\nappWidth=1024\nappHeight=-600\n", L"appHeight -600", 1024, 600},
      {"[main]\nappWidth=wide\n", L"appWidth wide", 800, 600},
      {"[main]\nmusicVolume=1e30\n", L"musicVolume 1e30", 800, 600},
      {"[main]\nvoiceVolume=-1\n", L"voiceVolume -1", 800, 600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    user_.Write("options.cfg", c.file);
    const size_t before = CountLogLines(c.logged);
    GameSettings settings(&files_);
    settings.LoadSettings();
    const GameSettings::DisplayMode mode = settings.GetDisplayMode();
    EXPECT_EQ(mode.width, c.width);
    EXPECT_EQ(mode.height, c.height);
    for (int volume : {0, 1, 2}) EXPECT_EQ(settings.Options().GetValue(volume), L"64");
    EXPECT_EQ(CountLogLines(c.logged), before + 1);
    EXPECT_EQ(user_.Read("options.cfg"), c.file);
  }
}

}  // namespace
