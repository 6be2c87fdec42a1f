// Player files that exist but do not load are never saved over: start-up loads and saves them
// (as the game's settings do), and the damaged bytes must survive under a clear name.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FileTestFixture.h"
#include "shell/FileSystemWin32.h"
#include "shell/OptionList.h"
#include "shell/PlayerList.h"

namespace {

using zs::test::TempFolder;

class DamagedFileGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files.SetGameFolder(game.Wide());
    files.SetUserFolder(user.Wide().c_str());
  }

  TempFolder game;
  TempFolder user;
  zs::FileSystemWin32 files;
};

// Loads the file and saves it back, as start-up does; returns whether the save went ahead.
bool LoadAndSave(zs::FileSystem* files, const std::string& name) {
  if (name == "players.xml") {
    zs::PlayerList players(files);
    players.SetFileName(L"players.xml");
    EXPECT_FALSE(players.Load());
    EXPECT_TRUE(players.GetNames().empty());
    players.AddPlayer(L"New");
    return players.Save();
  }
  zs::OptionList options(files);
  options.SetPath(L"options.cfg");
  EXPECT_FALSE(options.Load());
  options.SetValue(6, L"false");
  return options.Save();
}

const struct {
  const char* name;
  std::string bytes;
} kDamaged[] = {
    {"players.xml", "<root>\n\t<Player name=\"Ann\" uniqueID=\"1a\">\n\t\t<level>7</le"},
    {"players.xml", std::string("<root>\0\0\0\0", 10)},
    {"options.cfg", std::string("\0\0\0\0\0\0\0\0", 8)},
    {"options.cfg", "musicVolume=5\nfullScreen=true\n"},
};

TEST_F(DamagedFileGuardTest, DamagedFilesAreKeptAsideBeforeTheyAreSavedOver) {
  for (const auto& c : kDamaged) {
    TempFolder folder;
    files.SetUserFolder(folder.Wide().c_str());
    folder.Write(c.name, c.bytes);
    EXPECT_TRUE(LoadAndSave(&files, c.name)) << c.name;
    EXPECT_EQ(folder.Read(std::string(c.name) + ".damaged"), c.bytes) << c.name;
    // A second damaged file goes beside the first, which stays as it was.
    folder.Write(c.name, c.bytes + "x");
    EXPECT_TRUE(LoadAndSave(&files, c.name)) << c.name;
    EXPECT_EQ(folder.Read(std::string(c.name) + ".damaged"), c.bytes) << c.name;
    EXPECT_EQ(folder.Read(std::string(c.name) + ".damaged2"), c.bytes + "x") << c.name;
  }
}

TEST_F(DamagedFileGuardTest, WithoutACopyTheDamagedFileIsLeftInPlace) {
  for (const auto& c : kDamaged) {
    TempFolder folder;
    files.SetUserFolder(folder.Wide().c_str());
    folder.Write(c.name, c.bytes);
    // A folder where the copy would go: nothing can be kept aside.
    std::filesystem::create_directory(folder.Path() / (std::string(c.name) + ".damaged"));
    for (int i = 2; i <= 100; ++i)
      std::filesystem::create_directory(folder.Path() / (std::string(c.name) + ".damaged" + std::to_string(i)));
    EXPECT_FALSE(LoadAndSave(&files, c.name)) << c.name;
    EXPECT_EQ(folder.Read(c.name), c.bytes) << c.name;
  }
}

// Missing files and broken defaults among the game's data are not the player's: nothing is
// kept aside and saves go ahead.
TEST_F(DamagedFileGuardTest, MissingFilesAndBrokenDataDefaultsAreNotKeptAside) {
  game.Write("players.xml", "<root><Player name=");
  for (const char* name : {"players.xml", "options.cfg"}) {
    EXPECT_TRUE(LoadAndSave(&files, name)) << name;
    EXPECT_FALSE(user.Exists(std::string(name) + ".damaged")) << name;
    EXPECT_TRUE(user.Exists(name)) << name;
  }
}

// A start loads the player list more than once: the same damage is kept aside once, however
// often it is met, so the copies never run out; the player goes on with a new list that saves.
TEST_F(DamagedFileGuardTest, TheSameDamageIsKeptAsideOnceAndANewListSaves) {
  const std::string damaged = "<root>\n\t<Player name=\"Ann\" uniqueID=\"1a\">\n\t\t<level>7</le";
  user.Write("players.xml", damaged);
  for (int load = 0; load < 150; ++load) {
    zs::PlayerList players(&files);
    players.SetFileName(L"players.xml");
    EXPECT_FALSE(players.Load());
  }
  EXPECT_EQ(user.Read("players.xml.damaged"), damaged);
  EXPECT_FALSE(user.Exists("players.xml.damaged2"));
  EXPECT_EQ(user.Read("players.xml"), damaged);

  EXPECT_TRUE(LoadAndSave(&files, "players.xml"));
  zs::PlayerList again(&files);
  again.SetFileName(L"players.xml");
  EXPECT_TRUE(again.Load());
  EXPECT_EQ(again.GetNames(), std::vector<std::wstring>{L"New"});
  EXPECT_EQ(user.Read("players.xml.damaged"), damaged);
}

}  // namespace
