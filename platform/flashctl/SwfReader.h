// Bounds-checked reading of SWF data: little-endian integers, bit fields and the format's
// records (rectangle, matrix, colour transform, colours, strings). A read past the end fails
// the reader for good and yields zeros, so a parser checks Ok() once after a record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/flashctl/SwfColorTransform.h"
#include "platform/flashctl/SwfMatrix.h"

struct SwfRect {
  int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;  // twips
};

class SwfReader {
 public:
  SwfReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool Ok() const { return ok_; }
  void Fail() { ok_ = false; }
  size_t Position() const { return (bit_ + 7) / 8; }
  size_t Remaining() const { return Position() >= size_ ? 0 : size_ - Position(); }

  uint8_t U8();
  uint16_t U16();
  uint32_t U32();
  int16_t S16() { return static_cast<int16_t>(U16()); }
  // Bit fields (most significant bit first); at most 32 bits, more fails the reader.
  uint32_t Bits(int count);
  int32_t SignedBits(int count);
  bool Flag() { return Bits(1) != 0; }
  // A signed 16.16 fixed-point bit field.
  double FixedBits(int count) { return SignedBits(count) / 65536.0; }
  // Skips to the next whole byte.
  void Align() { bit_ = (bit_ + 7) / 8 * 8; }
  // The next count bytes, or null (and a failed reader) when fewer remain.
  const uint8_t* Take(size_t count);
  void Skip(size_t count) { Take(count); }
  // A reader over the next count bytes; this one moves past them.
  SwfReader Sub(size_t count);

  SwfRect Rect();
  SwfMatrix Matrix();
  SwfColorTransform ColorTransform(bool withAlpha);
  SwfRgba Rgb();
  SwfRgba Rgba();
  // A zero-terminated string; an unterminated one fails the reader.
  std::string String();

 private:
  const uint8_t* data_;
  size_t size_;
  size_t bit_ = 0;
  bool ok_ = true;
};
