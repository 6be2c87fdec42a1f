// Garment views drawn on the CPU device and read back: a tinted layer's pixels, the outline's
// halo, and a row of garments in several colours and patterns saved as a picture for a human look.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/KitViewActor.h"
#include "model/TopKitActor.h"
#include "tests/model/ModelFixture.h"
#include "tests/support/ColorMatch.h"

namespace modeltest {
namespace {

using zs::Color;
using zs::Point;

// A colour match with a default tolerance of 3, used for the pixel checks below.
bool Near(uint32_t argb, uint32_t expected, int tolerance = 3) {
  return zs::test::ColorsNear(argb, expected, tolerance);
}

// A small top: body and sleeves, in a 60 x 80 image.
bool InTop(int x, int y) {
  // The body is a rectangle covering x 14 to 45 and y 8 to 77.
  const bool body = x >= 14 && x < 46 && y >= 8 && y < 78;
  // The sleeves span x 2 to 57 in rows from y 8, shortening toward the ends by |x - 30| / 6 in
  // integer steps. At x = 2, 28 / 6 gives 4, so the sleeve reaches y 25; at x = 30 it reaches y
  // 29.
  const bool sleeves = y >= 8 && y < 30 && x >= 2 && x < 58 && y - 8 < 22 - std::abs(x - 30) / 6;
  return body || sleeves;
}
// The collar covers x 22 to 37 and y 6 to 12. Rows 6 and 7 lie above the body, so they are outside
// InTop.
bool InCollar(int x, int y) { return y >= 6 && y < 13 && x >= 22 && x < 38; }

// White where the shape is set and fully transparent elsewhere, so a tint multiplied onto it gives
// the tint itself.
artpaint::Rgba Mask(bool on, uint8_t alpha = 255) {
  return on ? artpaint::Rgba{255, 255, 255, alpha} : artpaint::Rgba{0, 0, 0, 0};
}

// A fixture on the CPU device. DrawArt writes the test art, then defines its images, colours,
// image lists and kits, and each test calls it before building its views.
class GarmentDrawTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    UseDevice();
  }
  // top_front stacks the base, its shading, the accent and the accent's shading in that order.
  // top_patterns starts with an empty entry for the plain pattern.
  void DrawArt() {
    WritePng("top_base.png", 60, 80, [](int x, int y) { return Mask(InTop(x, y) && !InCollar(x, y)); });
    // Shading: the right side of the body darker, translucent.
    WritePng("top_shading.png", 60, 80, [](int x, int y) {
      // Shading covers only x 36 and right of it, with alpha (x - 36) x 8 capped at 110. On the
      // body, x = 45 gives 72; on a sleeve, x = 57 would give 168 and is capped to 110. Art x = 20
      // stays unshaded.
      if (!InTop(x, y) || x < 36) return artpaint::Rgba{0, 0, 0, 0};
      return artpaint::Rgba{0, 0, 0, static_cast<uint8_t>(std::min(110, (x - 36) * 8))};
    });
    // The accent covers the collar and the hem rows from y 72 down.
    WritePng("top_accent.png", 60, 80, [](int x, int y) { return Mask(InCollar(x, y) || (InTop(x, y) && y >= 72)); });
    WritePng("top_accent_shading.png", 60, 80, [](int x, int y) {
      // Only the collar's lower rows, y 10 to 12, are shaded, at alpha 90.
      return InCollar(x, y) && y >= 10 ? artpaint::Rgba{0, 0, 0, 90} : artpaint::Rgba{0, 0, 0, 0};
    });
    // Stripes fill rows where y % 10 is 0 to 3, above the hem and off the collar. Row 41 is
    // striped (41 % 10 = 1); row 46 is not (6).
    WritePng("top_stripes.png", 60, 80,
             [](int x, int y) { return Mask(InTop(x, y) && !InCollar(x, y) && y < 72 && y % 10 < 4); });
    WritePng("top_dots.png", 60, 80, [](int x, int y) {
      // Each dot is centred in its 12-pixel cell at offset 6, 6, with a squared radius of up to 6.
      const int dx = (x % 12) - 6;
      const int dy = (y % 12) - 6;
      return Mask(InTop(x, y) && !InCollar(x, y) && y < 72 && dx * dx + dy * dy <= 6);
    });
    // A plain white square, so the swatch shows only its tint.
    WriteSolidPng("swatch.png", 20, 20, 0xFFFFFFFFu);
    DefineImages(R"(
      <image id="top_base" file="top_base.png"/> <image id="top_shading" file="top_shading.png"/>
      <image id="top_accent" file="top_accent.png"/> <image id="top_accent_shading" file="top_accent_shading.png"/>
      <image id="top_stripes" file="top_stripes.png"/> <image id="top_dots" file="top_dots.png"/>
      <image id="swatch" file="swatch.png"/>)");
    // A four-entry table: the swatch's layer 1 reads 20 and the top's layer 3 reads 40. tan is
    // 200, 100, 50, which is the 0xC86432 the first tint case expects.
    Define("settings.xml", R"(
      <intarray name="layer_to_priority_table"><n value="10"/><n value="20"/><n value="30"/><n value="40"/></intarray>
      <Point name="female_top_offset" value="0,0"/>
      <colorDefinition name="red" r="200" g="30" b="40"/> <colorDefinition name="blue" r="40" g="70" b="190"/>
      <colorDefinition name="white" r="245" g="245" b="240"/> <colorDefinition name="black" r="20" g="20" b="24"/>
      <colorDefinition name="gold" r="212" g="175" b="55"/> <colorDefinition name="green" r="40" g="150" b="70"/>
      <colorDefinition name="tan" r="200" g="100" b="50"/>
      <imagelist name="top_front"><img src="top_base"/><img src="top_shading"/><img src="top_accent"/><img src="top_accent_shading"/></imagelist>
      <imagelist name="top_patterns"><img/><img src="top_stripes"/><img src="top_dots"/></imagelist>
      <imagelist name="swatch_front"><img src="swatch"/></imagelist>)");
    // The pattern names plain, stripes and dots line up with the three entries of top_patterns, so
    // plain draws no pattern image.
    Define("kits.xml", R"(
      <kit name="top" gender="female" kitType="Shirt" layer="3" front="top_front" patterns="top_patterns">
        <patterns><pattern name="plain"/><pattern name="stripes"/><pattern name="dots"/></patterns>
      </kit>
      <kit name="swatch" gender="female" kitType="Shirt" layer="1" front="swatch_front"/>)");
  }
};

