// The application's image loader: JPEG 2000 through the optional outside decoder library, every
// other format (PNG, JPEG, BMP, TGA, DDS) through the Direct3D extension library.
#pragma once

#include "platform/d3d8/D3D8.h"
#include "platform/win32/WinTypes.h"
#include "render/images/ImageLoader.h"

namespace zs {

class ImageLoaderDX : public ImageLoader {
 public:
  // Loads "j2k-codec.dll" when it is present.
  ImageLoaderDX();
  ~ImageLoaderDX() override;
  ImageLoaderDX(const ImageLoaderDX&) = delete;
  ImageLoaderDX& operator=(const ImageLoaderDX&) = delete;

  // Given by the application right after the display's Init; needed by every load except
  // JPEG 2000 ones.
  void SetDevice(IDirect3DDevice8* device) { device_ = device; }
  bool HasJpeg2000Decoder() const { return j2kModule_ != nullptr; }

  bool Load(MemorySurface& surface, const uint8_t* bytes, int count, int format) override;
  // Kind 3 writes a DDS file; any other kind a PNG file through GDI+.
  bool Save(const std::wstring& fileName, int kind, const PixelView& view) override;

 private:
  // 1: decoded (true), 0: the decoder failed after sizing the surface (false), -1: not a
  // JPEG 2000 image, so another decoder may try.
  int LoadJpeg2000(MemorySurface& surface, const uint8_t* bytes, int count, int format);
  bool LoadWithExtensionLibrary(MemorySurface& surface, const uint8_t* bytes, int count, int format);
  bool SaveDds(const std::wstring& fileName, const PixelView& view);

  IDirect3DDevice8* device_ = nullptr;
  HMODULE j2kModule_ = nullptr;
};

}  // namespace zs
