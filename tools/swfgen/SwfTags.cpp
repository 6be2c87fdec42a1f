/*
 * Encodes SWF records into byte vectors. BitWriter packs fields most significant bit first, and
 * the helpers turn pixels into twips and factors into fixed point before SignedBits sizes each
 * signed field. Each SwfTags method builds one tag body and hands it to Tag, which adds the short
 * or long header and appends the result to bytes_. ShowFrame and Append keep frames_ in step with
 * those bytes. Sprite nests another SwfTags' bytes and frame count, and MakeMovie wraps the
 * finished stream in the stage rectangle, rate, frame count and file header, compressing the body
 * with zlib or LZMA when asked.
 */
#include "tools/swfgen/SwfTags.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>

namespace {

// Every record gets its own writer, so each record starts byte aligned. A fresh zero byte is
// started whenever the bit count reaches a multiple of eight, which leaves the last byte padded
// with zero bits.
class BitWriter {
 public:
  // Writes the low bits of value, highest first; Put(5, 3) into an empty writer gives the byte
  // 0xA0.
  void Put(uint32_t value, int bits) {
    for (int i = bits - 1; i >= 0; --i) {
      if (bit_ % 8 == 0) bytes_.push_back(0);
      if ((value >> i) & 1u) bytes_.back() |= static_cast<uint8_t>(0x80 >> (bit_ % 8));
      ++bit_;
    }
  }
  // Keeps only the low bits of the two's-complement value, so -3 in 3 bits is 101; the 32-bit case
  // avoids shifting by the full width.
  void PutSigned(int32_t value, int bits) { Put(static_cast<uint32_t>(value) & (bits == 32 ? ~0u : (1u << bits) - 1), bits); }
  std::vector<uint8_t>& Bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  int bit_ = 0;
};

// Bits a signed field needs to hold every value.
int SignedBits(std::initializer_list<int32_t> values) {
  // Widens until the range -2^(bits-1) to 2^(bits-1)-1 holds each value: {0, 6400} needs 14 bits,
  // because 13 bits stop at 4095. An empty list gives 1.
  int bits = 1;
  for (int32_t v : values) {
    while (v < -(int64_t{1} << (bits - 1)) || v >= (int64_t{1} << (bits - 1))) ++bits;
  }
  return bits;
}

// Low byte first, since SWF integers are little-endian.
void Put16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void AppendBytes(std::vector<uint8_t>& out, const std::vector<uint8_t>& more) { out.insert(out.end(), more.begin(), more.end()); }

// One pixel is 20 twips, so 1.5 pixels rounds to 30.
int32_t Twips(double pixels) { return static_cast<int32_t>(std::lround(pixels * 20)); }
// 16.16 fixed point: 1.0 becomes 65536, which needs 18 signed bits.
int32_t Fixed(double value) { return static_cast<int32_t>(std::lround(value * 65536)); }

// The scale pair is written only when a or d differs from 1, and the rotate pair only when b or c
// is nonzero. The translation is always written, in twips, and each group carries its own 5-bit
// width.
std::vector<uint8_t> Matrix(const SwfXform& m) {
  BitWriter w;
  const bool scale = m.a != 1 || m.d != 1;
  w.Put(scale, 1);
  if (scale) {
    const int bits = SignedBits({Fixed(m.a), Fixed(m.d)});
    w.Put(static_cast<uint32_t>(bits), 5);
    w.PutSigned(Fixed(m.a), bits);
    w.PutSigned(Fixed(m.d), bits);
  }
  const bool rotate = m.b != 0 || m.c != 0;
  w.Put(rotate, 1);
  if (rotate) {
    const int bits = SignedBits({Fixed(m.b), Fixed(m.c)});
    w.Put(static_cast<uint32_t>(bits), 5);
    w.PutSigned(Fixed(m.b), bits);
    w.PutSigned(Fixed(m.c), bits);
  }
  const int bits = SignedBits({Twips(m.tx), Twips(m.ty)});
  w.Put(static_cast<uint32_t>(bits), 5);
  w.PutSigned(Twips(m.tx), bits);
  w.PutSigned(Twips(m.ty), bits);
  return w.Bytes();
}

// Both multiply and add terms are always written with one shared width, the larger need of the two
// groups. Multipliers are 8.8 fixed point, so 1.0 is 256, and the 4-bit width field limits every
// term to 15 signed bits.
std::vector<uint8_t> ColorTransform(const SwfColorSpec& c) {
  BitWriter w;
  const int32_t mult[] = {int32_t(std::lround(c.mr * 256)), int32_t(std::lround(c.mg * 256)),
                          int32_t(std::lround(c.mb * 256)), int32_t(std::lround(c.ma * 256))};
  const int32_t add[] = {c.ar, c.ag, c.ab, c.aa};
  const int bits = std::max(SignedBits({mult[0], mult[1], mult[2], mult[3]}), SignedBits({add[0], add[1], add[2], add[3]}));
  w.Put(1, 1);  // add terms
  w.Put(1, 1);  // multiply terms
  w.Put(static_cast<uint32_t>(bits), 4);
  for (int32_t v : mult) w.PutSigned(v, bits);
  for (int32_t v : add) w.PutSigned(v, bits);
  return w.Bytes();
}

// Reorders 0xAARRGGBB into the stored byte order red, green, blue, alpha.
void PutRgba(std::vector<uint8_t>& out, uint32_t argb) {
  out.insert(out.end(), {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb),
                         static_cast<uint8_t>(argb >> 24)});
}

