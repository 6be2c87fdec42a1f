/*
 * Parses a DefineShape record into SwfShape layers ready for drawing. Parse reads the bounds and
 * first style arrays, then walks the edge records, keeping a pen position and the current fill0,
 * fill1 and line styles. Each edge is filed under those styles in LayerEdges, with fill0's copy
 * reversed. A style-change record that carries new styles closes the open layer through
 * FinishLayer, which joins each fill's edges into outlines and each line's edges into a stroke
 * path. Edge counts, coordinates and layers are capped, and a failure keeps the layers finished so
 * far plus a problem text.
 */
#include "platform/flashctl/SwfShape.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Shapes name their own sizes; these bound what one shape may cost to hold and draw.
constexpr size_t kMaxEdges = size_t{1} << 18;
// The check in Parse counts the finished layers plus the open one against this.
constexpr size_t kMaxLayers = 4096;
// Coordinates are kept well inside what the rasteriser's fixed point can hold.
constexpr int64_t kMaxCoordinate = int64_t{1} << 28;

// One straight or quadratic edge in shape twips; a straight edge carries its end point as its
// control too.
struct Edge {
  int32_t x0, y0, cx, cy, x1, y1;
  bool curve;
  // Swaps the end points and keeps the control, giving the same curve traced the other way.
  Edge Reversed() const { return {x1, y1, cx, cy, x0, y0, curve}; }
};

// Edges of the open layer, indexed by style index minus one.
struct LayerEdges {
  std::vector<std::vector<Edge>> fills;
  std::vector<std::vector<Edge>> lines;
};

// E.g. a pen sum of 300,000,000 becomes 268,435,456, and the int32 cast that follows cannot
// overflow.
int32_t Clamp(int64_t value) { return static_cast<int32_t>(std::clamp(value, -kMaxCoordinate, kMaxCoordinate)); }

// From DefineShape3 on, colours carry alpha.
SwfRgba Color(SwfReader& r, int version) { return version >= 3 ? r.Rgba() : r.Rgb(); }

void ReadGradient(SwfReader& r, int version, bool focal, SwfGradient* gradient) {
  // The gradient header starts on a byte boundary after the matrix's bit fields.
  r.Align();
  const uint32_t spread = r.Bits(2);
  r.Bits(2);  // interpolation: drawn in sRGB either way
  // A 4-bit count, so at most 15 stops.
  const uint32_t count = r.Bits(4);
  gradient->spread = spread == 1 ? SwfGradient::Spread::Reflect
                     : spread == 2 ? SwfGradient::Spread::Repeat
                                   : SwfGradient::Spread::Pad;
  for (uint32_t i = 0; i < count && r.Ok(); ++i) {
    SwfGradient::Stop stop;
    stop.ratio = r.U8();
    stop.color = Color(r, version);
    gradient->stops.push_back(stop);
  }
  // An 8.8 fixed value, e.g. 128 gives 0.5, kept within −1..1.
  if (focal) gradient->focal = std::clamp(r.S16() / 256.0, -1.0, 1.0);
}

bool ReadFillStyle(SwfReader& r, int version, SwfFillStyle* fill, std::string* problem) {
  const uint8_t type = r.U8();
  switch (type) {
    case 0x00:
      fill->kind = SwfFillStyle::Kind::Solid;
      fill->color = Color(r, version);
      return true;
    case 0x10:
    case 0x12:
    case 0x13:
      fill->kind = type == 0x10   ? SwfFillStyle::Kind::Linear
                   : type == 0x12 ? SwfFillStyle::Kind::Radial
                                  : SwfFillStyle::Kind::FocalRadial;
      fill->matrix = r.Matrix();
      ReadGradient(r, version, type == 0x13, &fill->gradient);
      return true;
    case 0x40:
    case 0x41:
    case 0x42:
    case 0x43:
      fill->kind = SwfFillStyle::Kind::Bitmap;
      fill->bitmapId = r.U16();
      fill->matrix = r.Matrix();
      // 0x40 tiles smoothly, 0x41 clips smoothly, 0x42 tiles with nearest pixels, 0x43 clips with
      // nearest pixels.
      fill->repeat = type == 0x40 || type == 0x42;
      fill->smooth = type <= 0x41;
      return true;
    default:
      // Its length is unknown, so nothing after it can be read.
      *problem = "unknown fill style type " + std::to_string(type);
      return false;
  }
}

