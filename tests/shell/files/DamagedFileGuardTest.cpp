// Player files that exist but do not load are never saved over: start-up loads and saves them
// (as the game's settings do), and the damaged bytes must survive under a clear name.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FileTestFixture.h"
#include "shell/files/FileSystemWin32.h"
#include "shell/settings/OptionList.h"
#include "shell/settings/PlayerList.h"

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

// A read that fails on the player's file (an input-output error, no access).
class FailingReads : public zs::FileSystemWin32 {
 public:
  std::wstring failing;
  bool ReadUserFile(zs::ByteBuffer& buffer, const std::wstring& name, bool tryScrambled) override {
    if (name == failing) {
      buffer.clear();
      return false;
    }
    return FileSystemWin32::ReadUserFile(buffer, name, tryScrambled);
  }
};

// The size of the user file, or -1 when there is none.
intmax_t SizeOf(const TempFolder& folder, const std::string& name) {
  std::error_code error;
  const auto size = std::filesystem::file_size(folder.Path() / name, error);
  return error ? -1 : static_cast<intmax_t>(size);
}

// A player list that is there but cannot be read may still hold every player: it is never saved
// over, whatever kept it from being read.
TEST_F(DamagedFileGuardTest, UnreadablePlayerListsAreNeverSavedOver) {
  const std::string kept = "<root><Player name=\"Ann\" uniqueID=\"1a\"/></root>";
  const auto keep = [&](const TempFolder& folder) { folder.Write("players.xml", kept); };
  struct Cause {
    const char* name;
    std::function<void(const TempFolder&, FailingReads&)> make;
  };
  std::vector<Cause> causes = {
      {"read error",
       [&](const TempFolder& folder, FailingReads& reads) {
         keep(folder);
         reads.failing = L"players.xml";
       }},
      {"too large",
       [&](const TempFolder& folder, FailingReads&) {
         keep(folder);
         std::filesystem::resize_file(folder.Path() / "players.xml", zs::FileSystemWin32::kMaxFileSize + 1);
       }},
      {"folder at the name",
       [&](const TempFolder& folder, FailingReads&) {
         std::filesystem::create_directory(folder.Path() / "players.xml");
       }},
  };
  // Permissions do not stop root.
  if (geteuid() != 0) {
    causes.push_back({"no access", [&](const TempFolder& folder, FailingReads&) {
                        keep(folder);
                        std::filesystem::permissions(folder.Path() / "players.xml", std::filesystem::perms::none);
                      }});
  }
  for (const Cause& c : causes) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    FailingReads reads;
    reads.SetGameFolder(game.Wide());
    reads.SetUserFolder(folder.Wide().c_str());
    c.make(folder, reads);
    const intmax_t before = SizeOf(folder, "players.xml");
    zs::PlayerList players(&reads);
    players.SetFileName(L"players.xml");
    EXPECT_FALSE(players.Load());
    EXPECT_TRUE(players.AddPlayer(L"New"));
    EXPECT_FALSE(players.Save());
    EXPECT_EQ(SizeOf(folder, "players.xml"), before);
    EXPECT_FALSE(folder.Exists("players.xml.damaged"));
  }
}

}  // namespace
