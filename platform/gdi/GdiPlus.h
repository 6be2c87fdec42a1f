// The GDI+ calls the game makes for PNG files: start-up, encoders by MIME type, a bitmap over
// caller pixels or decoded from a stream, pixel locking, and saving (libpng underneath).
#pragma once

#include <vector>

#include "platform/win32/WinTypes.h"

// A read-only stream over a copy of a block of memory.
struct IStream {
  std::vector<BYTE> bytes;
  ULONG refs = 1;
  ULONG AddRef() { return ++refs; }
  ULONG Release();
};
IStream* SHCreateMemStream(const BYTE* data, UINT size);

namespace Gdiplus {

enum Status { Ok = 0, GenericError = 1, InvalidParameter = 2, OutOfMemory = 3, Win32Error = 7, UnknownImageFormat = 13 };

using PixelFormat = INT;
constexpr PixelFormat PixelFormat32bppARGB = 0x0026200A;

enum ImageLockMode { ImageLockModeRead = 1, ImageLockModeWrite = 2 };

struct GdiplusStartupInput {
  UINT GdiplusVersion = 1;
  void* DebugEventCallback = nullptr;
  BOOL SuppressBackgroundThread = FALSE;
  BOOL SuppressExternalCodecs = FALSE;
};

struct ImageCodecInfo {
  CLSID Clsid;
  GUID FormatID;
  const WCHAR* CodecName;
  const WCHAR* DllName;
  const WCHAR* FormatDescription;
  const WCHAR* FilenameExtension;
  const WCHAR* MimeType;
  DWORD Flags;
  DWORD Version;
};

struct EncoderParameters;

struct Rect {
  INT X, Y, Width, Height;
};

struct BitmapData {
  UINT Width;
  UINT Height;
  INT Stride;
  Gdiplus::PixelFormat PixelFormat;
  void* Scan0;
  UINT_PTR Reserved;
};

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, void* output);
void GdiplusShutdown(ULONG_PTR token);
// The installed encoders: PNG only ("image/png").
Status GetImageEncodersSize(UINT* count, UINT* size);
Status GetImageEncoders(UINT count, UINT size, ImageCodecInfo* encoders);

class Bitmap {
 public:
  // Over the caller's pixels (32-bit ARGB rows of the given stride); nothing is copied.
  Bitmap(INT width, INT height, INT stride, PixelFormat format, BYTE* scan0);
  // Decodes a PNG stream; an undecodable stream gives a bitmap whose status is not Ok.
  static Bitmap* FromStream(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);

  Status GetLastStatus() const { return status_; }
  UINT GetWidth() const { return static_cast<UINT>(width_); }
  UINT GetHeight() const { return static_cast<UINT>(height_); }
  Status LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* data);
  Status UnlockBits(BitmapData* data);
  // Writes the pixels with the encoder (PNG) to the file, replacing it only once complete.
  Status Save(const WCHAR* fileName, const CLSID* encoder, const EncoderParameters* parameters);

 private:
  Bitmap() = default;
  INT width_ = 0;
  INT height_ = 0;
  INT stride_ = 0;
  BYTE* scan0_ = nullptr;
  std::vector<BYTE> owned_;
  Status status_ = Ok;
};

}  // namespace Gdiplus
