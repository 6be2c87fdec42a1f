// GetObjectW: a bitmap's description (what a reader needs to walk a DIB section's pixels) or a
// font's description (to make the same font again).
#include "platform/gdi/GdiObjects.h"

namespace {

// Fills a LOGFONTW from the stored request so that CreateFontIndirectW can rebuild the same font.
// Character set and quality are reported as fixed values rather than taken from the request.
int DescribeFont(const gdi::FontObject& font, int size, LPVOID buffer) {
  constexpr int kSize = static_cast<int>(sizeof(LOGFONTW));
  if (buffer == nullptr) return kSize;
  if (size < kSize) return 0;
  LOGFONTW out{};
  out.lfHeight = font.request.height;
  out.lfWeight = font.request.weight;
  out.lfItalic = font.request.italic;
  out.lfUnderline = font.request.underline;
  out.lfCharSet = DEFAULT_CHARSET;
  out.lfQuality = ANTIALIASED_QUALITY;
  // Stops at 31 characters, so the zero-initialised last slot terminates the name.
  for (size_t i = 0; i < font.request.face.size() && i + 1 < LF_FACESIZE; ++i) out.lfFaceName[i] = font.request.face[i];
  *static_cast<LOGFONTW*>(buffer) = out;
  return kSize;
}

}  // namespace

int GetObjectW(HGDIOBJ object, int size, LPVOID buffer) {
  if (auto* font = gdi::Lookup<gdi::FontObject>(object)) return DescribeFont(*font, size, buffer);
  auto* bitmap = gdi::Lookup<gdi::BitmapObject>(object);
  if (bitmap == nullptr) return 0;
  constexpr int kSize = static_cast<int>(sizeof(BITMAP));
  if (buffer == nullptr) return kSize;
  if (size < kSize) return 0;
  BITMAP description{};
  description.bmType = 0;
  description.bmWidth = bitmap->width;
  description.bmHeight = bitmap->height;
  // Rows are 32-bit, so the row width is width*4 with no padding. bmBits is the first stored row,
  // which is the bottom image row of a bottom-up bitmap, and bmHeight is positive either way.
  description.bmWidthBytes = bitmap->width * 4;
  description.bmPlanes = 1;
  description.bmBitsPixel = 32;
  description.bmBits = bitmap->bits.data();
  *static_cast<BITMAP*>(buffer) = description;
  return kSize;
}
