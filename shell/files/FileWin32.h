// A file being written through the Win32 file layer: bytes go to a temporary file beside the
// target, which is flushed and renamed over the target on commit. A crash, a full disk or a
// failed write therefore never leaves a half-written file in place of the old one.
#pragma once

#include <string>

#include "platform/win32/WinTypes.h"
#include "shell/files/ByteBuffer.h"
#include "shell/files/FileImpl.h"

namespace zs {

class FileWin32 : public FileImpl {
 public:
  // Takes over handle, an open temporary file that commit renames to targetPath.
  FileWin32(HANDLE handle, bool scramble, std::wstring temporaryPath, std::wstring targetPath);
  // Commits unless a write failed, in which case the temporary file is removed.
  ~FileWin32() override;
  FileWin32(const FileWin32&) = delete;
  FileWin32& operator=(const FileWin32&) = delete;

  bool Write(const void* bytes, size_t count) override;
  bool Commit() override;

 private:
  void Discard();

  bool scramble;
  ByteBuffer scratch;
  HANDLE handle;
  std::wstring temporaryPath;
  std::wstring targetPath;
  bool failed = false;
  bool finished = false;
  bool committed = false;
};

}  // namespace zs
