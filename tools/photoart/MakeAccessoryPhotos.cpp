// Writes the photos of some demo accessories, "images/photos/<item without _item>_photo.png":
// a small print with a white border, the accessory drawn on a soft backdrop. The other
// accessories have no photo on purpose, so the rack shows both kinds.
// Usage: zs_make_accessory_photos <output folder>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "tools/artpaint/PngPaint.h"

namespace {

using artpaint::Mix;
using artpaint::Rgba;
using artpaint::WritePng;

constexpr int kWidth = 60;
constexpr int kHeight = 52;
constexpr int kBorder = 4;

// True where the accessory's shape covers the point, in coordinates of the picture area.
using Shape = std::function<bool(double x, double y)>;

bool InEllipse(double x, double y, double cx, double cy, double rx, double ry) {
  const double dx = (x - cx) / rx;
  const double dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

// A print: border, a backdrop fading from top to bottom, the shape in its colour with a darker rim.
artpaint::Painter Print(Rgba backdrop, Rgba colour, Shape shape) {
  return [=](int x, int y) -> Rgba {
    if (x < kBorder || y < kBorder || x >= kWidth - kBorder || y >= kHeight - kBorder - 4) {
      const bool edge = x == 0 || y == 0 || x == kWidth - 1 || y == kHeight - 1;
      return edge ? Rgba{190, 185, 175, 255} : Rgba{250, 248, 240, 255};
    }
    const double px = x - kBorder + 0.5;
    const double py = y - kBorder + 0.5;
    if (shape(px, py)) {
      const bool rim = !shape(px - 1.5, py) || !shape(px + 1.5, py) || !shape(px, py - 1.5) || !shape(px, py + 1.5);
      if (rim) return {Mix(colour.r, 0, 0.45), Mix(colour.g, 0, 0.45), Mix(colour.b, 0, 0.45), 255};
      return colour;
    }
    const double t = py / (kHeight - 2 * kBorder - 4);
    return {Mix(backdrop.r, 255, t * 0.5), Mix(backdrop.g, 255, t * 0.5), Mix(backdrop.b, 255, t * 0.5), 255};
  };
}

bool Hat(double x, double y, double crownHeight) {
  const bool crown = InEllipse(x, y, 26.0, 26.0 - crownHeight / 2.0, 11.0, crownHeight) && y <= 26.0;
  const bool brim = InEllipse(x, y, 26.0, 27.0, 22.0, 4.0);
  return crown || brim;
}

bool Cap(double x, double y) {
  const bool crown = InEllipse(x, y, 24.0, 26.0, 13.0, 12.0) && y <= 26.0;
  const bool peak = InEllipse(x, y, 38.0, 26.0, 11.0, 3.0) && x >= 28.0;
  return crown || peak;
}

bool Sunglasses(double x, double y) {
  const bool left = InEllipse(x, y, 15.0, 20.0, 9.0, 7.0);
  const bool right = InEllipse(x, y, 37.0, 20.0, 9.0, 7.0);
  const bool bridge = x > 22.0 && x < 30.0 && std::abs(y - 16.0) < 1.5;
  return left || right || bridge;
}

bool Pearls(double x, double y) {
  for (int i = 0; i <= 10; ++i) {
    const double angle = 3.14159265 * i / 10.0;
    if (InEllipse(x, y, 26.0 + 18.0 * std::cos(angle), 8.0 + 18.0 * std::sin(angle), 3.0, 3.0)) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "images" / "photos";
  const Rgba sky{150, 200, 235, 255};
  const Rgba sand{235, 215, 170, 255};
  const Rgba velvet{120, 60, 90, 255};
  const bool ok =
      WritePng(folder / "f_hat_sun_photo.png", kWidth, kHeight,
               Print(sky, {245, 235, 200, 255}, [](double x, double y) { return Hat(x, y, 12.0); })) &&
      WritePng(folder / "f_necklace_pearl_photo.png", kWidth, kHeight, Print(velvet, {250, 250, 245, 255}, Pearls)) &&
      WritePng(folder / "m_hat_cap_photo.png", kWidth, kHeight, Print(sand, {50, 90, 200, 255}, Cap)) &&
      WritePng(folder / "m_glasses_sun_photo.png", kWidth, kHeight, Print(sky, {30, 30, 35, 255}, Sunglasses));
  return ok ? 0 : 1;
}
