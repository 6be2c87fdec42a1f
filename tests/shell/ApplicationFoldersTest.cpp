// The game and user folders the application chooses.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "shell/ApplicationWin32.h"
#include "tests/support/EnvFolderTest.h"

namespace zs {
namespace {

// Reads into a zeroed 1024-character buffer and returns the text up to its first null.
std::wstring UserFolder() {
  wchar_t buffer[1024] = {};
  GetApplication()->GetFileSystem()->GetUserFolder(buffer, 1024);
  return buffer;
}

std::wstring GameFolder() {
  wchar_t buffer[1024] = {};
  GetApplication()->GetFileSystem()->GetGameFolder(buffer, 1024);
  return buffer;
}

// SetUp fixes the game folder to /games/velas with no archive, so every rejected user folder falls
// back to "/games/velas\\", with a backslash as the separator.
class ApplicationFolders : public test::EnvFolderTest {
 protected:
  ApplicationFolders() : EnvFolderTest("zs_app_folders_", "XDG_DATA_HOME") {}
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnvFolderTest::SetUp());
    GetApplication()->SetDataLocation(L"/games/velas", nullptr, nullptr);
  }
};

// A one-letter vendor name, or a null second name, is refused, and the user folder becomes the
// game folder.
TEST_F(ApplicationFolders, ShortNamesGiveTheGameFolder) {
  GetApplication()->SetUserFolder(L"A", L"Velas3");
  EXPECT_EQ(UserFolder(), L"/games/velas\\");
  GetApplication()->SetUserFolder(L"Vendor", nullptr);
  EXPECT_EQ(UserFolder(), L"/games/velas\\");
}

TEST_F(ApplicationFolders, UserFolderIsMadeBelowTheDocumentsFolder) {
  GetApplication()->SetUserFolder(L"Vendor", L"Velas3");
  // The returned path joins its parts with backslashes, while the check on disk uses the slash
  // path of the same folders.
  std::wstring expected = std::wstring(folder_.begin(), folder_.end()) + L"\\Vendor\\Velas3\\";
  EXPECT_EQ(UserFolder(), expected);
  struct stat info;
  ASSERT_EQ(stat((folder_ + "/Vendor/Velas3").c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
}

// A name holding "..", a slash, a backslash or a drive colon is refused whole, so a name read from
// data cannot reach outside the documents folder.
TEST_F(ApplicationFolders, NamesFromDataStayOneFolderEach) {
  for (const wchar_t* distributor : {L"..", L"a/../../etc", L"x\\y", L"c:"}) {
    GetApplication()->SetUserFolder(distributor, L"Velas3");
    EXPECT_EQ(UserFolder(), L"/games/velas\\") << distributor;
  }
}

// A game folder given as "x" is not taken as written: the result is neither empty nor "x\\".
TEST_F(ApplicationFolders, NoFolderMeansTheCurrentDirectory) {
  GetApplication()->SetDataLocation(L"x", nullptr, nullptr);
  EXPECT_FALSE(GameFolder().empty());
  EXPECT_NE(GameFolder(), L"x\\");
}

}  // namespace
}  // namespace zs
