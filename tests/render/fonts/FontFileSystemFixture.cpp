/*
 * Backs FontFileSystem with a fresh folder under the system temp directory, holding game and user
 * subfolders that the destructor removes. Names arrive with backslashes. Native turns them into
 * disk paths, and Key turns them into lower-case archive keys. ReadFile and GetFileSize try the
 * in-memory archive before the game folder, while user-folder calls only touch disk. Writes are
 * buffered in a DiskFile and reach disk only on Commit, which bumps the shared writes count.
 */
#include "tests/render/fonts/FontFileSystemFixture.h"

#include <unistd.h>

#include <cwctype>
#include <fstream>
#include <iterator>

namespace zs::test {
namespace {

std::string Native(const std::wstring& name) {
  std::string s;
  // Case is kept here, unlike in Key, so disk lookups use the name as written.
  for (wchar_t c : name) s += c == L'\\' ? '/' : static_cast<char>(c);
  return s;
}

std::wstring Key(const std::wstring& name) {
  std::wstring k;
  // Lowered so archive lookups ignore case; keys placed in archive must already be lower case with
  // '/'.
  for (wchar_t c : name) k += c == L'\\' ? L'/' : static_cast<wchar_t>(std::towlower(c));
  return k;
}

bool ReadDisk(const std::filesystem::path& p, ByteBuffer& buffer) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  buffer.assign(std::istreambuf_iterator<char>(in), {});
  // A non-empty buffer gets one trailing zero byte, as archive reads do too; an empty file stays
  // empty.
  if (!buffer.empty()) buffer.push_back(0);
  return true;
}

class DiskFile : public FileImpl {
 public:
  DiskFile(std::filesystem::path path, int& writes) : path_(std::move(path)), writes_(writes) {}
  bool Write(const void* bytes, size_t count) override {
    // A zero-byte write reports failure.
    if (count == 0) return false;
    data_.append(static_cast<const char*>(bytes), count);
    return true;
  }
  // Writes the whole buffer at once, replacing any existing file, and counts the write even if the
  // stream then failed.
  bool Commit() override {
    std::ofstream out(path_, std::ios::binary);
    out.write(data_.data(), static_cast<std::streamsize>(data_.size()));
    ++writes_;
    return static_cast<bool>(out);
  }

 private:
  std::filesystem::path path_;
  int& writes_;
  std::string data_;
};

// Together with the process id in the folder name, this gives each fixture its own root, both
// within a process and across processes.
int counter = 0;

}  // namespace

FontFileSystem::FontFileSystem() {
  root_ = std::filesystem::temp_directory_path() /
          ("fontfs_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  game = root_ / "game";
  user = root_ / "user";
  std::filesystem::create_directories(game);
  std::filesystem::create_directories(user);
}

FontFileSystem::~FontFileSystem() { std::filesystem::remove_all(root_); }

void FontFileSystem::MakeGameFolderUnwritable() {
  // With a plain file in place of the folder, OpenForWriting's is_directory check fails and
  // create_directories inside it reports an error.
  std::filesystem::remove_all(game);
  std::ofstream(game) << "not a folder";
}

bool FontFileSystem::CreateDirectory(const std::wstring& name, bool inGameFolder) {
  std::error_code error;
  std::filesystem::create_directories((inGameFolder ? game : user) / Native(name), error);
  return !error;
}

bool FontFileSystem::GetFileSize(const std::wstring& name, int& size) {
  size = 0;
  if (auto it = archive.find(Key(name)); it != archive.end()) {
    // The archive size excludes the trailing zero that ReadFile appends.
    size = static_cast<int>(it->second.size());
    return true;
  }
  std::error_code error;
  const auto bytes = std::filesystem::file_size(game / Native(name), error);
  if (error) return false;
  size = static_cast<int>(bytes);
  return true;
}

void FontFileSystem::GetGameFolder(wchar_t* buffer, int capacity) {
  // The copied path ends with '/', so a name can be appended directly.
  std::wcsncpy(buffer, (game.wstring() + L"/").c_str(), static_cast<size_t>(capacity) - 1);
}

void FontFileSystem::GetUserFolder(wchar_t* buffer, int capacity) {
  std::wcsncpy(buffer, (user.wstring() + L"/").c_str(), static_cast<size_t>(capacity) - 1);
}

bool FontFileSystem::ReadFile(ByteBuffer& buffer, const std::wstring& name) {
  buffer.clear();
  if (auto it = archive.find(Key(name)); it != archive.end()) {
    buffer = it->second;
    if (!buffer.empty()) buffer.push_back(0);
    return true;
  }
  return ReadDisk(game / Native(name), buffer);
}

bool FontFileSystem::ReadUserFile(ByteBuffer& buffer, const std::wstring& name, bool) {
  buffer.clear();
  return ReadDisk(user / Native(name), buffer);
}

bool FontFileSystem::HasUserFile(const std::wstring& name) { return std::filesystem::exists(user / Native(name)); }

bool FontFileSystem::OpenForWriting(std::unique_ptr<FileImpl>& file, const std::wstring& name, bool inGameFolder,
                                    bool) {
  file.reset();
  const auto folder = inGameFolder ? game : user;
  // This check is where MakeGameFolderUnwritable takes effect.
  if (!std::filesystem::is_directory(folder)) return false;
  // The file holds a reference to writes, so the fixture must outlive it.
  file = std::make_unique<DiskFile>(folder / Native(name), writes);
  return true;
}

}  // namespace zs::test