bool ReadLineStyle(SwfReader& r, int version, SwfLineStyle* line, std::string* problem) {
  line->width = r.U16();
  // Before DefineShape4 a line is only a width and a colour.
  if (version < 4) {
    line->color = Color(r, version);
    return true;
  }
  // These fields fill exactly two bytes (2+2+1+3+5+1+2 bits), leaving the reader aligned for the
  // U16 and colour that follow.
  const uint32_t startCap = r.Bits(2);
  const uint32_t join = r.Bits(2);
  const bool hasFill = r.Flag();
  r.Bits(3);  // no horizontal / vertical scaling, pixel hinting
  r.Bits(5);
  r.Bits(1);  // no close
  r.Bits(2);  // end cap: drawn like the start cap
  line->cap = startCap == 1 ? SwfLineStyle::Cap::None : startCap == 2 ? SwfLineStyle::Cap::Square : SwfLineStyle::Cap::Round;
  line->join = join == 1 ? SwfLineStyle::Join::Bevel : join == 2 ? SwfLineStyle::Join::Miter : SwfLineStyle::Join::Round;
  // An 8.8 fixed value, e.g. 768 gives 3, kept at least 1.
  if (join == 2) line->miterLimit = std::max(1.0, r.U16() / 256.0);
  if (!hasFill) {
    line->color = r.Rgba();
    return true;
  }
  SwfFillStyle fill;
  if (!ReadFillStyle(r, version, &fill, problem)) return false;
  line->fill = fill;
  return true;
}

uint32_t StyleCount(SwfReader& r, int version) {
  uint32_t count = r.U8();
  // 0xFF announces a 16-bit count only from version 2 on; version 1 takes 255 as the count.
  if (count == 0xFF && version >= 2) count = r.U16();
  return count;
}

bool ReadStyles(SwfReader& r, int version, SwfShapeLayer* layer, std::string* problem) {
  const uint32_t fills = StyleCount(r, version);
  for (uint32_t i = 0; i < fills && r.Ok(); ++i) {
    SwfFillStyle fill;
    if (!ReadFillStyle(r, version, &fill, problem)) return false;
    layer->fills.push_back(fill);
  }
  const uint32_t lines = StyleCount(r, version);
  for (uint32_t i = 0; i < lines && r.Ok(); ++i) {
    SwfLineStyle line;
    if (!ReadLineStyle(r, version, &line, problem)) return false;
    layer->lines.push_back(line);
  }
  // A failing ReadFillStyle or ReadLineStyle has already set its own problem; this covers the
  // reader running out.
  if (!r.Ok()) *problem = "style arrays cut short";
  return r.Ok();
}

void Append(SwfPath& path, const Edge& edge) {
  path.push_back({edge.curve ? SwfPathCommand::Kind::Curve : SwfPathCommand::Kind::Line, edge.cx, edge.cy, edge.x1,
                  edge.y1});
}

// x in the high 32 bits, y in the low; negatives go through uint32, so (−1, 5) becomes
// 0xFFFFFFFF00000005 and stays distinct.
uint64_t Key(int32_t x, int32_t y) { return (uint64_t{static_cast<uint32_t>(x)} << 32) | static_cast<uint32_t>(y); }

