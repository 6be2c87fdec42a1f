/*
 * Tracks a write through three flags: failed after any bad write, finished once the file is
 * committed or discarded, and committed only when the rename succeeded. Commit flushes, closes and
 * renames the temporary file over the target, while Discard closes and deletes it.
 */
#include "shell/files/FileWin32.h"

#include "platform/win32/files/FileApi.h"
#include "shell/files/FileNames.h"
#include "shell/files/Scramble.h"
#include "shell/system/DebugStream.h"

namespace zs {

FileWin32::FileWin32(HANDLE file, bool scrambleBytes, std::wstring temporary, std::wstring target)
    : scramble(scrambleBytes), handle(file), temporaryPath(std::move(temporary)), targetPath(std::move(target)) {}

FileWin32::~FileWin32() {
  // Once finished, the destructor does nothing; otherwise a file with no failed write is committed
  // here, so dropping it without calling Commit still saves it.
  if (finished) return;
  if (failed) {
    Discard();
  } else {
    Commit();
  }
}

bool FileWin32::Write(const void* bytes, size_t count) {
  if (count == 0 || finished || failed) return false;
  // A count too large for one WriteFile call fails the whole file, just as a bad write does.
  if (count > 0x7FFFFFFFu) {
    failed = true;
    return false;
  }
  const void* source = bytes;
  if (scramble) {
    const auto* first = static_cast<const uint8_t*>(bytes);
    // Scrambled in a copy, so the caller's bytes are left as they were.
    scratch.assign(first, first + count);
    ScrambleBytes(scratch.data(), count);
    source = scratch.data();
  }
  DWORD written = 0;
  if (!::WriteFile(handle, source, static_cast<DWORD>(count), &written, nullptr) || written != count) {
    failed = true;
    DebugStream() << "can't write file: '" << PathForLog(targetPath) << "' er: " << GetLastError();
    return false;
  }
  return true;
}

bool FileWin32::Commit() {
  // A second Commit returns the result of the first one.
  if (finished) return committed;
  if (failed) {
    Discard();
    return false;
  }
  finished = true;
  const bool flushed = FlushFileBuffers(handle) != FALSE;
  const bool closed = CloseHandle(handle) != FALSE;
  handle = nullptr;
  if (flushed && closed &&
      MoveFileExW(temporaryPath.c_str(), targetPath.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    committed = true;
    return true;
  }
  DebugStream() << "can't save file: '" << PathForLog(targetPath) << "' er: " << GetLastError();
  DeleteFileW(temporaryPath.c_str());
  return false;
}

void FileWin32::Discard() {
  finished = true;
  if (handle != nullptr) CloseHandle(handle);
  handle = nullptr;
  DeleteFileW(temporaryPath.c_str());
}

}  // namespace zs
