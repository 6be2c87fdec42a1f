#include "render/images/ImageLoader.h"

#include "shell/files/FileSystem.h"

namespace zs {

namespace {

constexpr int kFolderCapacity = 1024;

}  // namespace

bool ImageLoader::SaveInFolder(FileSystem& files, bool gameFolder, const std::wstring& name, int kind,
                               const PixelView& view) {
  wchar_t buffer[kFolderCapacity] = {};
  if (gameFolder) {
    files.GetGameFolder(buffer, kFolderCapacity);
  } else {
    files.GetUserFolder(buffer, kFolderCapacity);
  }
  // The engine's own form of a path: the folder, one "\" and the name, "\" throughout.
  std::wstring path(buffer);
  if (!path.empty() && path.back() != L'\\' && path.back() != L'/') path += L'\\';
  path += name;
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return Save(path, kind, view);
}

}  // namespace zs
