// Truevision TGA: true-colour (15/16/24/32 bits), grey and colour-mapped images, plain or
// run-length encoded, with either vertical origin.
#include "platform/d3dx/ByteReader.h"
#include "platform/d3dx/DecodedImage.h"

namespace d3dx {
namespace {

// Header fields widened from their 8- and 16-bit file forms. idLength bytes follow the 18-byte
// header and come before the colour map.
struct TgaHeader {
  uint32_t idLength, mapType, imageType;
  uint32_t mapFirst, mapLength, mapBits;
  uint32_t width, height, bits, descriptor;
};

// Types 1, 2 and 3 are colour-mapped, true-colour and grey, and 9, 10 and 11 are the same with
// run-length encoding, so the low two bits pick the kind.
bool IsKnownType(uint32_t t) { return t == 1 || t == 2 || t == 3 || t == 9 || t == 10 || t == 11; }

// One stored value (1 to 4 bytes) to 0xAARRGGBB.
uint32_t Widen(const uint8_t* p, uint32_t bytes, bool grey, bool alpha16) {
  if (grey) {
    const uint32_t l = p[0];
    const uint32_t a = bytes == 2 ? p[1] : 255;
    return (a << 24) | (l << 16) | (l << 8) | l;
  }
  switch (bytes) {
    case 2: {
      const uint32_t v = p[0] | (p[1] << 8);
      const uint32_t a = alpha16 ? ((v & 0x8000) ? 255 : 0) : 255;
      // Each 5-bit channel lands in the top of its byte: 0x7FFF without alpha bits gives
      // 0xFFF8F8F8.
      return (a << 24) | (((v >> 10) & 31) << 19) | (((v >> 5) & 31) << 11) | ((v & 31) << 3);
    }
    case 3:
      return 0xFF000000u | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
    case 4:
      return (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
    default:
      return 0xFF000000u;
  }
}

// Yields pixels one at a time from pos_ onward, undoing run-length packets and colour-map indices.
// It keeps references to the reader and header, which must outlive it.
class TgaReader {
 public:
  TgaReader(const ByteReader& r, const TgaHeader& h, size_t mapOffset, size_t pos)
      : r_(r), h_(h), mapOffset_(mapOffset), pos_(pos) {
    grey_ = (h.imageType & 3) == 3;
    mapped_ = (h.imageType & 3) == 1;
    rle_ = h.imageType >= 9;
    // bytes_ is 1 for 8 bits, 2 for 15 and 16, 3 for 24 and 4 for 32. alpha16_ is set when the
    // descriptor names any attribute bits.
    bytes_ = (h.bits + 7) / 8;
    alpha16_ = (h.descriptor & 0x0F) != 0;
  }

  // The next pixel in file order; false when the file ends first.
  bool Next(uint32_t& pixel) {
    if (!rle_) return Read(pixel);
    if (left_ == 0) {
      if (!r_.Has(pos_, 1)) return false;
      const uint8_t c = r_.U8(pos_++);
      // A count byte covers 1 to 128 pixels. With its top bit set, the one value that follows
      // repeats; otherwise that many values follow. Packets run on across row ends because left_
      // outlives each call.
      left_ = (c & 0x7F) + 1;
      repeat_ = (c & 0x80) != 0;
      if (repeat_ && !Read(runValue_)) return false;
    }
    --left_;
    if (repeat_) {
      pixel = runValue_;
      return true;
    }
    return Read(pixel);
  }

 private:
  bool Read(uint32_t& pixel) {
    if (!r_.Has(pos_, bytes_)) return false;
    const uint8_t* p = r_.At(pos_);
    pos_ += bytes_;
    if (!mapped_) {
      pixel = Widen(p, bytes_, grey_, alpha16_);
      return true;
    }
    uint32_t index = bytes_ == 1 ? p[0] : (p[0] | (p[1] << 8));
    // An index outside mapFirst to mapFirst + mapLength - 1 fails the image. The unsigned
    // subtraction is made only once index is known to be at least mapFirst.
    if (index < h_.mapFirst || index - h_.mapFirst >= h_.mapLength) return false;
    const uint32_t entryBytes = (h_.mapBits + 7) / 8;
    const size_t at = mapOffset_ + size_t{index - h_.mapFirst} * entryBytes;
    // There is no range check here because DecodeTga has already checked that the whole map lies
    // in the data. Entries are read as colour, with an alpha bit only for 16-bit entries with
    // attribute bits.
    pixel = Widen(r_.At(at), entryBytes, false, h_.mapBits == 16 && alpha16_);
    return true;
  }

  const ByteReader& r_;
  const TgaHeader& h_;
  size_t mapOffset_;
  size_t pos_;
  bool grey_ = false, mapped_ = false, rle_ = false, alpha16_ = false;
  uint32_t bytes_ = 0;
  uint32_t left_ = 0;
  bool repeat_ = false;
  uint32_t runValue_ = 0;
};

bool CheckHeader(const TgaHeader& h, std::string& error) {
  if (h.mapType > 1 || !IsKnownType(h.imageType)) return error = "tga: not a TGA file", false;
  if (!IsImageSizeAllowed(h.width, h.height)) return error = "tga: image size out of range", false;
  const bool mapped = (h.imageType & 3) == 1;
  const bool grey = (h.imageType & 3) == 3;
  if (mapped) {
    // A map on a non-mapped image passes these checks and is skipped by DecodeTga.
    if (h.mapType != 1 || (h.bits != 8 && h.bits != 16)) return error = "tga: bad colour map", false;
    if (h.mapBits != 15 && h.mapBits != 16 && h.mapBits != 24 && h.mapBits != 32) return error = "tga: bad colour map", false;
  } else if (grey) {
    if (h.bits != 8 && h.bits != 16) return error = "tga: bad grey depth", false;
  } else if (h.bits != 15 && h.bits != 16 && h.bits != 24 && h.bits != 32) {
    return error = "tga: bad pixel depth", false;
  }
  return true;
}

// 16-bit colour counts as A1R5G5B5 only with attribute bits, as Widen honours the top bit only
// then. 32 bits falls to A8R8G8B8.
StoredFormat StoredOf(const TgaHeader& h) {
  if ((h.imageType & 3) == 1) return StoredFormat::P8;
  if ((h.imageType & 3) == 3) return h.bits == 16 ? StoredFormat::A8L8 : StoredFormat::L8;
  switch (h.bits) {
    case 15: return StoredFormat::X1R5G5B5;
    case 16: return (h.descriptor & 0x0F) ? StoredFormat::A1R5G5B5 : StoredFormat::X1R5G5B5;
    case 24: return StoredFormat::R8G8B8;
    default: return StoredFormat::A8R8G8B8;
  }
}

}  // namespace

bool DecodeTga(const uint8_t* data, size_t size, DecodedImage& out, std::string& error) {
  out = DecodedImage{};
  const ByteReader r(data, size);
  if (!r.Has(0, 18)) return error = "tga: header cut short", false;
  const TgaHeader h{r.U8(0), r.U8(1), r.U8(2), r.U16(3), r.U16(5), r.U8(7),
                    r.U16(12), r.U16(14), r.U8(16), r.U8(17)};
  if (!CheckHeader(h, error)) return false;
  const size_t mapOffset = 18 + size_t{h.idLength};
  // A map that is present is sized and skipped even when the image does not index it.
  const size_t mapBytes = h.mapType == 1 ? size_t{h.mapLength} * ((h.mapBits + 7) / 8) : 0;
  if (!r.Has(mapOffset, mapBytes)) return error = "tga: colour map cut short", false;
  // The header names any size it likes: the data must be able to hold that many pixels before
  // anything is allocated for them. A run-length packet holds at most 128 pixels in one count
  // byte and one stored value.
  const uint64_t pixels = uint64_t{h.width} * h.height;
  const uint64_t valueBytes = (h.bits + 7) / 8;
  // A run-length 24-bit 1000 x 1000 image needs at least 7813 packets of 4 bytes, which is 31252
  // bytes; uncompressed it needs 3000000. This is only a lower bound, so Next still checks every
  // read.
  const uint64_t leastBytes = h.imageType >= 9 ? (pixels + 127) / 128 * (1 + valueBytes) : pixels * valueBytes;
  if (!r.Has(mapOffset + mapBytes, leastBytes)) return error = "tga: pixel data cut short", false;
  TgaReader reader(r, h, mapOffset, mapOffset + mapBytes);
  out.pixels.resize(size_t{h.width} * h.height);
  const bool topDown = (h.descriptor & 0x20) != 0;
  const bool rightToLeft = (h.descriptor & 0x10) != 0;
  for (uint32_t i = 0; i < h.height; ++i) {
    // Without the 0x20 bit the first stored row is the bottom one: with height 4, i = 0 goes to y
    // = 3.
    const uint32_t y = topDown ? i : h.height - 1 - i;
    for (uint32_t j = 0; j < h.width; ++j) {
      const uint32_t x = rightToLeft ? h.width - 1 - j : j;
      if (!reader.Next(out.pixels[size_t{y} * h.width + x])) {
        // Pixels already stored are dropped, so out stays empty on failure.
        out = DecodedImage{};
        return error = "tga: pixel data cut short or bad", false;
      }
    }
  }
  out.width = h.width;
  out.height = h.height;
  out.kind = ImageFileKind::Tga;
  out.stored = StoredOf(h);
  return true;
}

}  // namespace d3dx
