// The rule for every player file the game saves (player list, options, progress): a file that
// exists but fails to load is never saved over. Its bytes are first kept aside in the user
// folder under "<name>.damaged" (or "<name>.damaged2", 3, ... when that is taken; the same
// bytes are kept once) and the log says so; only then may a save replace it. While no copy
// could be made, and for a file that could not be read at all, saves are refused.
#pragma once

#include <string>

#include "shell/files/ByteBuffer.h"

namespace zs {

class FileSystem;

class DamagedFileGuard {
 public:
  // The file loaded, or there was none: saves may go ahead.
  void Clear();
  // The user file name was read (bytes as read, with the read buffer's final 0) but did not
  // load, for the reason given. Keeps the bytes aside and logs it.
  void KeepAside(FileSystem& files, const std::wstring& name, const ByteBuffer& bytes, const std::string& reason);
  // The user file name exists but could not be read (no access, too large, a read error): its
  // bytes cannot be kept aside, so it is never saved over this run. Logs it.
  void KeepUnread(const std::wstring& name);
  // False while a damaged or unread file is in place with no copy kept.
  bool MaySave() const { return !blocked_; }
  // Where the damaged copy went; empty when none was kept.
  const std::wstring& GetAsideName() const { return asideName_; }

 private:
  bool blocked_ = false;
  std::wstring asideName_;
};

}  // namespace zs
