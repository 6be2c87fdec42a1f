/*
 * Writes the bytes to fileName plus ".tmp", flushes them to disk, closes the file and renames it
 * over the target. On any failure the temporary file is deleted and the old file is left as it
 * was.
 */
#include "platform/win32/files/AtomicFile.h"

#include <string>

#include "platform/win32/files/FileApi.h"

bool WriteFileAtomically(LPCWSTR fileName, const std::vector<uint8_t>& bytes) {
  if (fileName == nullptr) return false;
  const std::wstring temp = std::wstring(fileName) + L".tmp";
  HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // A short count also fails the write, so a partly written file is never renamed into place.
  const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                  written == bytes.size() && FlushFileBuffers(file);
  CloseHandle(file);
  if (!ok || !MoveFileExW(temp.c_str(), fileName, MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileW(temp.c_str());
    return false;
  }
  return true;
}
