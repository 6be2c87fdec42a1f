// Draws the demo catalogue's garment and model images from formulas: every "image" definition of
// the resource files given becomes the PNG its "file" names under the output folder. The models,
// their faces, hair and accessories share the model's canvas (tools/artpaint/ModelFigure.h); each
// garment type has its own canvas, which config/Globals.xml's category offsets place on the model
// and which hangs on its bust at the racks' scale.
// What to draw comes from the path and the id: the type folder (tops, bottoms, shoes, suit,
// accessories) and the gender folder, the layer the id ends with (_base, _shading, _accent,
// _accent_shading, _pattern_<name>), the kit's letter (a or b) and, for accessories and skirts, a
// word of the kit's name; model images are named by "body", "face" or "hair" (a "_hat" hair is the
// part a hat leaves, a "smile" face smiles); an image with "cels" is a strip of that many
// model-sized cels, each a step of the body's sway.
#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tools/artpaint/ModelFigure.h"
#include "tools/artpaint/PngPaint.h"

namespace {

using artpaint::Rgba;
namespace fig = artpaint::figure;
using fig::InEllipse;
using fig::kCentre;
using fig::Lerp;

constexpr int kWidth = fig::kModelWidth;
constexpr int kHeight = fig::kModelHeight;

// Masks take the figure's design units.
using Mask = std::function<bool(double x, double y)>;

bool Has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

double Dx(double x) { return std::abs(x - kCentre); }

Mask Union(Mask a, Mask b) {
  return [a, b](double x, double y) { return a(x, y) || b(x, y); };
}
Mask Minus(Mask a, Mask b) {
  return [a, b](double x, double y) { return a(x, y) && !b(x, y); };
}
Mask Band(Mask inside, double top, double bottom) {
  return [inside, top, bottom](double x, double y) { return y >= top && y < bottom && inside(x, y); };
}

// The garment's whole shape and the part its accent colour covers.
struct Shape {
  Mask whole;
  Mask accent;
};

// Sleeves over the arms from the shoulder down to a height.
Mask Sleeves(bool female, double bottom, double puff) {
  return [female, bottom, puff](double x, double y) {
    if (y < fig::kShoulderY - 8 || y >= bottom) return false;
    const double widen = puff * std::sin(std::clamp((y - fig::kShoulderY + 8) / (bottom - fig::kShoulderY + 8), 0.0, 1.0) * M_PI);
    return std::abs(Dx(x) - fig::ArmCentre(female, y)) < fig::ArmHalfWidth(female, y) + 3 + widen;
  };
}

// A torso garment from the neck down to a hem, with a flare below a height.
Mask Bodice(bool female, double top, double hem, double flareFrom, double flare, double loose) {
  return [=](double x, double y) {
    if (y < top || y >= hem) return false;
    double half = fig::TorsoHalfWidth(female, std::min(y, fig::kHipY)) + 3;
    half = std::max(half, loose);
    if (y > flareFrom) half += (y - flareFrom) * flare;
    return Dx(x) < half;
  };
}

Mask Trousers(bool female, double waist, double hem, double extra) {
  return [=](double x, double y) {
    if (y < waist || y >= hem) return false;
    if (y < fig::kCrotchY + 4 && Dx(x) < fig::TorsoHalfWidth(female, std::min(y, fig::kHipY)) + 3) return true;
    return fig::FromLeg(female, x) < fig::LegHalfWidth(female, y) + extra;
  };
}

Mask Skirt(double waist, double hem, double topHalf, double hemHalf) {
  return [=](double x, double y) {
    return y >= waist && y < hem && Dx(x) < Lerp(topHalf, hemHalf, (y - waist) / (hem - waist));
  };
}

// Shoes are seen turned outwards: u runs from the middle of the foot towards its toe.
Mask Shoe(std::function<bool(double u, double y)> side, bool female) {
  return [side, female](double x, double y) {
    const double u = Dx(x) - (fig::LegCentre(female) + 3);
    return side(u, y);
  };
}

Shape TopShape(bool female, bool second) {
  if (female) {
    const Mask neck = [](double x, double y) { return InEllipse(x, y, kCentre, 70, 14, 13); };
    const Mask vNeck = [](double x, double y) { return y < 98 && Dx(x) < (98 - y) * 0.5; };
    if (!second) {
      // A fitted blouse with a flared hem and puffed short sleeves.
      const Mask top = Minus(Union(Bodice(true, 72, 214, 178, 0.4, 0), Sleeves(true, 122, 4)), neck);
      const Mask accent = [](double x, double y) {
        return y >= 204 || (y >= 112 && y < 122 && Dx(x) > fig::TorsoHalfWidth(true, y) + 3);
      };
      return {top, [top, accent](double x, double y) { return top(x, y) && accent(x, y); }};
    }
    // A long-sleeved wrap top with a V neck and a tie at the waist.
    const Mask top = Minus(Union(Bodice(true, 72, 204, 160, 0.15, 0), Sleeves(true, fig::kWristY - 2, 0)), vNeck);
    const Mask accent = [top](double x, double y) { return top(x, y) && ((y >= 146 && y < 158) || y >= 214); };
    return {top, accent};
  }
  const Mask crew = [](double x, double y) { return InEllipse(x, y, kCentre, 66, 12, 9); };
  if (!second) {
    // A straight shirt with a collar, a button placket and long sleeves.
    const Mask shirt = Minus(Union(Bodice(false, 66, 224, 300, 0, 36), Sleeves(false, fig::kWristY - 2, 0)), crew);
    // The collar's two points and the placket; the cuffs.
    const Mask collar = [](double x, double y) {
      const double d = Dx(x);
      return y >= 62 && y < 86 && d >= 3 && d < 17 && y < 86 - (d - 3) * 1.3 && y >= 62 + (d - 3) * 0.3;
    };
    const Mask accent = [collar](double x, double y) {
      return collar(x, y) || (Dx(x) < 2.5 && y >= 86) || (y >= fig::kWristY - 12 && Dx(x) > 36);
    };
    const Mask whole = Union(shirt, collar);
    return {whole, [whole, accent](double x, double y) { return whole(x, y) && accent(x, y); }};
  }
  // A T-shirt: boxy, short sleeves, a ribbed round neck.
  const Mask tee = Minus(Union(Bodice(false, 66, 218, 300, 0, 35), Sleeves(false, 128, 2)), crew);
  const Mask accent = [](double x, double y) {
    const bool cuff = y >= 120 && y < 128 && Dx(x) > fig::TorsoHalfWidth(false, y) + 3;
    return (InEllipse(x, y, kCentre, 66, 16, 13) && y < 82) || cuff;
  };
  return {tee, [tee, accent](double x, double y) { return tee(x, y) && accent(x, y); }};
}

Shape BottomShape(bool female, bool skirt, bool second) {
  if (female && skirt) {
    const Mask s = Skirt(184, 320, 30, 54);
    return {s, Union(Band(s, 184, 194), Band(s, 308, 320))};
  }
  if (female) {
    const Mask pants = Trousers(true, 186, 404, 3);
    return {pants, Band(pants, 186, 195)};
  }
  const Mask pants = Trousers(false, 184, 410, 5);
  if (!second) {
    // A belt with its buckle left in the base colour.
    return {pants, [pants](double x, double y) { return pants(x, y) && y < 195 && !(Dx(x) < 6 && y > 186 && y < 193); }};
  }
  // Jeans: rolled cuffs and stitched pockets.
  const Mask accent = [](double x, double y) {
    const double pocket = std::abs(Dx(x) - 22);
    return y >= 394 || (y >= 196 && y < 226 && std::abs(pocket - 8) < 1.2);
  };
  return {pants, [pants, accent](double x, double y) { return pants(x, y) && accent(x, y); }};
}

Shape ShoeShape(bool female, bool second) {
  if (female) {
    // Pumps: a pointed toe, an open top and a thin heel; the boots add a shaft up the calf.
    const auto pump = [second](double u, double y) {
      const bool vamp = InEllipse(u, y, 2, 419, 13, 8.5) && (second || y >= 414 || u > 6);
      const bool toe = InEllipse(u, y, 11, 423, 11, 4.5);
      const bool heel = u > -12 && u < -7 && y >= 420 && y < 436;
      const bool shaft = second && y >= 360 && y < 420 && std::abs(u + 3) < 11;
      return vamp || toe || heel || shaft;
    };
    const auto accent = [second](double u, double y) {
      return (u > -12 && u < -7 && y >= 420) || y >= 426 || (second && y >= 360 && y < 368);
    };
    return {Shoe(pump, true), [pump, accent](double x, double y) {
              const double u = Dx(x) - (fig::LegCentre(true) + 3);
              return pump(u, y) && accent(u, y);
            }};
  }
  // Broad flat lace-ups; the second pair are boots.
  const auto shoe = [second](double u, double y) {
    const bool body = InEllipse(u, y, 4, 419, 16, 10) && y >= 410 - (second ? 40 : 0);
    const bool shaft = second && y >= 370 && y < 420 && std::abs(u + 1) < 13;
    const bool sole = y >= 425 && y < 432 && u > -13 && u < 20;
    return body || shaft || sole;
  };
  const auto accent = [second](double u, double y) {
    const bool laces = std::abs(u - 1) < 6 && static_cast<int>(y) % 5 < 2 && y >= (second ? 376 : 410) && y < 418;
    return laces || y >= 426;
  };
  return {Shoe(shoe, false), [shoe, accent](double x, double y) {
            const double u = Dx(x) - (fig::LegCentre(false) + 3);
            return shoe(u, y) && accent(u, y);
          }};
}

Shape SuitShape(bool female) {
  if (female) {
    // A sleeveless dress, fitted to the waist and flaring to the calf, with a sash.
    const Mask dress = Minus(Union(Bodice(true, 74, 200, 400, 0, 0), Skirt(190, 372, 34, 64)),
                             [](double x, double y) { return InEllipse(x, y, kCentre, 72, 17, 16); });
    const Mask bare = [](double x, double y) { return y < 100 && Dx(x) > fig::TorsoHalfWidth(true, y) - 4; };
    const Mask whole = Minus(dress, bare);
    return {whole, Band(whole, 146, 158)};
  }
  // A jacket over trousers, its lapels and shirt front in the accent colour.
  const Mask jacket = Minus(Union(Bodice(false, 66, 244, 300, 0, 37), Sleeves(false, fig::kWristY - 2, 0)),
                            [](double x, double y) { return InEllipse(x, y, kCentre, 64, 10, 8); });
  const Mask suit = Union(jacket, Trousers(false, 200, 410, 5));
  const Mask accent = [](double x, double y) { return y >= 64 && y < 150 && Dx(x) < (y - 56) * 0.3; };
  return {suit, [suit, accent](double x, double y) { return suit(x, y) && accent(x, y); }};
}

Shape AccessoryShape(bool female, const std::string& id) {
  if (Has(id, "hat")) {
    const Mask hat = [](double x, double y) {
      return InEllipse(x, y, kCentre, 20, 38, 6) || (y < 20 && InEllipse(x, y, kCentre, 14, 21, 16));
    };
    return {hat, Band(hat, 11, 17)};
  }
  if (Has(id, "hair")) {
    // A hair piece: a full crown of curls falling to the shoulders.
    const Mask wig = [](double x, double y) {
      const double dx = Dx(x);
      const double curl = 2.5 * std::sin(y * 0.35);
      return (InEllipse(x, y, kCentre, 26, 26, 22) && (y < 18 || dx > 16)) || (y >= 26 && y < 112 && dx >= 15 && dx < 28 + curl);
    };
    return {wig, [wig](double x, double y) { return wig(x, y) && y >= 100; }};
  }
  if (Has(id, "stockings")) {
    // Both legs from the hips to the ankles, a shade wider than the legs.
    const Mask legs = [female](double x, double y) {
      return y >= fig::kCrotchY - 6 && y < fig::kAnkleY + 6 && fig::FromLeg(female, x) < fig::LegHalfWidth(female, y) + 1.5;
    };
    return {legs, legs};
  }
  if (Has(id, "necklace")) {
    const Mask ring = [](double x, double y) {
      const double r = std::hypot(x - kCentre, (y - 60) * 0.9);
      return y > 66 && r >= 19 && r < 23;
    };
    const Mask pendant = [](double x, double y) { return InEllipse(x, y, kCentre, 85, 4.5, 6); };
    return {Union(ring, pendant), pendant};
  }
  if (Has(id, "handbag")) {
    const double hand = kCentre + fig::ArmCentre(female, fig::kWristY);
    const Mask bag = [hand](double x, double y) {
      const double r = std::hypot(x - hand, y - 238);
      return (std::abs(x - hand) < 16 && y >= 238 && y < 266) || (y < 238 && r >= 10 && r < 13.5);
    };
    return {bag, [hand](double x, double y) { return std::abs(x - hand) < 16 && y >= 238 && y < 245; }};
  }
  if (Has(id, "earring")) {
    const auto drops = [](double x, double y) { return InEllipse(Dx(x), y, 20.5, 46, 3.2, 5); };
    return {drops, drops};
  }
  if (Has(id, "glasses")) {
    const auto frames = [](double x, double y) {
      const double r = std::hypot(Dx(x) - 9, y - 33);
      return (r >= 5.5 && r < 8) || (y >= 31 && y < 33.5 && Dx(x) < 3.5) || (y >= 30 && y < 32.5 && Dx(x) >= 16 && Dx(x) < 21);
    };
    return {frames, frames};
  }
  // A small star on the upper arm (tattoos and anything else).
  const double arm = kCentre + fig::ArmCentre(female, 118);
  const Mask star = [arm](double x, double y) {
    const double dx = x - arm, dy = y - 118;
    return std::hypot(dx, dy) < 3.5 + 3.0 * std::cos(5 * std::atan2(dy, dx));
  };
  return {star, star};
}

int TypeOf(const std::string& path) {
  if (Has(path, "/tops/")) return fig::kTop;
  if (Has(path, "/bottoms/")) return fig::kBottom;
  if (Has(path, "/shoes/")) return fig::kShoes;
  if (Has(path, "/suit/")) return fig::kSuit;
  return 0;
}

Shape GarmentShape(const std::string& path, const std::string& id) {
  const bool female = !Has(path, "/male/");
  const bool second = Has(id, "_b_");
  switch (TypeOf(path)) {
    case fig::kTop: return TopShape(female, second);
    case fig::kBottom: return BottomShape(female, Has(id, "skirt"), second);
    case fig::kShoes: return ShoeShape(female, second);
    case fig::kSuit: return SuitShape(female);
    default: return AccessoryShape(female, id);
  }
}

// Patterns are white light masks over the garment, tinted by the pattern colour.
bool PatternAt(const std::string& pattern, double x, double y) {
  if (pattern == "stripes") return static_cast<int>(y + 400) % 14 < 5;
  if (pattern == "dots") return std::hypot(std::fmod(x + 400, 14.0) - 7, std::fmod(y + 400, 14.0) - 7) < 3.2;
  // Sequins and anything else: a scatter of bright points from a fixed hash.
  const uint32_t h = (static_cast<uint32_t>(x + 400) * 73856093u) ^ (static_cast<uint32_t>(y + 400) * 19349663u);
  return h % 9 == 0;
}

const Rgba kClear{0, 0, 0, 0};
const Rgba kWhite{255, 255, 255, 255};

// True where the mask ends next to the point: the outline that keeps a shape readable small.
bool OnEdge(const Mask& mask, double x, double y, double step) {
  return !mask(x - step, y) || !mask(x + step, y) || !mask(x, y - step) || !mask(x, y + step);
}

// Base and accent are plain white (the garment view tints them); the shadings darken the edges
// and the outline translucently, more the further from the middle. x and y are design units.
Rgba GarmentPixel(const Shape& shape, const std::string& id, double x, double y) {
  if (!shape.whole(x, y)) return kClear;
  const double edge = std::min(1.0, Dx(x) / 60.0);
  if (EndsWith(id, "_accent_shading")) {
    if (!shape.accent(x, y)) return kClear;
    return Rgba{0, 0, 0, static_cast<uint8_t>(OnEdge(shape.accent, x, y, 1.5) ? 150 : 40 + 60 * edge)};
  }
  if (EndsWith(id, "_accent")) return shape.accent(x, y) ? kWhite : kClear;
  if (EndsWith(id, "_shading")) {
    if (OnEdge(shape.whole, x, y, 2.0)) return Rgba{0, 0, 0, 170};
    const bool fold = static_cast<int>(y) % 37 == 0 && Dx(x) > 6;
    return Rgba{0, 0, 0, static_cast<uint8_t>(100 * edge * edge + (fold ? 35 : 0))};
  }
  const size_t pattern = id.rfind("_pattern_");
  if (pattern != std::string::npos) return PatternAt(id.substr(pattern + 9), x, y) ? kWhite : kClear;
  return kWhite;
}

const Rgba kSkin{238, 198, 170, 255};

Rgba ModelPixel(const std::string& name, int px, int py, int cel) {
  // Each cel leans the figure a little further, then back.
  static const int kSway[] = {0, 1, 2, 3, 2, 1};
  const double x = fig::DesignX(px + 0.5 - kSway[cel % 6]), y = fig::DesignY(py + 0.5);
  const bool female = !Has(name, "male") || Has(name, "female");
  const int variant = Has(name, "_2") ? 2 : 1;
  const double dx = Dx(x);
  if (Has(name, "body")) {
    const auto body = [female](double bx, double by) { return fig::Body(female, bx, by); };
    if (!body(x, y)) return kClear;
    if (OnEdge(body, x, y, 1.5)) return Rgba{176, 120, 96, 255};
    const uint8_t shade = static_cast<uint8_t>(Lerp(0, 34, std::abs(std::fmod(dx, 40.0) - (fig::Legs(female, x, y) ? fig::LegCentre(female) : 0)) / 40.0));
    return Rgba{static_cast<uint8_t>(kSkin.r - shade), static_cast<uint8_t>(kSkin.g - shade), static_cast<uint8_t>(kSkin.b - shade), 255};
  }
  if (Has(name, "face")) {
    const double ex = std::abs(dx - 8.5);
    if (InEllipse(ex, y, 0, 33, 2.4, 3.0)) return Rgba{40, 30, 35, 255};          // pupils
    if (InEllipse(ex, y, 0, 33, 5.0, 3.4)) return Rgba{250, 250, 250, 255};       // whites
    const bool brow = y >= 24 && y < (female ? 25.6 : 27.2) + ex * 0.04 && ex < 6;
    if (brow) return Rgba{80, 50, 35, 255};
    if (female && y >= 29 && y < 30.3 && ex < 5.6 && ex > 1) return Rgba{30, 20, 25, 255};  // lashes
    if (std::abs(x - kCentre) < 1.2 && y >= 36 && y < 42) return Rgba{205, 150, 125, 255};  // nose
    const double mouth = std::hypot(x - kCentre, (y - 42) * 1.2);
    if (Has(name, "smile")) {
      if (y > 47 && mouth < 9.5 && y < 54) return Rgba{190, 50, 70, 255};
    } else if (y > 48 && mouth >= 7.5 && mouth < 9.5 && dx < 8) {
      return variant == 2 || female ? Rgba{200, 40, 80, 255} : Rgba{150, 70, 60, 255};
    }
    if (female && InEllipse(dx, y, 13, 44, 4, 2.5)) return Rgba{240, 130, 140, 150};
    return kClear;
  }
  if (Has(name, "hair")) {
    const Rgba colour = variant == 2 ? Rgba{70, 40, 22, 255} : (female ? Rgba{170, 100, 40, 255} : Rgba{40, 30, 25, 255});
    const bool cap = InEllipse(x, y, kCentre, 30, female ? 24 : 25, 25) && (y < 17 || dx > (female ? 17 : 20)) && y < 40;
    const Rgba strand = (static_cast<int>(dx) % 6 == 0) ? Rgba{static_cast<uint8_t>(colour.r * 0.8), static_cast<uint8_t>(colour.g * 0.8), static_cast<uint8_t>(colour.b * 0.8), 255} : colour;
    if (Has(name, "_hat")) {
      // Under a hat only what hangs below the brim shows.
      if (y < 24) return kClear;
      if (!female) return y < 42 && dx > 19 && dx < 24 && cap ? strand : kClear;
    }
    if (!female) {
      if (variant == 2) return cap || InEllipse(x, y, kCentre + 6, 8, 17, 8) ? strand : kClear;  // a quiff
      return cap ? strand : kClear;
    }
    if (variant == 2) return cap || InEllipse(x, y, kCentre, 4, 12, 8) ? strand : kClear;  // a bun
    const bool sides = y >= 24 && y < 112 && dx >= 16 && dx < 27 - std::max(0.0, y - 95) * 0.3;
    return cap || sides ? strand : kClear;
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
    int width = kWidth * cels, height = kHeight;
    if (Has(path, "game_screen_images/")) {
      const Shape shape = GarmentShape(path, id);
      const std::string layer = id;
      // A garment type's canvas starts at its place on the model; accessories share the model's.
      const fig::Box box = fig::GarmentBox(!Has(path, "/male/"), TypeOf(path));
      width = box.w;
      height = box.h;
      paint = [shape, layer, box](int x, int y) {
        return GarmentPixel(shape, layer, fig::DesignX(box.x + x + 0.5), fig::DesignY(box.y + y + 0.5));
      };
    } else {
      paint = [name](int x, int y) { return ModelPixel(name, x % kWidth, y, x / kWidth); };
    }
    if (!artpaint::WritePng(output / path, width, height, paint)) {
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
