/*
 * Tests how an image definition becomes a ResAnim. It covers how cels and loops cut the picture
 * into CellSurface rectangles and what replaces a missing or undecodable file. It also covers how
 * the format, alphaSrc and memory arguments shape the surface, and how ReloadAnims refreshes
 * changed files. Definitions come from inline XML through Define, and images come from FakeImage
 * files written into the fixture's folder. CellOf and PixelAt read back a cel's rectangle or a
 * single pixel.
 */
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "framework/resources/ResAnim.h"
#include "framework/resources/XmlData.h"
#include "render/pixels/PixelFormat.h"
#include "render/surfaces/CellSurface.h"
#include "render/surfaces/HugeSurface.h"
#include "tests/framework/ResourceFixture.h"

namespace zs::test {
namespace {

using ResAnimTest = ResourceTest;

// Wraps the elements in a <d> root so several can be defined in one call. A failed parse records a
// fatal failure and returns from this helper only, not from the calling test.
void Define(ResourceManager& resources, const std::string& elements) {
  XmlData xml;
  ASSERT_TRUE(xml.ParseNarrow("<d>" + elements + "</d>", L""));
  resources.ReadDefinitions(&xml);
}

// Any surface that is not a CellSurface, such as a whole image, gives (-1, -1, -1, -1), which no
// expected cel rectangle matches.
Rect CellOf(const SurfacePtr& surface) {
  auto* cell = dynamic_cast<CellSurface*>(surface.Get());
  return cell ? cell->GetCell() : Rect(-1, -1, -1, -1);
}

// The four bytes of the pixel at (x, y) of a 32-bit surface.
uint32_t PixelAt(Surface& surface, int x, int y) {
  PixelView view = LockPixelView(surface, nullptr, true, false);
  uint32_t value = 0;
  // The offset is row times pitch plus four bytes per pixel. A failed lock leaves the value at 0.
  if (view.bits != nullptr) std::memcpy(&value, view.bits + y * view.pitch + x * 4, 4);
  surface.Unlock();
  return value;
}

TEST_F(ResAnimTest, CelsCutTheImageRowByRow) {
  WriteFile("art/strip.png", FakeImage(100, 40));
  WriteFile("art/thirds.png", FakeImage(100, 10));
  Define(*resources_,
         "<image id='strip' file='art/strip.png' cels='4' loops='2'/>"
         "<image id='thirds' file='art/thirds.png' cels='3'/>");
  ResAnim* strip = resources_->GetAnim(L"strip");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->GetCelCount(), 4);
  EXPECT_EQ(strip->GetLoopCount(), 2);
  // The 100 by 40 strip with 4 cels and 2 loops gives cels 100 / 4 = 25 wide and loop rows 40 / 2
  // = 20 high.
  EXPECT_EQ(CellOf(strip->GetCelSurface(0, 0)), Rect(0, 0, 25, 20));
  // Loop 1, cel 1 is the sixth cel; loop 2 wraps round to the first.
  EXPECT_EQ(CellOf(strip->GetCelSurface(1, 1)), Rect(25, 20, 25, 20));
  EXPECT_EQ(strip->GetCelSurface(2, 0), strip->GetCelSurface(0, 0));
  EXPECT_EQ(CellOf(strip->GetCelSurface(1, 3)), Rect(75, 20, 25, 20));

