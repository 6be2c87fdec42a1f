/*
 * Maps relative names onto the game and user folders, both stored with a trailing backslash so
 * that a name is simply appended. Data reads try the open archive under the archive lock, then the
 * loose file, trying its scrambled "e" form before the plain one. Writes go to a temporary file
 * handed to FileWin32, which renames it over the target on commit. User-folder operations wait for
 * SetUserFolder, and each name passes the containment check first.
 */
#include "shell/files/FileSystemWin32.h"

#include <climits>
#include <cwchar>

#include "platform/win32/files/FileApi.h"
#include "shell/files/FileNames.h"
#include "shell/files/FileWin32.h"
#include "shell/files/Scramble.h"
#include "shell/system/DebugStream.h"

namespace zs {

namespace {

// Holds the archive lock for one scope, so that every return path releases it.
class ArchiveGuard {
 public:
  explicit ArchiveGuard(CRITICAL_SECTION& section) : lock(section) { EnterCriticalSection(&lock); }
  ~ArchiveGuard() { LeaveCriticalSection(&lock); }
  ArchiveGuard(const ArchiveGuard&) = delete;
  ArchiveGuard& operator=(const ArchiveGuard&) = delete;

 private:
  CRITICAL_SECTION& lock;
};

void CopyBounded(const std::wstring& text, wchar_t* buffer, int capacity) {
  if (buffer == nullptr || capacity <= 0) return;
  // Copies at most capacity - 1 characters, then terminates: with capacity 4, "abcdef" gives
  // "abc".
  const size_t count = text.size() < static_cast<size_t>(capacity - 1) ? text.size() : static_cast<size_t>(capacity - 1);
  text.copy(buffer, count);
  buffer[count] = 0;
}

bool IsFolder(DWORD attributes) {
  // A reparse point does not count as a folder here, even when it carries the directory attribute.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
         (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

}  // namespace

FileSystemWin32::FileSystemWin32() {
  InitializeCriticalSection(&archiveLock);
  // Becomes the default only if no other file system is registered yet.
  RegisterDefault(this);
}

FileSystemWin32::~FileSystemWin32() {
  // Unregistered first, so GetDefault stops returning this object before teardown; the archive is
  // closed under its lock before the lock is deleted.
  UnregisterDefault(this);
  {
    ArchiveGuard guard(archiveLock);
    archive.Close();
  }
  DeleteCriticalSection(&archiveLock);
}

bool FileSystemWin32::CheckName(const std::wstring& name) {
  if (IsContainedRelativeName(name)) return true;
  DebugStream() << "refused file name outside its folder: '" << name << "'";
  return false;
}

// Call this before SetUserFolder(nullptr), which copies the game folder as it stands at that
// moment.
void FileSystemWin32::SetGameFolder(const std::wstring& path) { gameFolder = path + L"\\"; }

void FileSystemWin32::SetUserFolder(const wchar_t* path) {
  userFolder = path == nullptr ? gameFolder : std::wstring(path) + L"\\";
  userFolderSet = true;
}

bool FileSystemWin32::UserFolderKnown(const wchar_t* operation, const std::wstring& name) const {
  if (userFolderSet) return true;
  DebugStream() << operation << " '" << name << "' refused: the user folder is not set yet";
  return false;
}

DataArchive::OpenResult FileSystemWin32::OpenArchive(const std::wstring& archiveName, const char* password) {
  // The path is built before the lock is taken, because only the archive's own state needs the
  // lock.
  const std::string path = win32::NativePath((gameFolder + archiveName).c_str());
  ArchiveGuard guard(archiveLock);
  return archive.Open(path.c_str(), password);
}

void FileSystemWin32::SetScrambleUserFiles(bool scramble) { scrambleUserFiles = scramble; }

void FileSystemWin32::GetGameFolder(wchar_t* buffer, int capacity) { CopyBounded(gameFolder, buffer, capacity); }

void FileSystemWin32::GetUserFolder(wchar_t* buffer, int capacity) { CopyBounded(userFolder, buffer, capacity); }

HANDLE FileSystemWin32::OpenForReading(const std::wstring& path, bool allowScrambled, bool& scrambled) {
  scrambled = false;
  // The scrambled name wins: when both "x" and "xe" exist, "xe" is opened and scrambled is set so
  // that the caller unscrambles the bytes.
  if (allowScrambled) {
    HANDLE file = CreateFileW((path + L"e").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      scrambled = true;
      return file;
    }
  }
  return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

bool FileSystemWin32::ReadWholeFile(const std::wstring& path, bool allowScrambled, ByteBuffer& buffer) {
  bool scrambled = false;
  HANDLE file = OpenForReading(path, allowScrambled, scrambled);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD high = 0;
  const DWORD low = ::GetFileSize(file, &high);
  const uint64_t size = (static_cast<uint64_t>(high) << 32) | low;
  // INVALID_FILE_SIZE can also be the valid low half of a large size, so it means failure only
  // together with a set last error.
  bool ok = !(low == INVALID_FILE_SIZE && GetLastError() != ERROR_SUCCESS);
  if (ok && size > kMaxFileSize) {
    DebugStream() << "file too large: '" << PathForLog(path) << "'";
    ok = false;
  }
  // Cleared first, so a failure or an empty file leaves the buffer empty.
  buffer.clear();
  if (ok && size > 0) {
    // One zero byte follows the content, so text data is terminated; the buffer's size counts it,
    // giving 11 for a 10-byte file.
    buffer.resize(size + 1);
    buffer[size] = 0;
    DWORD read = 0;
    ok = ::ReadFile(file, buffer.data(), static_cast<DWORD>(size), &read, nullptr) && read == size;
    if (ok && scrambled) ScrambleBytes(buffer.data(), size);
    if (!ok) buffer.clear();
  }
  CloseHandle(file);
  return ok;
}

bool FileSystemWin32::ReadFile(ByteBuffer& buffer, const std::wstring& name) {
  if (!CheckName(name)) return false;
  {
    ArchiveGuard guard(archiveLock);
    if (archive.IsOpen()) {
      buffer.clear();
      // An entry the open archive cannot give back falls through to the loose file in the game
      // folder.
      if (archive.ReadWholeEntry(buffer, DataArchive::NormaliseArchiveName(name))) return true;
    }
  }
  return ReadWholeFile(gameFolder + name, true, buffer);
}

bool FileSystemWin32::ReadUserFile(ByteBuffer& buffer, const std::wstring& name, bool tryScrambled) {
  if (!CheckName(name) || !UserFolderKnown(L"user file read", name)) return false;
  return ReadWholeFile(userFolder + name, tryScrambled, buffer);
}

bool FileSystemWin32::HasUserFile(const std::wstring& name) {
  // While the user folder is not set this returns false quietly, without UserFolderKnown's log
  // line.
  if (!CheckName(name) || !userFolderSet) return false;
  const std::wstring path = userFolder + name;
  // Attributes are checked rather than opening the file, so a file that exists but cannot be
  // opened still counts.
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES ||
         GetFileAttributesW((path + L"e").c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool FileSystemWin32::GetFileSize(const std::wstring& name, int& size) {
  size = 0;
  if (!CheckName(name)) return false;
  {
    ArchiveGuard guard(archiveLock);
    if (archive.IsOpen()) {
      const std::string key = DataArchive::NormaliseArchiveName(name);
      if (archive.GetEntrySize(key, size)) return true;
      // The miss is logged, and then the loose file in the game folder is tried.
      DebugStream() << "can't find file in zip: '" << key << "'";
    }
  }
  bool scrambled = false;
  HANDLE file = OpenForReading(gameFolder + name, true, scrambled);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD high = 0;
  const DWORD low = ::GetFileSize(file, &high);
  CloseHandle(file);
  const uint64_t fileSize = (static_cast<uint64_t>(high) << 32) | low;
  // Sizes above INT_MAX fail, because the result is an int.
  if ((low == INVALID_FILE_SIZE && GetLastError() != ERROR_SUCCESS) || fileSize > INT_MAX) return false;
  size = static_cast<int>(fileSize);
  return true;
}

bool FileSystemWin32::OpenForWriting(std::unique_ptr<FileImpl>& file, const std::wstring& name, bool inGameFolder,
                                     bool scramble) {
  // Scrambling needs both the caller's request and the user-file setting, even for a file in the
  // game folder.
  const bool scrambled = scrambleUserFiles && scramble;
  file.reset();
  // An empty or "." name would make the target the folder itself, so such a name is refused.
  if (!CheckName(name) || NamesTheFolderItself(name)) return false;
  if (!inGameFolder && !UserFolderKnown(L"user file write", name)) return false;
  // A scrambled file carries its "e" in either folder, so that readers find it.
  const std::wstring target = (inGameFolder ? gameFolder : userFolder) + name + (scrambled ? L"e" : L"");
  const std::wstring temporary = target + L".tmp";
  DeleteFileW(temporary.c_str());  // left over from a save that never finished
  // CREATE_NEW fails if the temporary file is still there, for instance when the delete above
  // could not remove it.
  HANDLE handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    DebugStream() << "can't create file: '" << PathForLog(target) << "' er: " << GetLastError();
    return false;
  }
  file = std::make_unique<FileWin32>(handle, scrambled, temporary, target);
  return true;
}

bool FileSystemWin32::CreateDirectory(const std::wstring& name, bool inGameFolder) {
  const std::wstring path = (inGameFolder ? gameFolder : userFolder) + name;
  if (!CheckName(name)) return false;
  if (!inGameFolder && !UserFolderKnown(L"user folder creation", name)) return false;
  // A folder that is already there is what the caller wants: it is not a failure to report.
  if (CreateDirectoryW(path.c_str(), nullptr) || IsFolder(GetFileAttributesW(path.c_str()))) return true;
  DebugStream() << "can't Create Dir: '" << PathForLog(path) << "'";
  return false;
}

bool FileSystemWin32::DeleteFile(const std::wstring& name) {
  if (!CheckName(name) || !UserFolderKnown(L"user file deletion", name)) return false;
  // Only one form is deleted: the "e" name while user files are scrambled, the plain name
  // otherwise.
  const std::wstring path = userFolder + name + (scrambleUserFiles ? L"e" : L"");
  return DeleteFileW(path.c_str()) != FALSE;
}

bool FileSystemWin32::DeleteDirectoryTree(const std::wstring& name) {
  // The folder itself is refused, so only something below the user folder can be removed.
  if (!CheckName(name) || NamesTheFolderItself(name)) return false;
  if (!UserFolderKnown(L"user folder deletion", name)) return false;
  const std::wstring path = userFolder + name;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if (!IsFolder(attributes)) {
    // Logs ERROR_PATH_NOT_FOUND as the code when a file or link stands at the name; nothing is
    // deleted.
    DebugStream() << "Can't delete dir: " << PathForLog(path) << " er: " << ERROR_PATH_NOT_FOUND;
    return false;
  }
  return DeleteTree(path);
}

// Links are deleted, never followed; "." and ".." are skipped by name.
bool FileSystemWin32::DeleteTree(const std::wstring& path) {
  // Keeps going after a failure so that as much as possible is removed; ok records that some part
  // failed.
  bool ok = true;
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = entry.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring child = path + L"\\" + name;
      if (IsFolder(entry.dwFileAttributes)) {
        // The recursive call comes first, so an earlier failure does not skip this subtree.
        ok = DeleteTree(child) && ok;
      } else if (!DeleteFileW(child.c_str())) {
        DebugStream() << "Can't delete file: " << PathForLog(child) << " er: " << GetLastError();
        ok = false;
      }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
  }
  // Runs even when the listing failed or a child remained; RemoveDirectoryW then fails on a folder
  // that is not empty, and that failure is reported.
  if (!RemoveDirectoryW(path.c_str())) {
    DebugStream() << "Can't delete dir: " << PathForLog(path) << " er: " << GetLastError();
    ok = false;
  }
  return ok;
}

}  // namespace zs
