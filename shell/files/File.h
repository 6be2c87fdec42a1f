// A file on the C standard streams, for developer output such as the item-tree dump.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace zs {

class File {
 public:
  explicit File(std::wstring path);
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Whether the path can be opened for reading (the file exists).
  bool CanOpenForReading() const;
  // mode is "r", "w" or "a".
  bool Open(const char* mode);
  bool Write(const void* bytes, size_t count);
  // Writes the narrow form of the text.
  bool WriteText(const std::wstring& text);
  void Close();
  bool IsOpen() const { return stream != nullptr; }

 private:
  std::wstring path;
  FILE* stream = nullptr;
};

}  // namespace zs
