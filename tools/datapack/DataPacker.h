// Writes a data archive: zip entries deflated and, with a password, protected with the zip
// format's traditional cipher, so that the game's data archive (and any unzip) reads them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zs::tools {

class DataPacker {
 public:
  DataPacker() = default;
  ~DataPacker();
  DataPacker(const DataPacker&) = delete;
  DataPacker& operator=(const DataPacker&) = delete;

  // An empty password writes plain entries.
  bool Create(const std::string& zipPath, const std::string& password);
  // name is the entry name as stored (any case, "/" separators).
  bool AddEntry(const std::string& name, const void* bytes, size_t size);
  // Every regular file below folder, named by its path relative to folder, in name order;
  // relative paths listed in excluded are left out.
  bool AddFolder(const std::string& folder, const std::vector<std::string>& excluded = {});
  bool Close();

 private:
  bool AddEncrypted(const std::string& name, const void* bytes, size_t size);
  bool AddPlain(const std::string& name, const void* bytes, size_t size);

  void* zip = nullptr;
  std::string password;
};

}  // namespace zs::tools
