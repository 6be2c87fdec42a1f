// The application's file system: data from the game folder's archive, player files in the user
// folder below the documents folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "FileTestFixture.h"
#include "shell/ApplicationWin32.h"
#include "shell/ArchivePassword.h"
#include "shell/ConfigSection.h"
#include "shell/OptionList.h"
#include "shell/PlayerList.h"

namespace {

using zs::test::PackArchive;
using zs::test::TempFolder;

TEST(ApplicationFiles, VendorComesFromTheArchiveAndPlayerFilesGoToTheUserFolder) {
  TempFolder game;
  TempFolder documents;
  setenv("XDG_DATA_HOME", documents.Path().c_str(), 1);
  PackArchive(game.Path() / "data.zip", zs::GetArchivePassword(), {{"CFG/vendor.cfg", "[vendor]\r\nname=Tester\r\n"}});
  game.Write("CFG/vendor.cfg", "[vendor]\nname=Loose\n");

  zs::ApplicationWin32* application = zs::GetApplication();
  application->SetDataLocation(game.Wide().c_str(), L"data.zip", zs::GetArchivePassword().c_str());
  zs::ConfigSection vendor(L"CFG/vendor.cfg", application->GetFileSystem());
  ASSERT_TRUE(vendor.Load(L"vendor"));
  const std::wstring name = vendor.GetString(L"name", L"");
  EXPECT_EQ(name, L"Tester");

  application->SetUserFolder(name.c_str(), L"Velas3");
  zs::OptionList options(application->GetFileSystem());
  options.SetPath(L"options.cfg");
  EXPECT_FALSE(options.Load());
  options.SetValue(6, L"true");
  EXPECT_TRUE(options.Save());
  zs::PlayerList players(application->GetFileSystem());
  players.SetFileName(L"players.xml");
  ASSERT_TRUE(players.AddPlayer(L"Ann"));
  EXPECT_TRUE(players.Save());
  EXPECT_EQ(documents.Read("Tester/Velas3/options.cfg"), "[main]\nfullScreen=true\n");
  EXPECT_TRUE(documents.Exists("Tester/Velas3/players.xml"));
  EXPECT_FALSE(game.Exists("options.cfg"));

  application->SetUserFolder(L"T", L"Velas3");  // too short: the game folder
  EXPECT_TRUE(options.Save());
  EXPECT_TRUE(game.Exists("options.cfg"));
  unsetenv("XDG_DATA_HOME");
}

}  // namespace
