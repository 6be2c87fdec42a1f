// The application's file system: data from the game folder's archive, player files in the user
// folder below the documents folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/win32/WinMessageBox.h"
#include "shell/ApplicationWin32.h"
#include "shell/files/ArchivePassword.h"
#include "shell/files/ByteBuffer.h"
#include "shell/settings/ConfigSection.h"
#include "shell/settings/OptionList.h"
#include "shell/settings/PlayerList.h"
#include "shell/system/Log.h"
#include "tests/shell/files/FileTestFixture.h"

namespace {

using zs::test::PackArchive;
using zs::test::TempFolder;

TEST(ApplicationFiles, VendorComesFromTheArchiveAndPlayerFilesGoToTheUserFolder) {
  TempFolder game;
  TempFolder documents;
  // Points the documents folder at a temporary folder, so the user folder made below lands where
  // the test can read it back.
  setenv("XDG_DATA_HOME", documents.Path().c_str(), 1);
  // The archive and the loose copy of CFG/vendor.cfg give different names, so reading "Tester"
  // shows that the archive entry is used before the loose file in the game folder.
  PackArchive(game.Path() / "data.zip", zs::GetArchivePassword(), {{"CFG/vendor.cfg", "[vendor]\r\nname=Tester\r\n"}});
  game.Write("CFG/vendor.cfg", "[vendor]\nname=Loose\n");

  zs::ApplicationWin32* application = zs::GetApplication();
  application->SetDataLocation(game.Wide().c_str(), L"data.zip", zs::GetArchivePassword().c_str());
  zs::ConfigSection vendor(L"CFG/vendor.cfg", application->GetFileSystem());
  ASSERT_TRUE(vendor.Load(L"vendor"));
  const std::wstring name = vendor.GetString(L"name", L"");
  EXPECT_EQ(name, L"Tester");

  // The vendor name read from the archive becomes the first level of the user folder, which gives
  // documents/Tester/Velas3.
  application->SetUserFolder(name.c_str(), L"Velas3");
  zs::OptionList options(application->GetFileSystem());
  options.SetPath(L"options.cfg");
  // The new user folder holds no options.cfg yet, so Load fails; the later Save must still create
  // the file.
  EXPECT_FALSE(options.Load());
  // Option 6 is written as fullScreen in the [main] section, as the check on the saved bytes below
  // shows.
  options.SetValue(6, L"true");
  EXPECT_TRUE(options.Save());
  zs::PlayerList players(application->GetFileSystem());
  players.SetFileName(L"players.xml");
  ASSERT_TRUE(players.AddPlayer(L"Ann"));
  EXPECT_TRUE(players.Save());
  EXPECT_EQ(documents.Read("Tester/Velas3/options.cfg"), "[main]\nfullScreen=true\n");
  EXPECT_TRUE(documents.Exists("Tester/Velas3/players.xml"));
  // While a user folder is set, nothing is saved into the game folder.
  EXPECT_FALSE(game.Exists("options.cfg"));

  application->SetUserFolder(L"T", L"Velas3");  // too short: the game folder
  // The OptionList keeps its relative path, so this save follows the application's current user
  // folder, which is now the game folder.
  EXPECT_TRUE(options.Save());
  EXPECT_TRUE(game.Exists("options.cfg"));
  unsetenv("XDG_DATA_HOME");
}

// Lines that start with the text.
int CountLogLines(const std::wstring& text) {
  int count = 0;
  // rfind with position 0 only matches at the start of the line, so this counts prefixes; the bool
  // adds 0 or 1, and the lock is held until UnlockLogLines.
  for (const std::wstring& line : zs::LockLogLines()) count += line.rfind(text, 0) == 0;
  zs::UnlockLogLines();
  return count;
}

// A data.zip that cannot serve the game is named once, with what is wrong, in the log and in a
// message box; the game goes on (loose files may stand in) and the reads stay quiet.
TEST(ApplicationFiles, UnusableDataArchiveIsReportedOnceWithWhatIsWrong) {
  // Each case gets a fresh game folder; "sound" is an intact archive opened with the right
  // password, so it must read with no report.
  const struct {
    const char* what;
    const char* expected;  // in the message; null: no report
  } cases[] = {
      {"missing", "data.zip is missing from the game folder"},
      {"truncated", "data.zip in the game folder"},
      {"random bytes", "is damaged or not a zip archive"},
      {"wrong password", "cannot be read: wrong password"},
      {"sound", nullptr},
  };
  for (const auto& c : cases) {
    TempFolder game;
    const std::string what = c.what;
    // The archive is always packed with the real password; only the "wrong password" case opens it
    // with a different one.
    const std::string password = what == "wrong password" ? "not the password" : zs::GetArchivePassword();
    // "missing" gets no archive at all, and "random bytes" writes its own file below.
    if (what != "missing" && what != "random bytes") {
      PackArchive(game.Path() / "data.zip", zs::GetArchivePassword(),
                  {{"a.txt", "first entry"}, {"xml/b.xml", std::string(4000, 'b')}});
    }
    // Cutting the file to 60 bytes keeps the start of the first entry but loses the rest,
    // including the zip directory at the end.
    if (what == "truncated") std::filesystem::resize_file(game.Path() / "data.zip", 60);
    if (what == "random bytes") {
      // A fixed seed gives the same 3000 bytes on every run.
      std::mt19937 random(7);
      std::string bytes(3000, 0);
      for (char& b : bytes) b = static_cast<char>(random());
      game.Write("data.zip", bytes);
    }
    // loose.txt must read in every case, so a broken archive never stops loose files from loading.
    game.Write("loose.txt", "loose");
    ClearRecordedMessageBoxes();
    // The log keeps lines from earlier cases and tests, so the checks below compare counts taken
    // before and after.
    const int reportsBefore = CountLogLines(L"The game's data file");
    const int entryLinesBefore = CountLogLines(L"can't read archive entry") + CountLogLines(L"wrong archive password");
    zs::ApplicationWin32* application = zs::GetApplication();
    application->SetDataLocation(game.Wide().c_str(), L"data.zip", password.c_str());
    zs::ByteBuffer bytes;
    EXPECT_TRUE(application->GetFileSystem()->ReadFile(bytes, L"loose.txt")) << what;
    // xml/b.xml exists only inside the archive, so it reads only in the case with no report.
    const bool archived = application->GetFileSystem()->ReadFile(bytes, L"xml/b.xml");
    EXPECT_EQ(archived, c.expected == nullptr) << what;
    const auto boxes = GetRecordedMessageBoxes();
    if (c.expected == nullptr) {
      EXPECT_TRUE(boxes.empty()) << what;
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u) << what;
    const std::string text(boxes[0].text.begin(), boxes[0].text.end());
    EXPECT_NE(text.find(c.expected), std::string::npos) << what << ": " << text;
    // The message must also name the game folder's path.
    EXPECT_NE(text.find(game.Path().string()), std::string::npos) << what << ": " << text;
    EXPECT_EQ(CountLogLines(L"The game's data file") - reportsBefore, 1) << what;
    // Reads from the broken archive add no per-entry log lines: the problem is reported once, when
    // the location is set.
    EXPECT_EQ(CountLogLines(L"can't read archive entry") + CountLogLines(L"wrong archive password"), entryLinesBefore) << what;
  }
}

}  // namespace

namespace {

// With HOME and XDG_DATA_HOME both unset there is no documents folder; SetUserFolder must log the
// mark once and create no vendor folder at the file system root.
TEST(ApplicationFiles, WithoutADocumentsFolderNoUserFolderIsMadeAtTheRoot) {
  const char* home = std::getenv("HOME");
  // The copy is taken before unsetenv, which may invalidate the pointer getenv returned.
  const std::string savedHome = home ? home : "";
  unsetenv("HOME");
  unsetenv("XDG_DATA_HOME");
  const std::wstring mark = L"user folder: no documents folder";
  const int before = CountLogLines(mark);
  zs::GetApplication()->SetUserFolder(L"ZsNoDocumentsVendor", L"Velas3");
  // HOME is put back before the checks, so later tests see it whatever the checks find.
  if (home) setenv("HOME", savedHome.c_str(), 1);
  EXPECT_EQ(CountLogLines(mark), before + 1);
  EXPECT_FALSE(std::filesystem::exists("/ZsNoDocumentsVendor"));
}

}  // namespace
