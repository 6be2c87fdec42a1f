/*
 * Tests FileSystemWin32 with a password-protected data.zip opened over a temporary game folder,
 * and also tests DataArchive directly. Archives are built by PackArchive, or by the zip tool in
 * one test, and each test packs before calling OpenGameFolder, which opens the archive. Reads look
 * in the archive first, matching names in any case and with either slash, and then fall back to
 * loose files. A wrong password, a missing archive or an impossible entry size leaves only the
 * loose files. Read buffers end with one zero byte, which ToText strips.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "FileTestFixture.h"
#include "shell/files/DataArchive.h"
#include "shell/files/FileSystemWin32.h"
#include "shell/system/Log.h"

namespace {

using zs::test::PackArchive;
using zs::test::TempFolder;
using zs::test::ToText;

// Every packed archive here uses this password, and the log test below also searches for it by its
// literal text.
constexpr char kPassword[] = "wqmz";

class DataArchiveTest : public ::testing::Test {
 protected:
  // A file system over the temporary game folder with its data.zip opened.
  void OpenGameFolder(const std::string& password) {
    files.SetGameFolder(game.Wide());
    // With no user folder set, the file system falls back to the game folder for user files.
    files.SetUserFolder(nullptr);
    files.OpenArchive(L"data.zip", password.c_str());
  }
  // Returns the bytes as text with the trailing zero removed; a failure message reports only the
  // name's length in characters.
  std::string ReadData(const std::wstring& name, bool expectFound = true) {
    zs::ByteBuffer buffer;
    EXPECT_EQ(files.ReadFile(buffer, name), expectFound) << "reading " << name.size() << " chars";
    return ToText(buffer);
  }

  TempFolder game;
  zs::FileSystemWin32 files;
};

TEST_F(DataArchiveTest, ArchiveEntryBeatsLooseFileAndMissingEntriesFallBack) {
  PackArchive(game.Path() / "data.zip", kPassword, {{"CFG/vendor.cfg", "archived"}});
  game.Write("CFG/vendor.cfg", "loose");
  game.Write("CFG/menu.cfg", "only loose");
  OpenGameFolder(kPassword);
  // The archive copy wins over the loose file of the same name, yet the loose-only menu file is
  // still found despite its different case and slash.
  EXPECT_EQ(ReadData(L"CFG\\vendor.cfg"), "archived");
  EXPECT_EQ(ReadData(L"cfg/MENU.cfg"), "only loose");
  // A name found in neither place fails and gives back an empty string.
  ReadData(L"CFG/none.cfg", false);
}

TEST_F(DataArchiveTest, UpperCaseEntriesAreFoundFromAnyCaseWithBackslashes) {
  PackArchive(game.Path() / "data.zip", kPassword, {{"XML/Scripts/Opening.XML", "<root/>"}});
  OpenGameFolder(kPassword);
  // Lower, mixed and exact case, with backslashes or slashes, all find the one stored entry.
  for (const wchar_t* name : {L"xml\\scripts\\opening.xml", L"Xml\\SCRIPTS/Opening.xml", L"XML/Scripts/Opening.XML"}) {
    EXPECT_EQ(ReadData(name), "<root/>");
  }
  int size = 0;
  EXPECT_TRUE(files.GetFileSize(L"XML\\SCRIPTS\\OPENING.XML", size));
  // 7 is the length of "<root/>"; the size does not count the trailing zero.
  EXPECT_EQ(size, 7);
}

TEST_F(DataArchiveTest, WrongPasswordFallsBackToLooseFilesAndNeverLogsThePassword) {
  PackArchive(game.Path() / "data.zip", kPassword, {{"a.txt", "secret data"}, {"b.txt", "archived only"}});
  game.Write("a.txt", "loose copy");
  // With the wrong password the archive cannot be read, so a.txt comes from the loose copy and the
  // archive-only b.txt is not found.
  OpenGameFolder("zzzz");
  EXPECT_EQ(ReadData(L"a.txt"), "loose copy");
  ReadData(L"b.txt", false);
  // LockLogLines must be paired with UnlockLogLines; every logged line is checked for both the
  // wrong and the right password.
  const auto& lines = zs::LockLogLines();
  for (const auto& line : lines) {
    EXPECT_EQ(line.find(L"zzzz"), std::wstring::npos);
    EXPECT_EQ(line.find(L"wqmz"), std::wstring::npos);
  }
  zs::UnlockLogLines();
}

TEST_F(DataArchiveTest, EmptyAndSmallEntriesFollowTheBufferRule) {
  PackArchive(game.Path() / "data.zip", kPassword, {{"empty.bin", ""}, {"ten.bin", "0123456789"}});
  game.Write("loose_empty.bin", "");
  game.Write("loose_ten.bin", "abcdefghij");
  OpenGameFolder(kPassword);
  for (const wchar_t* name : {L"empty.bin", L"loose_empty.bin"}) {
    // The buffer starts non-empty to show that reading an empty file clears it rather than leaving
    // old bytes.
    zs::ByteBuffer buffer{1, 2, 3};
    EXPECT_TRUE(files.ReadFile(buffer, name));
    EXPECT_TRUE(buffer.empty());
  }
  for (const wchar_t* name : {L"ten.bin", L"loose_ten.bin"}) {
    zs::ByteBuffer buffer;
    EXPECT_TRUE(files.ReadFile(buffer, name));
    // Ten bytes are read into eleven: the extra last byte is a zero, added for archive entries and
    // loose files alike.
    ASSERT_EQ(buffer.size(), 11u);
    EXPECT_EQ(buffer[10], 0);
  }
}

TEST_F(DataArchiveTest, LaterEntryWinsWhenNamesDifferOnlyInCase) {
  // The map packs entries in key order, so "A.txt" goes in before "a.txt"; the lookup ignores case
  // and the later "second" wins.
  PackArchive(game.Path() / "data.zip", kPassword, {{"A.txt", "first"}, {"a.txt", "second"}});
  OpenGameFolder(kPassword);
  EXPECT_EQ(ReadData(L"a.TXT"), "second");
}

TEST_F(DataArchiveTest, PlainEntriesAndEmptyArchivesWork) {
  PackArchive(game.Path() / "plain.zip", "", {{"x.txt", "plain"}});
  PackArchive(game.Path() / "none.zip", kPassword, {});
  zs::DataArchive archive;
  zs::ByteBuffer buffer;
  // An archive packed with no password still reads when a password is given.
  archive.Open((game.Path() / "plain.zip").c_str(), kPassword);
  EXPECT_TRUE(archive.ReadWholeEntry(buffer, "x.txt"));
  EXPECT_EQ(ToText(buffer), "plain");
  // (minizip cannot open a zip holding nothing; either way every lookup fails.)
  archive.Open((game.Path() / "none.zip").c_str(), kPassword);
  EXPECT_FALSE(archive.ReadWholeEntry(buffer, "x.txt"));
  // A missing file leaves the archive closed; GetEntrySize then fails and sets size from its
  // starting 1 to 0.
  archive.Open((game.Path() / "missing.zip").c_str(), kPassword);
  EXPECT_FALSE(archive.IsOpen());
  int size = 1;
  EXPECT_FALSE(archive.GetEntrySize("x.txt", size));
  EXPECT_EQ(size, 0);
}

// Info-ZIP's own encrypted archives read the same as the packer's.
TEST_F(DataArchiveTest, ArchivesMadeByInfoZipRead) {
  game.Write("src/Images/Logo.txt", std::string(3000, 'z') + "end");
  game.Write("src/short.txt", "x");
  // This needs the zip tool on the path; zipping from inside src stores the names as
  // Images/Logo.txt and short.txt.
  const std::string command = "cd '" + (game.Path() / "src").string() + "' && zip -q -r -P " + kPassword +
                              " ../data.zip Images short.txt";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Removing the sources leaves the archive as the only place the reads can succeed.
  std::filesystem::remove_all(game.Path() / "src");
  OpenGameFolder(kPassword);
  EXPECT_EQ(ReadData(L"images\\logo.txt"), std::string(3000, 'z') + "end");
  EXPECT_EQ(ReadData(L"SHORT.TXT"), "x");
}

// A directory entry claiming a size near 4 GiB is refused before any allocation.
TEST_F(DataArchiveTest, ImpossibleEntrySizesAreRefused) {
  PackArchive(game.Path() / "data.zip", kPassword, {{"big.bin", "tiny"}});
  const auto path = game.Path() / "data.zip";
  std::string bytes = game.Read("data.zip");
  // Writes F0 FF FF FF at the offset after every occurrence of the signature; read little-endian
  // that is 0xFFFFFFF0, or 4294967280 bytes, for a four-byte entry.
  auto patch = [&bytes](const std::string& signature, size_t offset) {
    for (size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 1)) {
      for (int i = 0; i < 4; ++i) bytes[at + offset + i] = static_cast<char>(i == 0 ? 0xF0 : 0xFF);
    }
  };
  patch(std::string("PK\x01\x02", 4), 24);  // central directory: uncompressed size
  patch(std::string("PK\x03\x04", 4), 22);  // local header: uncompressed size
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  OpenGameFolder(kPassword);
  ReadData(L"big.bin", false);
  int size = 0;
  // The size query refuses the entry just as the read does.
  EXPECT_FALSE(files.GetFileSize(L"big.bin", size));
}

}  // namespace
