/*
 * Checks text drawing in the GDI layer with the DejaVu Sans font. A positive height given to
 * CreateFontW must come back as the full text height and as ascent plus descent. TextOutW must
 * draw grey text only inside the extent it reported. A font file can be added, then removed only
 * once. Absurd heights, deleted DCs and DCs with no bitmap are refused. A GDI+ check saves a small
 * ARGB bitmap as PNG, reads it back through a memory stream with the same bytes, and sees a cut
 * file fail. Each DIB is bottom up, so picture row y sits at memory row height - 1 - y.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiPlus.h"

namespace {

// Used only by the font-resource test, which skips itself when this file is absent.
const wchar_t* kDejaVu = L"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A memory DC with a bottom-up 32-bit DIB selected, as the font baker makes it.
struct Canvas {
  // The DC is made in the member initialiser, before the constructor body runs, so the constructor
  // can pass it to CreateDIBSection and select the new bitmap into it.
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = nullptr;
  uint8_t* bits = nullptr;
  int width, height;
  Canvas(int w, int h) : width(w), height(h) {
    BITMAPINFO info{};
    // A positive height makes the DIB bottom up; 32 bits with BI_RGB gives 4 bytes per pixel and
    // no colour table.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* p = nullptr;
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &p, nullptr, 0);
    bits = static_cast<uint8_t*>(p);
    SelectObject(dc, bitmap);
  }
  ~Canvas() {
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  // Blue byte of the pixel at (x, y) counted from the top.
  int Blue(int x, int y) const { return bits[(static_cast<size_t>(height - 1 - y) * width + x) * 4]; }
};

TEST(GdiText, PositiveHeightIsTheCellHeight) {
  for (int height : {16, 64, 100}) {
    HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY,
                             VARIABLE_PITCH, L"DejaVu Sans");
    ASSERT_NE(font, nullptr);
    Canvas c(8, 8);
    SelectObject(c.dc, font);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32W(c.dc, L"Ag", 2, &size));
    // For each of 16, 64 and 100 the extent height equals the requested height, and below so does
    // ascent plus descent.
    EXPECT_EQ(size.cy, height);
    EXPECT_GT(size.cx, height / 4);
    TEXTMETRICW tm{};
    ASSERT_TRUE(GetTextMetricsW(c.dc, &tm));
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, height);
    SIZE one{}, two{};
    GetTextExtentPoint32W(c.dc, L"A", 1, &one);
    GetTextExtentPoint32W(c.dc, L"AA", 2, &two);
    EXPECT_EQ(two.cx, 2 * one.cx);  // no kerning or rounding drift between characters
    DeleteObject(font);
  }
}

TEST(GdiText, TextOutDrawsWhiteInsideItsCellOfABottomUpDib) {
  HFONT font = CreateFontW(64, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY,
                           VARIABLE_PITCH, L"DejaVu Sans");
  Canvas c(200, 120);
  SelectObject(c.dc, font);
  SetMapMode(c.dc, MM_TEXT);
  SetTextColor(c.dc, RGB(255, 255, 255));
  SetBkColor(c.dc, RGB(0, 0, 0));
  SetTextAlign(c.dc, TA_TOP | TA_LEFT);
  SIZE size{};
  GetTextExtentPoint32W(c.dc, L"H", 1, &size);
  // Drawn at (20, 10) with top-left alignment, so every lit pixel must fall in the rectangle of
  // the reported extent starting there.
  ASSERT_TRUE(TextOutW(c.dc, 20, 10, L"H", 1));
  int inside = 0, outside = 0, full = 0;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const int b = c.Blue(x, y);
      // Only the blue byte is tested against the cell, since the grey check below holds all three
      // colour bytes equal.
      const bool in = x >= 20 && x < 20 + size.cx && y >= 10 && y < 10 + size.cy;
      (in ? inside : outside) += b > 0;
      full += b == 255;
      // Grey: all three colour bytes alike.
      const uint8_t* p = c.bits + (static_cast<size_t>(c.height - 1 - y) * c.width + x) * 4;
      ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]);
    }
  // More than 200 lit pixels and more than 100 fully white ones show solid strokes and not just
  // faint edges; none may lie outside the cell.
  EXPECT_GT(inside, 200);
  EXPECT_GT(full, 100);
  EXPECT_EQ(outside, 0);
  DeleteObject(font);
}

TEST(GdiText, FontResourcesAddAndRemoveOnce) {
  if (!std::filesystem::exists(kDejaVu)) GTEST_SKIP() << "fonts-dejavu-core missing";
  // Adding the file reports one font; removal succeeds once and then fails, and a path that does
  // not exist adds nothing.
  EXPECT_EQ(AddFontResourceW(kDejaVu), 1);
  HFONT font = CreateFontW(32, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"DejaVu Sans");
  EXPECT_NE(font, nullptr);
  EXPECT_TRUE(RemoveFontResourceW(kDejaVu));
  EXPECT_FALSE(RemoveFontResourceW(kDejaVu));
  EXPECT_EQ(AddFontResourceW(L"/nonexistent/font.ttf"), 0);
  DeleteObject(font);
}

TEST(GdiText, AbsurdHeightsMakeNoUsableFont) {
  // A height of 2^20 pixels: whatever CreateFontW returns, measuring text with it selected must
  // fail.
  HFONT font = CreateFontW(1 << 20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"DejaVu Sans");
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, font);
  SIZE size{};
  EXPECT_FALSE(GetTextExtentPoint32W(dc, L"a", 1, &size));
  DeleteDC(dc);
  DeleteObject(font);
}

TEST(GdiText, StaleHandlesAreRefused) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_TRUE(DeleteDC(dc));
  // Once deleted, the DC handle is refused both by a second DeleteDC and by text measuring.
  EXPECT_FALSE(DeleteDC(dc));
  SIZE size{};
  EXPECT_FALSE(GetTextExtentPoint32W(dc, L"a", 1, &size));
  // Deleting a stock object fails, so a fresh DC still measures with the stock system font, 16
  // pixels high.
  EXPECT_FALSE(DeleteObject(GetStockObject(SYSTEM_FONT)));  // stock objects stay
  HDC other = CreateCompatibleDC(nullptr);
  EXPECT_TRUE(GetTextExtentPoint32W(other, L"a", 1, &size));  // the stock system font
  EXPECT_EQ(size.cy, 16);
  // With no bitmap selected the DC has nothing to draw on, so TextOutW fails.
  EXPECT_FALSE(TextOutW(other, 0, 0, L"a", 1));  // no bitmap selected
  DeleteDC(other);
}

TEST(GdiPlus, PngSaveAndLoadKeepsPixelsWithAlpha) {
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartupInput input;
  // GDI+ is started before any other GDI+ call and shut down at the end with the same token.
  ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
  UINT count = 0, size = 0;
  // The first call yields the encoder count and the table's byte size; the buffer is sized from it
  // and PNG must be the first entry.
  Gdiplus::GetImageEncodersSize(&count, &size);
  std::vector<uint8_t> buffer(size);
  auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  Gdiplus::GetImageEncoders(count, size, encoders);
  ASSERT_EQ(std::wstring(encoders[0].MimeType), L"image/png");

  std::vector<uint32_t> pixels(6 * 4);
  // i * 0x0A0B0C0D, wrapping in 32 bits, gives varied bytes in all four channels, alpha included,
  // so a lost or swapped channel shows in the compare.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint32_t>(i * 0x0A0B0C0D);
  // The process id in the folder name keeps parallel test runs from sharing the output file.
  const auto dir = std::filesystem::temp_directory_path() / ("gdiplus_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::wstring file = (dir / "out.png").wstring();
  // Six pixels of 4 bytes make the stride of 24 bytes given here; the bitmap reads its pixels from
  // the vector's memory.
  Gdiplus::Bitmap bitmap(6, 4, 24, Gdiplus::PixelFormat32bppARGB, reinterpret_cast<BYTE*>(pixels.data()));
  ASSERT_EQ(bitmap.Save(file.c_str(), &encoders[0].Clsid, nullptr), Gdiplus::Ok);
  // Saving must leave no temporary file beside the finished PNG.
  EXPECT_FALSE(std::filesystem::exists(file + L".tmp"));

  std::ifstream in(dir / "out.png", std::ios::binary);
  std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), {});
  IStream* stream = SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
  Gdiplus::Bitmap* loaded = Gdiplus::Bitmap::FromStream(stream);
  ASSERT_EQ(loaded->GetLastStatus(), Gdiplus::Ok);
  Gdiplus::BitmapData data{};
  ASSERT_EQ(loaded->LockBits(nullptr, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat32bppARGB, &data), Gdiplus::Ok);
  EXPECT_EQ(data.Width, 6u);
  // Read back as 32bppARGB, all 96 bytes must match what was written, so alpha survives the PNG
  // round trip.
  EXPECT_EQ(std::memcmp(data.Scan0, pixels.data(), pixels.size() * 4), 0);
  loaded->UnlockBits(&data);
  delete loaded;
  stream->Release();

  // A cut file decodes to nothing, with a failing status.
  IStream* cut = SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size() / 2));
  Gdiplus::Bitmap* bad = Gdiplus::Bitmap::FromStream(cut);
  EXPECT_NE(bad->GetLastStatus(), Gdiplus::Ok);
  delete bad;
  cut->Release();
  Gdiplus::GdiplusShutdown(token);
  std::filesystem::remove_all(dir);
}

}  // namespace
