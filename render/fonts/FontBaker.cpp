#include "render/fonts/FontBaker.h"

#include "platform/gdi/Gdi.h"
#include "render/fonts/TrueTypeNames.h"
#include "render/pixels/PixelFormat.h"

namespace zs {
namespace {

constexpr int kBitmapWidth = 1024;
constexpr int kBitmapHeight = 4096;

// The GDI objects of one bake, released on every path.
struct BakeContext {
  std::wstring file;
  HDC dc = nullptr;
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;
  uint8_t* bits = nullptr;  // bottom-up rows
  HGDIOBJ oldFont = nullptr;
  HGDIOBJ oldBitmap = nullptr;

  ~BakeContext() {
    if (dc && oldBitmap) SelectObject(dc, oldBitmap);
    if (dc && oldFont) SelectObject(dc, oldFont);
    if (bitmap) DeleteObject(bitmap);
    if (font) DeleteObject(font);
    if (dc) DeleteDC(dc);
    if (!file.empty()) RemoveFontResourceW(file.c_str());
  }
  // Blue byte of a pixel counted from the top.
  int Blue(int x, int y) const {
    return bits[(static_cast<size_t>(kBitmapHeight - 1 - y) * kBitmapWidth + x) * 4];
  }
};

bool Prepare(BakeContext& c, const FontBakeRequest& request, const TrueTypeNames& names, std::wstring& error) {
  if (AddFontResourceW(request.file.c_str()) > 0) c.file = request.file;
  c.dc = CreateCompatibleDC(nullptr);
  c.font = CreateFontW(4 * request.size, 0, 0, 0, request.bold ? FW_BOLD : FW_NORMAL, request.italic,
                       request.underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       ANTIALIASED_QUALITY, VARIABLE_PITCH, names.fullName.c_str());
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = kBitmapWidth;
  info.bmiHeader.biHeight = kBitmapHeight;  // positive: stored bottom-up
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  c.bitmap = CreateDIBSection(c.dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  c.bits = static_cast<uint8_t*>(bits);
  if (!c.dc || !c.font || !c.bitmap || !c.bits) {
    error = L"can't create the GDI objects to bake " + names.fullName;
    return false;
  }
  c.oldBitmap = SelectObject(c.dc, c.bitmap);
  c.oldFont = SelectObject(c.dc, c.font);
  SetMapMode(c.dc, MM_TEXT);
  SetTextColor(c.dc, RGB(255, 255, 255));
  SetBkColor(c.dc, RGB(0, 0, 0));
  SetTextAlign(c.dc, TA_TOP | TA_LEFT);
  SIZE probe{};
  if (!GetTextExtentPoint32W(c.dc, L"A", 1, &probe) || probe.cy <= 0) {
    error = L"no GDI font for " + names.fullName;
    return false;
  }
  return true;
}

// Places and draws every character; returns the used height, or -1 when a glyph would leave
// the bitmap.
int DrawGlyphs(BakeContext& c, int t, FontGlyphTable& table) {
  int penX = 0, penY = 0, lastHeight = 0;
  for (int code = FontGlyphTable::kFirst; code < FontGlyphTable::kFirst + FontGlyphTable::kCount; ++code) {
    const wchar_t ch = static_cast<wchar_t>(code);
    SIZE size{};
    GetTextExtentPoint32W(c.dc, &ch, 1, &size);
    if (penX + size.cx + 8 * t + 4 > kBitmapWidth) {
      penX = 0;
      penY += size.cy + 8 * t + 4;
    }
    const int u = penX / 4, v = penY / 4;
    if (4 * u + size.cx + 8 * t > kBitmapWidth || 4 * v + size.cy + 8 * t > kBitmapHeight) return -1;
    table.glyphs[code - FontGlyphTable::kFirst] = {u + t, v + t, size.cx / 4 + 1, size.cy / 4};
    TextOutW(c.dc, 4 * u + 4 * t, 4 * v + 4 * t, &ch, 1);
    penX = 4 * u + size.cx + 8 * t + 4;
    penY = 4 * v;
    lastHeight = size.cy;
  }
  // The last row's glyphs sit t atlas pixels below the pen, as every row's do: the atlas must
  // reach below them.
  return penY + 4 * t + lastHeight + 1;
}

void Downsample(const BakeContext& c, int bitmapHeight, MemorySurface& atlas) {
  const PixelView view = atlas.GetPixelView();
  // The last atlas row and column 255 stay transparent.
  for (int r = 0; r < (bitmapHeight - 1) / 4 && r < view.height; ++r) {
    auto* row = reinterpret_cast<uint32_t*>(view.bits + static_cast<ptrdiff_t>(r) * view.pitch);
    for (int i = 0; i < 255; ++i) {
      int sum = 0;
      for (int y = 4 * r; y < 4 * r + 4; ++y)
        for (int x = 4 * i; x < 4 * i + 4; ++x) sum += c.Blue(x, y);
      row[i] = (static_cast<uint32_t>(sum / 16) << 24) | 0x00FFFFFFu;
    }
  }
}

}  // namespace

bool BakeFontAtlas(const FontBakeRequest& request, MemorySurface& atlas, FontGlyphTable& table, std::wstring& error) {
  TrueTypeNames names;
  if (!ReadTrueTypeNames(request.file, names)) {
    error = L"can't read the font names of " + request.file;
    return false;
  }
  // Glyphs are drawn four times as high as the size into the bake bitmap, and an outline takes
  // eight times its width across: no glyph of a larger size or outline could fit.
  if (request.size <= 0 || request.size > kBitmapHeight / 4) {
    error = L"bad font size " + std::to_wstring(request.size) + L" for " + request.file;
    return false;
  }
  if (!(request.outlineWidth >= 0.0f && request.outlineWidth <= kBitmapWidth / 8)) {
    error = L"bad font outline width for " + request.file;
    return false;
  }
  BakeContext context;
  if (!Prepare(context, request, names, error)) return false;
  const int t = static_cast<int>(request.outlineWidth + 0.9999f) + 1;
  FontGlyphTable baked;
  const int used = DrawGlyphs(context, t, baked);
  if (used < 0 || used > kBitmapHeight) {
    error = L"the glyphs of " + names.fullName + L" at size " + std::to_wstring(request.size) +
            L" do not fit the bake bitmap";
    return false;
  }
  int bitmapHeight = kBitmapHeight;
  for (int candidate : {256, 512, 1024, 2048})
    if (candidate > used) {
      bitmapHeight = candidate;
      break;
    }
  if (!atlas.Init(256, bitmapHeight / 4, 4, A8R8G8B8)) {
    error = L"can't make the atlas of " + names.fullName;
    return false;
  }
  Downsample(context, bitmapHeight, atlas);
  table = baked;
  return true;
}

}  // namespace zs