// A fill's edges come in any order, with the fill on either side; turned so that the fill lies
// on the same side of each, they are chained end to start into closed outlines.
SwfPath JoinOutlines(const std::vector<Edge>& edges) {
  // A multimap, since several edges may start at the same point.
  std::unordered_multimap<uint64_t, size_t> byStart;
  byStart.reserve(edges.size());
  for (size_t i = 0; i < edges.size(); ++i) byStart.emplace(Key(edges[i].x0, edges[i].y0), i);
  std::vector<bool> used(edges.size(), false);
  // Removes one edge start from the index, either the given edge or, with SIZE_MAX, any edge
  // starting at key; returns SIZE_MAX when none matches.
  auto take = [&](uint64_t key, size_t wanted) {
    auto [first, last] = byStart.equal_range(key);
    for (auto it = first; it != last; ++it) {
      if (wanted == SIZE_MAX || it->second == wanted) {
        const size_t index = it->second;
        byStart.erase(it);
        used[index] = true;
        return index;
      }
    }
    return SIZE_MAX;
  };
  SwfPath path;
  for (size_t i = 0; i < edges.size(); ++i) {
    if (used[i]) continue;
    // The seed removes itself so the chain cannot pick it again.
    take(Key(edges[i].x0, edges[i].y0), i);
    path.push_back({SwfPathCommand::Kind::Move, 0, 0, edges[i].x0, edges[i].y0});
    Append(path, edges[i]);
    int32_t x = edges[i].x1, y = edges[i].y1;
    // Follows edges end to start until the outline returns to its start or nothing begins where
    // the last one ended. Triangle (0,0)→(10,0), (10,0)→(10,10), (10,10)→(0,0) gives a Move and
    // three edges; an open chain stays open and the fill closes it.
    while (x != edges[i].x0 || y != edges[i].y0) {
      const size_t next = take(Key(x, y), SIZE_MAX);
      if (next == SIZE_MAX) break;
      Append(path, edges[next]);
      x = edges[next].x1;
      y = edges[next].y1;
    }
  }
  return path;
}

SwfPath StrokePath(const std::vector<Edge>& edges) {
  SwfPath path;
  for (size_t i = 0; i < edges.size(); ++i) {
    // A Move appears only where an edge does not start at the previous end, so connected edges
    // stay one stroke with proper joins.
    if (i == 0 || edges[i - 1].x1 != edges[i].x0 || edges[i - 1].y1 != edges[i].y0)
      path.push_back({SwfPathCommand::Kind::Move, 0, 0, edges[i].x0, edges[i].y0});
    Append(path, edges[i]);
  }
  return path;
}

void FinishLayer(SwfShapeLayer& layer, LayerEdges& edges, std::vector<SwfShapeLayer>* layers) {
  // edges.fills and edges.lines were sized from the same style arrays, so indices match.
  layer.fillPaths.resize(layer.fills.size());
  layer.linePaths.resize(layer.lines.size());
  for (size_t i = 0; i < layer.fills.size(); ++i) layer.fillPaths[i] = JoinOutlines(edges.fills[i]);
  for (size_t i = 0; i < layer.lines.size(); ++i) layer.linePaths[i] = StrokePath(edges.lines[i]);
  // The layer is moved out; Parse resets it before reusing it.
  layers->push_back(std::move(layer));
}

}  // namespace

