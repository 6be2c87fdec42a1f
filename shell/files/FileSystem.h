// Every file access of the engine: data files (the data archive first, then the game folder)
// and the player's files in the user folder. Names are relative to the folder in question and
// may use "\" or "/"; names that would leave the folder are refused.
#pragma once

#include <memory>
#include <string>

#include "shell/files/ByteBuffer.h"
#include "shell/files/FileImpl.h"

namespace zs {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual bool CreateDirectory(const std::wstring& name, bool inGameFolder) = 0;
  virtual bool DeleteFile(const std::wstring& name) = 0;
  // False when anything below the folder, or the folder itself, could not be deleted.
  virtual bool DeleteDirectoryTree(const std::wstring& name) = 0;
  virtual bool GetFileSize(const std::wstring& name, int& size) = 0;
  // Bounded copies: capacity is in characters, terminator included.
  virtual void GetGameFolder(wchar_t* buffer, int capacity) = 0;
  virtual void GetUserFolder(wchar_t* buffer, int capacity) = 0;
  virtual bool ReadFile(ByteBuffer& buffer, const std::wstring& name) = 0;
  virtual bool ReadUserFile(ByteBuffer& buffer, const std::wstring& name, bool tryScrambled) = 0;
  // True when anything stands at the user file's name or its scrambled name, readable or not:
  // a read that failed on such a name did not find the file absent.
  virtual bool HasUserFile(const std::wstring& name) = 0;
  // Replaces any file held in file; on failure file is left empty.
  virtual bool OpenForWriting(std::unique_ptr<FileImpl>& file, const std::wstring& name, bool inGameFolder,
                              bool scramble) = 0;
  virtual void SetScrambleUserFiles(bool scramble) = 0;

  // Saves a whole file at once: written beside it, flushed and renamed over it, so the old
  // copy survives anything that stops the save. True only when the new content is in place.
  bool SaveWholeFile(const std::wstring& name, const void* bytes, size_t count, bool inGameFolder, bool scramble);

  // The file system the engine's settings and player files use when given none: the
  // application's (the first one constructed that is still alive).
  static FileSystem* GetDefault();

 protected:
  static void RegisterDefault(FileSystem* fileSystem);
  static void UnregisterDefault(FileSystem* fileSystem);
};

}  // namespace zs
