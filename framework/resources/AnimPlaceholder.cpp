/*
 * Builds the placeholder in three steps. First comes random RGB noise, box-blurred by rows and
 * then by columns. Then GDI draws the id and path text into an off-screen 32-bit DIB. Finally each
 * text pixel replaces the noise under it with its inverted grey. The finished pixels are copied
 * row by row into a new memory surface.
 */
#include "framework/resources/AnimPlaceholder.h"

#include <cstring>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "render/pixels/PixelFormat.h"
#include "shell/system/Random.h"

namespace zs {

namespace {

constexpr int kSize = kAnimPlaceholderSize;
constexpr int kBlurRadius = 4;

// One box-blur pass along rows (step 4) or columns (step pitch) of one channel.
void BlurChannel(std::vector<uint8_t>& pixels, int channel, bool alongRows) {
  // Reads come from an untouched copy, so values already blurred in this pass do not feed later
  // sums.
  std::vector<uint8_t> source = pixels;
  for (int a = 0; a < kSize; ++a) {
    for (int b = 0; b < kSize; ++b) {
      int sum = 0;
      int count = 0;
      // The window is clipped at the edges, so count shrinks there; at b = 0 only d = 0..4
      // contribute and the sum is divided by 5, not 9.
      for (int d = -kBlurRadius; d <= kBlurRadius; ++d) {
        const int c = b + d;
        if (c < 0 || c >= kSize) continue;
        const int x = alongRows ? c : a;
        const int y = alongRows ? a : c;
        sum += source[(static_cast<size_t>(y) * kSize + x) * 4 + channel];
        ++count;
      }
      const int x = alongRows ? b : a;
      const int y = alongRows ? a : b;
      pixels[(static_cast<size_t>(y) * kSize + x) * 4 + channel] = static_cast<uint8_t>(sum / count);
    }
  }
}

std::vector<uint8_t> MakeNoise() {
  std::vector<uint8_t> pixels(static_cast<size_t>(kSize) * kSize * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    // Colour bytes fall in 0..254 and alpha is always 255, so the surface is opaque; the blur
    // below leaves alpha alone.
    pixels[i] = static_cast<uint8_t>(RandomInRange(0, 254));
    pixels[i + 1] = static_cast<uint8_t>(RandomInRange(0, 254));
    pixels[i + 2] = static_cast<uint8_t>(RandomInRange(0, 254));
    pixels[i + 3] = 255;
  }
  for (int channel = 0; channel < 3; ++channel) {
    BlurChannel(pixels, channel, true);
    BlurChannel(pixels, channel, false);
  }
  return pixels;
}

std::wstring Repeated(const std::wstring& text) {
  std::wstring line;
  // Five copies separated by two spaces make each line long enough to run across the image.
  for (int i = 0; i < 5; ++i) line += text + L"  ";
  return line;
}

// The two lines, black on white in the system font, every 50 pixels down the image; the
// bitmap's rows are top-down. Empty when GDI cannot draw.
std::vector<uint8_t> RenderText(const std::wstring& id, const std::wstring& file) {
  std::vector<uint8_t> result;
  HDC dc = CreateCompatibleDC(nullptr);
  if (dc == nullptr) return result;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = kSize;
  // A negative height makes the DIB top-down, so byte rows line up with the noise buffer's rows.
  info.bmiHeader.biHeight = -kSize;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap != nullptr && bits != nullptr) {
    // Every byte is set to 0xFF so the background is pure white, which compositing treats as no
    // text.
    std::memset(bits, 0xFF, static_cast<size_t>(kSize) * kSize * 4);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, OPAQUE);
    const std::wstring idLine = Repeated(L"id: " + id);
    const std::wstring pathLine = Repeated(L"p: " + file);
    // With 256 pixels, id lines fall at y = 5, 55, ... 255. Path lines fall 30 below them, and the
    // one at 285 is skipped.
    for (int y = 5; y < kSize; y += 50) {
      TextOutW(dc, 5, y, idLine.c_str(), static_cast<int>(idLine.size()));
      if (y + 30 < kSize) TextOutW(dc, 5, y + 30, pathLine.c_str(), static_cast<int>(pathLine.size()));
    }
    // GDI may batch drawing, so it is flushed before the bits are read.
    GdiFlush();
    const auto* start = static_cast<const uint8_t*>(bits);
    result.assign(start, start + static_cast<size_t>(kSize) * kSize * 4);
    // The original objects go back into the DC before the bitmap and DC are deleted.
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
  }
  if (bitmap != nullptr) DeleteObject(bitmap);
  DeleteDC(dc);
  return result;
}

}  // namespace

MemorySurfacePtr MakeAnimPlaceholder(const std::wstring& id, const std::wstring& file) {
  MemorySurfacePtr surface(new MemorySurface);
  if (!surface->Init(kSize, kSize, 4, A8R8G8B8)) return nullptr;
  std::vector<uint8_t> pixels = MakeNoise();
  const std::vector<uint8_t> text = RenderText(id, file);
  if (!text.empty()) {
    for (size_t i = 0; i < pixels.size(); i += 4) {
      const uint8_t b = text[i], g = text[i + 1], r = text[i + 2];
      // DIB bytes are in B, G, R order.
      if (b == 255 && g == 255 && r == 255) continue;
      // The weighted grey is inverted, so black text (0, 0, 0) becomes 255 and lighter edge pixels
      // come out darker.
      const uint8_t inverted = static_cast<uint8_t>(255 - (r * 30 + g * 59 + b * 11) / 100);
      pixels[i] = pixels[i + 1] = pixels[i + 2] = inverted;
    }
  }
  PixelView view = surface->GetPixelView();
  for (int y = 0; y < kSize; ++y) {
    // Each row is copied on its own because the surface pitch can exceed 256 x 4 bytes.
    std::memcpy(view.bits + static_cast<ptrdiff_t>(y) * view.pitch, pixels.data() + static_cast<size_t>(y) * kSize * 4,
                static_cast<size_t>(kSize) * 4);
  }
  return surface;
}

}  // namespace zs
