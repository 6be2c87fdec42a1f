// The game object's set-up and tear-down against a recording application: the application's
// operations in their order, the managers it installs, and a shutdown (also of a game that never
// got that far) that leaves none of them behind.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/ItemFactory.h"
#include "framework/RootItem.h"
#include "framework/modifiers/ModifierFactory.h"
#include "framework/resources/ResourceManager.h"
#include "game/Velas3.h"
#include "game/Velas3ItemFactory.h"
#include "game/Velas3ModifierFactory.h"
#include "shell/Application2.h"
#include "shell/files/FileSystemWin32.h"
#include "shell/system/Clock.h"

namespace {

namespace fs = std::filesystem;

// Records the operations the game calls, as text, and opens no window.
class RecordingApplication : public zs::Application2 {
 public:
  // Each recording override appends one line here in call order, so a test checks the whole
  // sequence, including its order, with one comparison.
  std::vector<std::wstring> calls;
  // A real file system that the fixture points at a temporary game folder and user folder;
  // GetFileSystem hands it out, which is how the game finds vendor.cfg.
  zs::FileSystemWin32 files;
  // Both InitDisplay and SetFullScreen update this, so IsFullScreen reports the mode that was last
  // requested.
  bool fullScreen = false;

  void CheckSingleInstance(const char* name) override { Record(L"CheckSingleInstance " + Wide(name)); }
  // Flags go through to_wstring, so they are recorded as 1 or 0; the expected line "InitDisplay
  // 800x600 full 1 stretch 1" reads width 800, height 600 and both flags true.
  void InitDisplay(int width, int height, bool full, bool stretch) override {
    Record(L"InitDisplay " + std::to_wstring(width) + L"x" + std::to_wstring(height) + L" full " +
           std::to_wstring(full) + L" stretch " + std::to_wstring(stretch));
    fullScreen = full;
  }
  // A null folder is recorded as "(current)", and of the password only whether a non-empty one was
  // passed, so the expected text never holds the password itself.
  void SetDataLocation(const wchar_t* folder, const wchar_t* archive, const char* password) override {
    Record(L"SetDataLocation " + std::wstring(folder ? folder : L"(current)") + L" " + archive +
           (password && *password ? L" with password" : L""));
  }
  void SetUserFolder(const wchar_t* distributor, const wchar_t* game) override {
    Record(L"SetUserFolder " + std::wstring(distributor) + L"/" + game);
  }
  // These getters return null, so configuring passes only if it never needs a display, game, image
  // loader or event queue from the application.
  zs::Display* GetDisplay() override { return nullptr; }
  zs::Game* GetGame() override { return nullptr; }
  zs::ImageLoaderDX* GetImageLoader() override { return nullptr; }
  zs::EventQueue* GetEventQueue() override { return nullptr; }
  zs::FileSystemWin32* GetFileSystem() override { return &files; }
  int GetMainThreadId() override { return 0; }
  int GetFrameRateCap() override { return 0; }
  int GetShowCommand() override { return 0; }
  bool IsFullScreen() override { return fullScreen; }
  void GetCursorPosition(int& x, int& y) override { x = y = 0; }
  void SetDebugOverlay(bool on) override { Record(L"SetDebugOverlay " + std::to_wstring(on)); }
  void SetFrameRateCap(int cap) override { Record(L"SetFrameRateCap " + std::to_wstring(cap)); }
  void SetFullScreen(bool full) override {
    Record(L"SetFullScreen " + std::to_wstring(full));
    fullScreen = full;
  }
  void SetScreenMode(int, int, bool) override { Record(L"SetScreenMode"); }
  void SetWindowTitle(const std::wstring& title) override { Record(L"SetWindowTitle " + title); }
  // These operations are accepted without recording, so they never show up in the expected
  // sequence.
  void SetRelativeMouse(bool) override {}
  void SetCursorVisible(bool) override {}
  void OpenUrl(const std::wstring&) override {}
  void SetCursorMode(int) override {}
  void RequestQuit() override { Record(L"RequestQuit"); }
  void PostQuit() override { Record(L"PostQuit"); }

 private:
  // Widens each byte to one wide character, which keeps ASCII names such as the single-instance
  // name intact.
  static std::wstring Wide(const char* text) { return std::wstring(text, text + strlen(text)); }
  void Record(const std::wstring& call) { calls.push_back(call); }
};

class Velas3ConfigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, so after the call the pattern string is the
    // path of the newly created folder.
    std::string pattern = (fs::temp_directory_path() / "zs_configure_XXXXXX").string();
    // If creation fails the test stops here with folder_ still empty, and TearDown then deletes
    // nothing.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    // CFG under the game folder receives vendor.cfg; the user folder starts empty so the first
    // test can check that configuring writes nothing into it.
    fs::create_directories(folder_ / "game" / "CFG");
    fs::create_directories(folder_ / "user");
    application_.files.SetGameFolder((folder_ / "game").wstring());
    application_.files.SetUserFolder((folder_ / "user").wstring().c_str());
  }
  void TearDown() override {
    if (!folder_.empty()) fs::remove_all(folder_);
  }
  // Each call replaces vendor.cfg, and the temporary stream is flushed and closed at the end of
  // the statement, before the game reads the file.
  void WriteVendor(const std::string& text) { std::ofstream(folder_ / "game" / "CFG" / "vendor.cfg") << text; }

  fs::path folder_;
  RecordingApplication application_;
};