TEST_F(GarmentDrawTest, ATintedLayerIsTheViewColourTimesTheGarmentColour) {
  DrawArt();
  // Each case gives the view's colour and the garment colour's name, and the expected pixel's RGB
  // with alpha left out of the match.
  struct Case {
    Color view;
    const wchar_t* colour;
    uint32_t expected;
  } const cases[] = {
      {Color(255, 255, 255, 255), L"tan", 0xC86432},
      {Color(128, 255, 64, 255), L"tan", 0x64640C},  // 128 x 200 / 255, 255 x 100 / 255, 64 x 50 / 255
      {Color(128, 255, 64, 255), L"no_such_colour", 0xFFFFFF},  // not tinted at all
  };
  // The views are owned here and stay alive through the render, while root_ holds only their raw
  // pointers.
  std::vector<std::unique_ptr<KitViewActor>> views;
  for (size_t i = 0; i < std::size(cases); ++i) {
    auto view = std::make_unique<KitViewActor>();
    view->SetColor(cases[i].view);
    view->SetKit(L"swatch");
    view->SetBaseColor(cases[i].colour);
    // The 20-pixel swatches sit 40 pixels apart from x = 100, leaving a 20-pixel gap after each.
    view->SetPosition(Point(100 + 40 * static_cast<int>(i), 100));
    root_->AddChild(view.get());
    views.push_back(std::move(view));
  }
  d3d8test::Frame frame;
  ASSERT_TRUE(Render(frame));
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The sample points are each swatch's middle, 10 pixels in: x = 110, 150 and 190.
    const uint32_t pixel = frame.At(110 + 40 * static_cast<int>(i), 110);
    EXPECT_TRUE(Near(pixel, cases[i].expected)) << i << ": " << std::hex << pixel;
  }
  // x = 230 is where a fourth swatch would be; the frame there is expected to read black under
  // Render's default clear.
  EXPECT_TRUE(Near(frame.At(100 + 40 * 3 + 10, 110), 0x000000));  // nothing past the last swatch
}

