// Draws the demo catalogue's garment and model images from formulas: every "image" definition of
// the resource files given becomes the PNG its "file" names under the output folder. All images
// share one model-sized canvas, so the layers of a garment and the model line up at one place.
// What to draw comes from the path and the id: the type folder (tops, bottoms, shoes, suit,
// accessories) and the gender folder, the layer the id ends with (_base, _shading, _accent,
// _accent_shading, _pattern_<name>) and, for accessories and skirts, a word of the kit's name;
// model images are named by "body", "face" or "hair" (a "_hat" hair is the part a hat leaves, a
// "smile" face smiles); an image with "cels" is a strip of that many model-sized cels, each a
// step of the body's sway.
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tools/artpaint/PngPaint.h"

namespace {

using artpaint::Rgba;

constexpr int kWidth = 80;
constexpr int kHeight = 160;
constexpr double kCentre = 40.0;

using Mask = std::function<bool(double x, double y)>;

bool Has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

double Lerp(double a, double b, double t) { return a + (b - a) * std::clamp(t, 0.0, 1.0); }

// The body's outline, per gender: the half width of the torso at a height.
double TorsoHalfWidth(bool female, double y) {
  const double shoulders = female ? 15 : 17, waist = female ? 10 : 14, hips = female ? 14 : 13;
  if (y < 62) return Lerp(shoulders, waist, (y - 36) / 26.0);
  return Lerp(waist, hips, (y - 62) / 20.0);
}

bool InEllipse(double x, double y, double cx, double cy, double rx, double ry) {
  const double dx = (x - cx) / rx, dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

Mask BodyMask(bool female) {
  return [female](double x, double y) {
    const double dx = std::abs(x - kCentre);
    if (InEllipse(x, y, kCentre, 20, female ? 9.5 : 10.5, 11.5)) return true;                      // head
    if (y >= 29 && y < 37 && dx < 4) return true;                                                  // neck
    if (y >= 35 && y < 84 && dx < TorsoHalfWidth(female, y)) return true;                         // torso
    const double shoulder = TorsoHalfWidth(female, 36);
    if (y >= 36 && y < 88 && dx >= shoulder - 1 && dx < shoulder + 4 + (y - 36) / 13.0) return true;  // arms
    if (y >= 82 && y < 152 && std::abs(dx - 6) < 5 - (y - 82) / 35.0) return true;                // legs
    return y >= 148 && (InEllipse(x, y, kCentre - 7, 154, 6, 4) || InEllipse(x, y, kCentre + 7, 154, 6, 4));
  };
}

Mask TopMask(bool female, double bottom) {
  return [female, bottom](double x, double y) {
    const double dx = std::abs(x - kCentre);
    if (y >= 33 && y < bottom && dx < TorsoHalfWidth(female, std::min(y, 82.0)) + 2) return true;
    const double shoulder = TorsoHalfWidth(female, 36);
    return y >= 34 && y < 58 && dx >= shoulder - 2 && dx < shoulder + 6;  // short sleeves
  };
}

Mask PantsMask(bool female) {
  return [female](double x, double y) {
    const double dx = std::abs(x - kCentre);
    if (y >= 78 && y < 92 && dx < TorsoHalfWidth(female, 82) + 2) return true;
    return y >= 78 && y < 148 && std::abs(dx - 6) < 6.5;
  };
}

Mask SkirtMask(double bottom) {
  return [bottom](double x, double y) {
    return y >= 78 && y < bottom && std::abs(x - kCentre) < Lerp(15, 24, (y - 78) / (bottom - 78));
  };
}

Mask ShoesMask() {
  return [](double x, double y) {
    return y >= 144 && (InEllipse(x, y, kCentre - 7, 153, 7, 6) || InEllipse(x, y, kCentre + 7, 153, 7, 6));
  };
}

Mask Union(Mask a, Mask b) {
  return [a, b](double x, double y) { return a(x, y) || b(x, y); };
}

Mask Band(Mask inside, double top, double bottom) {
  return [inside, top, bottom](double x, double y) { return y >= top && y < bottom && inside(x, y); };
}

// The garment's whole shape and the part its accent colour covers.
struct Shape {
  Mask whole;
  Mask accent;
};

Shape AccessoryShape(const std::string& id) {
  if (Has(id, "hat")) {
    const Mask hat = [](double x, double y) {
      return InEllipse(x, y, kCentre, 11, 19, 3.5) || (y >= 0 && y < 11 && std::abs(x - kCentre) < 10);
    };
    return {hat, Band(hat, 7, 10)};
  }
  if (Has(id, "hair")) {
    // A hair piece: a full crown of curls falling to the shoulders.
    const Mask wig = [](double x, double y) {
      const double dx = std::abs(x - kCentre);
      return (InEllipse(x, y, kCentre, 14, 13, 10) && y < 18) || (y >= 14 && y < 44 && dx >= 8 && dx < 14.5);
    };
    return {wig, [](double x, double y) { return y >= 38 && y < 44 && std::abs(x - kCentre) >= 8; }};
  }
  if (Has(id, "stockings")) {
    // Both legs from the hips to the ankles, a shade wider than the legs.
    const Mask legs = [](double x, double y) { return y >= 84 && y < 152 && std::abs(std::abs(x - kCentre) - 6) < 5.5 - (y - 84) / 35.0; };
    return {legs, legs};
  }
  if (Has(id, "necklace")) {
    const Mask ring = [](double x, double y) {
      const double r = std::hypot(x - kCentre, y - 28);
      return y > 31 && r >= 9 && r < 11.5;
    };
    return {ring, [](double x, double y) { return InEllipse(x, y, kCentre, 40, 2.5, 2.5); }};
  }
  if (Has(id, "handbag")) {
    const Mask bag = [](double x, double y) {
      const double r = std::hypot(x - 66, y - 76);
      return (x >= 58 && x < 75 && y >= 76 && y < 94) || (y < 76 && r >= 5 && r < 7);
    };
    return {bag, [](double x, double y) { return x >= 58 && x < 75 && y >= 76 && y < 80; }};
  }
  if (Has(id, "earring")) {
    const Mask drops = [](double x, double y) { return InEllipse(x, y, 29.5, 25, 2, 2.5) || InEllipse(x, y, 50.5, 25, 2, 2.5); };
    return {drops, drops};
  }
  if (Has(id, "glasses")) {
    const Mask frames = [](double x, double y) {
      const double left = std::hypot(x - 35.5, y - 19), right = std::hypot(x - 44.5, y - 19);
      return (left >= 2.5 && left < 4) || (right >= 2.5 && right < 4) || (y >= 18 && y < 19.5 && std::abs(x - kCentre) < 1.5);
    };
    return {frames, frames};
  }
  // A small star on the upper arm (tattoos and anything else).
  const Mask star = [](double x, double y) {
    const double dx = x - 59, dy = y - 48;
    const double angle = std::atan2(dy, dx);
    return std::hypot(dx, dy) < 2.0 + 1.8 * std::cos(5 * angle);
  };
  return {star, star};
}

Shape GarmentShape(const std::string& path, const std::string& id) {
  const bool female = !Has(path, "/male/");
  if (Has(path, "/tops/")) {
    const Mask top = TopMask(female, 84);
    return {top, Union(Band(top, 33, 38), Band(top, 80, 84))};
  }
  if (Has(path, "/bottoms/")) {
    const Mask bottom = Has(id, "skirt") ? SkirtMask(118) : PantsMask(female);
    return {bottom, Band(bottom, 78, 83)};
  }
  if (Has(path, "/shoes/")) {
    const Mask shoes = ShoesMask();
    return {shoes, Band(shoes, 156, 160)};
  }
  if (Has(path, "/suit/")) {
    const Mask suit = female ? Union(TopMask(true, 84), SkirtMask(132)) : Union(TopMask(false, 84), PantsMask(false));
    return {suit, Band(suit, 60, 65)};
  }
  return AccessoryShape(id);
}

// Patterns are white light masks over the garment, tinted by the pattern colour.
bool PatternAt(const std::string& pattern, double x, double y) {
  if (pattern == "stripes") return static_cast<int>(y) % 8 < 3;
  if (pattern == "dots") return std::hypot(std::fmod(x, 8.0) - 4, std::fmod(y, 8.0) - 4) < 1.8;
  // Sequins and anything else: a scatter of bright points from a fixed hash.
  const uint32_t h = (static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(y) * 19349663u);
  return h % 11 == 0;
}

const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};

// Base and accent are plain white (the garment view tints them); the shadings darken the edges
// translucently, more the further from the middle.
Rgba GarmentPixel(const Shape& shape, const std::string& id, int px, int py) {
  const double x = px + 0.5, y = py + 0.5;
  if (!shape.whole(x, y)) return kClear;
  const double edge = std::min(1.0, std::abs(x - kCentre) / 26.0);
  if (EndsWith(id, "_accent_shading")) {
    return shape.accent(x, y) ? Rgba{0, 0, 0, static_cast<uint8_t>(40 + 60 * edge)} : kClear;
  }
  if (EndsWith(id, "_accent")) return shape.accent(x, y) ? kWhite : kClear;
  if (EndsWith(id, "_shading")) {
    const bool fold = static_cast<int>(y) % 23 == 0;
    return Rgba{0, 0, 0, static_cast<uint8_t>(110 * edge * edge + (fold ? 30 : 0))};
  }
  const size_t pattern = id.rfind("_pattern_");
  if (pattern != std::string::npos) return PatternAt(id.substr(pattern + 9), x, y) ? kWhite : kClear;
  return kWhite;
}

Rgba ModelPixel(const std::string& name, int px, int py, int cel) {
  // Each cel leans the figure a little further, then back.
  static const int kSway[] = {0, 1, 2, 3, 2, 1};
  const double x = px + 0.5 - kSway[cel % 6], y = py + 0.5;
  const bool female = !Has(name, "male") || Has(name, "female");
  const int variant = Has(name, "_2") ? 2 : 1;
  if (Has(name, "body")) {
    if (!BodyMask(female)(x, y)) return kClear;
    const uint8_t shade = static_cast<uint8_t>(Lerp(0, 30, std::abs(x - kCentre) / 20.0));
    return Rgba{static_cast<uint8_t>(236 - shade), static_cast<uint8_t>(196 - shade), static_cast<uint8_t>(168 - shade), 255};
  }
  if (Has(name, "face")) {
    if (InEllipse(x, y, 36, 19, 1.3, 1.6) || InEllipse(x, y, 44, 19, 1.3, 1.6)) return Rgba{40, 30, 30, 255};
    const double mouth = std::hypot(x - kCentre, y - 21);
    if (Has(name, "smile")) {
      if (y > 22.5 && mouth < 4.8 && y < 26) return Rgba{190, 50, 70, 255};
    } else if (y > 24 && mouth >= 3.5 && mouth < 4.6) {
      return variant == 2 ? Rgba{200, 40, 80, 255} : Rgba{150, 60, 60, 255};
    }
    if (female && (InEllipse(x, y, 33, 23, 2, 1.2) || InEllipse(x, y, 47, 23, 2, 1.2))) return Rgba{240, 140, 150, 160};
    return kClear;
  }
  if (Has(name, "hair")) {
    const Rgba colour = variant == 2 ? Rgba{60, 35, 20, 255} : (female ? Rgba{150, 90, 40, 255} : Rgba{40, 30, 25, 255});
    const bool cap = InEllipse(x, y, kCentre, 15, female ? 11 : 11.5, 8) && y < 15;
    if (Has(name, "_hat")) {
      // Under a hat only what hangs below the brim shows.
      if (y < 15.5) return kClear;
      if (!female) return y < 22 && std::abs(std::abs(x - kCentre) - 10) < 1.2 ? colour : kClear;
    }
    if (!female) {
      if (variant == 2) return cap || InEllipse(x, y, kCentre + 3, 7, 7, 3) ? colour : kClear;  // a quiff
      return cap ? colour : kClear;
    }
    if (variant == 2) return cap || InEllipse(x, y, kCentre, 4, 5, 4) ? colour : kClear;  // a bun
    const bool sides = y >= 12 && y < 46 && std::abs(x - kCentre) >= 8.5 && std::abs(x - kCentre) < 13;
    return cap || sides ? colour : kClear;
  }
  // Anything else the resources name: a faint frame, so that it is seen to be missing art.
  return (px == 0 || py == 0 || px == kWidth - 1 || py == kHeight - 1) ? Rgba{255, 0, 255, 255} : kClear;
}

std::string Slashed(std::string path) {
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

bool DrawImagesOf(const std::filesystem::path& resourceFile, const std::filesystem::path& output, int& count) {
  TiXmlDocument document;
  if (!document.LoadFile(resourceFile.string().c_str())) {
    std::fprintf(stderr, "cannot read %s\n", resourceFile.string().c_str());
    return false;
  }
  TiXmlElement* root = document.RootElement();
  TiXmlElement* resources = root ? root->FirstChildElement("resources") : nullptr;
  if (resources == nullptr) resources = root;
  for (TiXmlElement* image = resources ? resources->FirstChildElement("image") : nullptr; image;
       image = image->NextSiblingElement("image")) {
    const char* id = image->Attribute("id");
    const char* file = image->Attribute("file");
    if (id == nullptr || file == nullptr) continue;
    const std::string path = Slashed(file);
    const std::string name = std::filesystem::path(path).stem().string();
    int cels = 1;
    image->QueryIntAttribute("cels", &cels);
    cels = std::clamp(cels, 1, 6);
    artpaint::Painter paint;
    if (Has(path, "game_screen_images/")) {
      const Shape shape = GarmentShape(path, id);
      const std::string layer = id;
      paint = [shape, layer](int x, int y) { return GarmentPixel(shape, layer, x, y); };
    } else {
      paint = [name](int x, int y) { return ModelPixel(name, x % kWidth, y, x / kWidth); };
    }
    if (!artpaint::WritePng(output / path, kWidth * cels, kHeight, paint)) {
      std::fprintf(stderr, "cannot write %s\n", (output / path).string().c_str());
      return false;
    }
    ++count;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <output folder> <stamp file> <resource file>...\n", argv[0]);
    return 2;
  }
  const std::filesystem::path output = argv[1];
  int count = 0;
  for (int i = 3; i < argc; ++i) {
    if (!DrawImagesOf(argv[i], output, count)) return 1;
  }
  std::ofstream(argv[2]) << count << " images\n";
  return 0;
}