// Shapes before version 3 store their colours without alpha.
void PutColor(std::vector<uint8_t>& out, uint32_t argb, int version) {
  PutRgba(out, argb);
  if (version < 3) out.pop_back();
}

void PutFill(std::vector<uint8_t>& out, const SwfFillSpec& fill, int version) {
  // The gradient square is 32768 twips wide; the matrix given places it in pixels.
  SwfXform m = fill.matrix;
  switch (fill.kind) {
    case SwfFillSpec::Kind::Solid:
      out.push_back(0x00);
      PutColor(out, fill.argb, version);
      return;
    case SwfFillSpec::Kind::Linear:
    case SwfFillSpec::Kind::Radial:
      // 0x10 is linear and 0x12 radial. The next byte holds the spread mode in its top two bits
      // and the stop count in its low bits, so the count must stay below 16.
      out.push_back(fill.kind == SwfFillSpec::Kind::Linear ? 0x10 : 0x12);
      AppendBytes(out, Matrix(m));
      out.push_back(static_cast<uint8_t>((fill.spread << 6) | fill.stops.size()));
      for (const auto& [ratio, argb] : fill.stops) {
        out.push_back(ratio);
        PutColor(out, argb, version);
      }
      return;
    case SwfFillSpec::Kind::Bitmap:
      // 0x40 repeats the bitmap and 0x41 clips it. The fill matrix maps one bitmap pixel to one
      // twip, which is why BitmapAt multiplies by 20.
      out.push_back(fill.repeat ? 0x40 : 0x41);
      Put16(out, fill.bitmapId);
      AppendBytes(out, Matrix(m));
      return;
  }
}

// Any failure returns an empty vector, and MakeMovie passes that on as an empty movie.
std::vector<uint8_t> Compress(char signature, const std::vector<uint8_t>& body) {
  if (signature == 'C') {
    uLongf size = compressBound(body.size());
    std::vector<uint8_t> packed(size);
    if (compress(packed.data(), &size, body.data(), body.size()) != Z_OK) return {};
    packed.resize(size);
    return packed;
  }
  // The legacy LZMA container's 13-byte header becomes ZWS's compressed length and properties.
  lzma_options_lzma options;
  lzma_lzma_preset(&options, 6);
  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_alone_encoder(&stream, &options) != LZMA_OK) return {};
  // Any status other than LZMA_STREAM_END, such as running out of this buffer, gives an empty
  // result below.
  std::vector<uint8_t> packed(body.size() + body.size() / 2 + 1024);
  stream.next_in = body.data();
  stream.avail_in = body.size();
  stream.next_out = packed.data();
  stream.avail_out = packed.size();
  lzma_ret status = LZMA_OK;
  while (status == LZMA_OK) status = lzma_code(&stream, LZMA_FINISH);
  const size_t size = packed.size() - stream.avail_out;
  lzma_end(&stream);
  if (status != LZMA_STREAM_END || size < 13) return {};
  std::vector<uint8_t> out;
  // The legacy header is 5 property bytes followed by an 8-byte size; the size is dropped. An
  // encoder output of 1000 bytes stores 987 here.
  Put32(out, static_cast<uint32_t>(size - 13));
  out.insert(out.end(), packed.begin(), packed.begin() + 5);
  out.insert(out.end(), packed.begin() + 13, packed.begin() + static_cast<std::ptrdiff_t>(size));
  return out;
}

}  // namespace

// b is sin and c is -sin, so with y pointing down, positive degrees turn clockwise on screen. The
// shape's origin lands on (cx, cy).
SwfXform SwfXform::Rotate(double degrees, double cx, double cy, double scale) {
  const double r = degrees * M_PI / 180.0;
  const double cs = std::cos(r) * scale, sn = std::sin(r) * scale;
  return {cs, sn, -sn, cs, cx, cy};
}

