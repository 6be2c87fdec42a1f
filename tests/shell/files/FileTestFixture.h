// Helpers for the file tests: a private temporary folder and data archives built by the packer.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "shell/files/ByteBuffer.h"

namespace zs::test {

// A fresh folder under the temporary directory, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }
  std::wstring Wide() const;
  // Writes the bytes to the relative name, creating folders on the way.
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  std::filesystem::path path;
};

// Packs the entries (stored name -> bytes) into an archive at path; an empty password packs
// plain entries.
void PackArchive(const std::filesystem::path& path, const std::string& password,
                 const std::map<std::string, std::string>& entries);

std::string ToText(const ByteBuffer& buffer);
// The scrambled form of the bytes, as a scrambled file holds them.
std::string Scrambled(const std::string& bytes);

}  // namespace zs::test
