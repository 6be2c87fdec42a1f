// Writes the scoring show's art of the demo data (PNG, 32-bit with alpha) into the given folder:
// the stage and its runway, crowd members, camera flash and spotlight, the commentator, the
// score panels with their glow, thermometer, bulge and power-up marker, stars, buttons and the
// twelve power-up award icons; and the older scoring screen's garment panels and style card.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/artpaint/PngPaint.h"
#include "tools/artpaint/Shapes.h"

namespace {

using artpaint::Blend;
using artpaint::Painter;
using artpaint::Rgba;
using artpaint::RoundedCoverage;
using artpaint::WithCover;
using artpaint::WritePng;

constexpr Rgba kClear{0, 0, 0, 0};

// A rounded panel: a fill that lightens towards the top and a rim of the edge colour.
Painter Panel(int w, int h, Rgba fill, Rgba edge) {
  return [=](int x, int y) {
    const double px = x + 0.5, py = y + 0.5;
    const double cover = RoundedCoverage(px, py, w, h, 14);
    if (cover <= 0.0) return kClear;
    const double inner = RoundedCoverage(px - 4, py - 4, w - 8, h - 8, 10);
    Rgba c = Blend(edge, Blend(fill, {255, 255, 255, 255}, 0.25 * (1.0 - py / h)), inner);
    return WithCover(c, cover);
  };
}

// A ring hugging a panel of w x h, fading outwards: the glow of a panel that scored.
Painter Glow(int w, int h, int margin, Rgba colour) {
  return [=](int x, int y) {
    const double px = x + 0.5 - margin, py = y + 0.5 - margin;
    const double dx = std::max({-px, px - w, 0.0}), dy = std::max({-py, py - h, 0.0});
    const double outside = std::hypot(dx, dy);
    const bool inside = px > 6 && py > 6 && px < w - 6 && py < h - 6;
    if (inside) return kClear;
    return WithCover(colour, 1.0 - outside / margin);
  };
}

// A horizontal bar with rounded ends.
Painter Bar(int w, int h, Rgba colour, Rgba shine) {
  return [=](int x, int y) {
    const double cover = RoundedCoverage(x + 0.5, y + 0.5, w, h, h / 2.0);
    if (cover <= 0.0) return kClear;
    const double t = std::fabs((y + 0.5) / h - 0.35);
    return WithCover(Blend(shine, colour, std::min(1.0, t * 2.5)), cover);
  };
}

// A filled disc with a darker rim and a highlight.
Painter Disc(int size, Rgba colour) {
  return [=](int x, int y) {
    const double r = size / 2.0;
    const double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
    if (d > r) return kClear;
    const double light = std::hypot(x + 0.5 - r * 0.7, y + 0.5 - r * 0.7) / r;
    Rgba c = Blend({255, 255, 255, 255}, colour, std::min(1.0, light * 1.6));
    if (d > r - 2.5) c = Blend(c, {40, 20, 30, 255}, 0.6);
    return WithCover(c, std::min(1.0, r - d));
  };
}

// 1 inside a five-pointed star centred in a cell of the size, 0 outside.
bool InStar(double x, double y, double size) {
  const double cx = size / 2.0, cy = size / 2.0 + size * 0.04;
  const double angle = std::atan2(y - cy, x - cx) + M_PI / 2.0;
  const double sector = std::fmod(angle + 4.0 * M_PI, 2.0 * M_PI / 5.0) / (2.0 * M_PI / 5.0);
  const double outer = size * 0.48, inner = size * 0.2;
  const double limit = inner + (outer - inner) * std::fabs(1.0 - 2.0 * sector);
  return std::hypot(x - cx, y - cy) <= limit;
}

// Cels side by side of a star: each cel's colour in turn.
Painter Stars(int size, Rgba first, Rgba second) {
  return [=](int x, int y) {
    const int cel = x / size;
    if (!InStar(x % size + 0.5, y + 0.5, size)) return kClear;
    return cel == 0 ? first : second;
  };
}

// The stage: a dark hall with rows of seats at the bottom and a warm runway in the middle.
Painter Stage() {
  return [](int x, int y) {
    const double t = y / 599.0;
    Rgba c = Blend({25, 10, 40, 255}, {70, 25, 80, 255}, t);
    if (y > 440) c = ((x / 12 + y / 10) % 2 == 0) ? Rgba{50, 20, 55, 255} : Rgba{60, 25, 65, 255};
    // The runway narrows towards the back of the hall.
    const double half = 60.0 + (y - 160) * 0.3;
    if (y >= 160 && std::fabs(x - 400.0) < half) c = Blend({160, 110, 150, 255}, {235, 200, 220, 255}, t);
    return c;
  };
}

// A row of bulbs along the runway's edge.
Painter RunwayLights(int h) {
  return [=](int x, int y) {
    const double d = std::hypot(std::fmod(x, 40.0) - 20.0, y - h / 2.0);
    if (d > 7.0) return kClear;
    return WithCover(Rgba{255, 240, 170, 255}, 1.2 - d / 7.0);
  };
}

// One spectator per cel: a head and shoulders in the cel's shirt colour.
Painter CrowdMember(int w, int h) {
  static const Rgba kShirts[] = {{220, 80, 120, 255}, {80, 150, 220, 255}, {240, 190, 70, 255}, {110, 200, 120, 255}};
  return [=](int x, int y) {
    const int cel = x / w;
    const double cx = x % w + 0.5, py = y + 0.5;
    const double head = std::hypot(cx - w / 2.0, py - 18.0);
    if (head < 13.0) return Rgba{240, 200, 170, 255};
    const double shoulders = std::hypot((cx - w / 2.0) / (w / 2.0 - 2.0), (py - h) / (h - 34.0));
    if (py > 34.0 && shoulders <= 1.0) return kShirts[cel % 4];
    return kClear;
  };
}

// A soft round burst of white light, brightest in the middle.
Painter CameraFlash(int size) {
  return [=](int x, int y) {
    const double r = size / 2.0;
    const double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
    if (d >= 1.0) return kClear;
    const double rays = 0.5 + 0.5 * std::pow(std::fabs(std::cos(std::atan2(y - r, x - r) * 4.0)), 8.0);
    return WithCover(Rgba{255, 255, 245, 255}, std::pow(1.0 - d, 2.0) * (0.6 + 0.4 * rays));
  };
}

// A cone of light opening downwards.
Painter Spotlight(int w, int h) {
  return [=](int x, int y) {
    const double half = 10.0 + (w / 2.0 - 10.0) * y / h;
    const double across = std::fabs(x + 0.5 - w / 2.0) / half;
    if (across >= 1.0) return kClear;
    return WithCover(Rgba{255, 250, 210, 255}, (1.0 - across) * (0.9 - 0.5 * y / h));
  };
}

// The commentator behind a desk.
Painter Commentator(int w, int h) {
  return [=](int x, int y) {
    const double cx = x + 0.5, py = y + 0.5;
    if (py > h - 46) return (x < 4 || x >= w - 4) ? Rgba{60, 30, 20, 255} : Rgba{120, 70, 40, 255};
    if (std::hypot(cx - w / 2.0, py - 28.0) < 20.0) return Rgba{235, 190, 160, 255};
    if (std::hypot((cx - w / 2.0) / (w / 2.0 - 6.0), (py - (h - 46)) / 40.0) <= 1.0) return Rgba{40, 40, 70, 255};
    return kClear;
  };
}

// A power-up's award icon, two loops stacked: a disc of the power-up's colour with as many white
// spokes as its place among the twelve (a ring for the second six), the lower loop a cooler
// shade for a male model.
Painter PowerUpIcon(int size, int index) {
  static const Rgba kColours[6] = {{250, 200, 80, 255}, {80, 200, 230, 255}, {230, 110, 160, 255},
                                   {120, 210, 120, 255}, {200, 140, 240, 255}, {250, 140, 70, 255}};
  const Painter disc = Disc(size, kColours[index % 6]);
  const Painter maleDisc = Disc(size, Blend(kColours[index % 6], {60, 90, 220, 255}, 0.45));
  const int spokes = index % 6 + 1;
  const bool ring = index >= 6;
  return [=](int x, int y) {
    const bool male = y >= size;
    const int ly = y % size;
    Rgba c = male ? maleDisc(x, ly) : disc(x, ly);
    if (c.a == 0) return c;
    const double r = size / 2.0, dx = x + 0.5 - r, dy = ly + 0.5 - r, d = std::hypot(dx, dy);
    const double angle = std::atan2(dy, dx) + 3.14159265 / 2.0;
    const double step = 2.0 * 3.14159265 / spokes;
    const double off = std::fabs(std::remainder(angle, step)) * d;
    if (d > r * 0.18 && d < r * 0.62 && off < 2.5) c = Blend(c, {255, 255, 255, 255}, 0.9);
    if (ring && std::fabs(d - r * 0.72) < 2.0) c = Blend(c, {255, 255, 255, 255}, 0.9);
    return c;
  };
}

// A glossy pill-shaped button in four cels side by side (normal, pressed, roll-over, disabled).
Painter PillButton(int celWidth, int height, Rgba base) {
  return [=](int x, int y) {
    const int cel = x / celWidth;
    const double cover = RoundedCoverage(x % celWidth + 0.5, y + 0.5, celWidth, height, height / 2.0);
    if (cover <= 0.0) return kClear;
    // Lightened no more than its white word still reads on.
    Rgba c = cel == 1 ? Blend(base, {0, 0, 0, 255}, 0.25)
           : cel == 2 ? Blend(base, {255, 255, 255, 255}, 0.1)
           : cel == 3 ? Rgba{110, 100, 115, 255} : base;
    if (y < height * 0.45) c = Blend(c, {255, 255, 255, 255}, 0.1);
    return WithCover(c, cover);
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = std::filesystem::path(argv[1]) / "images" / "modes" / "scoring2";
  // Panels dark enough for the white words written on them.
  const Rgba rose{140, 30, 85, 255}, plum{90, 30, 80, 255}, gold{250, 200, 80, 255};
  bool ok = WritePng(out / "s2_stage.png", 800, 600, Stage());
  ok = WritePng(out / "s2_runway_lights.png", 800, 20, RunwayLights(20)) && ok;
  ok = WritePng(out / "s2_crowd_member.png", 4 * 56, 84, CrowdMember(56, 84)) && ok;
  ok = WritePng(out / "s2_camera_flash.png", 360, 360, CameraFlash(360)) && ok;
  ok = WritePng(out / "s2_spotlight.png", 180, 440, Spotlight(180, 440)) && ok;
  ok = WritePng(out / "s2_commentator.png", 96, 130, Commentator(96, 130)) && ok;
  ok = WritePng(out / "s2_item_panel.png", 170, 64, Panel(170, 64, rose, plum)) && ok;
  ok = WritePng(out / "s2_item_panel_glow.png", 170 + 2 * 10, 64 + 2 * 10, Glow(170, 64, 10, gold)) && ok;
  // Deep enough under its light title.
  ok = WritePng(out / "s2_outfit_panel.png", 260, 150, Panel(260, 150, {110, 30, 78, 255}, plum)) && ok;
  ok = WritePng(out / "s2_style_panel.png", 300, 170, Panel(300, 170, {80, 50, 150, 255}, {50, 30, 90, 255})) && ok;
  ok = WritePng(out / "s2_level_panel.png", 300, 64, Panel(300, 64, {70, 60, 120, 255}, {30, 20, 50, 255})) && ok;
  ok = WritePng(out / "s2_bonus_display.png", 200, 56, Panel(200, 56, gold, {150, 90, 20, 255})) && ok;
  ok = WritePng(out / "s2_thermometer_empty.png", 200, 20, Bar(200, 20, {90, 60, 90, 255}, {140, 110, 140, 255})) && ok;
  ok = WritePng(out / "s2_thermometer_full.png", 200, 20, Bar(200, 20, {230, 40, 60, 255}, {255, 160, 160, 255})) && ok;
  ok = WritePng(out / "s2_thermometer_bulge.png", 34, 34, Disc(34, {230, 40, 60, 255})) && ok;
  ok = WritePng(out / "s2_powerup_status.png", 2 * 36, 36, Stars(36, {120, 110, 130, 255}, gold)) && ok;
  ok = WritePng(out / "s2_powerup_icon.png", 56, 56, Disc(56, {80, 200, 230, 255})) && ok;
  // Cel 0 earned, cel 1 not yet, as on the runway's board, whose cels the show copies.
  ok = WritePng(out / "s2_star.png", 2 * 28, 28, Stars(28, gold, {80, 70, 100, 255})) && ok;
  ok = WritePng(out / "s2_pause_button.png", 4 * 110, 36, PillButton(110, 36, {70, 70, 160, 255})) && ok;
  ok = WritePng(out / "s2_skip_button.png", 4 * 110, 36, PillButton(110, 36, {150, 40, 100, 255})) && ok;
  // The older scoring screen: a garment's panel while it counts and once it is done, and the card
  // that lists the style's attributes.
  const std::filesystem::path older = out.parent_path() / "scoring";
  ok = WritePng(older / "scoring_cur_clothing_score_bg.png", 86, 53, Panel(86, 53, gold, {150, 90, 20, 255})) && ok;
  ok = WritePng(older / "scoring_clothing_score_bg.png", 86, 53, Panel(86, 53, {200, 190, 210, 255}, plum)) && ok;
  ok = WritePng(older / "scoring_style_card.png", 420, 112, Panel(420, 112, {235, 235, 250, 255}, {50, 30, 90, 255})) && ok;
  static const char* const kPowerUps[12] = {"Dazzle",   "ShuffleAll", "ShuffleTops", "ShuffleBottoms",
                                            "ShuffleShoes", "GetMatching", "SwapStyle", "SuperModel",
                                            "Highlight", "RackScroll", "StyleSense", "MoreTime"};
  for (int i = 0; i < 12; ++i) {
    const std::string file = std::string("s2_anim_PowerUp_") + kPowerUps[i] + ".png";
    ok = WritePng(out / file, 56, 2 * 56, PowerUpIcon(56, i)) && ok;
  }
  if (!ok) std::fprintf(stderr, "could not write the show art into %s\n", out.string().c_str());
  return ok ? 0 : 1;
}
