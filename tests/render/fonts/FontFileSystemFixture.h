// A file system double for the font tests: an in-memory "archive" looked at first, then real
// temporary game and user folders; the game folder can be made unwritable.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "shell/files/FileSystem.h"

namespace zs::test {

class FontFileSystem : public FileSystem {
 public:
  FontFileSystem();
  ~FontFileSystem() override;

  std::map<std::wstring, std::vector<uint8_t>> archive;  // names with "/", lower case
  std::filesystem::path game;
  std::filesystem::path user;
  int writes = 0;  // files written anywhere

  // Replaces the game folder by a plain file, so nothing can be created inside it.
  void MakeGameFolderUnwritable();
  bool GameFileExists(const std::string& name) const { return std::filesystem::exists(game / name); }
  bool UserFileExists(const std::string& name) const { return std::filesystem::exists(user / name); }

  bool CreateDirectory(const std::wstring& name, bool inGameFolder) override;
  bool DeleteFile(const std::wstring&) override { return false; }
  bool DeleteDirectoryTree(const std::wstring&) override { return false; }
  bool GetFileSize(const std::wstring& name, int& size) override;
  void GetGameFolder(wchar_t* buffer, int capacity) override;
  void GetUserFolder(wchar_t* buffer, int capacity) override;
  bool ReadFile(ByteBuffer& buffer, const std::wstring& name) override;
  bool ReadUserFile(ByteBuffer& buffer, const std::wstring& name, bool tryScrambled) override;
  bool HasUserFile(const std::wstring& name) override;
  bool OpenForWriting(std::unique_ptr<FileImpl>& file, const std::wstring& name, bool inGameFolder,
                      bool scramble) override;
  void SetScrambleUserFiles(bool) override {}

 private:
  std::filesystem::path root_;
};

}  // namespace zs::test