SwfXform SwfXform::GradientBox(double x, double y, double width, double height) {
  // The gradient square spans -16384 to 16384 twips about its origin. Scaling by width*20/32768
  // makes it width pixels wide, and the translation centres it in the box, so a 320-pixel box
  // gives a = 6400/32768, about 0.195.
  return {width * 20 / 32768.0, 0, 0, height * 20 / 32768.0, x + width / 2, y + height / 2};
}

SwfXform SwfXform::BitmapAt(double x, double y, double scale) { return {20 * scale, 0, 0, 20 * scale, x, y}; }

SwfShapeSpec SwfShapeSpec::Rect(double x, double y, double width, double height, uint32_t argb) {
  SwfShapeSpec shape;
  shape.fills.push_back(SwfFillSpec::Solid(argb));
  // Four corners closed back to the first, with fill style 1 and no line.
  shape.outlines.push_back({1, 0, {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}});
  return shape;
}

SwfShapeSpec SwfShapeSpec::Ellipse(double cx, double cy, double rx, double ry, const SwfFillSpec& fill) {
  SwfShapeSpec shape;
  shape.fills.push_back(fill);
  SwfOutline outline;
  // Eight quadratic arcs; each control point sits on the tangents' crossing.
  const double k = 1 / std::cos(M_PI / 8);
  // The 16 points alternate an anchor at each multiple of 45 degrees with a control point at the
  // half angle, pushed out by k, about 1.082.
  for (int i = 0; i < 8; ++i) {
    const double at = i * M_PI / 4, mid = at + M_PI / 8;
    outline.points.push_back({cx + rx * std::cos(at), cy + ry * std::sin(at)});
    outline.points.push_back({cx + rx * k * std::cos(mid), cy + ry * k * std::sin(mid), true});
  }
  shape.outlines.push_back(outline);
  return shape;
}

void SwfTags::Tag(uint16_t code, const std::vector<uint8_t>& data) {
  // A body under 63 bytes puts its length in the header's low 6 bits. Longer bodies set those bits
  // to 0x3F and follow with a 32-bit length, while a 3-byte background body gives (9 << 6) | 3 =
  // 0x0243.
  if (data.size() < 0x3F) {
    Put16(bytes_, static_cast<uint16_t>((code << 6) | data.size()));
  } else {
    Put16(bytes_, static_cast<uint16_t>((code << 6) | 0x3F));
    Put32(bytes_, static_cast<uint32_t>(data.size()));
  }
  AppendBytes(bytes_, data);
}

void SwfTags::Append(const SwfTags& more) {
  AppendBytes(bytes_, more.bytes_);
  // The frame count is 16-bit and wraps past 65535.
  frames_ = static_cast<uint16_t>(frames_ + more.frames_);
}

void SwfTags::Background(uint32_t rgb) {
  // Only red, green and blue are stored; the top byte of rgb is ignored.
  Tag(9, {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)});
}

