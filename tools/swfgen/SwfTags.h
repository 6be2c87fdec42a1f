// Writes the tags of small SWF movies for the tests and the demo movie: shapes with solid,
// gradient and bitmap fills and lines, lossless bitmaps, sprites, placements with matrices and
// colour transforms, clipping layers, frame labels and timeline actions. Sizes are in pixels.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A placement or fill matrix: x' = a*x + c*y + tx, y' = b*x + d*y + ty, translation in pixels.
struct SwfXform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static SwfXform Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  // Turned by degrees about (cx, cy) and scaled by scale.
  static SwfXform Rotate(double degrees, double cx, double cy, double scale = 1);
  // The gradient square laid over the box (left to right for a linear gradient).
  static SwfXform GradientBox(double x, double y, double width, double height);
  // A bitmap's pixels with its top left at (x, y), each scale pixels big.
  static SwfXform BitmapAt(double x, double y, double scale = 1);
};

struct SwfColorSpec {
  double mr = 1, mg = 1, mb = 1, ma = 1;
  int ar = 0, ag = 0, ab = 0, aa = 0;
};

struct SwfFillSpec {
  enum class Kind { Solid, Linear, Radial, Bitmap };
  Kind kind = Kind::Solid;
  uint32_t argb = 0xFF000000;                        // solid colour
  std::vector<std::pair<uint8_t, uint32_t>> stops;   // gradient ratio and colour
  int spread = 0;                                    // 0 pad, 1 reflect, 2 repeat
  SwfXform matrix;
  uint16_t bitmapId = 0;
  bool repeat = false;
  static SwfFillSpec Solid(uint32_t argb) { return {Kind::Solid, argb, {}, 0, {}, 0, false}; }
};

struct SwfLineSpec {
  double width = 1;  // pixels
  uint32_t argb = 0xFF000000;
};

struct SwfOutline {
  int fill = 1;  // 1-based fill style, 0 none
  int line = 0;  // 1-based line style, 0 none
  // Corners in pixels; a point marked as a control point bends the edge to the next one.
  struct Point {
    double x = 0, y = 0;
    bool control = false;
  };
  std::vector<Point> points;  // closed back to the first
};

struct SwfShapeSpec {
  std::vector<SwfFillSpec> fills;
  std::vector<SwfLineSpec> lines;
  std::vector<SwfOutline> outlines;
  // A rectangle in one colour; an ellipse drawn with curved edges.
  static SwfShapeSpec Rect(double x, double y, double width, double height, uint32_t argb);
  static SwfShapeSpec Ellipse(double cx, double cy, double rx, double ry, const SwfFillSpec& fill);
};

class SwfTags {
 public:
  void Background(uint32_t rgb);
  // DefineShape (version 1), DefineShape2, DefineShape3 or DefineShape4: versions 1 and 2 store
  // colours without alpha, 4 adds the edge bounds and the newer line style record.
  void Shape(uint16_t id, const SwfShapeSpec& shape, int version = 3);
  // DefineBitsLossless2 from straight 0xAARRGGBB pixels, rows top down.
  void Bitmap(uint16_t id, int width, int height, const std::vector<uint32_t>& argb);
  void Sprite(uint16_t id, const SwfTags& timeline);
  // PlaceObject2: a new character at the depth.
  void Place(uint16_t depth, uint16_t id, const SwfXform& matrix = {}, const SwfColorSpec* color = nullptr,
             uint16_t clipDepth = 0);
  // PlaceObject2 changing the object at the depth.
  void Move(uint16_t depth, const SwfXform& matrix, const SwfColorSpec* color = nullptr);
  void Remove(uint16_t depth);
  void Label(const std::string& name);
  void Stop();
  void Play();
  void GotoFrame(uint16_t frame);
  void GotoLabel(const std::string& label);
  void ShowFrame();
  void Tag(uint16_t code, const std::vector<uint8_t>& data);
  // The other tags after these, frames included.
  void Append(const SwfTags& more);
  void End() { Tag(0, {}); }

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  uint16_t Frames() const { return frames_; }

 private:
  void Actions(const std::vector<uint8_t>& actions);

  std::vector<uint8_t> bytes_;
  uint16_t frames_ = 0;
};

// A whole movie around the tags: 'F' plain, 'C' zlib, 'Z' LZMA. frameCount 0 counts the tags'
// frames.
std::vector<uint8_t> MakeMovie(char signature, int width, int height, uint16_t frameRate256, const SwfTags& tags,
                               uint16_t frameCount = 0);
