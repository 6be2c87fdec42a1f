// Windows bitmaps: 1, 4, 8, 16, 24 and 32 bits per pixel, uncompressed or with bit fields,
// bottom-up or top-down, and run-length encoded 8-bit and 4-bit ones. A 32-bit bitmap without
// bit fields has no alpha (it reads opaque).
#include <bit>

#include "platform/d3dx/ByteReader.h"
#include "platform/d3dx/DecodedImage.h"

namespace d3dx {
namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitfields = 3;

// Widens a masked field to 8 bits by the extension library's rule: the top bits, low bits 0.
uint32_t Field(uint32_t value, uint32_t mask, uint32_t fallback) {
  if (mask == 0) return fallback;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  uint32_t v = (value & mask) >> shift;
  if (bits >= 8) return v >> (bits - 8);
  return v << (8 - bits);
}

struct BmpHeader {
  uint32_t pixelOffset = 0;
  uint32_t headerSize = 0;
  int64_t width = 0;
  int64_t height = 0;
  uint32_t bitCount = 0;
  uint32_t compression = 0;
  uint32_t paletteCount = 0;
  uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
  size_t paletteOffset = 0;
  uint32_t paletteStep = 4;
};

bool ReadHeader(const ByteReader& r, BmpHeader& h, std::string& error) {
  if (!r.Has(0, 18) || r.U8(0) != 'B' || r.U8(1) != 'M') {
    error = "bmp: not a bitmap file";
    return false;
  }
  h.pixelOffset = r.U32(10);
  h.headerSize = r.U32(14);
  // A 12-byte core header is 14 + 12 = 26 bytes into the file, so the check covers the file header
  // plus the whole core header before its fields are read.
  if (h.headerSize == 12) {  // the old core header: 16-bit sizes, 3-byte palette entries
    if (!r.Has(14, 12)) return error = "bmp: header cut short", false;
    h.width = r.U16(18);
    // The height is read as a signed 16-bit value, so a stored value of 0x8000 or more comes out
    // negative and takes the top-down path like an info header's negative height.
    h.height = static_cast<int16_t>(r.U16(20));
    h.bitCount = r.U16(24);
    h.paletteStep = 3;
  } else {
    // Any size other than 12 must be at least 40. Larger headers are read only for the 40-byte
    // fields and, with bit fields, their masks.
    if (h.headerSize < 40 || !r.Has(14, h.headerSize)) return error = "bmp: header cut short", false;
    h.width = r.I32(18);
    h.height = r.I32(22);
    h.bitCount = r.U16(28);
    h.compression = r.U32(30);
    h.paletteCount = r.U32(46);
    if (h.compression == kBiBitfields) {
      // Masks follow a 40-byte header, or sit inside the larger ones.
      const size_t at = 54;
      if (!r.Has(at, 12)) return error = "bmp: bit fields cut short", false;
      for (int i = 0; i < 3; ++i) h.masks[i] = r.U32(at + 4 * i);
      // A 40-byte header is followed by three masks only, so masks[3] stays 0 there and Field
      // later reads alpha as 255.
      if (h.headerSize >= 56) h.masks[3] = r.U32(at + 12);
    }
  }
  // The palette follows the header. With a 40-byte bit-fields header it also skips the 12 mask
  // bytes. Example: an 8-bit 40-byte header puts the palette at 54, and a 40-byte bit-fields
  // header puts it at 66.
  h.paletteOffset = 14 + h.headerSize + ((h.compression == kBiBitfields && h.headerSize == 40) ? 12 : 0);
  return true;
}

bool CheckHeader(BmpHeader& h, std::string& error) {
  const int64_t height = h.height < 0 ? -h.height : h.height;
  // The absolute height is checked, and a negative width is passed as 0, so IsImageSizeAllowed
  // sees no negative size.
  if (!IsImageSizeAllowed(h.width < 0 ? 0 : h.width, height)) return error = "bmp: image size out of range", false;
  const uint32_t b = h.bitCount;
  if (h.compression == kBiBitfields) {
    if (b != 16 && b != 32) return error = "bmp: bit fields need 16 or 32 bits", false;
  } else if (h.compression == kBiRle8 || h.compression == kBiRle4) {
    if (b != (h.compression == kBiRle8 ? 8u : 4u)) return error = "bmp: run-length coding of the wrong depth", false;
    // RleReader fills rows from the bottom, so top-down run-length files are refused here rather
    // than decoded upside down.
    if (h.height < 0) return error = "bmp: run-length bitmaps are stored bottom-up", false;
  } else if (h.compression != kBiRgb) {
    return error = "bmp: compressed bitmaps are not supported", false;
  }
  // This runs after the compression checks, so plain RGB files with odd depths are also caught.
  if (b != 1 && b != 4 && b != 8 && b != 16 && b != 24 && b != 32) return error = "bmp: bad bit count", false;
  // Giving plain 16-bit pixels 5-5-5 masks lets PixelAt and StoredOf treat them like bit fields.
  // masks[3] stays 0, so they read opaque and count as X1R5G5B5.
  if (h.compression == kBiRgb && b == 16) {  // 5-5-5 without alpha
    h.masks[0] = 0x7C00;
    h.masks[1] = 0x03E0;
    h.masks[2] = 0x001F;
  }
  // A count of 0 or one above 2^bits becomes the full table. Example: 8 bits with count 0 gives
  // 256, and 4 bits with 300 gives 16. Smaller counts are kept, and higher indices read opaque
  // black.
  if (b <= 8 && (h.paletteCount == 0 || h.paletteCount > (1u << b))) h.paletteCount = 1u << b;
  return true;
}

uint32_t PixelAt(const uint8_t* row, uint32_t x, const BmpHeader& h, const ByteReader& r) {
  switch (h.bitCount) {
    case 1:
    case 4:
    case 8: {
      // The leftmost pixel sits in the high bits of its byte. Example at 4 bits: x = 3 reads
      // row[1] with shift 8 − 4·2 = 0 (low nibble), and x = 2 reads row[1] with shift 4.
      const uint32_t perByte = 8 / h.bitCount;
      const uint32_t byte = row[x / perByte];
      const uint32_t shift = 8 - h.bitCount * (x % perByte + 1);
      const uint32_t index = (byte >> shift) & ((1u << h.bitCount) - 1);
      if (index >= h.paletteCount) return 0xFF000000u;
      const size_t at = h.paletteOffset + size_t{index} * h.paletteStep;
      // Palette entries are stored blue, green, red, with a fourth byte skipped by paletteStep 4
      // or absent with step 3.
      return 0xFF000000u | (uint32_t{r.U8(at + 2)} << 16) | (uint32_t{r.U8(at + 1)} << 8) | r.U8(at);
    }
    case 16: {
      const uint32_t v = row[2 * x] | (row[2 * x + 1] << 8);
      return (Field(v, h.masks[3], 255) << 24) | (Field(v, h.masks[0], 0) << 16) | (Field(v, h.masks[1], 0) << 8) |
             Field(v, h.masks[2], 0);
    }
    case 24:
      return 0xFF000000u | (uint32_t{row[3 * x + 2]} << 16) | (uint32_t{row[3 * x + 1]} << 8) | row[3 * x];
    // Only 32-bit pixels reach here, since CheckHeader allows no other depth. Without bit fields
    // the top byte is ignored and alpha is 255.
    default: {
      const uint8_t* p = row + 4 * x;
      const uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
      if (h.compression != kBiBitfields) return 0xFF000000u | (v & 0x00FFFFFFu);
      return (Field(v, h.masks[3], 255) << 24) | (Field(v, h.masks[0], 0) << 16) | (Field(v, h.masks[1], 0) << 8) |
             Field(v, h.masks[2], 0);
    }
  }
}

StoredFormat StoredOf(const BmpHeader& h) {
  // This reports the file's layout, not the decoded ARGB. A green mask of 0x07E0 marks 5-6-5, and
  // any alpha mask marks A1R5G5B5 or A8R8G8B8.
  if (h.bitCount <= 8) return StoredFormat::P8;
  if (h.bitCount == 24) return StoredFormat::R8G8B8;
  if (h.bitCount == 16) {
    if (h.masks[1] == 0x07E0) return StoredFormat::R5G6B5;
    return h.masks[3] ? StoredFormat::A1R5G5B5 : StoredFormat::X1R5G5B5;
  }
  return h.masks[3] ? StoredFormat::A8R8G8B8 : StoredFormat::X8R8G8B8;
}

// Run-length encoded 8-bit (RLE8) and 4-bit (RLE4) bitmaps, stored bottom-up. Pixels that the
// data skips (with a delta, an early line or bitmap end) stay transparent.
class RleReader {
 public:
  // The reader keeps references to the byte reader, header and output vector, which must outlive
  // Decode. pixels must already hold width × height entries.
  RleReader(const ByteReader& r, const BmpHeader& h, uint32_t width, uint32_t height, std::vector<uint32_t>& pixels)
      : r_(r), h_(h), width_(width), height_(height), pixels_(pixels), pos_(h.pixelOffset) {}

