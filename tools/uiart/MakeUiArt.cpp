// Writes the interface images of the demo resource file (PNG, 32-bit with alpha) into the given
// folder: a logo, a button strip of four cels, a cursor, a panel with a separate alpha mask and
// the two images of the loading bar, and the round highlight the developer's score buttons show.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/artpaint/PngPaint.h"

namespace {

using artpaint::Mix;
using artpaint::Painter;
using artpaint::Rgba;
using artpaint::WritePng;

Rgba Logo(int x, int y) {
  const double t = x / 255.0;
  const bool band = y > 24 && y < 40;
  return {Mix(200, 90, t), Mix(40, 20, t), Mix(120, 200, t), static_cast<uint8_t>(band ? 255 : 200)};
}

// Four states side by side: normal, hover, pressed, disabled; each 120 x 40 with a 2-pixel rim.
Rgba Button(int x, int y) {
  static const Rgba kStates[4] = {{230, 90, 150, 255}, {250, 130, 180, 255}, {170, 50, 110, 255}, {150, 150, 150, 255}};
  const int cel = x / 120;
  const int cx = x % 120;
  const bool rim = cx < 2 || cx >= 118 || y < 2 || y >= 38;
  Rgba c = kStates[cel];
  if (rim) c = {60, 20, 40, 255};
  return c;
}

Rgba Cursor(int x, int y) {
  const bool inside = x <= y && x + y / 2 < 24 && y < 28;
  const bool edge = inside && (x == 0 || x == y || x + y / 2 >= 22 || y >= 26);
  if (!inside) return {0, 0, 0, 0};
  return edge ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255};
}

Rgba Panel(int, int y) { return {Mix(250, 220, y / 149.0), Mix(230, 200, y / 149.0), 240, 255}; }

// The mask's red channel becomes the panel's alpha: soft, rounded edges.
Rgba PanelMask(int x, int y) {
  const double dx = std::max(0.0, std::abs(x - 99.5) - 84.0);
  const double dy = std::max(0.0, std::abs(y - 74.5) - 59.0);
  const double d = std::sqrt(dx * dx + dy * dy);
  const uint8_t v = d >= 16.0 ? 0 : static_cast<uint8_t>(255 * (1.0 - d / 16.0));
  return {v, v, v, 255};
}

// The loading bar: an empty groove and the same bar filled, 300 x 16 with rounded ends.
bool InsideBar(int x, int y) {
  const double dx = std::max(0.0, std::abs(x - 149.5) - 142.0);
  const double dy = y - 7.5;
  return dx * dx + dy * dy <= 7.5 * 7.5 + 1.0;
}

Rgba LoadingEmpty(int x, int y) {
  if (!InsideBar(x, y)) return {0, 0, 0, 0};
  return {60, 30, 50, 200};
}

Rgba LoadingFull(int x, int y) {
  if (!InsideBar(x, y)) return {0, 0, 0, 0};
  const double shine = 1.0 - std::abs(y - 5.0) / 10.0;
  return {Mix(200, 255, shine), Mix(60, 150, shine), Mix(130, 200, shine), 255};
}

// A glowing yellow disc with a dark rim, 64 x 64: drawn at a quarter size it is a small round
// button.
Rgba PowerUpHighlight(int x, int y) {
  const double d = std::sqrt((x - 31.5) * (x - 31.5) + (y - 31.5) * (y - 31.5));
  if (d > 31.5) return {0, 0, 0, 0};
  if (d > 27.0) return {90, 50, 0, 255};
  const double t = d / 27.0;
  return {255, Mix(250, 170, t), Mix(170, 20, t), 255};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = std::filesystem::path(argv[1]) / "art";
  const bool ok = WritePng(out / "logo.png", 256, 64, Logo) && WritePng(out / "button.png", 480, 40, Button) &&
                  WritePng(out / "cursor.png", 32, 32, Cursor) && WritePng(out / "panel.png", 200, 150, Panel) &&
                  WritePng(out / "panel_mask.png", 200, 150, PanelMask) &&
                  WritePng(out / "loading_empty.png", 300, 16, LoadingEmpty) &&
                  WritePng(out / "loading_full.png", 300, 16, LoadingFull) &&
                  WritePng(out / "s2_PowerUp_Highlight.png", 64, 64, PowerUpHighlight);
  if (!ok) {
    std::fprintf(stderr, "could not write the interface art into %s\n", out.string().c_str());
    return 1;
  }
  return 0;
}
