// The game's file system over the fuzzing folder: data files are read from it, and it is the
// user folder too.
#pragma once

#include <cwctype>
#include <string>

#include "fuzz/FuzzFolder.h"
#include "platform/win32/Utf8.h"
#include "shell/files/FileSystemWin32.h"

namespace zs::fuzz {

class FolderFiles : public FileSystemWin32 {
 public:
  FolderFiles() {
    SetGameFolder(Utf8ToWide(Folder()));
    SetUserFolder(nullptr);
  }

  // When on, a picture file the folder lacks reads as a tiny image ("IMG 4 4"), so that the
  // game's data may name any picture without each input paying for a drawn placeholder.
  bool tinyMissingPictures = false;

  bool ReadFile(ByteBuffer& buffer, const std::wstring& name) override {
    if (FileSystemWin32::ReadFile(buffer, name)) return true;
    if (!tinyMissingPictures || !IsPicture(name)) return false;
    static const char kTiny[] = "IMG 4 4";
    buffer.assign(kTiny, kTiny + sizeof kTiny);  // with the terminating 0 a read gives
    return true;
  }

 private:
  static bool IsPicture(const std::wstring& name) {
    const size_t dot = name.rfind(L'.');
    if (dot == std::wstring::npos) return false;
    std::wstring ext = name.substr(dot + 1);
    for (wchar_t& c : ext) c = static_cast<wchar_t>(std::towlower(c));
    return ext == L"png" || ext == L"jpg" || ext == L"jpeg" || ext == L"bmp" || ext == L"tga" || ext == L"dds";
  }
};

}  // namespace zs::fuzz
