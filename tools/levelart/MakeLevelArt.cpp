// Writes the art of the screens between the main menu and a level into the given folder: the
// city map with its city and level buttons, stars and best-outfit figures; the quote card, the
// article page and the star targets; the level intro page; the choose-style page's buttons, the
// city backgrounds (JPEG) and the style-name strips.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/artpaint/DotFont.h"
#include "tools/artpaint/JpegPaint.h"
#include "tools/artpaint/PngPaint.h"
#include "tools/artpaint/Shapes.h"

namespace {

namespace fs = std::filesystem;
using artpaint::Blend;
using artpaint::CelColour;
using artpaint::Mix;
using artpaint::Painter;
using artpaint::Rgba;
using artpaint::RoundedCoverage;
using artpaint::Scaled;
using artpaint::WriteJpeg;
using artpaint::WritePng;

constexpr Rgba kClear{0, 0, 0, 0};

// A rounded panel with a darker rim and a light top.
Rgba Panel(double x, double y, double w, double h, double r, Rgba base) {
  const double cover = RoundedCoverage(x, y, w, h, r);
  if (cover <= 0.0) return kClear;
  Rgba c = base;
  const double rim = RoundedCoverage(x - 3, y - 3, w - 6, h - 6, std::max(1.0, r - 3));
  if (rim < 1.0) c = Scaled(c, 0.55 + 0.45 * rim);
  else if (y < h * 0.4) c = Blend(c, {255, 255, 255, 255}, 0.2 * (1.0 - y / (h * 0.4)));
  c.a = static_cast<uint8_t>(c.a * cover);
  return c;
}

// A button strip: four cels (normal, pressed, roll-over, disabled) side by side, and with two
// loops a second row for the selected look of a toggle.
Painter ButtonStrip(int celW, int celH, Rgba base, Rgba selected, double radius) {
  return [=](int x, int y) {
    const int cel = x / celW, loop = y / celH;
    const Rgba c = CelColour(loop == 1 ? selected : base, cel, Rgba{115, 110, 120, 255});
    return Panel(x % celW + 0.5, y % celH + 0.5, celW, celH, radius, c);
  };
}

// 1 inside a five-pointed star of outer radius R centred at (cx, cy).
bool InStar(double x, double y, double cx, double cy, double R) {
  const double a = std::atan2(y - cy, x - cx) + M_PI / 2;
  const double d = std::hypot(x - cx, y - cy);
  const double sector = std::fmod(a + 4 * M_PI, 2 * M_PI / 5) - M_PI / 5;
  const double inner = R * 0.45;
  // Radius of the star's edge at this angle: between the inner and outer points.
  const double edge = inner + (R - inner) * (1.0 - std::fabs(sector) / (M_PI / 5));
  return d <= edge;
}

// Two cels: an earned gold star and an empty grey one.
Painter StarStrip(int size) {
  return [=](int x, int y) {
    const int cel = x / size;
    const double cx = size / 2.0, px = x % size + 0.5, py = y + 0.5;
    if (!InStar(px, py, cx, cx, size * 0.48)) return kClear;
    const bool edge = !InStar(px, py, cx, cx, size * 0.48 - 2.0);
    if (cel == 0) return edge ? Rgba{150, 100, 10, 255} : Rgba{255, 205, 40, 255};
    return edge ? Rgba{110, 110, 120, 255} : Rgba{225, 225, 230, 160};
  };
}

// Four cels of three little figures: cel k shows k of them pale (the outfits still missing).
// They stand in the cel's lower half, beside the stars, clear of the level's name above.
Painter ModelsStrip() {
  constexpr int kCel = 60;
  return [=](int x, int y) {
    const int cel = x / kCel, cx = x % kCel;
    const int figure = cx / 20, fx = cx % 20;
    const bool head = std::hypot(fx - 10.0, y - 24.0) < 3.0;
    const bool body = y > 27 && y < 39 && std::abs(fx - 10) < 1.5 + (y - 27) / 3.0;
    if (!head && !body) return kClear;
    const bool missing = figure >= 3 - cel;
    return missing ? Rgba{175, 165, 185, 255} : Rgba{200, 40, 120, 255};
  };
}


// The map: sea below, sand and ten city dots along a coast line.
Rgba MapBackground(int x, int y) {
  const double coast = 300 + 40 * std::sin(x * 0.012) + 15 * std::sin(x * 0.05);
  if (y < 70) return Blend({70, 40, 90, 255}, {120, 60, 130, 255}, y / 70.0);
  if (y > coast + 200) return Blend({60, 150, 200, 255}, {30, 90, 160, 255}, (y - coast - 200) / 200.0);
  return Blend({250, 235, 205, 255}, {235, 210, 170, 255}, (y - 70) / 530.0);
}

// A newspaper page: off-white with grey column lines.
Rgba ArticlePage(int x, int y) {
  const bool frame = x < 40 || x >= 760 || y < 30 || y >= 570;
  if (frame) return Blend({60, 50, 70, 255}, {30, 25, 40, 255}, y / 599.0);
  const bool rule = (y == 140 || y == 142) && x > 70 && x < 730;
  // The column rule starts under the headline.
  const bool column = (x == 400) && y > 200 && y < 540;
  if (rule || column) return {90, 90, 90, 255};
  return {245, 240, 228, 255};
}

Rgba QuoteBackground(int x, int y) {
  const double d = std::hypot(x - 400.0, y - 300.0) / 500.0;
  return Blend({120, 70, 140, 255}, {35, 20, 50, 255}, std::min(1.0, d));
}

Rgba QuoteCard(int x, int y) {
  Rgba c = Panel(x + 0.5, y + 0.5, 520, 300, 24, {255, 248, 235, 255});
  // A pink band under the title area.
  if (c.a > 0 && y > 40 && y < 46 && x > 40 && x < 480) c = {220, 90, 150, 255};
  return c;
}

// The level intro's page: a frame around the stage window and a bar of stars and buttons below.
Rgba IntroFrame(int x, int y) {
  const bool window = x >= 40 && x < 760 && y >= 30 && y < 450;
  if (window) return kClear;
  return Blend({80, 30, 70, 255}, {40, 15, 45, 255}, y / 599.0);
}

Rgba StarsBack(int x, int y) { return Panel(x + 0.5, y + 0.5, 300, 90, 16, {255, 240, 250, 220}); }

// The choose-style page's shade behind the buttons.
Rgba StylePanel(int x, int y) { return Panel(x + 0.5, y + 0.5, 390, 250, 18, {255, 255, 255, 170}); }

// A city seen from the choose-style page: sky, sea and a row of buildings.
Rgba Seaside(int x, int y) {
  const int building = 380 - static_cast<int>(60 + 50 * std::fabs(std::sin(x / 37 * 1.7)));
  if (y < building && y < 380) return Blend({255, 200, 170, 255}, {250, 140, 150, 255}, y / 380.0);
  if (y < 380) return ((x / 12 + y / 16) % 3 == 0) ? Rgba{255, 240, 180, 255} : Rgba{90, 70, 110, 255};
  return Blend({60, 140, 190, 255}, {20, 70, 130, 255}, (y - 380) / 220.0);
}

// A style-name strip of four cels (normal, pressed, roll-over, disabled): a coloured tag with the
// style's name on it.
Painter StyleStrip(Rgba base, const std::string& name) {
  return artpaint::WithCentredText(ButtonStrip(170, 56, base, base, 14), 170, 56, name, 4.0, artpaint::InkFor(base));
}

// 0..1: a padlock in the middle of a w x h cel, its body 30 x 24 under a shackle.
double PadlockCover(double x, double y, double w, double h) {
  const double cx = w / 2.0, top = h / 2.0 - 20.0;
  const double body = RoundedCoverage(x - (cx - 15), y - (top + 16), 30, 24, 4);
  const double ring = std::hypot(x - cx, y - (top + 14)) - 9.0;
  const double shackle = y < top + 18 ? std::clamp(2.5 - std::fabs(ring), 0.0, 1.0) : 0.0;
  return std::max(body, shackle);
}

// The map's level buttons: a locked level's (the disabled cel) shows a padlock.
Painter LevelButton() {
  const Painter strip = ButtonStrip(330, 74, {255, 250, 245, 255}, {255, 225, 240, 255}, 14);
  return [strip](int x, int y) {
    Rgba c = strip(x, y);
    if (x / 330 != 3 || c.a == 0) return c;
    const double cover = PadlockCover(x % 330 + 0.5, y % 74 + 0.5, 330, 74);
    return Blend(c, {255, 255, 255, c.a}, cover);
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const fs::path out = fs::path(argv[1]) / "images" / "modes";
  const fs::path map = out / "level_selection";
  const fs::path cutscene = out / "cutscene";
  const fs::path intro = out / "level_intro";
  const fs::path style = out / "choose_style";
  const Rgba pink{180, 55, 120, 255}, gold{240, 180, 50, 255}, teal{20, 110, 125, 255}, violet{115, 60, 170, 255};
  bool ok = WritePng(map / "ls_background.png", 800, 600, MapBackground) &&
            WritePng(map / "city_button.png", 4 * 64, 2 * 40, ButtonStrip(64, 40, teal, gold, 10)) &&
            WritePng(map / "level_button.png", 4 * 330, 2 * 74, LevelButton()) &&
            WritePng(map / "level_star.png", 2 * 24, 24, StarStrip(24)) &&
            WritePng(map / "level_modelsWhite.png", 4 * 60, 40, ModelsStrip()) &&
            WritePng(out / "buttons" / "go_button.png", 4 * 170, 50, ButtonStrip(170, 50, pink, pink, 25)) &&
            WritePng(out / "buttons" / "side_button.png", 4 * 170, 50, ButtonStrip(170, 50, violet, violet, 25)) &&
            WritePng(cutscene / "quote_bg.png", 800, 600, QuoteBackground) &&
            WritePng(cutscene / "quote_card.png", 520, 300, QuoteCard) &&
            WritePng(cutscene / "article_bg.png", 800, 600, ArticlePage) &&
            WritePng(cutscene / "stars_back.png", 300, 90, StarsBack) &&
            WritePng(cutscene / "big_star.png", 2 * 44, 44, StarStrip(44)) &&
            WritePng(intro / "intro_frame.png", 800, 600, IntroFrame) &&
            WritePng(style / "style_panel.png", 390, 250, StylePanel) &&
            WriteJpeg(style / "city_bgs" / "seaside.jpg", 800, 600, Seaside, 90);
  const struct {
    const char* name;
    Rgba colour;
  } styles[] = {{"Casual", teal}, {"Glam", gold}, {"Formal", violet}, {"Party", pink}};
  for (const auto& s : styles) {
    ok = ok && WritePng(style / "edit_style_names" / (std::string(s.name) + ".png"), 4 * 170, 56, StyleStrip(s.colour, s.name)) &&
         WritePng(style / "create_style_names" / (std::string(s.name) + ".png"), 4 * 170, 56,
                  StyleStrip(Blend(s.colour, {255, 255, 255, 255}, 0.35), s.name));
  }
  if (!ok) {
    std::fprintf(stderr, "could not write the level art into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
