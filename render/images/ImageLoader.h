// Turns an image file held in memory into the pixels of a memory surface, and writes pixels to
// an image file. The loader never makes device textures: callers turn the surface into one.
#pragma once

#include <cstdint>
#include <string>

#include "render/pixels/PixelView.h"
#include "render/surfaces/MemorySurface.h"

namespace zs {

class FileSystem;

// Kinds of file Save writes.
enum ImageFileKind : int { kImageFilePng = 2, kImageFileDds = 3 };

class ImageLoader {
 public:
  virtual ~ImageLoader() = default;
  // Decodes count bytes into the surface in the format asked (0 means A8R8G8B8). False when the
  // image cannot be decoded; the surface is then never left at a size of 0 x 0 by a decode that
  // claims success.
  virtual bool Load(MemorySurface& surface, const uint8_t* bytes, int count, int format) = 0;
  // True only when the file was written completely.
  virtual bool Save(const std::wstring& fileName, int kind, const PixelView& view) = 0;

  // Save, with name (relative, "/" or "\") taken in the game folder or the user folder of files.
  // The folders on the way must exist already.
  bool SaveInFolder(FileSystem& files, bool gameFolder, const std::wstring& name, int kind, const PixelView& view);
};

}  // namespace zs
