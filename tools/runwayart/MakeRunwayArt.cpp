// Writes the runway's demo pictures into the given folder: the interface pictures of the runway
// screen under images/modes/runway (buttons as four cels: normal, over, pressed, disabled; the
// power-ups' slot pictures are buttons too), and
// for each demo city a folder images/modes/runway/cities/<city> with its background (JPEG), its
// platform and accessory panels, the racks' pictures, the mannequin busts of both genders (five shirt and five pants
// busts in LosAngeles), the signature posters and the poster button; the signatures panel, its
// check marks and the closet reminder are interface pictures.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/artpaint/DotFont.h"
#include "tools/artpaint/JpegPaint.h"
#include "tools/artpaint/ModelFigure.h"
#include "tools/artpaint/PngPaint.h"

namespace {

using artpaint::Mix;
using artpaint::Rgba;
using artpaint::WriteJpeg;
using artpaint::WritePng;
namespace fs = std::filesystem;

constexpr Rgba kClear{0, 0, 0, 0};

struct Color3 {
  int r, g, b;
};

Rgba Shade(Color3 c, double factor, uint8_t alpha = 255) {
  auto ch = [factor](int v) { return static_cast<uint8_t>(std::clamp(static_cast<int>(v * factor), 0, 255)); };
  return {ch(c.r), ch(c.g), ch(c.b), alpha};
}

// Distance outside a rounded rectangle of w x h with corner radius r (negative inside).
double RoundedDistance(int w, int h, double r, int x, int y) {
  const double dx = std::max(0.0, std::abs(x + 0.5 - w / 2.0) - (w / 2.0 - r));
  const double dy = std::max(0.0, std::abs(y + 0.5 - h / 2.0) - (h / 2.0 - r));
  return std::sqrt(dx * dx + dy * dy) - r;
}

// A rounded panel with a darker 2-pixel rim and a soft top light.
Rgba Panel(Color3 fill, int w, int h, int x, int y, double light = 1.0, uint8_t alpha = 255) {
  const double radius = std::min(10.0, std::min(w, h) / 3.0);
  const double d = RoundedDistance(w, h, radius, x, y);
  if (d > 0.0) return kClear;
  if (d > -2.0) return Shade(fill, 0.55 * light, alpha);
  return Shade(fill, light * (1.15 - 0.3 * y / h), alpha);
}

// A panel's shadow: a soft dark blur of the same shape.
Rgba ShadowOf(int w, int h, int x, int y) {
  const double d = RoundedDistance(w, h, std::min(12.0, std::min(w, h) / 3.0), x, y);
  if (d > 0.0) return kClear;
  const double fade = std::min(1.0, -d / 8.0);
  return {0, 0, 0, static_cast<uint8_t>(110 * fade)};
}

// A five-pointed star filling the box.
Rgba Star(Color3 fill, int w, int h, int x, int y) {
  const double cx = x + 0.5 - w / 2.0;
  const double cy = y + 0.5 - h / 2.0;
  const double r = std::sqrt(cx * cx + cy * cy);
  const double a = std::atan2(cy, cx) + M_PI / 2.0;
  const double spoke = std::cos(std::fmod(a + 10.0 * M_PI, 2.0 * M_PI / 5.0) - M_PI / 5.0);
  const double edge = (w / 2.0) * (0.45 + 0.55 * std::pow(std::max(0.0, spoke), 6.0));
  if (r > edge) return kClear;
  return Shade(fill, r > edge - 1.5 ? 0.6 : 1.0);
}

// 0..1: a coat hanger in the middle of a w x h cel (the closet's sign): a hook over a triangle.
double HangerCover(int w, int h, int x, int y) {
  const double px = x + 0.5 - w / 2.0, py = y + 0.5 - h / 2.0;
  const double hook = std::fabs(std::hypot(px, py + 10.0) - 3.5) < 1.3 && (py < -10.0 || px > 0.0) ? 1.0 : 0.0;
  const double stem = std::fabs(px) < 1.2 && py > -7.0 && py < -2.0 ? 1.0 : 0.0;
  const double slope = std::fabs(std::fabs(px) * 0.6 - (py + 2.0)) < 1.3 && py > -2.5 && py < 6.0 ? 1.0 : 0.0;
  const double bar = std::fabs(py - 6.0) < 1.2 && std::fabs(px) < 9.5 ? 1.0 : 0.0;
  return std::max({hook, stem, slope, bar});
}

// A button's four cels; its word (or, for "hanger", the closet's sign) on each, in an ink that reads on it.
bool WriteButton(const fs::path& path, Color3 fill, int w, int h, const char* label = nullptr) {
  constexpr double kCels[] = {1.0, 1.2, 0.8, 0.5};
  const artpaint::Painter plain = [&](int x, int y) {
    const int cel = x / w;
    return Panel(fill, w, h, x % w, y, kCels[cel], cel == 3 ? 160 : 255);
  };
  const std::string word = label ? label : "";
  if (word.empty()) return WritePng(path, w * 4, h, plain);
  if (word == "hanger") {
    return WritePng(path, w * 4, h, [&](int x, int y) {
      Rgba c = plain(x, y);
      const double cover = c.a ? HangerCover(w, h, x % w, y) : 0.0;
      return Rgba{Mix(c.r, 255, cover), Mix(c.g, 255, cover), Mix(c.b, 255, cover), c.a};
    });
  }
  const Rgba ink = artpaint::InkFor(Rgba{static_cast<uint8_t>(fill.r), static_cast<uint8_t>(fill.g), static_cast<uint8_t>(fill.b), 255});
  return WritePng(path, w * 4, h, artpaint::WithCentredText(plain, w, h, word, 3.0, ink));
}

bool WritePanel(const fs::path& path, Color3 fill, int w, int h, uint8_t alpha = 255) {
  return WritePng(path, w, h, [&](int x, int y) { return Panel(fill, w, h, x, y, 1.0, alpha); });
}

bool WriteShadow(const fs::path& path, int w, int h) {
  return WritePng(path, w, h, [&](int x, int y) { return ShadowOf(w, h, x, y); });
}

// Two cels: a green tick in a round badge (the outfit is completed), then nothing.
bool WriteCheck(const fs::path& path, int size) {
  return WritePng(path, size * 2, size, [size](int x, int y) -> Rgba {
    if (x >= size) return kClear;
    const double cx = x + 0.5 - size / 2.0;
    const double cy = y + 0.5 - size / 2.0;
    if (std::sqrt(cx * cx + cy * cy) > size / 2.0) return kClear;
    // The tick: a short stroke down to the right, then a long one up.
    const double u = (x + 0.5) / size;
    const double v = (y + 0.5) / size;
    const bool shortStroke = std::abs(v - (0.5 + (u - 0.25))) < 0.09 && u > 0.2 && u < 0.45;
    const bool longStroke = std::abs(v - (0.7 - (u - 0.45) * 1.2)) < 0.09 && u >= 0.4 && u < 0.82;
    if (shortStroke || longStroke) return {255, 255, 255, 255};
    return {60, 170, 80, 255};
  });
}

bool WriteStar(const fs::path& path, Color3 fill, int size) {
  return WritePng(path, size, size, [&](int x, int y) { return Star(fill, size, size, x, y); });
}

// A star in two cels side by side: earned (the fill) and not yet earned (a dark slot).
bool WriteTwoCelStar(const fs::path& path, Color3 fill, int size) {
  const Color3 slot{70, 55, 80};
  return WritePng(path, 2 * size, size, [&](int x, int y) { return Star(x < size ? fill : slot, size, size, x % size, y); });
}

// A mannequin bust: the model's figure without head and arms (shirt: neck and torso; pants: hips
// and legs; shoes: feet on posts; suit: the whole), tinted by the variant. It is drawn at the
// scale and place the racks show it at, so that the garment, drawn on the same figure, hangs on
// it; the shadow is the same shape, a little down and to the right.
bool WriteBust(const fs::path& path, const std::string& piece, bool male, int variant, bool shadow) {
  namespace fig = artpaint::figure;
  const bool female = !male;
  const int type = piece == "shirt" ? fig::kTop : piece == "pants" ? fig::kBottom : piece == "shoes" ? fig::kShoes : fig::kSuit;
  const fig::Box box = fig::GarmentBox(female, type);
  double ox = 0, oy = 0;
  fig::BustOrigin(female, type, ox, oy);
  // One bust pixel covers this many model pixels.
  const double step = fig::RackBustFactor(female, type);
  const int w = static_cast<int>(std::ceil((box.x + box.w - ox) / step)) + 2;
  const int h = static_cast<int>(std::ceil((box.y + box.h - oy) / step)) + 2;
  const Color3 wood{205 - 12 * variant, 170 - 8 * variant, 120 + 10 * variant};
  const double shift = shadow ? 3.0 : 0.0;
  return WritePng(path, w, h, [&](int x, int y) -> Rgba {
    const double mx = fig::DesignX(ox + (x + 0.5 - shift) * step), my = fig::DesignY(oy + (y + 0.5 - shift) * step);
    if (!fig::Mannequin(female, type, mx, my)) return kClear;
    if (shadow) return {0, 0, 0, 90};
    const double across = std::abs(mx - fig::kCentre) / 45.0;
    return Shade(wood, 1.1 - 0.35 * std::min(1.0, across));
  });
}

// The city backdrop: sky into street, with the city's own colours and a row of buildings.
bool WriteBackdrop(const fs::path& path, Color3 sky, Color3 street, int seed) {
  return WriteJpeg(path, 800, 600, [&](int x, int y) {
    const int building = 180 + static_cast<int>(60 * std::sin((x / 40 + seed) * 1.7));
    const bool street_row = y > 420;
    const bool in_building = !street_row && y > building;
    Color3 c = street_row ? street : sky;
    double f = street_row ? 0.8 + 0.2 * (y - 420) / 180.0 : 1.2 - 0.5 * y / 420.0;
    if (in_building) {
      c = {street.r / 2 + 40, street.g / 2 + 40, street.b / 2 + 60};
      f = ((x / 8 + y / 12) % 3 == 0) ? 1.3 : 0.9;
    }
    return Shade(c, f);
  }, 88);
}

struct City {
  const char* name;
  Color3 sky;
  Color3 street;
  Color3 accent;
  int busts;  // shirt and pants busts per gender: 1 (one picture without a number) or 5
};

// The floor a model stands on: a flat oval of the street's colour with a faint ring of the city's
// accent, so that it reads as the floor of the room, not as a button.
bool WritePlatform(const fs::path& path, const City& city, int w, int h) {
  return WritePng(path, w, h, [&](int x, int y) {
    const double u = (x + 0.5 - w / 2.0) / (w / 2.0), v = (y + 0.5 - h / 2.0) / (h / 2.0);
    const double d = std::sqrt(u * u + v * v);
    if (d > 1.0) return kClear;
    const double ring = d > 0.85 ? 0.35 : 0.0;
    const auto mix = [ring](int a, int b) { return static_cast<uint8_t>(a + (b - a) * ring); };
    return Rgba{mix(city.street.r, city.accent.r), mix(city.street.g, city.accent.g), mix(city.street.b, city.accent.b),
                static_cast<uint8_t>(150 * std::min(1.0, (1.0 - d) * 6.0))};
  });
}

bool WriteCity(const fs::path& runway, const City& city, int seed) {
  const fs::path folder = runway / "cities" / city.name;
  bool ok = WriteBackdrop(folder / "BG.jpg", city.sky, city.street, seed);
  ok = ok && WritePlatform(folder / "platform_panel.png", city, 125, 40);
  ok = ok && WriteShadow(folder / "platform_panel_shadow.png", 140, 40);
  ok = ok && WritePanel(folder / "accessories_panel.png", city.accent, 140, 300);
  ok = ok && WriteShadow(folder / "accessories_panel_shadow.png", 150, 310);
  for (const bool male : {false, true}) {
    const std::string g = male ? "male_" : "female_";
    for (const char* piece : {"shirt", "pants"}) {
      ok = ok && WriteBust(folder / (g + piece + "_bust_shadow.png"), piece, male, 0, true);
      if (city.busts == 1) {
        ok = ok && WriteBust(folder / (g + piece + "_bust.png"), piece, male, 0, false);
      } else {
        for (int i = 1; i <= city.busts; ++i) {
          ok = ok && WriteBust(folder / (g + piece + "_bust" + std::to_string(i) + ".png"), piece, male, i, false);
        }
      }
    }
    for (const char* piece : {"shoes", "suit"}) {
      ok = ok && WriteBust(folder / (g + piece + "_bust.png"), piece, male, 0, false);
      ok = ok && WriteBust(folder / (g + piece + "_bust_shadow.png"), piece, male, 0, true);
    }
  }
  // The poster holds three big pictures 107 pixels apart, each with its large model.
  ok = ok && WritePanel(folder / "poster.png", city.accent, 380, 400);
  for (const char* g : {"f", "m"}) {
    const Color3 tint = g[0] == 'f' ? Color3{230, 120, 170} : Color3{110, 150, 230};
    ok = ok && WritePanel(folder / (std::string(g) + "_signature.png"), tint, 44, 56);
    ok = ok && WritePanel(folder / (std::string(g) + "_signatureBig.png"), tint, 100, 330);
  }
  // Written last: the build's stamp.
  ok = ok && WriteButton(folder / "poster_button.png", city.accent, 60, 30, "SEE");
  return ok;
}

// The power-ups' slot pictures: a glyph on a round tile, four button cels (normal, over,
// pressed, disabled), 30 pixels square.
enum class Glyph { kStar, kShuffle, kTop, kBottom, kHeel, kFlatShoe, kMatch, kSwap, kCrown, kLens };

// Whether the point (in -1..1 across the tile) lies on the glyph.
bool OnGlyph(Glyph glyph, double u, double v) {
  const double r = std::sqrt(u * u + v * v);
  switch (glyph) {
    case Glyph::kStar: {
      const double a = std::atan2(v, u) + M_PI / 2.0;
      const double spoke = std::cos(std::fmod(a + 10.0 * M_PI, 2.0 * M_PI / 5.0) - M_PI / 5.0);
      return r < 0.3 + 0.42 * std::pow(std::max(0.0, spoke), 6.0);
    }
    case Glyph::kShuffle:  // two crossing arrows
      return ((std::abs(u - v) < 0.14 || std::abs(u + v) < 0.14) && std::abs(u) < 0.62) ||
             (u > 0.35 && u < 0.65 && std::abs(std::abs(v) - 0.5) < 0.16);
    case Glyph::kTop:  // a shirt with sleeves
      return (std::abs(u) < 0.35 && v > -0.45 && v < 0.6) || (std::abs(u) < 0.65 && v > -0.45 && v < -0.1);
    case Glyph::kBottom:  // trousers
      return (std::abs(u) < 0.4 && v > -0.55 && v < -0.25) ||
             (v >= -0.25 && v < 0.65 && std::abs(u) < 0.4 && std::abs(u) > 0.06);
    case Glyph::kHeel:  // a pump with its heel
      return (v > 0.1 && v < 0.35 && u > -0.6 && u < 0.6 && v > 0.1 + 0.3 * (u + 0.6) * 0.2) ||
             (u > -0.6 && u < -0.45 && v > 0.1 && v < 0.6) || (u > -0.2 && u < 0.4 && v > -0.15 && v <= 0.1);
    case Glyph::kFlatShoe:  // a laced shoe, flat and broad
      return (v > 0.05 && v < 0.4 && std::abs(u) < 0.65) || (u > -0.65 && u < 0.1 && v > -0.3 && v <= 0.05);
    case Glyph::kMatch:  // a tick
      return std::abs(v - (u < -0.1 ? 0.6 * (u + 0.1) + 0.3 : -1.2 * (u + 0.1) + 0.3)) < 0.14 && u > -0.6 && u < 0.6;
    case Glyph::kSwap:  // arrows right over left
      return (std::abs(v + 0.3) < 0.09 && std::abs(u) < 0.55) || (std::abs(v - 0.3) < 0.09 && std::abs(u) < 0.55) ||
             (u > 0.3 && u < 0.6 && std::abs(v + 0.3) < 0.6 - u) || (u < -0.3 && u > -0.6 && std::abs(v - 0.3) < 0.6 + u);
    case Glyph::kCrown:
      return (v > 0.1 && v < 0.45 && std::abs(u) < 0.6) ||
             (v > -0.5 && v <= 0.1 && std::abs(u) < 0.6 && std::abs(std::fmod(u + 1.6, 0.6) - 0.3) < 0.18 * (v + 0.6));
    case Glyph::kLens:  // a magnifying glass
      return std::abs(std::sqrt((u + 0.15) * (u + 0.15) + (v + 0.15) * (v + 0.15)) - 0.35) < 0.1 ||
             (std::abs(u - v) < 0.12 && u > 0.15 && u < 0.65);
  }
  return false;
}

bool WritePowerUp(const fs::path& path, Glyph glyph, Color3 tile, Color3 ink) {
  constexpr int kSize = 30;
  constexpr double kCels[] = {1.0, 1.2, 0.8, 0.5};
  return WritePng(path, kSize * 4, kSize, [&](int x, int y) {
    const int cel = x / kSize;
    const int px = x % kSize;
    const double u = (px + 0.5) / (kSize / 2.0) - 1.0;
    const double v = (y + 0.5) / (kSize / 2.0) - 1.0;
    const uint8_t alpha = cel == 3 ? 160 : 255;
    if (u * u + v * v > 1.0) return kClear;
    if (OnGlyph(glyph, u, v)) return Shade(ink, kCels[cel], alpha);
    return Shade(tile, kCels[cel] * (1.1 - 0.3 * (v + 1.0) / 2.0), alpha);
  });
}

struct PowerUpPicture {
  const char* id;
  Glyph glyph;
  Color3 tile;
};

constexpr Color3 kInk{255, 250, 235};
const PowerUpPicture kPowerUps[] = {
    {"runway_powerUp_dazzle", Glyph::kStar, {200, 60, 160}},
    {"runway_powerUp_shuffleAll", Glyph::kShuffle, {40, 150, 150}},
    {"runway_powerUp_shuffleTops", Glyph::kTop, {40, 150, 150}},
    {"runway_powerUp_shuffleBottoms", Glyph::kBottom, {40, 150, 150}},
    {"runway_powerUp_shuffleShoes", Glyph::kHeel, {40, 150, 150}},
    {"runway_powerUp_shuffleShoes_male", Glyph::kFlatShoe, {40, 150, 150}},
    {"runway_powerUp_matchPieces", Glyph::kMatch, {70, 160, 70}},
    {"runway_powerUp_swapStyle", Glyph::kSwap, {90, 90, 200}},
    {"runway_powerUp_superModel", Glyph::kCrown, {220, 160, 30}},
    {"runway_powerUp_highlight", Glyph::kLens, {230, 110, 40}},
};

struct Interface {
  const char* id;
  int kind;  // 0 panel, 1 button (four cels), 2 star, 3 shadow, 4 check mark (two cels), 5 star of two cels
  int w, h;
  Color3 fill;
  // A button's word or sign; none for a button that a label of the screen names.
  const char* label = nullptr;
};

constexpr Color3 kPink{180, 55, 120};
constexpr Color3 kPlum{120, 60, 110};
constexpr Color3 kGold{240, 200, 70};
constexpr Color3 kCream{250, 240, 220};
constexpr Color3 kTeal{30, 120, 125};

const Interface kInterface[] = {
    {"runway_pause_button", 1, 40, 40, kPlum, "II"},
    {"runway_power_ups_panel", 0, 110, 80, kPlum},
    {"send_all_2_2_button", 1, 120, 36, kPink},
    {"send_all_2_3_button", 1, 120, 36, kPink},
    {"send_all_3_3_button", 1, 120, 36, kPink},
    {"runway_signature_star", 2, 24, 24, kGold},
    {"runway_signature_poster", 0, 120, 160, kCream},
    {"runway_accessories_panel", 0, 140, 300, kCream},
    {"runway_accessories_panel_shadow", 3, 150, 310, kCream},
    {"runway_closet_button", 1, 24, 90, kTeal, "hanger"},
    {"runway_closet_panel", 0, 800, 107, kTeal},
    {"runway_closet_panel_shadow", 3, 800, 112, kTeal},
    {"runway_closet_rack_selection", 0, 190, 100, kGold},
    {"runway_scoreBoard_star", 5, 20, 20, kGold},
    {"runway_models_and_time_panel", 0, 220, 70, kPlum},
    {"runway_power_ups_slot", 0, 30, 30, kCream},
    {"runway_powerUp_choose_model_bg", 0, 300, 40, kPlum},
    {"runway_model_pairs", 0, 36, 36, kPink},
    {"runway_show_climax", 0, 36, 36, kGold},
    {"runway_double_time", 0, 36, 36, kTeal},
    {"highlightTag_left", 0, 160, 46, kGold},
    {"highlightTag_right", 0, 160, 46, kGold},
    {"style_card_bg", 0, 500, 400, kCream},
    {"style_card_ok_button", 1, 80, 36, kPink},
    {"ingamemenu_bg", 0, 320, 360, kPlum},
    {"ingamemenu_resume_button", 1, 200, 40, kPink},
    {"ingamemenu_level_select_button", 1, 200, 40, kPink},
    {"ingamemenu_main_menu_button", 1, 200, 40, kPink},
    {"ingamemenu_options_button", 1, 200, 40, kPink},
    {"ingamemenu_help_button", 1, 200, 40, kPink},
    {"ingamemenu_txt_pause", 0, 160, 40, kCream},
    {"runway_signatures_button", 1, 90, 40, kGold, "OUTFITS"},
    {"runway_signatures_panel", 0, 168, 106, kCream},
    {"runway_signature_check", 4, 20, 20, kGold},
    {"runway_closet_remember", 0, 180, 64, kCream},
    {"runway_signature_star_big", 2, 48, 48, kGold},
    {"runway_spotlight_effect", 0, 125, 420, kGold},
    {"runway_style_panel", 0, 145, 36, kPlum},
    {"runway_send_button", 1, 60, 30, kPink, "SEND"},
    {"runway_fade_background", 0, 800, 600, {20, 10, 30}},
    // The racks' own pictures (config/RackForms.xml).
    {"racks/rack_main", 0, 640, 150, kCream},
    {"racks/rack_suit", 0, 200, 150, kCream},
    {"racks/rack_accessory", 0, 140, 300, kCream},
    {"racks/rack_closet", 0, 190, 100, kTeal},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zs_make_runway_art <folder>\n");
    return 2;
  }
  const fs::path runway = fs::path(argv[1]) / "images" / "modes" / "runway";
  bool ok = true;
  for (const Interface& item : kInterface) {
    const fs::path path = runway / (std::string(item.id) + ".png");
    switch (item.kind) {
      case 1: ok = ok && WriteButton(path, item.fill, item.w, item.h, item.label); break;
      case 2: ok = ok && WriteStar(path, item.fill, item.w); break;
      case 3: ok = ok && WriteShadow(path, item.w, item.h); break;
      case 4: ok = ok && WriteCheck(path, item.w); break;
      case 5: ok = ok && WriteTwoCelStar(path, item.fill, item.w); break;
      default: ok = ok && WritePanel(path, item.fill, item.w, item.h); break;
    }
  }
  for (const PowerUpPicture& picture : kPowerUps) {
    ok = ok && WritePowerUp(runway / (std::string(picture.id) + ".png"), picture.glyph, picture.tile, kInk);
  }
  const City cities[] = {
      {"seaside", {120, 190, 235}, {230, 210, 160}, {70, 150, 200}, 1},
      {"LosAngeles", {250, 170, 110}, {90, 80, 100}, {220, 120, 60}, 5},
  };
  int seed = 0;
  for (const City& city : cities) ok = ok && WriteCity(runway, city, ++seed);
  if (!ok) {
    std::fprintf(stderr, "zs_make_runway_art: could not write the runway art into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
