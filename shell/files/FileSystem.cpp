/*
 * Keeps the process-wide default file system in an atomic pointer, and saves whole files through
 * the virtual OpenForWriting and Commit.
 */
#include "shell/files/FileSystem.h"

#include <atomic>

namespace zs {

namespace {
std::atomic<FileSystem*> defaultFileSystem{nullptr};
}

bool FileSystem::SaveWholeFile(const std::wstring& name, const void* bytes, size_t count, bool inGameFolder,
                               bool scramble) {
  std::unique_ptr<FileImpl> file;
  if (!OpenForWriting(file, name, inGameFolder, scramble)) return false;
  if (count > 0 && !file->Write(bytes, count)) return false;  // the file's destructor discards it
  return file->Commit();
}

FileSystem* FileSystem::GetDefault() { return defaultFileSystem.load(); }

void FileSystem::RegisterDefault(FileSystem* fileSystem) {
  FileSystem* none = nullptr;
  // Fills only an empty slot, so the first one registered stays the default; UnregisterDefault
  // clears the slot only when it holds that same file system.
  defaultFileSystem.compare_exchange_strong(none, fileSystem);
}

void FileSystem::UnregisterDefault(FileSystem* fileSystem) {
  FileSystem* expected = fileSystem;
  defaultFileSystem.compare_exchange_strong(expected, nullptr);
}

}  // namespace zs