  bool Decode(std::string& error) {
    while (y_ < height_) {
      // Each code is two bytes: a count and a value. A count of 0 makes the value an escape.
      if (!r_.Has(pos_, 2)) return error = "bmp: run-length data cut short", false;
      const uint32_t count = r_.U8(pos_), value = r_.U8(pos_ + 1);
      pos_ += 2;
      if (count > 0) {  // a run: one index (RLE8) or two alternating ones (RLE4)
        // An RLE4 run alternates the value's high and low nibbles. Example: count 5 with value
        // 0x12 puts indices 1, 2, 1, 2, 1.
        for (uint32_t i = 0; i < count; ++i) Put(h_.bitCount == 8 ? value : (i % 2 == 0 ? value >> 4 : value & 15));
      } else if (value == 0) {  // end of line
        x_ = 0;
        ++y_;
      } else if (value == 1) {  // end of bitmap
        return true;
      } else if (value == 2) {  // move right and up
        if (!r_.Has(pos_, 2)) return error = "bmp: run-length data cut short", false;
        // A delta adds its first byte to x and its second to the row counted from the bottom. The
        // pixels it passes keep the 0 that DecodeBmp filled in.
        x_ += r_.U8(pos_);
        y_ += r_.U8(pos_ + 1);
        pos_ += 2;
      } else {  // value indices stored as they are, padded to a 16-bit boundary
        // Absolute mode holds value indices: value bytes for RLE8, or half of value rounded up for
        // RLE4. Example: RLE4 with value 5 reads 3 bytes and advances 4 to stay on a 16-bit
        // boundary.
        const size_t bytes = h_.bitCount == 8 ? value : (value + 1) / 2;
        if (!r_.Has(pos_, bytes)) return error = "bmp: run-length data cut short", false;
        for (uint32_t i = 0; i < value; ++i) {
          const uint32_t byte = r_.U8(pos_ + (h_.bitCount == 8 ? i : i / 2));
          Put(h_.bitCount == 8 ? byte : (i % 2 == 0 ? byte >> 4 : byte & 15));
        }
        pos_ += bytes + (bytes & 1);
      }
    }
    return true;  // every line ended: the end-of-bitmap code may be missing
  }