  ResAnim* thirds = resources_->GetAnim(L"thirds");
  ASSERT_NE(thirds, nullptr);
  // 100 pixels split into three cels truncate to 33 wide each. The third cel starts at 2 * 33 =
  // 66, and the last pixel column belongs to no cel.
  EXPECT_EQ(CellOf(thirds->GetCelSurface(0, 2)), Rect(66, 0, 33, 10));
}

TEST_F(ResAnimTest, ImpossibleGridsStillGiveCelsOfAtLeastOnePixel) {
  WriteFile("art/small.png", FakeImage(10, 10));
  // Asked for with zero cels and zero loops, the image is not cut, so cel (0, 0) is the image
  // surface itself.
  ResAnim* none = resources_->GetImage(L"art/small.png", L"", 0, 0, L"none", L"", L"");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetCelSurface(0, 0), none->GetImage());
  Define(*resources_, "<image id='many' file='art/small.png' cels='99999999' loops='-3'/>");
  ResAnim* many = resources_->GetAnim(L"many");
  ASSERT_NE(many, nullptr);
  // 99999999 cels on a 10-pixel-wide image are clamped to 10, keeping each cel 1 pixel wide. The
  // negative loop count becomes 1.
  EXPECT_EQ(many->GetCelCount(), 10);
  EXPECT_EQ(many->GetLoopCount(), 1);
  EXPECT_EQ(CellOf(many->GetCelSurface(0, 9)), Rect(9, 0, 1, 10));
}

TEST_F(ResAnimTest, MissingImageBecomesALabelledPlaceholder) {
  Define(*resources_, "<image id='lost' file='art/nowhere.png'/>");
  ResAnim* lost = resources_->GetAnim(L"lost");
  ASSERT_NE(lost, nullptr);
  EXPECT_TRUE(Logged(L"ERROR: can't load or find animation:\nid: 'lost' path: 'art/nowhere.png'"));
  SurfacePtr image = lost->GetImage();
  ASSERT_TRUE(image);
  // The replacement is a 256 by 256 A8R8G8B8 picture, whatever size the missing file was meant to
  // have.
  EXPECT_EQ(image->GetWidth(), 256);
  EXPECT_EQ(image->GetHeight(), 256);
  EXPECT_EQ(image->GetFormat(), A8R8G8B8);
  // Noise is coloured; the written id and path are grey, so grey pixels show the text is there.
  int grey = 0;
  // Scans rows 5 to 44 across the full width, where the id and path are written. Every pixel there
  // must be opaque.
  for (int y = 5; y < 45; ++y) {
    for (int x = 0; x < 256; ++x) {
      const uint32_t p = PixelAt(*image, x, y);
      const int b = p & 0xFF, g = (p >> 8) & 0xFF, r = (p >> 16) & 0xFF;
      EXPECT_EQ(p >> 24, 255u);
      if (b == g && g == r && b > 128) ++grey;
    }
  }
  EXPECT_GT(grey, 50);
}

TEST_F(ResAnimTest, SizedButUndecodableImageIsReportedAndReplaced) {
  // The file gives a size of 30 by 20 but cannot be decoded. The log reports that size, and the
  // anim gets the 256-wide replacement instead.
  WriteFile("art/broken.png", "BROKEN 30 20");
  Define(*resources_, "<image id='broken' file='art/broken.png'/>");
  ResAnim* broken = resources_->GetAnim(L"broken");
  ASSERT_NE(broken, nullptr);
  EXPECT_TRUE(Logged(L"can't load texture from file: 'art/broken.png'\nsomething is wrong!\nwidth:30\nheight:20"));
  EXPECT_EQ(broken->GetImage()->GetWidth(), 256);
}

TEST_F(ResAnimTest, FormatNamesChooseThePixelFormat) {
  WriteFile("art/a.png", FakeImage(4, 4));
  // Unknown and empty format names give A8R8G8B8, the same result as "8888".
  const struct {
    const char* format;
    int expected;
  } cases[] = {{"565", R5G6B5}, {"8888", A8R8G8B8}, {"888", R8G8B8}, {"4444", A4R4G4B4},
               {"1555", A1R5G5B5}, {"bogus", A8R8G8B8}, {"", A8R8G8B8}};
  int n = 0;
  for (const auto& c : cases) {
    // A fresh id for each case means each GetAnim loads a new anim rather than returning one
    // already loaded under a shared id.
    const std::string id = "f" + std::to_string(n++);
    Define(*resources_, "<image id='" + id + "' file='art/a.png' format='" + c.format + "'/>");
    ResAnim* anim = resources_->GetAnim(std::wstring(id.begin(), id.end()));
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->GetImage()->GetFormat(), c.expected) << "format=" << c.format;
  }
}

