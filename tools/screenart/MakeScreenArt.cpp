// Writes the splash images and the link button strips of the demo data (PNG, 32-bit with alpha)
// into the given folder.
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

// A full-screen splash: a vertical wash between two colours with a ring in the middle.
Painter Splash(Rgba top, Rgba bottom, Rgba ring) {
  return [=](int x, int y) {
    const double t = y / 599.0;
    const double d = std::hypot(x - 400.0, y - 300.0);
    if (std::fabs(d - 120.0) < 14.0) return ring;
    return Rgba{Mix(top.r, bottom.r, t), Mix(top.g, bottom.g, t), Mix(top.b, bottom.b, t), 255};
  };
}

// Four cels of 100 x 36 side by side (normal, pressed, roll-over, disabled), a rim round each.
Painter LinkButton(Rgba base) {
  return [=](int x, int y) {
    const int cel = x / 100;
    const int cx = x % 100;
    if (cx < 2 || cx >= 98 || y < 2 || y >= 34) return Rgba{30, 30, 40, 255};
    switch (cel) {
      case 1: return Rgba{static_cast<uint8_t>(base.r * 3 / 4), static_cast<uint8_t>(base.g * 3 / 4),
                          static_cast<uint8_t>(base.b * 3 / 4), 255};
      case 2: return Rgba{Mix(base.r, 255, 0.3), Mix(base.g, 255, 0.3), Mix(base.b, 255, 0.3), 255};
      case 3: return Rgba{150, 150, 150, 255};
      default: return base;
    }
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  bool ok = WritePng(out / "splash" / "splash_studio.png", 800, 600,
                     Splash({20, 10, 40, 255}, {90, 30, 110, 255}, {240, 200, 90, 255}));
  ok = WritePng(out / "splash" / "splash_show.png", 800, 600,
                Splash({10, 30, 50, 255}, {40, 120, 140, 255}, {250, 250, 250, 255})) && ok;
  ok = WritePng(out / "images" / "link_distributor.png", 400, 36, LinkButton({90, 140, 220, 255})) && ok;
  ok = WritePng(out / "images" / "link_host.png", 400, 36, LinkButton({230, 120, 60, 255})) && ok;
  if (!ok) std::fprintf(stderr, "could not write the screen art into %s\n", out.string().c_str());
  return ok ? 0 : 1;
}