TEST_F(GarmentDrawTest, ARowOfGarmentsOneOutlined) {
  DrawArt();
  // An empty pattern colour goes with the plain pattern, which has no pattern image to tint.
  struct Look {
    const wchar_t* pattern;
    const wchar_t* base;
    const wchar_t* patternColor;
    const wchar_t* accent;
    bool outlined;
  } const looks[] = {
      {L"plain", L"red", L"", L"white", false},      {L"stripes", L"blue", L"white", L"gold", false},
      {L"dots", L"green", L"white", L"black", false}, {L"stripes", L"white", L"red", L"blue", true},
      {L"dots", L"black", L"gold", L"red", false},    {L"plain", L"gold", L"", L"black", false},
  };
  std::vector<std::unique_ptr<KitViewActor>> views;
  for (size_t i = 0; i < std::size(looks); ++i) {
    auto view = std::make_unique<TopKitActor>();
    view->SetKitAndLooks(L"top", looks[i].pattern, looks[i].base, looks[i].patternColor, looks[i].accent);
    // At scale 1.5 a 60-wide top takes 90 pixels, so tops 125 apart leave a 35-pixel gap between
    // them.
    view->SetPosition(Point(40 + 125 * static_cast<int>(i), 250));
    view->SetScale(1.5);
    if (looks[i].outlined) {
      view->SetOutlineEnable(true);
      view->SetOutlineColor(Color(255, 230, 80, 255));
    }
    root_->AddChild(view.get());
    views.push_back(std::move(view));
  }
  root_->Cycle();
  d3d8test::Frame frame;
  // The backdrop 0x303040 is the colour the halo checks compare against.
  ASSERT_TRUE(Render(frame, 0xFF303040u));
  EXPECT_TRUE(SaveFrame(frame, std::filesystem::current_path() / "garment_views.png"));

  // The plain red top: its body shows the red, its lit side unshaded.
  const auto at = [&frame](size_t i, int x, int y) { return frame.At(40 + 125 * static_cast<int>(i) + x * 3 / 2, 250 + y * 3 / 2); };
  // Art point 20, 40 lies inside the body, left of the shading and clear of the collar and hem.
  // Red 200, 30, 40 gives 0xC81E28.
  EXPECT_TRUE(Near(at(0, 20, 40), 0xC81E28, 4)) << std::hex << at(0, 20, 40);
  // A stripe of the blue top is white, the cloth between two stripes blue.
  EXPECT_TRUE(Near(at(1, 20, 41), 0xF5F5F0, 4)) << std::hex << at(1, 20, 41);
  // Row 46 falls between two stripes, so it shows the base colour: blue 40, 70, 190 gives
  // 0x2846BE.
  EXPECT_TRUE(Near(at(1, 20, 46), 0x2846BE, 4)) << std::hex << at(1, 20, 46);
  // Only the outlined top has a halo just beside its body.
  EXPECT_FALSE(Near(at(3, 12, 50), 0x303040, 2)) << std::hex << at(3, 12, 50);
  // The unoutlined dotted top at the same point shows the bare backdrop.
  EXPECT_TRUE(Near(at(2, 12, 50), 0x303040, 2)) << std::hex << at(2, 12, 50);
  // After the outline pass the outlined top is drawn in its own colours again.
  EXPECT_TRUE(Near(at(3, 20, 46), 0xF5F5F0, 4)) << std::hex << at(3, 20, 46);
}

}  // namespace
}  // namespace modeltest
