// Any bytes as data.zip: opening, indexing and reading every entry must stay memory-safe and
// never allocate more than the entry size limit.
#include <minizip/unzip.h>

#include <string>
#include <vector>

#include "fuzz/FuzzFolder.h"
#include "shell/files/DataArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = zs::fuzz::WriteInput("data.zip", data, size);
  std::vector<std::string> names;
  if (unzFile zip = unzOpen64(path.c_str())) {
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK && names.size() < 64; status = unzGoToNextFile(zip)) {
      char name[512] = {};
      if (unzGetCurrentFileInfo64(zip, nullptr, name, sizeof(name) - 1, nullptr, 0, nullptr, 0) == UNZ_OK) {
        names.push_back(zs::DataArchive::NormaliseArchiveName(std::wstring(name, name + std::char_traits<char>::length(name))));
      }
    }
    unzClose(zip);
  }
  zs::DataArchive archive;
  archive.Open(path.c_str(), "wqmz");
  zs::ByteBuffer buffer;
  int entrySize = 0;
  for (const auto& name : names) {
    archive.ReadWholeEntry(buffer, name);
    archive.GetEntrySize(name, entrySize);
  }
  return 0;
}
