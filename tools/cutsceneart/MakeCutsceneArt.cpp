// Writes the tutorial and cutscene images of the demo data (PNG, 32-bit with alpha) into the
// given folder: the nine 8-pixel frame cells and four arrows of the tutorial popups, three talk
// balloon sizes (and their "_a" variants), the tails and the thought dot, two characters with
// three emotions each, and the stage background.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/artpaint/PngPaint.h"

namespace {

using artpaint::Mix;
using artpaint::Rgba;
using artpaint::WritePng;
namespace fs = std::filesystem;

// Small cells keep a tip's frame close around its words, so that it covers little beside what it
// points at.
constexpr int kCell = 8;
constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kInk{30, 30, 40, 255};
constexpr Rgba kPaper{255, 250, 225, 255};

// One cell of the popup frame: (col, row) 0..2 pick corner, edge or centre; the frame is a
// rounded cream box with a 2-pixel dark rim.
Rgba FrameCell(int col, int row, int x, int y) {
  const int gx = col * kCell + x;  // position in a 3 x 3 cell box
  const int gy = row * kCell + y;
  constexpr double kRadius = kCell / 2.0, kMiddle = 1.5 * kCell - 0.5;
  const double dx = std::max(0.0, std::abs(gx - kMiddle) - (kMiddle - kRadius));
  const double dy = std::max(0.0, std::abs(gy - kMiddle) - (kMiddle - kRadius));
  const double d = std::sqrt(dx * dx + dy * dy);
  if (d > kRadius) return kClear;
  if (d > kRadius - 2.0) return kInk;
  return kPaper;
}

// A triangle pointing in a direction, drawn in a w x h box; its base side blends into the frame.
Rgba Arrow(int direction, int w, int h, int x, int y) {
  double along = 0, across = 0, length = 0, half = 0;
  switch (direction) {
    case 0: along = h - 1 - y; across = x - (w - 1) / 2.0; length = h; half = w / 2.0; break;  // up: tip at top
    case 1: along = y; across = x - (w - 1) / 2.0; length = h; half = w / 2.0; break;          // down
    case 2: along = w - 1 - x; across = y - (h - 1) / 2.0; length = w; half = h / 2.0; break;  // left
    default: along = x; across = y - (h - 1) / 2.0; length = w; half = h / 2.0; break;         // right
  }
  const double width = half * (1.0 - along / length);
  if (std::abs(across) > width) return kClear;
  return std::abs(across) > width - 2.0 ? kInk : kPaper;
}

// A white ellipse balloon with a black 3-pixel outline; the "_a" variant is tinted blue.
Rgba Balloon(int w, int h, bool alt, int x, int y) {
  const double nx = (x - (w - 1) / 2.0) / (w / 2.0);
  const double ny = (y - (h - 1) / 2.0) / (h / 2.0);
  const double r = std::sqrt(nx * nx + ny * ny);
  if (r > 1.0) return kClear;
  const double rim = 3.0 / (std::min(w, h) / 2.0);
  if (r > 1.0 - rim) return {0, 0, 0, 255};
  return alt ? Rgba{225, 240, 255, 255} : Rgba{255, 255, 255, 255};
}

// The tail: a wedge from its left edge (the balloon) narrowing to the right (the mouth).
Rgba Tail(bool white, int w, int h, int x, int y) {
  const double half = (h / 2.0) * (1.0 - static_cast<double>(x) / w);
  const double across = std::abs(y - (h - 1) / 2.0);
  if (across > half) return kClear;
  if (!white) return {0, 0, 0, 255};
  return across > half - 2.0 ? kClear : Rgba{255, 255, 255, 255};
}

Rgba Dot(int size, int x, int y) {
  const double r = std::hypot(x - (size - 1) / 2.0, y - (size - 1) / 2.0);
  return r <= size / 2.0 ? Rgba{255, 255, 255, 255} : kClear;
}

// A head-and-shoulders figure 120 x 200: skin, hair and shirt colours per character; the mouth
// (at the points of the mouth position file) curves up, lies flat or curves down with the emotion.
struct Look {
  Rgba skin, hair, shirt;
};

Rgba Figure(const Look& look, int emotion, int x, int y) {
  const double hx = x - 60.0, hy = y - 60.0;
  const bool head = hx * hx / (34.0 * 34.0) + hy * hy / (42.0 * 42.0) <= 1.0;
  const bool hair = hy < -10 && hx * hx / (38.0 * 38.0) + (hy + 8) * (hy + 8) / (46.0 * 46.0) <= 1.0;
  const bool body = y > 112 && std::abs(x - 60.0) < 20.0 + (y - 112) * 0.45;
  const bool eye = (std::hypot(x - 47.0, y - 55.0) < 4.0) || (std::hypot(x - 73.0, y - 55.0) < 4.0);
  // Mouth centred on (60, 80): emotion 0 neutral, 1 happy (corners up), 2 sad (corners down).
  const double mx = x - 60.0;
  const double curve = emotion == 1 ? -0.04 * mx * mx : (emotion == 2 ? 0.04 * mx * mx : 0.0);
  const bool mouth = std::abs(mx) < 12.0 && std::abs((y - 80.0) - curve) < 1.6;
  if (eye || (head && mouth)) return kInk;
  if (hair) return look.hair;
  if (head) return look.skin;
  if (body) return look.shirt;
  return kClear;
}

Rgba Background(int x, int y) {
  if (y > 420) {  // the stage floor, planked
    const bool seam = (x + (y / 40) * 37) % 90 < 2;
    return seam ? Rgba{110, 70, 40, 255} : Rgba{Mix(170, 140, (y - 420) / 180.0), 110, 70, 255};
  }
  const double t = y / 420.0;
  const bool curtain = x < 90 || x > 710;
  if (curtain) return {Mix(150, 110, t), 20, Mix(40, 30, t), 255};
  return {Mix(120, 240, t), Mix(160, 200, t), Mix(230, 210, t), 255};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const fs::path root(argv[1]);
  bool ok = true;

  const fs::path tutor = root / "art" / "tutor";
  static const char* const kCells[3][3] = {{"upper_left", "top", "upper_right"},
                                           {"left", "center", "right"},
                                           {"lower_left", "bottom", "lower_right"}};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      ok = ok && WritePng(tutor / (std::string("tutor_") + kCells[row][col] + ".png"), kCell, kCell,
                          [col, row](int x, int y) { return FrameCell(col, row, x, y); });
    }
  }
  static const char* const kArrows[] = {"up", "down", "left", "right"};
  for (int d = 0; d < 4; ++d) {
    // The last 7 pixels of a side or down arrow lie on the frame.
    const int w = d < 2 ? 20 : 14;
    const int h = d < 2 ? 14 : 20;
    ok = ok && WritePng(tutor / (std::string("tutor_arrow_") + kArrows[d] + ".png"), w, h,
                        [d, w, h](int x, int y) { return Arrow(d, w, h, x, y); });
  }

  const fs::path intro = root / "images" / "modes" / "level_intro";
  // Text wraps at three quarters of the largest balloon's width, so every balloon is wider.
  const int sizes[3][2] = {{200, 90}, {220, 130}, {240, 170}};
  for (int i = 0; i < 3; ++i) {
    for (bool alt : {false, true}) {
      const int w = sizes[i][0], h = sizes[i][1];
      const std::string name = "talkBalloon_" + std::to_string(i + 1) + (alt ? "_a" : "") + ".png";
      ok = ok && WritePng(intro / "balloons" / name, w, h, [w, h, alt](int x, int y) { return Balloon(w, h, alt, x, y); });
    }
  }
  for (bool alt : {false, true}) {
    for (bool white : {false, true}) {
      const std::string name =
          std::string("talkBalloon_arrow_") + (white ? "white" : "black") + (alt ? "_a" : "") + ".png";
      ok = ok && WritePng(intro / "balloons" / name, 40, 14, [white](int x, int y) { return Tail(white, 40, 14, x, y); });
    }
  }
  ok = ok && WritePng(intro / "balloons" / "thinkBalloon.png", 24, 24, [](int x, int y) { return Dot(24, x, y); });

  const Look looks[2] = {{{240, 200, 170, 255}, {90, 50, 30, 255}, {200, 60, 120, 255}},
                         {{200, 150, 110, 255}, {20, 20, 30, 255}, {60, 120, 200, 255}}};
  static const char* const kNames[2] = {"ava", "bex"};
  static const char* const kEmotions[3] = {"neutral", "happy", "sad"};
  for (int c = 0; c < 2; ++c) {
    for (int e = 0; e < 3; ++e) {
      const Look look = looks[c];
      ok = ok && WritePng(intro / "cutscene_characters" / (std::string(kNames[c]) + "_" + kEmotions[e] + ".png"), 120,
                          200, [look, e](int x, int y) { return Figure(look, e, x, y); });
    }
  }
  ok = ok && WritePng(intro / "stage_background.png", 800, 600, Background);
  if (!ok) {
    std::fprintf(stderr, "could not write the cutscene art into %s\n", root.string().c_str());
    return 1;
  }
  return 0;
}
