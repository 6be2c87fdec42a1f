// Writes the art of the menu panels and of the style cards (PNG, 32-bit with alpha) into the
// given folder: the panels' backgrounds, toggle, slider, tab and arrow buttons, the help pages'
// backgrounds and style samples, the in-game menu's shade, the sweepstakes panel, button and
// sparkles, the style cards' backgrounds with their glossy overlays and the style names as images.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/artpaint/DotFont.h"
#include "tools/artpaint/PngPaint.h"
#include "tools/artpaint/Shapes.h"

namespace {

using artpaint::Blend;
using artpaint::CelColour;
using artpaint::Mix;
using artpaint::Painter;
using artpaint::ShadedPanel;
using artpaint::Rgba;
using artpaint::RoundedCoverage;
using artpaint::Scaled;
using artpaint::WritePng;

constexpr Rgba kCream{255, 246, 236, 255};
constexpr Rgba kRose{200, 80, 140, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

constexpr Rgba kDisabled{150, 140, 150, 255};

// A rounded button of four cels side by side.
Painter RoundButton(int celWidth, int height, double radius, Rgba base) {
  return [=](int x, int y) {
    const int cel = x / celWidth;
    const double px = x % celWidth + 0.5, py = y + 0.5;
    const double cover = RoundedCoverage(px, py, celWidth, height, radius);
    if (cover <= 0.0) return Rgba{0, 0, 0, 0};
    Rgba c = CelColour(base, cel, kDisabled);
    if (RoundedCoverage(px - 2, py - 2, celWidth - 4, height - 4, std::max(0.0, radius - 2)) < 1.0) c = Scaled(c, 0.6);
    else if (py < height * 0.45) c = Blend(c, kWhite, 0.2);
    c.a = static_cast<uint8_t>(255 * cover);
    return c;
  };
}

// A check box: four cels (normal, pressed, roll-over, disabled), loop 0 off and loop 1 on with
// a tick.
Painter Toggle(int size) {
  return [=](int x, int y) {
    const int cel = x / size, loop = y / size;
    const double px = x % size + 0.5, py = y % size + 0.5;
    const double cover = RoundedCoverage(px - 4, py - 4, size - 8, size - 8, 8);
    if (cover <= 0.0) return Rgba{0, 0, 0, 0};
    const Rgba base = loop == 1 ? Rgba{90, 180, 110, 255} : Rgba{210, 200, 210, 255};
    Rgba c = CelColour(base, cel, kDisabled);
    if (RoundedCoverage(px - 7, py - 7, size - 14, size - 14, 6) < 1.0) c = Scaled(c, 0.65);
    if (loop == 1) {
      // The tick: a short stroke down to the lower third, a long one up to the right.
      const double u = px / size, v = py / size;
      const double d1 = std::fabs((v - 0.52) - (u - 0.28)) / 1.414;
      const double d2 = std::fabs((v - 0.70) + (u - 0.42)) / 1.414;
      if ((u > 0.26 && u < 0.44 && d1 < 0.06) || (u > 0.40 && u < 0.76 && d2 < 0.06)) c = kWhite;
    }
    c.a = static_cast<uint8_t>(255 * cover);
    return c;
  };
}

// An arrow button pointing left or right, four cels.
Painter Arrow(int celWidth, int height, bool left, Rgba base) {
  return [=](int x, int y) {
    const int cel = x / celWidth;
    const double px = x % celWidth + 0.5, py = y + 0.5;
    // u runs from the tip, on the side the arrow points to.
    const double u = left ? px : celWidth - px;
    const double half = height / 2.0;
    // The head widens from its tip to the middle; the shaft runs on from there.
    const bool head = u <= celWidth * 0.45 && std::fabs(py - half) < (u / (celWidth * 0.45)) * half;
    const bool shaft = u > celWidth * 0.45 && u < celWidth - 4 && std::fabs(py - half) < half * 0.35;
    if (!head && !shaft) return Rgba{0, 0, 0, 0};
    return CelColour(base, cel, kDisabled);
  };
}

// A help page's background: a pale wash of the page's colour, a white writing area.
Painter HelpBackground(int w, int h, Rgba tint) {
  return [=](int x, int y) {
    const double px = x + 0.5, py = y + 0.5;
    const double cover = RoundedCoverage(px, py, w, h, 24);
    if (cover <= 0.0) return Rgba{0, 0, 0, 0};
    Rgba c = Blend(Blend(tint, kCream, 0.55), tint, py / h * 0.5);
    if (RoundedCoverage(px - 30, py - 60, w - 60, h - 140, 14) >= 1.0) c = Blend(c, kWhite, 0.8);
    if (RoundedCoverage(px - 5, py - 5, w - 10, h - 10, 20) < 1.0) c = Scaled(tint, 0.7);
    c.a = static_cast<uint8_t>(255 * cover);
    return c;
  };
}

// A style sample: a card with a dress silhouette in the style's colours.
Painter StyleSample(int w, int h, Rgba dress, Rgba back) {
  return [=](int x, int y) {
    const double px = x + 0.5, py = y + 0.5;
    const double cover = RoundedCoverage(px, py, w, h, 16);
    if (cover <= 0.0) return Rgba{0, 0, 0, 0};
    Rgba c = Blend(back, kWhite, 0.4 * (1.0 - py / h));
    const double cx = w / 2.0, top = h * 0.15, bottom = h * 0.9;
    if (py > top && py < bottom) {
      const double t = (py - top) / (bottom - top);
      const double half = t < 0.35 ? 18.0 + 10.0 * t : 22.0 + 60.0 * (t - 0.35);
      if (std::fabs(px - cx) < half) c = Blend(dress, kWhite, 0.2 * (1.0 - t));
    }
    if (std::hypot(px - cx, py - top + 8) < 14) c = Rgba{240, 200, 170, 255};
    if (RoundedCoverage(px - 4, py - 4, w - 8, h - 8, 12) < 1.0) c = Scaled(dress, 0.6);
    c.a = static_cast<uint8_t>(255 * cover);
    return c;
  };
}

// A style card's background: a framed card with a soft gradient (the model picture goes on it).
Painter CardBackground(int w, int h, Rgba top, Rgba bottom, Rgba frame) {
  return [=](int x, int y) {
    const double px = x + 0.5, py = y + 0.5;
    const double cover = RoundedCoverage(px, py, w, h, 10);
    if (cover <= 0.0) return Rgba{0, 0, 0, 0};
    Rgba c = Blend(top, bottom, py / h);
    if (RoundedCoverage(px - 4, py - 4, w - 8, h - 8, 7) < 1.0) c = frame;
    c.a = static_cast<uint8_t>(255 * cover);
    return c;
  };
}

// The card's glossy overlay: a white sheen over its upper part, the frame drawn again on top.
Painter CardReflection(int w, int h, Rgba frame) {
  return [=](int x, int y) {
    const double px = x + 0.5, py = y + 0.5;
    const double cover = RoundedCoverage(px, py, w, h, 10);
    if (cover <= 0.0) return Rgba{0, 0, 0, 0};
    if (RoundedCoverage(px - 4, py - 4, w - 8, h - 8, 7) < 1.0) {
      Rgba c = frame;
      c.a = static_cast<uint8_t>(255 * cover);
      return c;
    }
    // A diagonal sheen, strongest at the top left.
    const double sheen = std::clamp(1.0 - (px / w + py / h) * 1.4, 0.0, 1.0);
    return Rgba{255, 255, 255, static_cast<uint8_t>(110 * sheen)};
  };
}

// A style's name in rose dot capitals, each dot a square of the scale, on a clear ground.
bool WriteName(const std::filesystem::path& path, const std::string& name, int scale) {
  const int w = static_cast<int>(name.size()) * 6 * scale + 2 * scale, h = 9 * scale;
  return WritePng(path, w, h, [&](int x, int y) {
    const int gx = x / scale - 1, gy = y / scale - 1;
    if (gx < 0 || gy < 0 || gy >= 7) return Rgba{0, 0, 0, 0};
    const size_t letter = static_cast<size_t>(gx / 6);
    const int column = gx % 6;
    if (letter >= name.size() || column >= 5) return Rgba{0, 0, 0, 0};
    const bool on = (artpaint::DotGlyph(name[letter])[gy] >> (4 - column)) & 1;
    return on ? Rgba{170, 40, 110, 255} : Rgba{0, 0, 0, 0};
  });
}

// Four cels of sparkles around the sweepstakes button: small four-pointed glints that move from
// cel to cel.
Painter Sparkles(int celWidth, int height) {
  return [=](int x, int y) {
    const int cel = x / celWidth;
    const double px = x % celWidth + 0.5, py = y + 0.5;
    double glow = 0.0;
    for (int n = 0; n < 6; ++n) {
      const int k = (n * 7 + cel * 3) % 12;
      const double cx = 10 + (celWidth - 20) * ((k * 5) % 12) / 11.0;
      const double cy = 8 + (height - 16) * ((k * 7 + n) % 12) / 11.0;
      const double dx = std::fabs(px - cx), dy = std::fabs(py - cy);
      const double arm = std::max(0.0, 1.0 - std::min(dx, dy) / 1.5) * std::max(0.0, 1.0 - std::max(dx, dy) / 7.0);
      glow = std::max(glow, arm);
    }
    if (glow <= 0.0) return Rgba{0, 0, 0, 0};
    return Rgba{255, 240, 150, static_cast<uint8_t>(255 * glow)};
  };
}

// The shade laid over the running mode under the in-game menu.
Rgba Shade(int, int) { return Rgba{20, 5, 25, 150}; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path menus = std::filesystem::path(argv[1]) / "images" / "menus";
  bool ok = WritePng(menus / "options_panel.png", 420, 400, ShadedPanel(420, 400, kCream, kRose));
  ok = WritePng(menus / "toggle_button.png", 4 * 40, 2 * 40, Toggle(40)) && ok;
  ok = WritePng(menus / "slider_track.png", 264, 12, RoundButton(264, 12, 6, {150, 100, 140, 255})) && ok;
  ok = WritePng(menus / "slider_knob.png", 4 * 24, 32, RoundButton(24, 32, 8, {230, 110, 170, 255})) && ok;
  ok = WritePng(menus / "credits_panel.png", 380, 410, ShadedPanel(380, 410, kCream, kRose)) && ok;
  ok = WritePng(menus / "quit_panel.png", 380, 220, ShadedPanel(380, 220, kCream, kRose)) && ok;
  ok = WritePng(menus / "ingame_panel.png", 300, 370, ShadedPanel(300, 370, kCream, {120, 60, 150, 255})) && ok;
  ok = WritePng(menus / "ingame_shade.png", 800, 600, Shade) && ok;
  ok = WritePng(menus / "sweepstakes_panel.png", 600, 500, ShadedPanel(600, 500, kCream, {210, 150, 40, 255})) && ok;
  ok = WritePng(menus / "sweepstakes_button.png", 4 * 180, 44, RoundButton(180, 44, 14, {225, 165, 40, 255})) && ok;
  ok = WritePng(menus / "sweepstakes_sparkles.png", 4 * 220, 80, Sparkles(220, 80)) && ok;

  const std::filesystem::path help = menus / "help";
  const struct {
    const char* key;
    Rgba tint;
  } pages[] = {{"basics", {230, 120, 170, 255}},   {"score", {240, 170, 80, 255}},
               {"styles", {170, 110, 210, 255}},   {"chaining", {90, 170, 200, 255}},
               {"powerups", {110, 190, 120, 255}}, {"challenges", {220, 100, 90, 255}},
               {"clothing", {130, 140, 220, 255}}};
  for (const auto& page : pages) {
    ok = WritePng(help / (std::string("help_bg_") + page.key + ".png"), 640, 460, HelpBackground(640, 460, page.tint)) && ok;
  }
  ok = WritePng(help / "help_tab.png", 4 * 84, 32, RoundButton(84, 32, 10, {175, 55, 120, 255})) && ok;
  ok = WritePng(help / "arrow_left.png", 4 * 60, 40, Arrow(60, 40, true, {120, 35, 90, 255})) && ok;
  ok = WritePng(help / "arrow_right.png", 4 * 60, 40, Arrow(60, 40, false, {120, 35, 90, 255})) && ok;
  ok = WritePng(help / "style_sample_1.png", 300, 200, StyleSample(300, 200, {90, 170, 90, 255}, {220, 240, 220, 255})) && ok;
  ok = WritePng(help / "style_sample_2.png", 300, 200, StyleSample(300, 200, {210, 50, 60, 255}, {250, 230, 200, 255})) && ok;
  ok = WritePng(help / "style_sample_3.png", 300, 200, StyleSample(300, 200, {40, 40, 60, 255}, {220, 220, 235, 255})) && ok;

  const std::filesystem::path cards = menus / "style_card";
  ok = WritePng(cards / "style_card_panel.png", 640, 460, ShadedPanel(640, 460, kCream, {150, 60, 130, 255})) && ok;
  const Rgba frame{200, 150, 70, 255};
  ok = WritePng(cards / "style_card_big.png", 96, 200, CardBackground(96, 200, {255, 240, 245, 255}, {230, 190, 215, 255}, frame)) && ok;
  ok = WritePng(cards / "style_card_big_reflect.png", 96, 200, CardReflection(96, 200, frame)) && ok;
  const Rgba tops[5] = {{255, 236, 240, 255}, {236, 244, 255, 255}, {240, 255, 236, 255}, {255, 250, 230, 255},
                        {245, 236, 255, 255}};
  for (int n = 1; n <= 5; ++n) {
    const std::string suffix = std::to_string(n) + ".png";
    ok = WritePng(cards / ("style_card_small_" + suffix), 96, 96,
                  CardBackground(96, 96, tops[n - 1], Scaled(tops[n - 1], 0.85), frame)) && ok;
    ok = WritePng(cards / ("style_card_small_reflect_" + suffix), 96, 96, CardReflection(96, 96, frame)) && ok;
  }
  for (const char* name : {"Casual", "Glam", "Formal"}) {
    ok = WriteName(cards / "texts" / (std::string(name) + ".png"), name, 4) && ok;
  }
  if (!ok) std::fprintf(stderr, "could not write the menu art into %s\n", argv[1]);
  return ok ? 0 : 1;
}
