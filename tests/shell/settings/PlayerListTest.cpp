/*
 * Tests PlayerList, which keeps named player records with string properties and a current player
 * and stores them as a small XML file through FileSystemWin32. The fixture roots game and user
 * data in temporary folders and names the list's file before each test. The tests fix the exact
 * saved format, the refusal of names, keys and values the file cannot hold, how loading handles
 * duplicates and broken files, user-over-data precedence, and the escaping of progress file names.
 */
#include <gtest/gtest.h>

#include "shell/files/FileNames.h"
#include "shell/files/FileSystemWin32.h"
#include "shell/settings/PlayerList.h"
#include "tests/shell/files/FileTestFixture.h"

namespace {

using zs::test::PackArchive;
using zs::test::TempFolder;

class PlayerListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files.SetGameFolder(game.Wide());
    files.SetUserFolder(user.Wide().c_str());
    list.SetFileName(L"players.xml");
  }

  TempFolder game;
  TempFolder user;
  zs::FileSystemWin32 files;
  // Declared after files so that it is destroyed first, since it uses files through the pointer.
  zs::PlayerList list{&files};
};

TEST_F(PlayerListTest, SavesTheExactFormatAndReadsItBack) {
  ASSERT_TRUE(list.AddPlayer(L"Zoe"));
  ASSERT_TRUE(list.AddPlayer(L"Ann\xE9"));
  list.FindPlayerForWriting(L"Zoe")->uniqueID = 26;
  list.FindPlayerForWriting(L"Ann\xE9")->uniqueID = -1;
  list.SetInt(L"Zoe", L"musicVolume", 5);
  list.SetString(L"Zoe", L"gender", L"female");
  list.SetString(L"Ann\xE9", L"note", L"a<b & \"c\"");
  list.SetString(L"Ann\xE9", L"empty", L"");
  ASSERT_TRUE(list.SetCurrentPlayer(L"Zoe"));
  ASSERT_TRUE(list.Save());
  // Players are written sorted by name and properties sorted by key. uniqueID is written as 32-bit
  // hex, so 26 becomes 1a and -1 becomes ffffffff. The current player alone gets current="1". Text
  // is escaped for XML, an empty value becomes a self-closing element, and \xE9 is written as a
  // single Latin-1 byte.
  EXPECT_EQ(user.Read("players.xml"),
            "<root>\n"
            "\t<Player name=\"Ann\xE9\" uniqueID=\"ffffffff\">\n"
            "\t\t<empty />\n"
            "\t\t<note>a&lt;b &amp; &quot;c&quot;</note>\n"
            "\t</Player>\n"
            "\t<Player name=\"Zoe\" uniqueID=\"1a\" current=\"1\">\n"
            "\t\t<gender>female</gender>\n"
            "\t\t<musicVolume>5</musicVolume>\n"
            "\t</Player>\n"
            "</root>\n");

  zs::PlayerList again(&files);
  again.SetFileName(L"players.xml");
  ASSERT_TRUE(again.Load());
  // Names come back in file order, which is the sorted order the file was saved in.
  EXPECT_EQ(again.GetNames(), (std::vector<std::wstring>{L"Ann\xE9", L"Zoe"}));
  EXPECT_EQ(again.GetCurrentPlayerName(), L"Zoe");
  EXPECT_EQ(again.GetCurrentPlayerId(), 26);
  EXPECT_EQ(again.FindPlayer(L"Ann\xE9")->uniqueID, -1);
  EXPECT_EQ(again.GetInt(L"Zoe", L"musicVolume"), 5);
  EXPECT_EQ(again.GetString(L"Ann\xE9", L"note"), L"a<b & \"c\"");
  EXPECT_EQ(again.FindPlayer(L"Ann\xE9")->properties.count(L"empty"), 0u);  // empty values do not survive
}

TEST_F(PlayerListTest, NamesTheFileCannotHoldAreRefusedWhereTheyAreSet) {
  EXPECT_FALSE(list.AddPlayer(L""));
  // Characters outside Latin-1, tabs and empty names are refused, and SetCurrentPlayer applies the
  // same check.
  EXPECT_FALSE(list.AddPlayer(L"\x4E2D\x6587"));
  EXPECT_FALSE(list.AddPlayer(L"tab\there"));
  EXPECT_FALSE(list.SetCurrentPlayer(L"\x4E2D"));
  EXPECT_TRUE(list.GetNames().empty());
  ASSERT_TRUE(list.AddPlayer(L"Bob"));
  // A key with a space, a key starting with a digit, a value outside Latin-1 and an unknown player
  // are each ignored.
  list.SetString(L"Bob", L"bad key", L"1");
  list.SetString(L"Bob", L"1st", L"1");
  list.SetString(L"Bob", L"ok", L"\x4E2D");
  list.SetString(L"Nobody", L"ok", L"1");
  EXPECT_TRUE(list.FindPlayer(L"Bob")->properties.empty());
  EXPECT_EQ(list.FindPlayer(L"Nobody"), nullptr);
}

