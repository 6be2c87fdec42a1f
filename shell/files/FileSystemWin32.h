// The file system over the Win32 file layer: a game folder with the data archive and loose
// files, a user folder for the player's files, and the scrambled "e" form of any file.
#pragma once

#include <string>

#include "platform/win32/threads/WinThread.h"
#include "shell/files/DataArchive.h"
#include "shell/files/FileSystem.h"

namespace zs {

class FileSystemWin32 : public FileSystem {
 public:
  // Loose files above this size are refused before anything is allocated.
  static constexpr uint64_t kMaxFileSize = 256u * 1024u * 1024u;

  FileSystemWin32();
  ~FileSystemWin32() override;
  FileSystemWin32(const FileSystemWin32&) = delete;
  FileSystemWin32& operator=(const FileSystemWin32&) = delete;

  bool CreateDirectory(const std::wstring& name, bool inGameFolder) override;
  bool DeleteFile(const std::wstring& name) override;
  bool DeleteDirectoryTree(const std::wstring& name) override;
  bool GetFileSize(const std::wstring& name, int& size) override;
  void GetGameFolder(wchar_t* buffer, int capacity) override;
  void GetUserFolder(wchar_t* buffer, int capacity) override;
  bool ReadFile(ByteBuffer& buffer, const std::wstring& name) override;
  bool ReadUserFile(ByteBuffer& buffer, const std::wstring& name, bool tryScrambled) override;
  bool HasUserFile(const std::wstring& name) override;
  bool OpenForWriting(std::unique_ptr<FileImpl>& file, const std::wstring& name, bool inGameFolder,
                      bool scramble) override;
  void SetScrambleUserFiles(bool scramble) override;

  void SetGameFolder(const std::wstring& path);
  // Null makes the user folder the game folder. Until it is called no user file is read,
  // written or deleted (a log line says so): the folder is not known yet.
  void SetUserFolder(const wchar_t* path);
  bool HasUserFolder() const { return userFolderSet; }
  DataArchive::OpenResult OpenArchive(const std::wstring& archiveName, const char* password);

 private:
  static bool CheckName(const std::wstring& name);
  static HANDLE OpenForReading(const std::wstring& path, bool allowScrambled, bool& scrambled);
  static bool ReadWholeFile(const std::wstring& path, bool allowScrambled, ByteBuffer& buffer);
  bool DeleteTree(const std::wstring& path);
  // False, with a log line naming the operation, while the user folder is not set.
  bool UserFolderKnown(const wchar_t* operation, const std::wstring& name) const;

  std::wstring gameFolder;
  std::wstring userFolder;
  bool userFolderSet = false;
  bool scrambleUserFiles = false;
  DataArchive archive;
  CRITICAL_SECTION archiveLock;
};

}  // namespace zs
