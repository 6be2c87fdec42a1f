// The password-protected data archive: opened once, indexed by lower-case entry name, and read
// whole entry by whole entry. The file system serialises every use under its lock.
#pragma once

#include <minizip/unzip.h>

#include <map>
#include <optional>
#include <string>

#include "shell/files/ByteBuffer.h"
#include "shell/files/ZipCipher.h"

namespace zs {

class DataArchive {
 public:
  // Entries above this size are refused before anything is allocated.
  static constexpr uint64_t kMaxEntrySize = 256u * 1024u * 1024u;

  DataArchive();
  ~DataArchive();
  DataArchive(const DataArchive&) = delete;
  DataArchive& operator=(const DataArchive&) = delete;

  // What opening found: the archive opened and one of its entries read back whole with the
  // password, or why not. A refused password is reported here once; the entries' own reads
  // then fail quietly.
  enum class OpenResult { kOpened, kMissing, kDamaged, kWrongPassword };

  OpenResult Open(const char* path, const char* password);
  void Close();
  bool IsOpen() const { return handle != nullptr; }

  bool OpenEntry(const std::string& name);
  bool ReadEntry(ByteBuffer& buffer);
  void CloseEntry();
  bool ReadWholeEntry(ByteBuffer& buffer, const std::string& name);
  bool GetEntrySize(const std::string& name, int& size);

  // The name as the index holds it: narrow text, "/" separators, lower case. Names that do not
  // convert to narrow text give an empty name, which nothing matches.
  static std::string NormaliseArchiveName(const std::wstring& name);

 private:
  void BuildIndex();
  OpenResult CheckPassword();
  bool ReadEncrypted(ByteBuffer& buffer);
  bool ReadPlain(ByteBuffer& buffer);
  bool Inflate(const ByteBuffer& compressed, ByteBuffer& buffer);

  unzFile handle = nullptr;
  char password[64] = {};
  std::map<std::string, unz64_file_pos> index;

  // The open entry.
  bool entryOpen = false;
  std::string entryName;
  unz_file_info64 entryInfo{};
  std::optional<ZipCipher> cipher;  // set while an encrypted entry is open
  bool quiet = false;  // the entries' read failures are already reported
};

}  // namespace zs