 private:
  // Pixels beyond the right edge are dropped; the row number counts from the bottom.
  void Put(uint32_t index) {
    // Row y_ 0 is the file's bottom line, so it lands in output row height − 1.
    if (x_ < width_ && y_ < height_) pixels_[size_t{height_ - 1 - y_} * width_ + x_] = Colour(index);
    ++x_;
  }

  uint32_t Colour(uint32_t index) const {
    // Colour does the same palette lookup as PixelAt, with out-of-range indices giving opaque
    // black.
    if (index >= h_.paletteCount) return 0xFF000000u;
    const size_t at = h_.paletteOffset + size_t{index} * h_.paletteStep;
    return 0xFF000000u | (uint32_t{r_.U8(at + 2)} << 16) | (uint32_t{r_.U8(at + 1)} << 8) | r_.U8(at);
  }

  const ByteReader& r_;
  const BmpHeader& h_;
  uint32_t width_, height_;
  std::vector<uint32_t>& pixels_;
  size_t pos_;
  uint32_t x_ = 0, y_ = 0;
};

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, DecodedImage& out, std::string& error) {
  // Resetting out first means every failing path returns an empty image.
  out = DecodedImage{};
  const ByteReader r(data, size);
  BmpHeader h;
  if (!ReadHeader(r, h, error) || !CheckHeader(h, error)) return false;
  const uint32_t width = static_cast<uint32_t>(h.width);
  const uint32_t height = static_cast<uint32_t>(h.height < 0 ? -h.height : h.height);
  // Each file row is padded to a multiple of 4 bytes. Example: width 5 at 24 bits is 120 bits,
  // (120 + 31) / 32 = 4 words, so 16 bytes.
  const size_t stride = ((size_t{width} * h.bitCount + 31) / 32) * 4;
  const bool rle = h.compression == kBiRle8 || h.compression == kBiRle4;
  // Run-length data has no fixed size, so it is bounds-checked code by code in RleReader instead.
  if (!rle && !r.Has(h.pixelOffset, stride * height)) return error = "bmp: pixel data cut short", false;
  // Checking the whole palette up front keeps every lookup in PixelAt and Colour inside the data.
  if (h.bitCount <= 8 && !r.Has(h.paletteOffset, size_t{h.paletteCount} * h.paletteStep))
    return error = "bmp: palette cut short", false;
  if (rle) {
    if (!r.Has(h.pixelOffset, 2)) return error = "bmp: run-length data cut short", false;
    // Zero fill makes the pixels that the runs never reach transparent black.
    out.pixels.assign(size_t{width} * height, 0);
    if (!RleReader(r, h, width, height, out.pixels).Decode(error)) {
      out = DecodedImage{};
      return false;
    }
    out.width = width;
    out.height = height;
    out.kind = ImageFileKind::Bmp;
    // Both RLE4 and RLE8 report the 8-bit palettized layout.
    out.stored = StoredFormat::P8;
    return true;
  }
  out.pixels.resize(size_t{width} * height);
  for (uint32_t y = 0; y < height; ++y) {
    // Output row 0 is the top. Bottom-up files (positive height) take their last stored row first.
    const uint32_t fileRow = h.height < 0 ? y : height - 1 - y;
    const uint8_t* row = r.At(h.pixelOffset + stride * fileRow);
    for (uint32_t x = 0; x < width; ++x) out.pixels[size_t{y} * width + x] = PixelAt(row, x, h, r);
  }
  out.width = width;
  out.height = height;
  out.kind = ImageFileKind::Bmp;
  out.stored = StoredOf(h);
  return true;
}

}  // namespace d3dx
