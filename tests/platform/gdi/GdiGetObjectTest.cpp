// Bitmap descriptions: what a reader of a DIB section's pixels is told, and what is refused.
#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"

namespace {

TEST(GdiGetObject, DescribesADibSectionAndRefusesOtherObjectsAndShortBuffers) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 7;
  info.bmiHeader.biHeight = 5;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bitmap, nullptr);

  BITMAP description{};
  ASSERT_EQ(GetObjectW(bitmap, sizeof(description), &description), static_cast<int>(sizeof(BITMAP)));
  EXPECT_EQ(description.bmWidth, 7);
  EXPECT_EQ(description.bmHeight, 5);
  EXPECT_EQ(description.bmWidthBytes, 28);
  EXPECT_EQ(description.bmBitsPixel, 32);
  EXPECT_EQ(description.bmBits, bits);
  EXPECT_EQ(GetObjectW(bitmap, 0, nullptr), static_cast<int>(sizeof(BITMAP)));
  EXPECT_EQ(GetObjectW(bitmap, sizeof(BITMAP) - 1, &description), 0);

  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(GetObjectW(dc, sizeof(description), &description), 0);
  DeleteDC(dc);
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_EQ(GetObjectW(bitmap, sizeof(description), &description), 0);
}

}  // namespace