TEST_F(Velas3ConfigureTest, ConfiguresTheApplicationInOrderAndShutsDownToNothing) {
  // Created on the heap and disposed of with Release at the end rather than with delete.
  auto* game = new Velas3();
  game->Configure(&application_);

  // The single-instance check, data location and user folder come before the display; the overlay,
  // frame cap, title and full-screen switch follow it.
  const std::vector<std::wstring> expected = {
      L"CheckSingleInstance Velas3",
      L"SetDataLocation (current) data.zip with password",
      L"SetUserFolder Zuvo/Velas3",
      L"InitDisplay 800x600 full 1 stretch 1",
      L"SetDebugOverlay 0",
      L"SetFrameRateCap 60",
      L"SetWindowTitle Vela's Glamour Gala 3",
      L"SetFullScreen 1",
  };
  // Comparing whole vectors fails on any missing, extra or reordered call.
  EXPECT_EQ(application_.calls, expected);
  EXPECT_NE(dynamic_cast<Velas3ItemFactory*>(zs::GetItemFactory()), nullptr);
  EXPECT_NE(dynamic_cast<Velas3ModifierFactory*>(zs::GetModifierFactory()), nullptr);
  ASSERT_NE(zs::GetRootItem(), nullptr);
  // After configuring, the root item exists but is suspended until the game starts.
  EXPECT_TRUE(zs::GetRootItem()->IsSuspended());
  zs::ResourceManager* resources = zs::GetResourceManager();
  ASSERT_NE(resources, nullptr);
  // The empty default means a missing key yields an empty string and fails the comparison.
  EXPECT_EQ(resources->GetString(L"PRODUCT_PUBLIC_VERSION_NUMBER_STRING", L""), L"Version 1.0.45");
  EXPECT_EQ(resources->GetString(L"PRODUCT_BUILD_ID_STRING", L""), L"Build: 1.0.45");
  const std::wstring dated = resources->GetString(L"PRODUCT_BUILD_ID_STRING_WITH_DATE", L"");
  // rfind with position 0 returns 0 only when the text starts with the prefix; the date part
  // varies, so only the prefix and the " at " separator are checked.
  EXPECT_EQ(dated.rfind(L"Build: 1.0.45 - ", 0), 0u) << dated;
  EXPECT_NE(dated.find(L" at "), std::wstring::npos) << dated;
  // Nothing is written into the player's folder by configuring.
  EXPECT_TRUE(fs::is_empty(folder_ / "user"));
  // Window messages before Start find no main flow to give them to.
  game->OnWindowMessage(nullptr, 0x100, 'a', 0);

  // Shutdown must clear every global that Configure installed, including the time filter, which
  // was not checked above.
  game->Shutdown();
  EXPECT_EQ(zs::GetItemFactory(), nullptr);
  EXPECT_EQ(zs::GetModifierFactory(), nullptr);
  EXPECT_EQ(zs::GetRootItem(), nullptr);
  EXPECT_EQ(zs::GetResourceManager(), nullptr);
  EXPECT_EQ(zs::GetInstalledTimeFilter(), nullptr);
  game->Shutdown();  // a second time does nothing
  game->Release();
}

TEST_F(Velas3ConfigureTest, AGameThatNeverConfiguredStillShutsDown) {
  auto* game = new Velas3();
  // Shutdown on a game that was never configured must return normally and leave no script.
  game->Shutdown();
  EXPECT_EQ(game->GetScript(), nullptr);
  game->Release();
}

TEST_F(Velas3ConfigureTest, TheDistributorDefaultsToZuvo) {
  const struct {
    const char* file;  // null: no vendor file
    const wchar_t* name;
  } cases[] = {
      {nullptr, L"Zuvo"},
      {"[vendor]\nname=\n", L"Zuvo"},
      {"[other]\nname=Acme\n", L"Zuvo"},
      {"[vendor]\nname=Acme\n", L"Acme"},
      // Names that cannot name the player's folder would leave the player's files nowhere.
      {"[vendor]\nname=X\n", L"Zuvo"},
      {"[vendor]\nname=../..\n", L"Zuvo"},
      {"[vendor]\nname=..\n", L"Zuvo"},
      {"[vendor]\nname=A:B\n", L"Zuvo"},
  };
  // The case without a file must stay first: WriteVendor never deletes vendor.cfg, so every later
  // case reads the previous case's text only until it writes its own.
  for (const auto& c : cases) {
    // Failures are labelled with the case's file text.
    SCOPED_TRACE(c.file ? c.file : "no file");
    if (c.file) WriteVendor(c.file);
    // Called through the class with the file system alone, so no configured game is needed to read
    // the name.
    EXPECT_EQ(Velas3::ReadVendorName(&application_.files), c.name);
  }
}

}  // namespace
