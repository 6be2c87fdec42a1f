#include "shell/files/DamagedFileGuard.h"

#include "shell/files/FileSystem.h"
#include "shell/system/DebugStream.h"

namespace zs {

namespace {

// Enough names for every damaged copy a player could plausibly collect.
constexpr int kMaxAsideNames = 100;

}  // namespace

void DamagedFileGuard::Clear() {
  blocked_ = false;
  asideName_.clear();
}

void DamagedFileGuard::KeepAside(FileSystem& files, const std::wstring& name, const ByteBuffer& bytes,
                                 const std::string& reason) {
  blocked_ = true;
  asideName_.clear();
  const size_t size = bytes.empty() ? 0 : bytes.size() - 1;  // the read buffer's final 0
  for (int i = 1; i <= kMaxAsideNames; ++i) {
    const std::wstring aside = name + L".damaged" + (i == 1 ? std::wstring() : std::to_wstring(i));
    ByteBuffer existing;
    if (files.ReadUserFile(existing, aside, false)) {
      // The same damage, met again (each start loads the file more than once): one copy is enough.
      if (existing == bytes) {
        blocked_ = false;
        asideName_ = aside;
        DebugStream() << "damaged player file '" << name << "' (" << reason << "): already kept as '" << aside
                      << "', going on without it";
        return;
      }
      continue;  // an earlier damaged copy stays too
    }
    if (!files.SaveWholeFile(aside, bytes.data(), size, false, false)) break;
    blocked_ = false;
    asideName_ = aside;
    DebugStream() << "damaged player file '" << name << "' (" << reason << "): kept as '" << aside
                  << "', going on without it";
    return;
  }
  DebugStream() << "damaged player file '" << name << "' (" << reason
                << "): no copy could be kept, so it will not be saved over";
}

void DamagedFileGuard::KeepUnread(const std::wstring& name) {
  blocked_ = true;
  asideName_.clear();
  DebugStream() << "player file '" << name << "' could not be read: it will not be saved over";
}

}  // namespace zs
