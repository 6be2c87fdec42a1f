/*
 * Implements the file test helpers. TempFolder makes a unique folder with mkdtemp, reads and
 * writes files by names relative to it, and removes it with everything inside when destroyed.
 * PackArchive builds an archive with the data packer, ToText strips the trailing zero from a
 * buffer, and Scrambled applies the same scrambling that scrambled files use.
 */
#include "FileTestFixture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>

#include "platform/win32/Utf8.h"
#include "shell/files/Scramble.h"
#include "tools/datapack/DataPacker.h"

namespace fs = std::filesystem;

namespace zs::test {

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "zs_files_XXXXXX").string();
  // mkdtemp fills in the X's in place; on failure the test is marked failed, but path still takes
  // the pattern.
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
  path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code error;
  // The error_code overload keeps the destructor from throwing when removal fails.
  fs::remove_all(path, error);
}

std::wstring TempFolder::Wide() const { return Utf8ToWide(path.string()); }

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  const fs::path file = path / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string TempFolder::Read(const std::string& name) const {
  std::ifstream in(path / name, std::ios::binary);
  // A missing file yields an empty string.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool TempFolder::Exists(const std::string& name) const { return fs::exists(path / name); }

void PackArchive(const fs::path& path, const std::string& password, const std::map<std::string, std::string>& entries) {
  zs::tools::DataPacker packer;
  ASSERT_TRUE(packer.Create(path.string(), password));
  // A std::map iterates in key order, so entries are packed sorted by name.
  for (const auto& [name, bytes] : entries) ASSERT_TRUE(packer.AddEntry(name, bytes.data(), bytes.size()));
  ASSERT_TRUE(packer.Close());
}

std::string ToText(const ByteBuffer& buffer) {
  if (buffer.empty()) return {};
  // Drops the final zero byte that read buffers end with, so an 11-byte buffer holding
  // "0123456789" gives 10 characters.
  return std::string(buffer.begin(), buffer.end() - 1);
}

std::string Scrambled(const std::string& bytes) {
  std::string out(bytes);
  ScrambleBytes(reinterpret_cast<uint8_t*>(out.data()), out.size());
  return out;
}

}  // namespace zs::test
