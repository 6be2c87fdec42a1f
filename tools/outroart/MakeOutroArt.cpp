// Writes the art of the level outro (results panel, photo frames, gender placeholders with and
// without a lock, stars and their shadows, the score scale's plate) and of the end-game ceremony (the stage with its
// crowd, the model nubs and the camera flash) as 32-bit PNGs with alpha into the given folder.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "tools/artpaint/PngPaint.h"
#include "tools/artpaint/Shapes.h"

namespace {

using artpaint::Blend;
using artpaint::Mix;
using artpaint::Painter;
using artpaint::Rgba;
using artpaint::RoundedCoverage;
using artpaint::WithCover;
using artpaint::WritePng;

constexpr double kPi = 3.14159265358979;

// The results panel: deep plum with a gold rim, opaque so that the level under it does not show.
Painter ResultsPanel(int w, int h) {
  return [=](int x, int y) {
    const double px = x + 0.5, py = y + 0.5;
    const double cover = RoundedCoverage(px, py, w, h, 26);
    if (cover <= 0.0) return Rgba{0, 0, 0, 0};
    const double inner = RoundedCoverage(px - 5, py - 5, w - 10, h - 10, 21);
    Rgba c = Blend(Rgba{70, 20, 70, 255}, Rgba{30, 8, 40, 255}, py / h);
    if (inner < 1.0) c = Blend(Rgba{240, 200, 110, 255}, c, inner);
    return WithCover(c, cover);
  };
}

// A photo: a white frame round a soft grey-blue backdrop.
Painter PhotoFrame(int w, int h) {
  return [=](int x, int y) {
    const bool border = x < 6 || y < 6 || x >= w - 6 || y >= h - 20;
    if (border) return Rgba{250, 248, 240, 255};
    return Blend(Rgba{200, 210, 230, 255}, Rgba{150, 160, 190, 255}, double(y) / h);
  };
}

// A model's silhouette for an empty photo (female with a skirt, male with straight legs), with
// a padlock over it for a signature outfit not earned yet.
Painter Silhouette(int w, int h, bool female, bool locked) {
  return [=](int x, int y) {
    const double cx = w / 2.0, px = x + 0.5, py = y + 0.5;
    const double dx = std::fabs(px - cx);
    const double s = h / 110.0;
    bool body = std::hypot(dx / 9.0, (py - 18 * s) / (10.0 * s)) <= 1.0;      // head
    body = body || (py >= 28 * s && py < 34 * s && dx < 3.5);                   // neck
    body = body || (py >= 33 * s && py < 62 * s && dx < 13 - (py - 33 * s) / (6 * s));  // torso
    if (female) body = body || (py >= 58 * s && py < 78 * s && dx < 8 + (py - 58 * s) * 0.6 / s);  // skirt
    body = body || (py >= 60 * s && py < 104 * s && std::fabs(dx - 5) < 3.5);  // legs
    if (locked) {
      const bool shackle = std::fabs(std::hypot(px - cx, py - 50 * s) - 11) < 2.5 && py < 50 * s;
      const bool box = std::fabs(px - cx) < 15 && py >= 50 * s && py < 50 * s + 22;
      if (box) return Rgba{220, 180, 70, 255};
      if (shackle) return Rgba{190, 190, 200, 255};
    }
    if (body) return Rgba{90, 80, 110, static_cast<uint8_t>(locked ? 150 : 200)};
    return Rgba{0, 0, 0, 0};
  };
}

// How far inside a five-pointed star a point lies (negative outside), in pixels: the star's ten
// corners alternate between the outer and the inner radius, the first pointing up.
double StarDepth(double px, double py, double outer, double inner) {
  double depth = 1e9;
  bool inside = false;
  for (int i = 0; i < 10; ++i) {
    const double r1 = i % 2 ? inner : outer, r2 = (i + 1) % 2 ? inner : outer;
    const double a1 = -kPi / 2 + i * kPi / 5, a2 = -kPi / 2 + (i + 1) * kPi / 5;
    const double x1 = std::cos(a1) * r1, y1 = std::sin(a1) * r1, x2 = std::cos(a2) * r2, y2 = std::sin(a2) * r2;
    if ((y1 > py) != (y2 > py) && px < x1 + (py - y1) * (x2 - x1) / (y2 - y1)) inside = !inside;
    const double dx = x2 - x1, dy = y2 - y1;
    const double t = std::clamp(((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    depth = std::min(depth, std::hypot(px - x1 - t * dx, py - y1 - t * dy));
  }
  return inside ? depth : -depth;
}

// A five-pointed star, gold or as a dark shadow, with a rim and a light in its middle.
Painter Star(int size, Rgba fill, Rgba rim) {
  return [=](int x, int y) {
    const double px = x + 0.5 - size / 2.0, py = y + 0.5 - size / 2.0 - 1.5;
    const double depth = StarDepth(px, py, size * 0.48, size * 0.2);
    if (depth < -0.5) return Rgba{0, 0, 0, 0};
    Rgba c = depth < 2.0 ? rim : Blend(fill, Rgba{255, 255, 255, fill.a}, std::max(0.0, 0.45 - std::hypot(px, py) / size));
    return WithCover(c, depth + 0.5);
  };
}

// The white strip behind the score scale, so grey and black figures read on the dark panel as
// well as they can.
Painter Plate(int w, int h) {
  return [=](int x, int y) {
    const double cover = RoundedCoverage(x + 0.5, y + 0.5, w, h, h / 2.0);
    return WithCover(Rgba{255, 255, 255, 255}, cover);
  };
}

// The ceremony's stage: a curtain wash, a lit floor and the crowd's heads along the bottom.
Painter Stage() {
  return [](int x, int y) {
    const double t = y / 599.0;
    Rgba c{Mix(60, 120, t), Mix(10, 20, t), Mix(40, 60, t), 255};
    const double fold = 0.5 + 0.5 * std::sin(x / 18.0);
    if (y < 250) c = Blend(c, Rgba{150, 20, 50, 255}, 0.35 * fold);
    if (y >= 250 && y < 330) c = Blend(Rgba{200, 170, 150, 255}, Rgba{120, 90, 90, 255}, (y - 250) / 80.0);
    // The runway's tongue out into the crowd, where the winner stands.
    const double tongue = 70.0 + (y - 330) * 0.15;
    if (y >= 330 && y < 450 && std::fabs(x - 400.0) < tongue) {
      return Blend(Rgba{190, 160, 140, 255}, Rgba{130, 95, 95, 255}, (y - 330) / 120.0);
    }
    for (double sx : {160.0, 400.0, 640.0}) {
      const double beam = std::max(0.0, 1.0 - std::fabs(x - sx) / (30.0 + y * 0.2));
      if (y < 330) c = Blend(c, Rgba{255, 245, 220, 255}, 0.25 * beam);
    }
    const double head = std::fmod(x + (y / 40) * 23.0, 46.0) - 23.0;
    const double row = std::fmod(y - 330.0, 40.0) - 20.0;
    if (y > 340 && std::hypot(head, row) < 14.0) c = Blend(c, Rgba{20, 5, 20, 255}, 0.7);
    return c;
  };
}

// A round pedestal a model stands on.
Painter Nub(int w, int h) {
  return [=](int x, int y) {
    const double px = x + 0.5 - w / 2.0, py = y + 0.5 - h / 2.0;
    const double d = std::hypot(px / (w / 2.0), py / (h / 2.0));
    if (d > 1.0) return Rgba{0, 0, 0, 0};
    Rgba c = Blend(Rgba{250, 220, 150, 255}, Rgba{160, 110, 60, 255}, (py + h / 2.0) / h);
    return WithCover(c, (1.0 - d) * 8.0);
  };
}

// A camera flash in the middle of a clear square: a white core with a soft glow and four short
// rays, radius pixels across.
Painter Flash(int size, double radius) {
  return [=](int x, int y) {
    const double px = x + 0.5 - size / 2.0, py = y + 0.5 - size / 2.0;
    const double r = std::hypot(px, py) / radius;
    double glow = std::max(0.0, 1.0 - r);
    glow = glow * glow;
    const double ray = std::max(0.0, 1.0 - std::min(std::fabs(px), std::fabs(py)) / 2.5) * std::max(0.0, 1.0 - r);
    const double a = std::clamp(glow + ray * 0.8, 0.0, 1.0);
    return Rgba{255, 255, Mix(200, 255, a), static_cast<uint8_t>(255 * a)};
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path root = argv[1];
  const std::filesystem::path outro = root / "images" / "modes" / "level_outro";
  const std::filesystem::path ceremony = root / "images" / "modes" / "end_game";
  const Rgba gold{255, 205, 60, 255}, goldRim{170, 110, 20, 255};
  const Rgba shadow{40, 20, 50, 200}, shadowRim{90, 70, 100, 220};
  bool ok = WritePng(outro / "outro_panel.png", 720, 520, ResultsPanel(720, 520));
  ok = WritePng(outro / "photo_frame.png", 96, 140, PhotoFrame(96, 140)) && ok;
  ok = WritePng(outro / "photo_female.png", 84, 114, Silhouette(84, 114, true, false)) && ok;
  ok = WritePng(outro / "photo_male.png", 84, 114, Silhouette(84, 114, false, false)) && ok;
  ok = WritePng(outro / "locked_female.png", 84, 114, Silhouette(84, 114, true, true)) && ok;
  ok = WritePng(outro / "locked_male.png", 84, 114, Silhouette(84, 114, false, true)) && ok;
  ok = WritePng(outro / "star.png", 48, 48, Star(48, gold, goldRim)) && ok;
  ok = WritePng(outro / "star_shadow.png", 48, 48, Star(48, shadow, shadowRim)) && ok;
  ok = WritePng(outro / "scale_plate.png", 290, 22, Plate(290, 22)) && ok;
  ok = WritePng(ceremony / "endgame_stage.png", 800, 600, Stage()) && ok;
  ok = WritePng(ceremony / "endgame_nub.png", 40, 12, Nub(40, 12)) && ok;
  ok = WritePng(ceremony / "endgame_flash.png", 444, 444, Flash(444, 70.0)) && ok;
  if (!ok) std::fprintf(stderr, "could not write the outro art into %s\n", root.string().c_str());
  return ok ? 0 : 1;
}
