/*
 * Exercises ConfigSection and OptionList over a real FileSystemWin32 that is rooted in two
 * temporary folders, one for game data and one for the user. ConfigSection loads one named section
 * of an INI-style file and answers typed Get and Set calls. Its Save rewrites the whole file with
 * that section merged in, keeping the other sections and the comments. OptionList keeps an indexed
 * table of named options in the [main] section. Further tests fix the lookup order: the user's
 * options file wins over the game data, other config files come from the data first, and nothing
 * on the user side is touched until a user folder is set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "shell/files/FileImpl.h"
#include "shell/files/FileSystemWin32.h"
#include "shell/settings/ConfigSection.h"
#include "shell/settings/OptionList.h"
#include "tests/shell/files/FileTestFixture.h"

namespace {

using zs::test::PackArchive;
using zs::test::TempFolder;

class ConfigSectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both folders must be set before a section or option list touches a file, because user-side
    // reads and writes fail until a user folder exists.
    files.SetGameFolder(game.Wide());
    files.SetUserFolder(user.Wide().c_str());
  }

  TempFolder game;
  TempFolder user;
  zs::FileSystemWin32 files;
};

TEST_F(ConfigSectionTest, CrLfFilesLoadAndSaveWithLfKeepingCommentsAndOtherSections) {
  // The line without '=' and the header without a closing bracket are skipped on load, so [main]
  // holds 2 keys. Save then drops those lines and the blank line, trims each kept line and writes
  // LF endings.
  user.Write("settings.cfg",
             "[first]\r\na=1\r\n\r\n[main]\r\n# keep me\r\nvolume = 5\r\nno equals sign\r\n  name=Zuvo  \r\n"
             "[broken\r\n[last]\r\nz=9\r\n");
  zs::ConfigSection section(L"settings.cfg", &files);
  ASSERT_TRUE(section.Load(L"main"));
  EXPECT_EQ(section.CountKeys(), 2);
  EXPECT_EQ(section.GetInt(L"volume", 0), 5);
  // The key is trimmed but the value keeps its leading space, while GetInt still parses 5 from it.
  EXPECT_EQ(section.GetString(L"volume", L""), L" 5");
  EXPECT_EQ(section.GetString(L"name", L""), L"Zuvo");
  EXPECT_EQ(section.GetString(L"missing", L"default"), L"default");
  ASSERT_TRUE(section.Save());
  EXPECT_EQ(user.Read("settings.cfg"), "[first]\na=1\n[main]\n# keep me\nvolume = 5\nname=Zuvo\n[last]\nz=9\n");
}

TEST_F(ConfigSectionTest, TypedValuesRoundTrip) {
  zs::ConfigSection section(L"values.cfg", &files);
  // A missing file makes Load return false, but the section still takes values and can be saved.
  EXPECT_FALSE(section.Load(L"main"));
  section.SetBool(L"flag", true);
  section.SetInt(L"count", -12);
  section.SetFloat(L"scale", 1.5f);
  section.SetColor(L"tint", zs::Color(10, 20, 30, 40));
  section.SetPoint(L"at", zs::Point(3, -4));
  section.SetRect(L"box", zs::Rect(1, 2, 30, 40));
  // An empty key is dropped and never reaches the file.
  section.SetString(L"", L"ignored");
  ASSERT_TRUE(section.Save());

  zs::ConfigSection again(L"values.cfg", &files);
  ASSERT_TRUE(again.Load(L"main"));
  EXPECT_TRUE(again.GetBool(L"flag", false));
  EXPECT_EQ(again.GetInt(L"count", 0), -12);
  EXPECT_FLOAT_EQ(again.GetFloat(L"scale", 0), 1.5f);
  const zs::Color tint = again.GetColor(L"tint", zs::Color());
  EXPECT_EQ(tint.r, 10);
  EXPECT_EQ(tint.b, 30);
  // Colors are saved as r,g,b only, so the reloaded alpha is 255 and not 40.
  EXPECT_EQ(tint.a, 255);
  EXPECT_EQ(again.GetPoint(L"at", zs::Point()).y, -4);
  EXPECT_EQ(again.GetRect(L"box", zs::Rect()).height, 40);
  // Counts flag, count, scale, tint, at and box, which are 6 keys without the empty one.
  EXPECT_EQ(again.CountKeys(), 6);
  EXPECT_TRUE(again.RemoveKey(L"count"));
  EXPECT_FALSE(again.RemoveKey(L"count"));
  // RemoveKey was never saved, so the file still holds count exactly as the first Save wrote it.
  EXPECT_EQ(user.Read("values.cfg"), "[main]\nflag=true\ncount=-12\nscale=1.5\ntint=10,20,30\nat=3,-4\nbox=1,2,30,40\n");
}

TEST_F(ConfigSectionTest, BoolNeedsTheWordRightAfterTheEquals) {
  user.Write("b.cfg", "[main]\na=true\nb= true\n");
  zs::ConfigSection section(L"b.cfg", &files);
  ASSERT_TRUE(section.Load(L"main"));
  EXPECT_TRUE(section.GetBool(L"a", false));
  // " true" starts with a space, so it does not parse as true and the result is false, not the
  // default.
  EXPECT_FALSE(section.GetBool(L"b", true));
}

TEST_F(ConfigSectionTest, DuplicateSectionsLoadTheFirstAndSaveEach) {
  // Load reads only the first [main]. Save writes the section's keys into every [main] and
  // replaces each one's key lines, so w=4 is lost.
  user.Write("d.cfg", "[main]\nx=1\n[other]\ny=2\n[main]\nx=3\nw=4\n");
  zs::ConfigSection section(L"d.cfg", &files);
  ASSERT_TRUE(section.Load(L"main"));
  EXPECT_EQ(section.GetInt(L"x", 0), 1);
  EXPECT_EQ(section.CountKeys(), 1);
  section.SetInt(L"x", 7);
  ASSERT_TRUE(section.Save());
  EXPECT_EQ(user.Read("d.cfg"), "[main]\nx=7\n[other]\ny=2\n[main]\nx=7\n");
}

TEST_F(ConfigSectionTest, NewSectionsAreAppendedAndNewKeysFollowTheLastKey) {
  user.Write("n.cfg", "[other]\ny=2\n");
  zs::ConfigSection section(L"n.cfg", &files);
  EXPECT_FALSE(section.Load(L"main"));
  // A section the file lacks is appended after everything else.
  section.SetString(L"a", L"1");
  ASSERT_TRUE(section.Save());
  EXPECT_EQ(user.Read("n.cfg"), "[other]\ny=2\n[main]\na=1\n");

  user.Write("c.cfg", "[main]\n; only a comment\n");
  zs::ConfigSection comments(L"c.cfg", &files);
  // A section holding only a comment still counts as found, and a new key goes after that comment.
  EXPECT_TRUE(comments.Load(L"main"));
  comments.SetString(L"k", L"v");
  ASSERT_TRUE(comments.Save());
  EXPECT_EQ(user.Read("c.cfg"), "[main]\n; only a comment\nk=v\n");
}

// A file of nothing but line breaks is replaced by the section instead of refusing the save.
TEST_F(ConfigSectionTest, FileOfOnlyLineBreaksIsReplaced) {
  user.Write("blank.cfg", "\r\n\r\n\n");
  zs::ConfigSection section(L"blank.cfg", &files);
  EXPECT_FALSE(section.Load(L"main"));
  section.SetInt(L"v", 1);
  ASSERT_TRUE(section.Save());
  EXPECT_EQ(user.Read("blank.cfg"), "[main]\nv=1\n");
}

TEST_F(ConfigSectionTest, SaveReportsAFileThatCannotBeWritten) {
  // The user folder path does not exist, so Save must fail; the result of Load is not checked
  // here.
  files.SetUserFolder((user.Wide() + L"/missing/folder").c_str());
  zs::ConfigSection section(L"options.cfg", &files);
  section.Load(L"main");
  section.SetInt(L"v", 1);
  EXPECT_FALSE(section.Save());
}

// The player's copy wins over the game's data; the data's copy is the default.
TEST_F(ConfigSectionTest, PlayersCopyWinsOverTheDataCopy) {
  // The archive holds a default options file for the game data.
  PackArchive(game.Path() / "data.zip", "wqmz", {{"options.cfg", "[main]\nfullScreen=true\n"}});
  files.OpenArchive(L"data.zip", "wqmz");
  zs::OptionList options(&files);
  options.SetPath(L"options.cfg");
  ASSERT_TRUE(options.Load());
  // Index 6 reads the data copy's fullScreen; index 0 is musicVolume, as the saved file below
  // shows.
  EXPECT_EQ(options.GetValue(6), L"true");
  options.SetValueByName(L"fullScreen", L"false");
  options.SetValue(0, L"80");
  ASSERT_TRUE(options.Save());
  // Save writes to the user folder, never into the archive, and writes only the options that have
  // values.
  EXPECT_EQ(user.Read("options.cfg"), "[main]\nfullScreen=false\nmusicVolume=80\n");

  zs::OptionList again(&files);
  again.SetPath(L"options.cfg");
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.GetValueByName(L"fullScreen"), L"false");
  EXPECT_EQ(again.GetValue(0), L"80");
}

TEST_F(ConfigSectionTest, OptionListNeedsAPathAndAtLeastOneOption) {
  zs::OptionList options(&files);
  // Without a path, Load and Save both fail and values read back as empty.
  EXPECT_FALSE(options.Load());
  EXPECT_EQ(options.GetValue(0), L"");
  EXPECT_FALSE(options.Save());
  user.Write("options.cfg", "[main]\n# no options yet\n");
  options.SetPath(L"options.cfg");
  // A file that exists but sets no option still makes Load fail.
  EXPECT_FALSE(options.Load());
  EXPECT_EQ(zs::OptionList::GetOptionName(8), std::wstring(L"scretchScreen"));
  // Index 17 has no name, so SetValue with it and SetValueByName with an unknown name are both
  // ignored.
  EXPECT_EQ(zs::OptionList::GetOptionName(17), nullptr);
  EXPECT_EQ(zs::OptionList::FindOption(L"wideScreenSupport"), 16);
  options.SetValue(17, L"x");
  options.SetValueByName(L"unknown", L"x");
  EXPECT_EQ(options.GetValueByName(L"unknown"), L"");
}

}  // namespace

namespace {

TEST_F(ConfigSectionTest, GameFilesComeFromTheDataFirstAndThePlayersOptionsFromTheUserFolderFirst) {
  // The same relative file in both folders: for a general config file the game data copy wins,
  // while for the options file the user copy wins.
  game.Write("CFG/vendor.cfg", "[vendor]\nname=Data\n");
  user.Write("CFG/vendor.cfg", "[vendor]\nname=Loose\n");
  zs::ConfigSection vendor(L"CFG/vendor.cfg", &files);
  ASSERT_TRUE(vendor.Load(L"vendor"));
  EXPECT_EQ(vendor.GetString(L"name", L""), L"Data");

  game.Write("options.cfg", "[main]\nmusicVolume=10\n");
  user.Write("options.cfg", "[main]\nmusicVolume=99\n");
  zs::OptionList options(&files);
  options.SetPath(L"options.cfg");
  ASSERT_TRUE(options.Load());
  EXPECT_EQ(options.GetValueByName(L"musicVolume"), L"99");
}

TEST(UserFolder, NoUserFileIsReadOrWrittenBeforeTheFolderIsSet) {
  TempFolder game;
  TempFolder elsewhere;
  // Loose copies in the current directory must not stand in for anything.
  elsewhere.Write("CFG/vendor.cfg", "[vendor]\nname=Loose\n");
  elsewhere.Write("options.cfg", "[main]\nmusicVolume=99\n");
  const std::filesystem::path before = std::filesystem::current_path();
  // Switches the current directory to a folder full of loose copies, so a lookup that fell back to
  // relative paths would find them.
  std::filesystem::current_path(elsewhere.Path());
  zs::FileSystemWin32 files;
  files.SetGameFolder(game.Wide());
  zs::ConfigSection vendor(L"CFG/vendor.cfg", &files);
  EXPECT_FALSE(vendor.Load(L"vendor"));
  zs::OptionList options(&files);
  options.SetPath(L"options.cfg");
  EXPECT_FALSE(options.Load());
  options.SetValueByName(L"musicVolume", L"5");
  options.Save();
  std::unique_ptr<zs::FileImpl> file;
  // With no user folder, writing, creating a folder and deleting all fail, and the loose files are
  // left unchanged.
  EXPECT_FALSE(files.OpenForWriting(file, L"players.xml", false, false));
  EXPECT_FALSE(files.CreateDirectory(L"saves", false));
  EXPECT_FALSE(files.DeleteFile(L"options.cfg"));
  EXPECT_EQ(elsewhere.Read("options.cfg"), "[main]\nmusicVolume=99\n");
  EXPECT_FALSE(elsewhere.Exists("players.xml"));
  EXPECT_FALSE(elsewhere.Exists("saves"));

  // Once set, the same calls work.
  files.SetUserFolder(nullptr);
  // After SetUserFolder, even with nullptr, user writes succeed; the handle is released before the
  // current directory is restored.
  EXPECT_TRUE(files.OpenForWriting(file, L"players.xml", false, false));
  file.reset();
  // Restores the current directory for the tests that follow; only EXPECTs come before this, so it
  // is always reached.
  std::filesystem::current_path(before);
}

}  // namespace
