/*
 * Wraps a C stdio stream on a wide path. Each fopen gets the path's native narrow form, Open first
 * closes any stream it already holds, and the destructor closes whatever is still open.
 */
#include "shell/files/File.h"

#include "platform/win32/files/FileApi.h"
#include "shell/system/TextConvert.h"

namespace zs {

File::File(std::wstring filePath) : path(std::move(filePath)) {}

File::~File() { Close(); }

bool File::CanOpenForReading() const {
  FILE* probe = std::fopen(win32::NativePath(path.c_str()).c_str(), "r");
  if (probe == nullptr) return false;
  std::fclose(probe);
  return true;
}

bool File::Open(const char* mode) {
  Close();
  stream = std::fopen(win32::NativePath(path.c_str()).c_str(), mode);
  return stream != nullptr;
}

bool File::Write(const void* bytes, size_t count) {
  // False when no stream is open, as well as when fewer bytes than count were written.
  return stream != nullptr && std::fwrite(bytes, 1, count, stream) == count;
}

bool File::WriteText(const std::wstring& text) {
  const std::string narrow = WideToNarrow(text);
  return Write(narrow.data(), narrow.size());
}

void File::Close() {
  if (stream != nullptr) std::fclose(stream);
  stream = nullptr;
}

}  // namespace zs
