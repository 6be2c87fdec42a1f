/*
 * A bounds-checked reader over a byte range with a bit position. A read that would pass the end
 * clears ok_ and returns zero or an empty value, and every later read fails too, so callers check
 * Ok() once after a run of reads. Byte reads are little-endian and first align to the next byte;
 * bit reads take the most significant bit first.
 */
#include "platform/flashctl/SwfReader.h"

#include <cstring>

uint8_t SwfReader::U8() {
  const uint8_t* p = Take(1);
  return p ? p[0] : 0;
}

uint16_t SwfReader::U16() {
  const uint8_t* p = Take(2);
  return p ? static_cast<uint16_t>(p[0] | (p[1] << 8)) : 0;
}

uint32_t SwfReader::U32() {
  const uint8_t* p = Take(4);
  return p ? (p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24)) : 0;
}

uint32_t SwfReader::Bits(int count) {
  if (count < 0 || count > 32) {
    ok_ = false;
    return 0;
  }
  // (bit_ + count + 7) / 8 is the bytes needed through the last bit: bit_ 3 and count 12 need 2
  // bytes.
  if (!ok_ || (count > 0 && (bit_ + count + 7) / 8 > size_)) {
    ok_ = false;
    return 0;
  }
  uint32_t value = 0;
  for (int i = 0; i < count; ++i, ++bit_) value = (value << 1) | ((data_[bit_ / 8] >> (7 - bit_ % 8)) & 1u);
  return value;
}

int32_t SwfReader::SignedBits(int count) {
  uint32_t raw = Bits(count);
  // Sign-extends from the top bit read: the 5 bits 11110 (30) become -2.
  if (count > 0 && count < 32 && (raw & (1u << (count - 1)))) raw |= ~((1u << count) - 1);
  return static_cast<int32_t>(raw);
}

const uint8_t* SwfReader::Take(size_t count) {
  Align();
  const size_t at = bit_ / 8;
  // Written as count > size_ - at so that a huge count cannot wrap the sum.
  if (!ok_ || at > size_ || count > size_ - at) {
    ok_ = false;
    return nullptr;
  }
  bit_ += count * 8;
  return data_ + at;
}

// A failed Take gives an empty sub-reader that is already failed, so reads from it fail too.
SwfReader SwfReader::Sub(size_t count) {
  const uint8_t* p = Take(count);
  SwfReader sub(p, p ? count : 0);
  if (!p) sub.Fail();
  return sub;
}

SwfRect SwfReader::Rect() {
  Align();
  // A 5-bit field width, then four signed values of that width: xMin, xMax, yMin, yMax.
  const int bits = static_cast<int>(Bits(5));
  SwfRect rect;
  rect.xMin = SignedBits(bits);
  rect.xMax = SignedBits(bits);
  rect.yMin = SignedBits(bits);
  rect.yMax = SignedBits(bits);
  Align();
  return rect;
}

SwfMatrix SwfReader::Matrix() {
  Align();
  SwfMatrix m;
  if (Flag()) {
    const int bits = static_cast<int>(Bits(5));
    m.a = FixedBits(bits);
    m.d = FixedBits(bits);
  }
  if (Flag()) {
    const int bits = static_cast<int>(Bits(5));
    m.b = FixedBits(bits);
    m.c = FixedBits(bits);
  }
  const int bits = static_cast<int>(Bits(5));
  m.tx = SignedBits(bits);
  m.ty = SignedBits(bits);
  Align();
  return m;
}

SwfColorTransform SwfReader::ColorTransform(bool withAlpha) {
  Align();
  const bool hasAdd = Flag();
  const bool hasMult = Flag();
  const int bits = static_cast<int>(Bits(4));
  SwfColorTransform t;
  if (hasMult) {
    // Multipliers are divided by 256: a stored 256 becomes 1.0 and 128 becomes 0.5.
    t.mr = SignedBits(bits) / 256.0;
    t.mg = SignedBits(bits) / 256.0;
    t.mb = SignedBits(bits) / 256.0;
    if (withAlpha) t.ma = SignedBits(bits) / 256.0;
  }
  if (hasAdd) {
    t.ar = SignedBits(bits);
    t.ag = SignedBits(bits);
    t.ab = SignedBits(bits);
    if (withAlpha) t.aa = SignedBits(bits);
  }
  Align();
  return t;
}

SwfRgba SwfReader::Rgb() {
  const uint8_t* p = Take(3);
  return p ? SwfRgba{p[0], p[1], p[2], 255} : SwfRgba{};
}

SwfRgba SwfReader::Rgba() {
  const uint8_t* p = Take(4);
  return p ? SwfRgba{p[0], p[1], p[2], p[3]} : SwfRgba{};
}

std::string SwfReader::String() {
  Align();
  const size_t at = bit_ / 8;
  if (!ok_ || at >= size_) {
    ok_ = false;
    return {};
  }
  // A string needs a NUL within the data; the position moves past the NUL.
  const void* end = std::memchr(data_ + at, 0, size_ - at);
  if (end == nullptr) {
    ok_ = false;
    return {};
  }
  const size_t length = static_cast<const uint8_t*>(end) - (data_ + at);
  std::string text(reinterpret_cast<const char*>(data_ + at), length);
  bit_ += (length + 1) * 8;
  return text;
}