void SwfTags::Shape(uint16_t id, const SwfShapeSpec& shape, int version) {
  std::vector<uint8_t> data;
  Put16(data, id);
  // The box covers every point, control points included, so a curved shape gets the box of its
  // control polygon. With no points it stays at zero.
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  bool first = true;
  for (const SwfOutline& outline : shape.outlines) {
    for (const SwfOutline::Point& p : outline.points) {
      xMin = first ? p.x : std::min(xMin, p.x);
      xMax = first ? p.x : std::max(xMax, p.x);
      yMin = first ? p.y : std::min(yMin, p.y);
      yMax = first ? p.y : std::max(yMax, p.y);
      first = false;
    }
  }
  {
    BitWriter bounds;
    const int bits = SignedBits({Twips(xMin), Twips(xMax), Twips(yMin), Twips(yMax)});
    bounds.Put(static_cast<uint32_t>(bits), 5);
    for (double v : {xMin, xMax, yMin, yMax}) bounds.PutSigned(Twips(v), bits);
    AppendBytes(data, bounds.Bytes());
    if (version >= 4) {
      AppendBytes(data, bounds.Bytes());  // the edge bounds: no line reaches out of the shape here
      data.push_back(0);                  // even-odd filling, strokes scale
    }
  }
  data.push_back(static_cast<uint8_t>(shape.fills.size()));
  for (const SwfFillSpec& fill : shape.fills) PutFill(data, fill, version);
  data.push_back(static_cast<uint8_t>(shape.lines.size()));
  for (const SwfLineSpec& line : shape.lines) {
    Put16(data, static_cast<uint16_t>(Twips(line.width)));
    if (version >= 4) data.insert(data.end(), {0, 0});  // round caps and joins, no fill
    PutColor(data, line.argb, version);
  }
  // Style indices always take 4 bits, so outline.fill and outline.line must lie between 0 and 15.
  const int fillBits = 4, lineBits = 4;
  BitWriter w;
  w.Put(fillBits, 4);
  w.Put(lineBits, 4);
  for (const SwfOutline& outline : shape.outlines) {
    // Outlines without points add nothing.
    if (outline.points.empty()) continue;
    const int32_t x0 = Twips(outline.points[0].x), y0 = Twips(outline.points[0].y);
    // Style change: move to the first corner, this outline's fill on one side and its line.
    w.Put(0, 1);
    w.Put(0b01101, 5);  // line style, fill style 1, move to
    const int moveBits = SignedBits({x0, y0});
    w.Put(static_cast<uint32_t>(moveBits), 5);
    w.PutSigned(x0, moveBits);
    w.PutSigned(y0, moveBits);
    w.Put(static_cast<uint32_t>(outline.fill), fillBits);
    w.Put(static_cast<uint32_t>(outline.line), lineBits);
    int32_t x = x0, y = y0;
    const size_t count = outline.points.size();
    // The loop runs to count so that i % count wraps to 0 and the last edge closes on the first
    // point.
    for (size_t i = 1; i <= count; ++i) {
      const SwfOutline::Point& p = outline.points[i % count];
      if (p.control) {
        // A control point draws one curve to the point after it, and ++i below skips that anchor.
        // A control point at the end of the list curves back to the first point.
        const SwfOutline::Point& anchor = outline.points[(i + 1) % count];
        const int32_t cx = Twips(p.x), cy = Twips(p.y), ax = Twips(anchor.x), ay = Twips(anchor.y);
        // The 4-bit field stores the width minus 2, so widths run from 2 to 17 bits.
        const int bits = std::max(SignedBits({cx - x, cy - y, ax - cx, ay - cy}), 2);
        w.Put(1, 1);
        w.Put(0, 1);  // curved
        w.Put(static_cast<uint32_t>(bits - 2), 4);
        for (int32_t v : {cx - x, cy - y, ax - cx, ay - cy}) w.PutSigned(v, bits);
        x = ax;
        y = ay;
        ++i;
        continue;
      }
      const int32_t tx = Twips(p.x), ty = Twips(p.y);
      const int bits = std::max(SignedBits({tx - x, ty - y}), 2);
      w.Put(1, 1);
      w.Put(1, 1);  // straight
      w.Put(static_cast<uint32_t>(bits - 2), 4);
      // A general line always carries both deltas, even when one is zero.
      w.Put(1, 1);  // general line
      w.PutSigned(tx - x, bits);
      w.PutSigned(ty - y, bits);
      x = tx;
      y = ty;
    }
  }
  // A zero type bit and five zero flags end the record.
  w.Put(0, 6);  // end of the shape
  AppendBytes(data, w.Bytes());
  const uint16_t codes[] = {2, 22, 32, 83};
  // Versions outside 1 to 4 are clamped for the tag code only; the colour and bounds layout above
  // still tests the raw version.
  Tag(codes[std::clamp(version, 1, 4) - 1], data);
}

void SwfTags::Bitmap(uint16_t id, int width, int height, const std::vector<uint32_t>& argb) {
  std::vector<uint8_t> raw;
  raw.reserve(argb.size() * 4);
  for (uint32_t p : argb) {
    // Colours are premultiplied by alpha and stored alpha first, so 0x80FF0000 becomes 0x80, 128,
    // 0, 0.
    const uint32_t a = p >> 24;
    raw.insert(raw.end(), {static_cast<uint8_t>(a), static_cast<uint8_t>(((p >> 16) & 255) * a / 255),
                           static_cast<uint8_t>(((p >> 8) & 255) * a / 255), static_cast<uint8_t>((p & 255) * a / 255)});
  }
  uLongf size = compressBound(raw.size());
  std::vector<uint8_t> packed(size);
  compress(packed.data(), &size, raw.data(), raw.size());
  std::vector<uint8_t> data;
  Put16(data, id);
  // Format 5 marks 32-bit pixels.
  data.push_back(5);
  Put16(data, static_cast<uint16_t>(width));
  Put16(data, static_cast<uint16_t>(height));
  data.insert(data.end(), packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(size));
  Tag(36, data);
}

