/*
 * Tests FileSystemWin32 over a temporary game folder and user folder. It covers scrambled files,
 * where user files are read from, the permissions of new files, saves that fail midway, refused
 * names, tree deletion and folder creation. A save writes a temporary file and renames it into
 * place, so a save cut off by the process exiting or by a full disk leaves the old file whole.
 * Names are checked before any operation so that none leave their folder, and player names pass
 * through EscapeFileName to become a single component. The last test opens a zs::File directly by
 * its path.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "FileTestFixture.h"
#include "shell/files/File.h"
#include "shell/files/FileNames.h"
#include "shell/files/FileSystemWin32.h"
#include "shell/system/Log.h"

namespace fs = std::filesystem;

namespace {

using zs::test::Scrambled;
using zs::test::TempFolder;
using zs::test::ToText;

class FileSystemWin32Test : public ::testing::Test {
 protected:
  void SetUp() override {
    files.SetGameFolder(game.Wide());
    files.SetUserFolder(user.Wide().c_str());
  }
  bool Save(const std::wstring& name, const std::string& text, bool scramble = false) {
    return files.SaveWholeFile(name, text.data(), text.size(), false, scramble);
  }
  // With tryScrambled the read prefers the scrambled copy; false reads the plain file only.
  std::string ReadUser(const std::wstring& name, bool tryScrambled = true) {
    zs::ByteBuffer buffer;
    EXPECT_TRUE(files.ReadUserFile(buffer, name, tryScrambled));
    return ToText(buffer);
  }

  TempFolder game;
  TempFolder user;
  zs::FileSystemWin32 files;
};

TEST_F(FileSystemWin32Test, ScrambledFormIsPreferredAndRoundTrips) {
  game.Write("a.txt", "plain form");
  // The "e" suffix marks the scrambled form, which is chosen over the plain file, and the
  // uppercase name still finds both.
  game.Write("a.txte", Scrambled("scrambled form"));
  zs::ByteBuffer buffer;
  ASSERT_TRUE(files.ReadFile(buffer, L"A.TXT"));
  EXPECT_EQ(ToText(buffer), "scrambled form");

  // Scrambling applies only while the switch is on.
  ASSERT_TRUE(Save(L"options.cfg", "volume=5", true));
  // While the switch is off, the file is written plain under its own name despite the scramble
  // request.
  EXPECT_EQ(user.Read("options.cfg"), "volume=5");
  files.SetScrambleUserFiles(true);
  ASSERT_TRUE(Save(L"options.cfg", "volume=7", true));
  // While the switch is on, the save goes to options.cfge as scrambled bytes, and the earlier
  // plain options.cfg stays as it was.
  EXPECT_EQ(user.Read("options.cfge"), Scrambled("volume=7"));
  EXPECT_NE(user.Read("options.cfge"), "volume=7");
  EXPECT_EQ(ReadUser(L"options.cfg"), "volume=7");
  EXPECT_EQ(ReadUser(L"options.cfg", false), "volume=5");
  // Deleting removes the scrambled copy and leaves the plain one.
  EXPECT_TRUE(files.DeleteFile(L"options.cfg"));
  EXPECT_FALSE(user.Exists("options.cfge"));
  EXPECT_TRUE(user.Exists("options.cfg"));
}

TEST_F(FileSystemWin32Test, UserFilesAreReadOnlyFromTheUserFolder) {
  game.Write("players.xml", "game copy");
  zs::ByteBuffer buffer;
  // A player file in the game folder is not found as a user file.
  EXPECT_FALSE(files.ReadUserFile(buffer, L"players.xml", true));
  user.Write("players.xml", "user copy");
  EXPECT_EQ(ReadUser(L"PLAYERS.xml"), "user copy");
  files.SetUserFolder(nullptr);
  wchar_t folder[512];
  files.GetUserFolder(folder, 512);
  // With no user folder, the game folder, ending in a backslash, serves as the user folder.
  EXPECT_EQ(std::wstring(folder), game.Wide() + L"\\");
  wchar_t small[4];
  files.GetGameFolder(small, 4);
  // A 4-character buffer receives the first 3 characters and the terminator.
  EXPECT_EQ(std::wstring(small), game.Wide().substr(0, 3));
}

TEST_F(FileSystemWin32Test, NewUserFilesAreNotWritableByEveryUser) {
  ASSERT_TRUE(Save(L"options.cfg", "x"));
  struct stat info;
  ASSERT_EQ(stat((user.Path() / "options.cfg").c_str(), &info), 0);
  // Saved files must not give other users write permission.
  EXPECT_EQ(info.st_mode & S_IWOTH, 0u);
}

// A save stopped between writing and renaming (the process dies) leaves the old file whole.
TEST_F(FileSystemWin32Test, SaveInterruptedBeforeTheRenameKeepsTheOldFile) {
  ASSERT_TRUE(Save(L"players.xml", "old list"));
  // The child writes through an open FileImpl and leaves without closing it; the parent checks the
  // file only after the child exits with 0, which shows the write itself succeeded.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::unique_ptr<zs::FileImpl> file;
    const bool written = files.OpenForWriting(file, L"players.xml", false, false) && file->Write("new list", 8);
    _exit(written ? 0 : 1);  // dies here: no destructor, no rename
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(user.Read("players.xml"), "old list");
  // The next save goes through despite the leftover.
  ASSERT_TRUE(Save(L"players.xml", "newer list"));
  EXPECT_EQ(user.Read("players.xml"), "newer list");
  EXPECT_FALSE(user.Exists("players.xml.tmp"));
}

// A disk that fills up in the middle of a save: the save reports failure and the old file stays.
TEST_F(FileSystemWin32Test, SaveThatRunsOutOfSpaceKeepsTheOldFile) {
  ASSERT_TRUE(Save(L"options.cfg", "old options"));
  // With SIGXFSZ ignored, going past the 16-byte size limit makes the write fail instead of
  // killing the test process.
  signal(SIGXFSZ, SIG_IGN);
  rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool saved_ok = Save(L"options.cfg", std::string(100, 'n'));
  // The limit and the signal are restored right after the save, so later writes in this process
  // are not capped.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, SIG_DFL);
  // The 100-byte save cannot fit in 16 bytes, so it reports failure, the old text stays and no
  // temporary file remains.
  EXPECT_FALSE(saved_ok);
  EXPECT_EQ(user.Read("options.cfg"), "old options");
  EXPECT_FALSE(user.Exists("options.cfg.tmp"));
}

TEST_F(FileSystemWin32Test, NamesThatLeaveTheirFolderAreRefused) {
  fs::create_directories(user.Path() / "saves");
  std::unique_ptr<zs::FileImpl> file;
  // Parent steps, absolute paths, a leading backslash, a drive prefix and a control character are
  // each refused by all four operations, and a refused open leaves file null.
  for (const wchar_t* name : {L"..\\x", L"../x", L"saves\\..\\..\\x", L"/etc/x", L"\\x", L"c:x", L"saves/\x01"}) {
    EXPECT_FALSE(files.OpenForWriting(file, name, false, false));
    EXPECT_EQ(file, nullptr);
    zs::ByteBuffer buffer;
    EXPECT_FALSE(files.ReadUserFile(buffer, name, true));
    EXPECT_FALSE(files.DeleteFile(name));
    EXPECT_FALSE(files.DeleteDirectoryTree(name));
  }
  // An empty name, or one that resolves back to the user folder itself, cannot delete the whole
  // folder.
  EXPECT_FALSE(files.DeleteDirectoryTree(L""));
  EXPECT_FALSE(files.DeleteDirectoryTree(L"saves\\.."));
  EXPECT_TRUE(fs::exists(user.Path()));

  // Player names become one escaped component, so their files stay in place.
  for (const std::wstring player : {L"..\\x", L"a/b", L"..", L"c:\\d", L"50%"}) {
    // Each escaped name stays a single component under saves, and unescaping gives the player name
    // back.
    const std::wstring name = L"saves/" + zs::EscapeFileName(player) + L"_player_data.xml";
    ASSERT_TRUE(files.SaveWholeFile(name, "p", 1, false, false));
    EXPECT_EQ(zs::UnescapeFileName(zs::EscapeFileName(player)), player);
  }
  size_t count = 0;
  for (const auto& entry : fs::directory_iterator(user.Path() / "saves")) count += entry.is_regular_file();
  // Five players give five files in saves, the user folder holds only saves, and nothing was
  // written to its parent.
  EXPECT_EQ(count, 5u);
  EXPECT_EQ(std::distance(fs::directory_iterator(user.Path()), fs::directory_iterator()), 1);
  EXPECT_FALSE(fs::exists(user.Path().parent_path() / "x_player_data.xml"));
}

TEST_F(FileSystemWin32Test, DeletingATreeRemovesEverythingButNeverFollowsLinks) {
  user.Write("saves/a/b/c.txt", "1");
  user.Write("saves/a/d.txt", "2");
  user.Write("saves/top.txt", "3");
  game.Write("keep/precious.txt", "do not delete");
  fs::create_directory_symlink(game.Path() / "keep", user.Path() / "saves" / "a" / "link");
  // The name matches the saves folder in any case; the link under it is removed without its target
  // being entered, so the game file survives.
  EXPECT_TRUE(files.DeleteDirectoryTree(L"SAVES"));
  EXPECT_FALSE(user.Exists("saves"));
  EXPECT_EQ(game.Read("keep/precious.txt"), "do not delete");
  // Deleting a tree that is already gone reports failure.
  EXPECT_FALSE(files.DeleteDirectoryTree(L"saves"));
}

// A folder that is already there is no failure and logs nothing (the fonts folder is asked
// for on every start); a real failure names the path with "/" throughout.
TEST_F(FileSystemWin32Test, DirectoriesAreCreatedOneLevelAtATime) {
  // Counts the log lines that start with the failure prefix (rfind at position 0) and checks that
  // each one uses no backslash.
  const auto failures = [] {
    int count = 0;
    for (const std::wstring& line : zs::LockLogLines()) {
      if (line.rfind(L"can't Create Dir", 0) != 0) continue;
      ++count;
      EXPECT_EQ(line.find(L'\\'), std::wstring::npos) << line;
    }
    zs::UnlockLogLines();
    return count;
  };
  const int before = failures();
  // With false the folder is made under the user folder, and with true under the game folder;
  // asking again for an existing folder succeeds and logs nothing new.
  EXPECT_TRUE(files.CreateDirectory(L"saves", false));
  EXPECT_TRUE(fs::is_directory(user.Path() / "saves"));
  EXPECT_TRUE(files.CreateDirectory(L"saves", false));
  EXPECT_EQ(failures(), before);
  game.Write("taken", "a file, not a folder");
  EXPECT_FALSE(files.CreateDirectory(L"taken", true));
  // A file already at the name fails, and so does a nested name whose parent does not exist; each
  // logs one failure.
  EXPECT_FALSE(files.CreateDirectory(L"x\\y", true));
  EXPECT_EQ(failures(), before + 2);
  EXPECT_TRUE(files.CreateDirectory(L"shots", true));
  EXPECT_TRUE(fs::is_directory(game.Path() / "shots"));
}

TEST_F(FileSystemWin32Test, FileSizesComeFromLooseFilesWithoutAnArchive) {
  game.Write("Data/ten.bin", "0123456789");
  // s.bine is found for s.bin and reports 3, the length of "abc".
  game.Write("Data/s.bine", Scrambled("abc"));
  int size = -1;
  EXPECT_TRUE(files.GetFileSize(L"data\\TEN.bin", size));
  EXPECT_EQ(size, 10);
  EXPECT_TRUE(files.GetFileSize(L"data/s.bin", size));
  EXPECT_EQ(size, 3);
  EXPECT_FALSE(files.GetFileSize(L"data/none.bin", size));
  // A missing file fails and sets size to 0.
  EXPECT_EQ(size, 0);
}

}  // namespace

namespace {

TEST(FileTest, DeveloperFilesOpenWriteAndAppend) {
  zs::test::TempFolder folder;
  zs::File dump(folder.Wide() + L"\\Dump_Tree.txt");
  // The file does not exist yet, so it cannot be opened for reading; "w" then creates it and "a"
  // adds to its end, giving "Root\nx".
  EXPECT_FALSE(dump.CanOpenForReading());
  ASSERT_TRUE(dump.Open("w"));
  EXPECT_TRUE(dump.WriteText(L"Root\n"));
  dump.Close();
  EXPECT_TRUE(dump.CanOpenForReading());
  ASSERT_TRUE(dump.Open("a"));
  EXPECT_TRUE(dump.Write("x", 1));
  dump.Close();
  EXPECT_EQ(folder.Read("Dump_Tree.txt"), "Root\nx");
  // Opening for writing does not create a missing folder.
  EXPECT_FALSE(zs::File(folder.Wide() + L"\\missing\\x.txt").Open("w"));
}

}  // namespace
