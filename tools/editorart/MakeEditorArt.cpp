// Writes the clothing editor's pictures (PNG, 32-bit with alpha) into the given folder: the
// screen's background, its done, skip, tab and page buttons, the shape frames with their
// thumbnail backgrounds, the pattern buttons and frames, the colour buttons and the white
// swatches the editor tints, the warning panel and its button, and the pattern swatches of the
// closet kits ("swatch_patterns/<kit><pattern number>.png"). One swatch is left out on purpose:
// the editor hides the swatch of a pattern without a picture.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/artpaint/PngPaint.h"
#include "tools/artpaint/Shapes.h"

namespace {

using artpaint::Blend;
using artpaint::Painter;
using artpaint::Rgba;
using artpaint::RoundedCoverage;
using artpaint::Scaled;
using artpaint::WritePng;

constexpr Rgba kNone{0, 0, 0, 0};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kPlum{96, 40, 96, 255};
constexpr Rgba kRose{170, 50, 110, 255};
constexpr Rgba kTeal{25, 105, 115, 255};
constexpr Rgba kGold{235, 190, 70, 255};
constexpr Rgba kCream{255, 246, 236, 255};

constexpr Rgba kDisabled{150, 140, 150, 255};

Rgba CelColour(Rgba base, int cel) { return artpaint::CelColour(base, cel, kDisabled); }

// A rounded button of four cels side by side; with two loops the second (chosen) is golden.
Painter RoundButton(int celWidth, int height, int loops, double radius, Rgba base) {
  return [=](int x, int y) {
    const int cel = x / celWidth, loop = y / height;
    const double px = x % celWidth + 0.5, py = y % height + 0.5;
    const double cover = RoundedCoverage(px, py, celWidth, height, radius);
    if (cover <= 0.0) return kNone;
    Rgba c = CelColour(loops > 1 && loop == 1 ? kGold : base, cel);
    if (RoundedCoverage(px - 2, py - 2, celWidth - 4, height - 4, std::max(0.0, radius - 2)) < 1.0) {
      c = Scaled(c, 0.6);
    } else if (py < height * 0.45) {
      c = Blend(c, kWhite, 0.2);
    }
    c.a = static_cast<uint8_t>(255 * cover);
    return c;
  };
}

// A picker frame of four cels: a ring around an open middle, gold when chosen (cel 1). The
// middle stays slightly opaque so that the whole frame takes clicks.
Painter PickerFrame(int celWidth, int height, Rgba base) {
  return [=](int x, int y) {
    const int cel = x / celWidth;
    const double px = x % celWidth + 0.5, py = y + 0.5;
    const double cover = RoundedCoverage(px, py, celWidth, height, 8);
    if (cover <= 0.0) return kNone;
    const bool ring = RoundedCoverage(px - 5, py - 5, celWidth - 10, height - 10, 5) < 1.0;
    Rgba c = cel == 1 ? kGold : CelColour(base, cel);
    if (!ring) c = Rgba{255, 255, 255, 40};
    else c.a = static_cast<uint8_t>(255 * cover);
    return c;
  };
}

// A page arrow of four cels pointing left or right.
Painter Arrow(int celWidth, int height, bool right, Rgba base) {
  return [=](int x, int y) {
    const int cel = x / celWidth;
    const double u = (x % celWidth + 0.5) / celWidth, v = (y + 0.5) / height;
    const double along = right ? u : 1.0 - u;
    const double half = 0.5 * (1.0 - along);
    if (along < 0.15 || std::fabs(v - 0.5) > half) return kNone;
    return CelColour(base, cel);
  };
}

// An opaque card of one colour with a soft top light.
Painter Card(int w, int h, Rgba base, double radius = 6) {
  return [=](int x, int y) {
    const double cover = RoundedCoverage(x + 0.5, y + 0.5, w, h, radius);
    if (cover <= 0.0) return kNone;
    Rgba c = Blend(Blend(base, kWhite, 0.35), base, (y + 0.5) / h);
    c.a = static_cast<uint8_t>(255 * cover);
    return c;
  };
}

// A white swatch the editor tints: a rounded square, a disc or a splotch with lobes.
Painter Swatch(int size, int lobes) {
  return [=](int x, int y) {
    const double cx = x + 0.5 - size / 2.0, cy = y + 0.5 - size / 2.0;
    double inside = 0.0;
    if (lobes < 0) {
      inside = RoundedCoverage(x + 0.5, y + 0.5, size, size, 6);
    } else {
      const double r = std::hypot(cx, cy), angle = std::atan2(cy, cx);
      const double edge = size * (0.42 + (lobes > 0 ? 0.06 * std::sin(lobes * angle) : 0.0));
      inside = std::clamp(edge - r + 0.5, 0.0, 1.0);
    }
    if (inside <= 0.0) return kNone;
    Rgba c = kWhite;
    c.a = static_cast<uint8_t>(255 * inside);
    return c;
  };
}

// The hollow frame around a pattern swatch; the frame of slot 0, no pattern, crosses its middle.
Painter PatternFrame(int size, bool crossed, Rgba base) {
  return [=](int x, int y) {
    const double px = x + 0.5, py = y + 0.5;
    const bool ring = RoundedCoverage(px - 4, py - 4, size - 8, size - 8, 5) < 1.0 &&
                      RoundedCoverage(px, py, size, size, 8) > 0.0;
    if (ring) return base;
    if (crossed && std::fabs(px - py) < 1.6 && px > 6 && px < size - 6) return base;
    return kNone;
  };
}

// A pattern swatch: plain, stripes, dots or sequins over a light ground.
Painter PatternSwatch(const std::string& kind) {
  return [=](int x, int y) {
    const Rgba ground{230, 225, 235, 255};
    const Rgba ink{90, 60, 110, 255};
    if (kind == "stripes") return ((x + y) / 4) % 2 == 0 ? ink : ground;
    if (kind == "dots") return std::hypot(x % 8 - 3.5, y % 8 - 3.5) < 2.2 ? ink : ground;
    if (kind == "sequins") return ((x / 4 + y / 4) % 2 == 0) ? Rgba{200, 180, 240, 255} : ground;
    return ground;
  };
}

// The screen: a plum gradient with a lighter stage on the left, as tall as the model stands there.
Rgba Background(int x, int y) {
  const double t = (y + 0.5) / 600.0;
  Rgba c = Blend(kPlum, Scaled(kPlum, 0.55), t);
  if (RoundedCoverage(x + 0.5 - 15, y + 0.5 - 10, 190, 570, 18) > 0.0) c = Blend(c, kCream, 0.25);
  if (x >= 205 && RoundedCoverage(x + 0.5 - 205, y + 0.5 - 170, 585, 360, 14) > 0.0) c = Blend(c, kTeal, 0.25);
  return c;
}

bool Write(const std::filesystem::path& folder, const std::string& name, int w, int h, const Painter& paint) {
  if (WritePng(folder / (name + ".png"), w, h, paint)) return true;
  std::fprintf(stderr, "could not write %s\n", name.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path root(argv[1]);
  const std::filesystem::path folder = root / "images" / "modes" / "clothing_editor";
  bool ok = true;
  const auto write = [&](const std::string& name, int w, int h, const Painter& paint) {
    ok = Write(folder, name, w, h, paint) && ok;
  };
  write("editor_bg", 800, 600, &Background);
  write("editor_done_button", 600, 44, RoundButton(150, 44, 1, 14, kRose));
  write("editor_cancel_button", 600, 44, RoundButton(150, 44, 1, 14, Scaled(kRose, 0.7)));
  for (const char* tab : {"editor_tops_button", "editor_bottoms_button", "editor_shoes_button"}) {
    write(tab, 400, 64, RoundButton(100, 32, 2, 10, kTeal));
  }
  const Rgba photoTints[5] = {{250, 236, 240, 255}, {236, 244, 250, 255}, {240, 250, 236, 255}, {250, 246, 230, 255},
                              {244, 236, 250, 255}};
  // The shape slots are low enough that the tips above and below the row leave them free.
  for (int i = 1; i <= 5; ++i) {
    write("editor_photoFrame_button_" + std::to_string(i), 288, 76, PickerFrame(72, 76, kRose));
    // The thumbnail backgrounds are the windows the editor cuts out of its model pictures: made
    // large enough to hold a whole garment on the 200 x 600 model, and shown at 0.3 (60 x 64).
    write("editor_photoBG" + std::to_string(i), 200, 213, Card(200, 213, photoTints[i - 1], 20));
  }
  for (int i = 0; i <= 5; ++i) {
    write("editor_pattern_button_" + std::to_string(i), 192, 48, PickerFrame(48, 48, kTeal));
    write("editor_pattern_" + std::to_string(i), 48, 48, PatternFrame(48, i == 0, kWhite));
    write("editor_pattern_base_" + std::to_string(i), 48, 48, PatternFrame(48, i == 0, kGold));
  }
  for (const char* name : {"editor_base", "editor_patternColor", "editor_accent"}) {
    write(std::string(name) + "_previous_button", 112, 32, Arrow(28, 32, false, kCream));
    write(std::string(name) + "_next_button", 112, 32, Arrow(28, 32, true, kCream));
  }
  write("editor_baseColor_color", 32, 32, Swatch(32, -1));
  write("editor_accentColor_color", 32, 32, Swatch(32, 0));
  for (int i = 1; i <= 5; ++i) write("editor_splotch" + std::to_string(i), 32, 32, Swatch(32, i + 2));
  for (const char* name : {"editor_baseColor_button_1", "editor_baseColor_button", "editor_baseColor_button_4",
                           "editor_patternColorStates_button_1", "editor_patternColorStates_button_2",
                           "editor_patternColorStates_button_4", "editor_patternColorStates_button_5",
                           "accentStates_button"}) {
    write(name, 192, 48, PickerFrame(48, 48, kCream));
  }
  write("warning_panel", 400, 250, Card(400, 250, kCream));
  write("warning_button", 520, 40, RoundButton(130, 40, 1, 12, kRose));
  // The closet kits' patterns in their order (file number = pattern index + 1).
  const std::vector<std::pair<std::string, std::vector<std::string>>> kits = {
      {"f_top_a", {"plain", "stripes"}},   {"f_top_b", {"plain", "dots"}},   {"f_pants_a", {"plain", "stripes"}},
      {"f_skirt_b", {"plain", "sequins"}}, {"f_shoes_a", {"plain"}},         {"f_shoes_b", {"plain", "stripes"}},
      {"m_top_a", {"plain", "stripes"}},   {"m_top_b", {"plain", "dots"}},   {"m_pants_a", {"plain", "stripes"}},
      {"m_pants_b", {"plain"}},            {"m_shoes_a", {"plain"}},
      {"m_shoes_b", {"plain"}},  // its stripes are the swatch left out
  };
  for (const auto& [kit, patterns] : kits) {
    for (size_t i = 0; i < patterns.size(); ++i) {
      write("swatch_patterns/" + kit + std::to_string(i + 1), 32, 32, PatternSwatch(patterns[i]));
    }
  }
  return ok ? 0 : 1;
}
