// A shape of a movie (DefineShape 1 to 4) ready to draw: per style layer its fill and line
// styles, each fill's edges joined into closed outlines and each line's edges in drawing order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/flashctl/SwfReader.h"

struct SwfGradient {
  enum class Spread { Pad, Reflect, Repeat };
  Spread spread = Spread::Pad;
  struct Stop {
    uint8_t ratio = 0;
    SwfRgba color;
  };
  std::vector<Stop> stops;
  double focal = 0;  // -1..1 along the radius, focal radial gradients only
};

struct SwfFillStyle {
  enum class Kind { Solid, Linear, Radial, FocalRadial, Bitmap };
  Kind kind = Kind::Solid;
  SwfRgba color;
  SwfMatrix matrix;  // gradient square or bitmap pixels to shape twips
  SwfGradient gradient;
  uint16_t bitmapId = 0;
  bool repeat = false;  // bitmap tiles; otherwise its edge pixels extend
  bool smooth = true;
};

struct SwfLineStyle {
  uint16_t width = 20;  // twips
  SwfRgba color;
  std::optional<SwfFillStyle> fill;
  enum class Cap { Round, None, Square };
  enum class Join { Round, Bevel, Miter };
  Cap cap = Cap::Round;
  Join join = Join::Round;
  double miterLimit = 3;
};

// A path command in shape twips; a curve's control point is (cx, cy).
struct SwfPathCommand {
  enum class Kind : uint8_t { Move, Line, Curve };
  Kind kind = Kind::Move;
  int32_t cx = 0, cy = 0, x = 0, y = 0;
};
using SwfPath = std::vector<SwfPathCommand>;

// The styles declared together and the edges drawn with them; a shape's later layers draw over
// its earlier ones.
struct SwfShapeLayer {
  std::vector<SwfFillStyle> fills;
  std::vector<SwfLineStyle> lines;
  std::vector<SwfPath> fillPaths;  // one per fill style, closed outlines
  std::vector<SwfPath> linePaths;  // one per line style
};

class SwfShape {
 public:
  // version is the tag's: 1 to 4. A shape cut short keeps the layers read so far, with the
  // reason in problem.
  static SwfShape Parse(SwfReader& reader, int version, std::string* problem);

  SwfRect bounds;
  bool windingRule = false;  // nonzero instead of even-odd filling
  std::vector<SwfShapeLayer> layers;
};