SwfShape SwfShape::Parse(SwfReader& r, int version, std::string* problem) {
  SwfShape shape;
  shape.bounds = r.Rect();
  if (version >= 4) {
    r.Rect();  // edge bounds
    const uint8_t flags = r.U8();
    // Flag 0x04 of DefineShape4 selects nonzero filling.
    shape.windingRule = (flags & 0x04) != 0;
  }
  SwfShapeLayer layer;
  if (!ReadStyles(r, version, &layer, problem)) return shape;
  LayerEdges edges;
  edges.fills.resize(layer.fills.size());
  edges.lines.resize(layer.lines.size());
  // Bit widths of the style indices, set again with every new style array.
  uint32_t fillBits = r.Bits(4), lineBits = r.Bits(4);
  // The pen is 64-bit so a clamped position plus a delta cannot overflow before Clamp.
  int64_t x = 0, y = 0;
  uint32_t fill0 = 0, fill1 = 0, line = 0;
  size_t edgeCount = 0;
  bool badIndex = false;
  while (true) {
    if (!r.Ok()) {
      *problem = "shape records cut short";
      break;
    }
    // A leading 0 bit starts a style-change or end record, a 1 starts an edge.
    if (!r.Flag()) {
      const uint32_t flags = r.Bits(5);
      if (flags == 0) break;  // end of the shape
      // A move sets the pen absolutely instead of by delta.
      if (flags & 0x01) {
        const int bits = static_cast<int>(r.Bits(5));
        x = r.SignedBits(bits);
        y = r.SignedBits(bits);
      }
      if (flags & 0x02) fill0 = r.Bits(static_cast<int>(fillBits));
      if (flags & 0x04) fill1 = r.Bits(static_cast<int>(fillBits));
      if (flags & 0x08) line = r.Bits(static_cast<int>(lineBits));
      if (flags & 0x10) {
        if (shape.layers.size() + 1 >= kMaxLayers) {
          *problem = "too many style layers";
          break;
        }
        FinishLayer(layer, edges, &shape.layers);
        layer = SwfShapeLayer{};
        edges = LayerEdges{};
        if (!ReadStyles(r, version, &layer, problem)) return shape;
        edges.fills.resize(layer.fills.size());
        edges.lines.resize(layer.lines.size());
        fillBits = r.Bits(4);
        lineBits = r.Bits(4);
      }
      continue;
    }
    Edge edge{};
    edge.x0 = Clamp(x);
    edge.y0 = Clamp(y);
    const bool straight = r.Flag();
    // The field stores the width minus 2, so 0 means 2-bit deltas.
    const int bits = static_cast<int>(r.Bits(4)) + 2;
    if (straight) {
      int64_t dx = 0, dy = 0;
      // The general flag carries both deltas; otherwise a second flag picks a vertical (dy only)
      // or horizontal (dx only) line.
      if (r.Flag()) {
        dx = r.SignedBits(bits);
        dy = r.SignedBits(bits);
      } else if (r.Flag()) {
        dy = r.SignedBits(bits);
      } else {
        dx = r.SignedBits(bits);
      }
      x = Clamp(x + dx);
      y = Clamp(y + dy);
      edge.cx = edge.x1 = static_cast<int32_t>(x);
      edge.cy = edge.y1 = static_cast<int32_t>(y);
    } else {
      // The control is relative to the pen and the anchor relative to the control.
      const int64_t cx = Clamp(x + r.SignedBits(bits));
      const int64_t cy = Clamp(y + r.SignedBits(bits));
      x = Clamp(cx + r.SignedBits(bits));
      y = Clamp(cy + r.SignedBits(bits));
      edge.curve = true;
      edge.cx = static_cast<int32_t>(cx);
      edge.cy = static_cast<int32_t>(cy);
      edge.x1 = static_cast<int32_t>(x);
      edge.y1 = static_cast<int32_t>(y);
    }
    // A short read drops the half-read edge, and the loop top reports it.
    if (!r.Ok()) continue;
    if (++edgeCount > kMaxEdges) {
      *problem = "too many edges in one shape";
      break;
    }
    // Style 0 is none; an index past the layer's styles is ignored.
    auto inRange = [&](uint32_t index, size_t size) {
      if (index > size) badIndex = true;
      return index > 0 && index <= size;
    };
    // fill0 lies on the other side of an edge from fill1, so reversing its copy puts each fill on
    // the same side of all its edges, which JoinOutlines needs to chain them end to start.
    if (inRange(fill0, edges.fills.size())) edges.fills[fill0 - 1].push_back(edge.Reversed());
    if (inRange(fill1, edges.fills.size())) edges.fills[fill1 - 1].push_back(edge);
    if (inRange(line, edges.lines.size())) edges.lines[line - 1].push_back(edge);
  }
  FinishLayer(layer, edges, &shape.layers);
  // A problem met earlier takes precedence over the index report.
  if (badIndex && problem->empty()) *problem = "style index out of range";
  return shape;
}