TEST_F(PlayerListTest, CurrentNameWithoutARecordHasNoId) {
  EXPECT_FALSE(list.GetCurrentPlayerId().has_value());
  // A current name with no record has no id until a record with that name is added.
  ASSERT_TRUE(list.SetCurrentPlayer(L"Ghost"));
  EXPECT_FALSE(list.GetCurrentPlayerId().has_value());
  ASSERT_TRUE(list.AddPlayer(L"Ghost"));
  EXPECT_TRUE(list.GetCurrentPlayerId().has_value());
}

TEST_F(PlayerListTest, LoadingKeepsDuplicatesAndSkipsNamelessPlayers) {
  // A root with no players loads successfully as an empty list.
  user.Write("players.xml",
             "<?xml version=\"1.0\"?>\n<root/>");
  EXPECT_TRUE(list.Load());
  EXPECT_TRUE(list.GetNames().empty());
  // Both duplicates named b are kept, while records with an empty name or no name are skipped. Hex
  // 10 reads as 16. current="0" still marks b as current, and the id reported is the first b's.
  user.Write("players.xml",
             "<root><Player name=\"b\" uniqueID=\"10\"><x>1</x></Player><Player name=\"\"/><Player/>"
             "<Player name=\"a\"/><Player name=\"b\" current=\"0\"><y>2</y></Player></root>");
  ASSERT_TRUE(list.Load());
  EXPECT_EQ(list.GetNames(), (std::vector<std::wstring>{L"b", L"a", L"b"}));
  EXPECT_EQ(list.GetSortedNames(), (std::vector<std::wstring>{L"a", L"b", L"b"}));
  EXPECT_EQ(list.GetCurrentPlayerName(), L"b");
  EXPECT_EQ(list.GetCurrentPlayerId(), 16);
  EXPECT_EQ(list.GetString(L"b", L"x"), L"1");
  EXPECT_EQ(list.GetString(L"b", L"y"), L"2");
  // Only the first record with that name goes.
  list.RemovePlayer(L"b");
  EXPECT_EQ(list.GetNames(), (std::vector<std::wstring>{L"a", L"b"}));
  EXPECT_FALSE(list.HasPlayer(L"c"));

  // Truncated XML fails to load and leaves the list empty.
  user.Write("players.xml", "<root><Player name=\"a\">");
  EXPECT_FALSE(list.Load());
  EXPECT_TRUE(list.GetNames().empty());
}

// The player's own list wins; the game's copy only serves when the player has none.
TEST_F(PlayerListTest, PlayersCopyWinsOverTheDataCopy) {
  PackArchive(game.Path() / "data.zip", "wqmz", {{"players.xml", "<root><Player name=\"Default\"/></root>"}});
  files.OpenArchive(L"data.zip", "wqmz");
  ASSERT_TRUE(list.Load());
  EXPECT_EQ(list.GetNames(), (std::vector<std::wstring>{L"Default"}));
  // Once the user folder holds its own copy, reloading returns that copy and not the archive's.
  user.Write("players.xml", "<root><Player name=\"Mine\"/></root>");
  ASSERT_TRUE(list.Load());
  EXPECT_EQ(list.GetNames(), (std::vector<std::wstring>{L"Mine"}));
}

// Progress files named after players stay inside the user folder's saves folder.
TEST_F(PlayerListTest, ProgressFilesOfOddPlayerNamesStayInside) {
  ASSERT_TRUE(files.CreateDirectory(L"saves", false));
  for (const std::wstring name : {L"..\\x", L"a/b"}) {
    zs::PlayerList progress(&files);
    // EscapeFileName percent-encodes backslash as %5C and slash as %2F. The leading dots stay part
    // of a plain file name, so each file lands in saves.
    progress.SetFileName(L"saves/" + zs::EscapeFileName(name) + L"_player_data.xml");
    ASSERT_TRUE(progress.AddPlayer(name));
    ASSERT_TRUE(progress.Save());
    zs::PlayerList back(&files);
    back.SetFileName(progress.GetFileName());
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.GetNames(), std::vector<std::wstring>{name});
  }
  EXPECT_TRUE(user.Exists("saves/..%5Cx_player_data.xml"));
  EXPECT_TRUE(user.Exists("saves/a%2Fb_player_data.xml"));
  // Nothing escaped into the game folder.
  EXPECT_FALSE(game.Exists("x_player_data.xml"));
}

}  // namespace
