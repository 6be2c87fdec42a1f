/*
 * Tests the Win32 file calls over a POSIX file system, each in a fresh mkdtemp folder that
 * TearDown removes. Requests may use backslashes and any letter case: PathResolver matches each
 * component to an existing entry case-insensitively and keeps the requested spelling for parts
 * that do not exist yet, and the file calls find names the same way. Wide names come from UTF-8
 * paths through Utf8ToWide. Other cases cover error codes, the permissions of new files, listing
 * attributes, renames, directories and the common documents folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/win32/Utf8.h"
#include "platform/win32/files/FileApi.h"
#include "platform/win32/files/PathResolver.h"
#include "platform/win32/files/ShellFolders.h"

namespace fs = std::filesystem;

namespace {

class FileApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zs_fileapi_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
  }
  void TearDown() override { fs::remove_all(root); }

  // Turns the UTF-8 native path into the wide form the API takes.
  std::wstring Wide(const fs::path& path) { return Utf8ToWide(path.string()); }
  static void WriteText(const fs::path& path, const std::string& text) {
    // Binary mode writes the text byte for byte, so file sizes match exactly.
    std::ofstream(path, std::ios::binary) << text;
  }

  fs::path root;
};

TEST_F(FileApiTest, BackslashPathsResolveCaseInsensitivelyPerComponent) {
  fs::create_directories(root / "a" / "B");
  WriteText(root / "a" / "B" / "c.txt", "hello");
  // Only the root keeps its real spelling; the added components differ in case and use
  // backslashes.
  const std::wstring request = Wide(root) + L"\\A\\b\\C.txt";
  EXPECT_EQ(zs::win32::PathResolver::Instance().Resolve(request), (root / "a" / "B" / "c.txt").string());

  HANDLE file = CreateFileW(request.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  char text[8] = {};
  DWORD read = 0;
  EXPECT_TRUE(ReadFile(file, text, sizeof(text), &read, nullptr));
  EXPECT_EQ(read, 5u);
  EXPECT_STREQ(text, "hello");
  // high starts at 1 so the test sees GetFileSize clear it for a small file.
  DWORD high = 1;
  EXPECT_EQ(GetFileSize(file, &high), 5u);
  EXPECT_EQ(high, 0u);
  EXPECT_TRUE(CloseHandle(file));
}

// Nothing stale is kept: before the file exists the last part keeps its requested spelling, once
// new.TXT exists that name wins, and after removal the requested spelling returns.
TEST_F(FileApiTest, ResolutionSeesFilesCreatedAfterAnEarlierLookup) {
  fs::create_directories(root / "Dir");
  const std::wstring request = Wide(root) + L"/dir/NEW.txt";
  EXPECT_EQ(zs::win32::PathResolver::Instance().Resolve(request), (root / "Dir" / "NEW.txt").string());
  WriteText(root / "Dir" / "new.TXT", "x");
  EXPECT_EQ(zs::win32::PathResolver::Instance().Resolve(request), (root / "Dir" / "new.TXT").string());
  fs::remove(root / "Dir" / "new.TXT");
  EXPECT_EQ(zs::win32::PathResolver::Instance().Resolve(request), (root / "Dir" / "NEW.txt").string());
}

TEST_F(FileApiTest, NewFilesAreNeverWritableByEveryUser) {
  // With umask 0 nothing masks the mode, so the check shows CreateFileW itself leaves out the
  // world write bit; the old mask is restored right after creation.
  const mode_t old = umask(0);
  const std::wstring name = Wide(root / "new.bin");
  HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  umask(old);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(file, "abc", 3, &written, nullptr));
  EXPECT_EQ(written, 3u);
  EXPECT_TRUE(FlushFileBuffers(file));
  EXPECT_TRUE(CloseHandle(file));
  struct stat info;
  ASSERT_EQ(stat((root / "new.bin").c_str(), &info), 0);
  // Only the write bit for other users is checked.
  EXPECT_EQ(info.st_mode & S_IWOTH, 0u);
  EXPECT_EQ(fs::file_size(root / "new.bin"), 3u);
}

// A missing file gives ERROR_FILE_NOT_FOUND, closing INVALID_HANDLE_VALUE and deleting a missing
// file both fail, and CREATE_NEW on a file reached by another letter case fails with
// ERROR_ALREADY_EXISTS.
TEST_F(FileApiTest, MissingFilesAndWrongHandlesReportErrors) {
  const std::wstring name = Wide(root / "none.txt");
  EXPECT_EQ(CreateFileW(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(CloseHandle(INVALID_HANDLE_VALUE));
  EXPECT_FALSE(DeleteFileW(name.c_str()));
  WriteText(root / "exists.txt", "1");
  const std::wstring existing = Wide(root / "EXISTS.txt");
  EXPECT_EQ(CreateFileW(existing.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
}

// A symlink to a folder is marked only as a reparse point, without the directory attribute, and
// "." and ".." are listed too.
TEST_F(FileApiTest, EnumerationListsEntriesAndMarksLinks) {
  fs::create_directories(root / "sub");
  WriteText(root / "file.txt", "1");
  fs::create_directory_symlink(root / "sub", root / "link");
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW((Wide(root) + L"\\*").c_str(), &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  std::set<std::wstring> names;
  do {
    names.insert(data.cFileName);
    const std::wstring name = data.cFileName;
    if (name == L"sub") {
      EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY);
    } else if (name == L"link") {
      EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_REPARSE_POINT);
    } else if (name == L"file.txt") {
      EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_NORMAL);
    }
  } while (FindNextFileW(find, &data));
  // The loop ends when FindNextFileW fails, and that failure must be ERROR_NO_MORE_FILES rather
  // than another error.
  EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
  EXPECT_TRUE(FindClose(find));
  EXPECT_EQ(names, (std::set<std::wstring>{L".", L"..", L"sub", L"file.txt", L"link"}));
}

TEST_F(FileApiTest, RenameReplacesAndDirectoriesComeAndGo) {
  WriteText(root / "old.txt", "old");
  WriteText(root / "new.tmp", "new");
  // The target differs in case from old.txt, so the replacement must overwrite the existing file
  // rather than add a second one.
  EXPECT_TRUE(MoveFileExW(Wide(root / "new.tmp").c_str(), Wide(root / "Old.txt").c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
  std::ifstream in(root / "old.txt");
  std::string text;
  in >> text;
  EXPECT_EQ(text, "new");
  EXPECT_FALSE(fs::exists(root / "new.tmp"));

  EXPECT_TRUE(CreateDirectoryW(Wide(root / "d").c_str(), nullptr));
  // Directory names clash regardless of letter case too.
  EXPECT_FALSE(CreateDirectoryW(Wide(root / "D").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_TRUE(RemoveDirectoryW(Wide(root / "D").c_str()));
  EXPECT_FALSE(fs::exists(root / "d"));
}

// The common documents folder is XDG_DATA_HOME itself, created when the last argument is TRUE;
// SHCreateDirectoryExW takes backslashes, builds every missing level, and reports
// ERROR_ALREADY_EXISTS on a second call.
TEST_F(FileApiTest, CommonDocumentsFolderFollowsTheDataHomeSetting) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  // The value is copied because the pointer from getenv may not survive setenv.
  const std::string previous = saved ? saved : "";
  setenv("XDG_DATA_HOME", (root / "share").c_str(), 1);
  WCHAR path[MAX_PATH];
  EXPECT_TRUE(SHGetSpecialFolderPathW(nullptr, path, CSIDL_COMMON_DOCUMENTS, TRUE));
  EXPECT_EQ(std::wstring(path), Wide(root / "share"));
  EXPECT_TRUE(fs::is_directory(root / "share"));
  const std::wstring nested = std::wstring(path) + L"\\Vendor\\Game";
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, nested.c_str(), nullptr), static_cast<int>(ERROR_SUCCESS));
  EXPECT_EQ(SHCreateDirectoryExW(nullptr, nested.c_str(), nullptr), static_cast<int>(ERROR_ALREADY_EXISTS));
  EXPECT_TRUE(fs::is_directory(root / "share" / "Vendor" / "Game"));
  // The variable is put back, or removed if it was unset, so later tests see the environment they
  // started with.
  if (saved) setenv("XDG_DATA_HOME", previous.c_str(), 1); else unsetenv("XDG_DATA_HOME");
}

}  // namespace