void SwfTags::Sprite(uint16_t id, const SwfTags& timeline) {
  std::vector<uint8_t> data;
  Put16(data, id);
  // The nested timeline's ShowFrame count becomes the sprite's frame count. The End written below
  // closes it, so the timeline needs no End of its own.
  Put16(data, timeline.Frames());
  AppendBytes(data, timeline.Bytes());
  Put16(data, 0);  // End
  Tag(39, data);
}

void SwfTags::Place(uint16_t depth, uint16_t id, const SwfXform& matrix, const SwfColorSpec* color,
                    uint16_t clipDepth) {
  std::vector<uint8_t> data;
  // The flags are 0x02 for a character id, 0x04 for a matrix, 0x08 for a colour transform and 0x40
  // for a clip depth. With a clip depth, the objects up to that depth show only through this one.
  data.push_back(static_cast<uint8_t>(0x02 | 0x04 | (color ? 0x08 : 0) | (clipDepth ? 0x40 : 0)));
  Put16(data, depth);
  Put16(data, id);
  AppendBytes(data, Matrix(matrix));
  if (color) AppendBytes(data, ColorTransform(*color));
  if (clipDepth) Put16(data, clipDepth);
  Tag(26, data);
}

void SwfTags::Move(uint16_t depth, const SwfXform& matrix, const SwfColorSpec* color) {
  std::vector<uint8_t> data;
  // 0x01 changes the object already at the depth, so no character id is written.
  data.push_back(static_cast<uint8_t>(0x01 | 0x04 | (color ? 0x08 : 0)));
  Put16(data, depth);
  AppendBytes(data, Matrix(matrix));
  if (color) AppendBytes(data, ColorTransform(*color));
  Tag(26, data);
}

void SwfTags::Remove(uint16_t depth) {
  std::vector<uint8_t> data;
  Put16(data, depth);
  Tag(28, data);
}

void SwfTags::Label(const std::string& name) {
  std::vector<uint8_t> data(name.begin(), name.end());
  data.push_back(0);
  Tag(43, data);
}

void SwfTags::Actions(const std::vector<uint8_t>& actions) {
  std::vector<uint8_t> data = actions;
  // A zero action ends the list.
  data.push_back(0);
  Tag(12, data);
}

void SwfTags::Stop() { Actions({0x07}); }
void SwfTags::Play() { Actions({0x06}); }
void SwfTags::GotoFrame(uint16_t frame) {
  // The action has a 2-byte length, then the frame number, low byte first.
  Actions({0x81, 2, 0, static_cast<uint8_t>(frame), static_cast<uint8_t>(frame >> 8)});
}

void SwfTags::GotoLabel(const std::string& label) {
  std::vector<uint8_t> action;
  action.reserve(label.size() + 4);
  action.push_back(0x8C);
  // The length counts the label and its terminating zero.
  action.push_back(static_cast<uint8_t>(label.size() + 1));
  action.push_back(static_cast<uint8_t>((label.size() + 1) >> 8));
  action.insert(action.end(), label.begin(), label.end());
  action.push_back(0);
  Actions(action);
}

void SwfTags::ShowFrame() {
  Tag(1, {});
  ++frames_;
}

std::vector<uint8_t> MakeMovie(char signature, int width, int height, uint16_t frameRate256, const SwfTags& tags,
                               uint16_t frameCount) {
  BitWriter stage;
  // The stage runs from 0 to its size in twips, so 320 by 240 becomes 6400 by 4800, with each
  // value in 14 bits.
  const int32_t xMax = width * 20, yMax = height * 20;
  const int bits = SignedBits({xMax, yMax});
  stage.Put(static_cast<uint32_t>(bits), 5);
  for (int32_t value : {0, xMax, 0, yMax}) stage.PutSigned(value, bits);
  std::vector<uint8_t> body = stage.Bytes();
  // The rate is 8.8 fixed point, so 12 * 256 is 12 frames a second.
  Put16(body, frameRate256);
  Put16(body, frameCount ? frameCount : tags.Frames());
  AppendBytes(body, tags.Bytes());
  Put16(body, 0);  // End
  std::vector<uint8_t> out = {static_cast<uint8_t>(signature), 'W', 'S', signature == 'Z' ? uint8_t{13} : uint8_t{8}};
  // The length is that of the uncompressed body plus the 8 header bytes, even when the body is
  // compressed.
  Put32(out, static_cast<uint32_t>(body.size() + 8));
  if (signature == 'F') {
    AppendBytes(out, body);
    return out;
  }
  const std::vector<uint8_t> packed = Compress(signature, body);
  if (packed.empty()) return {};
  AppendBytes(out, packed);
  return out;
}
