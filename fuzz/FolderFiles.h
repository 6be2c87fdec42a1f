// The game's file system over the fuzzing folder: data files are read from it, and it is the
// user folder too.
#pragma once

#include "fuzz/FuzzFolder.h"
#include "platform/win32/Utf8.h"
#include "shell/FileSystemWin32.h"

namespace zs::fuzz {

class FolderFiles : public FileSystemWin32 {
 public:
  FolderFiles() {
    SetGameFolder(Utf8ToWide(Folder()));
    SetUserFolder(nullptr);
  }
};

}  // namespace zs::fuzz