TEST_F(ResAnimTest, AlphaSourceRedBecomesAlpha) {
  WriteFile("art/main.png", FakeImage(8, 8));
  WriteFile("art/mask.png", FakeImage(8, 8));
  WriteFile("art/wrong.png", FakeImage(4, 8));
  Define(*resources_,
         "<image id='masked' file='art/main.png' alphaSrc='art/mask.png'/>"
         "<image id='mismatched' file='art/main.png' alphaSrc='art/wrong.png'/>");
  ResAnim* masked = resources_->GetAnim(L"masked");
  ASSERT_NE(masked, nullptr);
  // The mask has the same size as the image, so it sets the alpha at (3, 2).
  EXPECT_EQ(PixelAt(*masked->GetImage(), 3, 2) >> 24, 5u);
  ResAnim* mismatched = resources_->GetAnim(L"mismatched");
  ASSERT_NE(mismatched, nullptr);
  // The 4-wide mask does not match the 8-wide image, so it is not applied and the pixel keeps the
  // main image's alpha.
  EXPECT_EQ(PixelAt(*mismatched->GetImage(), 3, 2) >> 24, 0x80u);
}

TEST_F(ResAnimTest, SurfaceKindFollowsMemorySizeAndTextureFlag) {
  WriteFile("art/wide.png", FakeImage(600, 20));
  WriteFile("art/a.png", FakeImage(4, 4));
  Define(*resources_, "<image id='wide' file='art/wide.png'/>");
  ResAnim* wide = resources_->GetAnim(L"wide");
  ASSERT_NE(wide, nullptr);
  // A 600-pixel-wide image is held as a HugeSurface.
  EXPECT_NE(dynamic_cast<HugeSurface*>(wide->GetImage().Get()), nullptr);
  // The final "ram" argument keeps this image off the device, while GetImageFromFile below gives a
  // device surface.
  ResAnim* ram = resources_->GetImage(L"art/a.png", L"", 1, 1, L"ram", L"", L"ram");
  ASSERT_NE(ram, nullptr);
  EXPECT_FALSE(ram->GetImage()->IsDeviceSurface());
  ResAnim* texture = resources_->GetImageFromFile(L"art/a.png", L"tex");
  ASSERT_NE(texture, nullptr);
  EXPECT_TRUE(texture->GetImage()->IsDeviceSurface());
}

TEST_F(ResAnimTest, ReloadCopiesChangedFilesOfTheGameFolderInPlace) {
  WriteFile("art/live.png", FakeImage(8, 8));
  Define(*resources_, "<image id='live' file='art/live.png'/>");
  ResAnim* live = resources_->GetAnim(L"live");
  ASSERT_NE(live, nullptr);
  SurfacePtr before = live->GetImage();
  resources_->ReloadAnims();
  // ReloadAnims goes by the file's write time. With the file unchanged, the count stays at the
  // single decode done by GetAnim.
  EXPECT_EQ(images_.loads.load(), 1);  // unchanged file: not decoded again

  // Scribble over the loaded pixels and touch the file: the reload copies the decoded pixels
  // back into the same surface.
  PixelView view = LockPixelView(*before, nullptr, true, true);
  std::memset(view.bits, 0, 4);
  before->Unlock();
  const std::filesystem::path file = folder_ / "art/live.png";
  // Moving the write time forward marks the file as changed without rewriting its contents.
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(5));
  resources_->ReloadAnims();
  EXPECT_EQ(images_.loads.load(), 2);
  // The reload copies into the existing surface, so the anim still holds the same object, and its
  // first pixel is restored over the zeros written above.
  EXPECT_EQ(live->GetImage(), before);
  EXPECT_EQ(PixelAt(*before, 0, 0), 0x80000000u);

  // A new size is not taken.
  WriteFile("art/live.png", FakeImage(16, 8));
  std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(10));
  resources_->ReloadAnims();
  // A reload copies into the existing surface, and the 16-wide rewrite does not resize it, so it
  // stays 8 wide.
  EXPECT_EQ(live->GetImage()->GetWidth(), 8);
}

}  // namespace
}  // namespace zs::test
