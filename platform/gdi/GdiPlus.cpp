/*
 * A PNG-only GDI+ layer over libpng. Memory streams keep a copy of their bytes and delete
 * themselves on the last Release. FromStream decodes a stream through ReadPng into pixels the
 * bitmap owns, while the constructor wraps the caller's pixels without copying them. LockBits
 * hands out pointers straight into those pixels, so UnlockBits has nothing to write back. Save
 * encodes the pixels to memory before writing the file atomically.
 */
#include "platform/gdi/GdiPlus.h"

#include <png.h>

#include <cstring>
#include <string>

#include "platform/gdi/PngReader.h"
#include "platform/win32/files/AtomicFile.h"

ULONG IStream::Release() {
  const ULONG left = --refs;
  if (left == 0) delete this;
  return left;
}

// A null or empty block gives an empty stream, which FromStream reports as UnknownImageFormat; the
// caller holds the single starting reference.
IStream* SHCreateMemStream(const BYTE* data, UINT size) {
  auto* stream = new IStream;
  if (data && size) stream->bytes.assign(data, data + size);
  return stream;
}

namespace Gdiplus {
namespace {

// The CLSID that GetImageEncoders reports, and the only one Save accepts.
constexpr CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
constexpr GUID kPngFormat = {0xB96B3CAF, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
constexpr INT kMaxSide = 16384;
constexpr uint64_t kMaxPixels = uint64_t{1} << 26;

}  // namespace

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput*, void*) {
  if (token == nullptr) return InvalidParameter;
  *token = 1;
  return Ok;
}

void GdiplusShutdown(ULONG_PTR) {}

Status GetImageEncodersSize(UINT* count, UINT* size) {
  if (count == nullptr || size == nullptr) return InvalidParameter;
  *count = 1;
  *size = sizeof(ImageCodecInfo);
  return Ok;
}

Status GetImageEncoders(UINT count, UINT size, ImageCodecInfo* encoders) {
  if (encoders == nullptr || count < 1 || size < sizeof(ImageCodecInfo)) return InvalidParameter;
  // The strings point at literals, so the caller's buffer needs room for the one struct only.
  encoders[0] = ImageCodecInfo{kPngEncoder, kPngFormat, L"PNG", nullptr, L"PNG", L"*.PNG", L"image/png", 0, 1};
  return Ok;
}

Bitmap::Bitmap(INT width, INT height, INT stride, PixelFormat format, BYTE* scan0)
    : width_(width), height_(height), stride_(stride), scan0_(scan0) {
  // Bad arguments are still stored, but the failure is recorded in status_, which LockBits and
  // Save return before touching the pixels.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || scan0 == nullptr ||
      format != PixelFormat32bppARGB)
    status_ = InvalidParameter;
}

// Always returns a new bitmap, even when decoding fails; its status is then not Ok, and the caller
// checks GetLastStatus and deletes it either way.
Bitmap* Bitmap::FromStream(IStream* stream, BOOL) {
  auto* bitmap = new Bitmap;
  bitmap->status_ = UnknownImageFormat;
  if (stream == nullptr || stream->bytes.empty()) return bitmap;
  gdi::PngPixels png;
  std::string error;
  if (!gdi::ReadPng(stream->bytes.data(), stream->bytes.size(), kMaxSide, kMaxPixels, png, error)) return bitmap;
  // Each decoded pixel fills four bytes, which gives tightly packed rows of width*4.
  bitmap->owned_.resize(png.pixels.size() * 4);
  std::memcpy(bitmap->owned_.data(), png.pixels.data(), bitmap->owned_.size());
  bitmap->width_ = static_cast<INT>(png.width);
  bitmap->height_ = static_cast<INT>(png.height);
  bitmap->stride_ = bitmap->width_ * 4;
  bitmap->scan0_ = bitmap->owned_.data();
  bitmap->status_ = Ok;
  return bitmap;
}

// The lock mode is ignored. Example: a 100x50 bitmap locked at {10, 5, 20, 20} gets Scan0 = scan0
// + 5*stride + 40 and keeps the whole bitmap's stride between rows.
Status Bitmap::LockBits(const Rect* rect, UINT, PixelFormat format, BitmapData* data) {
  if (status_ != Ok) return status_;
  if (data == nullptr || format != PixelFormat32bppARGB) return InvalidParameter;
  const Rect whole{0, 0, width_, height_};
  const Rect r = rect ? *rect : whole;
  if (r.X < 0 || r.Y < 0 || r.Width <= 0 || r.Height <= 0 || r.X + r.Width > width_ || r.Y + r.Height > height_)
    return InvalidParameter;
  data->Width = static_cast<UINT>(r.Width);
  data->Height = static_cast<UINT>(r.Height);
  data->Stride = stride_;
  data->PixelFormat = format;
  data->Scan0 = scan0_ + static_cast<ptrdiff_t>(r.Y) * stride_ + static_cast<ptrdiff_t>(r.X) * 4;
  data->Reserved = 0;
  return Ok;
}

Status Bitmap::UnlockBits(BitmapData* data) { return data ? Ok : InvalidParameter; }

Status Bitmap::Save(const WCHAR* fileName, const CLSID* encoder, const EncoderParameters*) {
  if (status_ != Ok) return status_;
  if (fileName == nullptr || encoder == nullptr || !(*encoder == kPngEncoder)) return InvalidParameter;
  // Packs the rows tightly, dropping any padding in a caller's stride, because libpng is given a
  // row stride of 0, meaning packed rows.
  std::vector<BYTE> rows(static_cast<size_t>(width_) * height_ * 4);
  for (INT y = 0; y < height_; ++y)
    std::memcpy(&rows[static_cast<size_t>(y) * width_ * 4], scan0_ + static_cast<ptrdiff_t>(y) * stride_,
                static_cast<size_t>(width_) * 4);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  image.format = PNG_FORMAT_BGRA;
  png_alloc_size_t bytes = 0;
  // The first call only measures the encoded size; the second writes into a buffer of that size
  // and sets bytes to the amount actually used.
  if (!png_image_write_get_memory_size(image, bytes, 0, rows.data(), 0, nullptr)) return GenericError;
  std::vector<BYTE> file(bytes);
  if (!png_image_write_to_memory(&image, file.data(), &bytes, 0, rows.data(), 0, nullptr)) return GenericError;
  file.resize(bytes);
  return WriteFileAtomically(fileName, file) ? Ok : Win32Error;
}

}  // namespace Gdiplus
