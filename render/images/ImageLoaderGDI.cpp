/*
 * Decodes images through GDI+ and saves 32-bit views as PNG. The constructor starts GDI+ and the
 * destructor shuts it down, so every Load and Save must run while the object is alive. Load
 * converts any decoded image to 32-bit ARGB and copies it into the caller's memory surface.
 */
#include "render/images/ImageLoaderGDI.h"

#include <memory>
#include <vector>

#include "platform/gdi/GdiPlus.h"
#include "render/pixels/PixelFormat.h"
#include "shell/files/FileNames.h"
#include "shell/system/DebugStream.h"

namespace zs {
namespace {

// Finds the CLSID of the installed GDI+ encoder for the given MIME type; false when GDI+ reports
// no encoders or none matches.
bool FindEncoder(const wchar_t* mimeType, CLSID& clsid) {
  UINT count = 0, size = 0;
  if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0) return false;
  // The size GDI+ reports covers the ImageCodecInfo array plus the strings it points into, so the
  // buffer is raw bytes of that size rather than count structures.
  std::vector<uint8_t> buffer(size);
  auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (Gdiplus::GetImageEncoders(count, size, encoders) != Gdiplus::Ok) return false;
  for (UINT i = 0; i < count; ++i) {
    if (std::wstring(encoders[i].MimeType) == mimeType) {
      clsid = encoders[i].Clsid;
      return true;
    }
  }
  return false;
}

}  // namespace

ImageLoaderGDI::ImageLoaderGDI() {
  Gdiplus::GdiplusStartupInput input;
  Gdiplus::GdiplusStartup(&token_, &input, nullptr);
}

ImageLoaderGDI::~ImageLoaderGDI() { Gdiplus::GdiplusShutdown(token_); }

bool ImageLoaderGDI::Load(MemorySurface& surface, const uint8_t* bytes, int count, int) {
  if (bytes == nullptr || count <= 0) return false;
  IStream* stream = SHCreateMemStream(bytes, static_cast<UINT>(count));
  // The memory stream is released right after the bitmap is made from it, before any pixel is
  // read.
  std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromStream(stream));
  stream->Release();
  Gdiplus::BitmapData data{};
  // Locking as 32bppARGB has GDI+ convert whatever it decoded, so the surface is always A8R8G8B8:
  // in memory blue, green, red, alpha.
  if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok ||
      bitmap->LockBits(nullptr, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat32bppARGB, &data) != Gdiplus::Ok) {
    DebugStream() << "ImageLoaderGDI: can't decode image";
    return false;
  }
  const int width = static_cast<int>(data.Width), height = static_cast<int>(data.Height);
  bool ok = surface.Init(width, height, 4, A8R8G8B8);
  // The locked rows are copied using GDI+'s stride, which may differ from the surface's pitch.
  if (ok) CopyPixelsSameFormat(PixelView(width, height, 4, data.Stride, A8R8G8B8, data.Scan0), surface.GetPixelView());
  bitmap->UnlockBits(&data);
  return ok;
}

// The kind argument is ignored; every save is a PNG.
bool ImageLoaderGDI::Save(const std::wstring& fileName, int, const PixelView& view) {
  if (view.bits == nullptr || view.bytesPerPixel != 4) {
    DebugStream() << "ImageLoaderGDI: only 32-bit pixels can be saved: " << PathForLog(fileName);
    return false;
  }
  CLSID png{};
  if (!FindEncoder(L"image/png", png)) return false;
  // The view's pitch is passed as the stride, so the pitch must match the rows the view describes.
  Gdiplus::Bitmap bitmap(view.width, view.height, view.pitch, Gdiplus::PixelFormat32bppARGB, view.bits);
  if (bitmap.Save(fileName.c_str(), &png, nullptr) != Gdiplus::Ok) {
    DebugStream() << "ImageLoaderGDI: can't write " << PathForLog(fileName);
    return false;
  }
  return true;
}

}  // namespace zs
