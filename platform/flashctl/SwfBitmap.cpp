/*
 * Decodes a movie's bitmaps into premultiplied 0xAARRGGBB pixels. For a lossless bitmap, the
 * header is read with SwfReader, then palette and rows are inflated into a buffer of exactly the
 * size they need and unpacked by format. For a JPEG bitmap, the movie's tables go in front,
 * JoinJpegStreams merges the parts into one stream for the codec, and a zlib alpha plane, when
 * given, replaces the decoded alpha. PNG data goes straight to the PNG codec. Both paths refuse
 * more than 2^24 pixels and report a refusal as nullopt with the reason in problem.
 */
#include "platform/flashctl/SwfBitmap.h"

#include <zlib.h>

#include <algorithm>

#include "platform/d3dx/DecodedImage.h"
#include "platform/flashctl/SwfReader.h"

namespace {

// A movie's bitmap larger than this is refused before its pixels are inflated.
constexpr uint64_t kMaxBitmapPixels = uint64_t{1} << 24;

// Inflates exactly expected bytes; false when the stream is bad or holds fewer.
bool InflateExactly(const uint8_t* data, size_t size, size_t expected, std::vector<uint8_t>* out) {
  // The loop ends when the buffer is full, the stream ends or zlib fails; only a full buffer
  // counts as success, and any input past the expected bytes is ignored.
  out->assign(expected, 0);
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  stream.next_in = const_cast<Bytef*>(data);
  // avail_in is 32 bits wide, so longer input is cut to UINT32_MAX bytes.
  stream.avail_in = static_cast<uInt>(std::min<size_t>(size, UINT32_MAX));
  stream.next_out = out->data();
  stream.avail_out = static_cast<uInt>(expected);
  int status = Z_OK;
  while (status == Z_OK && stream.avail_out > 0) status = inflate(&stream, Z_NO_FLUSH);
  const bool complete = stream.avail_out == 0;
  inflateEnd(&stream);
  return complete;
}

// Rounds to nearest: a 128, r 255 gives (32640 + 127) / 255 = 128.
uint32_t Premultiply(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  r = (r * a + 127) / 255;
  g = (g * a + 127) / 255;
  b = (b * a + 127) / 255;
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// Walks the stream's markers and drops the EOI + SOI pairs that old movies put before their
// image and between tables and image, so the codec sees one stream.
std::vector<uint8_t> JoinJpegStreams(const uint8_t* data, size_t size) {
  std::vector<uint8_t> out;
  out.reserve(size + 2);
  size_t at = 0;
  bool started = false, scanned = false;
  // Two bytes are needed to read a marker; bytes after the scan that are not a marker end the walk
  // rather than fail it.
  while (at + 1 < size) {
    if (data[at] != 0xFF) {
      if (scanned) break;  // bytes after the image's end
      return {};
    }
    const uint8_t marker = data[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    // Only the first SOI is kept and every EOI is dropped; one EOI is appended at the end, so
    // tables FFD8..FFD9 followed by image FFD8..FFD9 become FFD8, tables, image, FFD9.
    if (marker == 0xD8 || marker == 0xD9) {
      at += 2;
      if (marker == 0xD8 && !started) {
        out.insert(out.end(), {0xFF, 0xD8});
        started = true;
      }
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a length
      out.insert(out.end(), data + at, data + at + 2);
      at += 2;
      continue;
    }
    // The length counts its own two bytes but not the marker's, so a segment spans 2 + length
    // bytes.
    if (!started || at + 4 > size) return {};
    const size_t length = (size_t{data[at + 2]} << 8) | data[at + 3];
    if (length < 2 || length > size - at - 2) return {};
    out.insert(out.end(), data + at, data + at + 2 + length);
    at += 2 + length;
    if (marker != 0xDA) continue;
    scanned = true;
    // Entropy-coded data runs to the next marker that is not a stuffed byte or a restart.
    size_t end = at;
    // FF00 (a stuffed byte) and FFD0 to FFD7 (restarts) belong to the scan; when no other marker
    // follows, the scan runs to the end of the data.
    while (end + 1 < size && !(data[end] == 0xFF && data[end + 1] != 0x00 && (data[end + 1] < 0xD0 || data[end + 1] > 0xD7)))
      ++end;
    if (end + 1 >= size) end = size;
    out.insert(out.end(), data + at, data + end);
    at = end;
  }
  if (!started) return {};
  out.insert(out.end(), {0xFF, 0xD9});
  return out;
}

}  // namespace

std::optional<SwfBitmap> SwfBitmap::FromLossless(const uint8_t* data, size_t size, bool withAlpha,
                                                 std::string* problem) {
  SwfReader r(data, size);
  const uint8_t format = r.U8();
  const uint16_t width = r.U16();
  const uint16_t height = r.U16();
  // The palette size is stored as count minus one.
  const uint32_t colors = format == 3 ? r.U8() + 1u : 0u;
  if (!r.Ok() || width == 0 || height == 0 || uint64_t{width} * height > kMaxBitmapPixels) {
    *problem = "lossless bitmap with a bad size";
    return std::nullopt;
  }
  const size_t entry = withAlpha ? 4 : 3;
  size_t rowBytes = 0;
  // Rows are padded to 4 bytes: width 5 in format 3 takes 8 bytes a row, and in format 4 takes 12;
  // format 4 with alpha is refused.
  if (format == 3) rowBytes = (size_t{width} + 3) / 4 * 4;
  else if (format == 4 && !withAlpha) rowBytes = (size_t{width} * 2 + 3) / 4 * 4;
  else if (format == 5) rowBytes = size_t{width} * 4;
  else {
    *problem = "lossless bitmap of unknown format " + std::to_string(format);
    return std::nullopt;
  }
  // Palette entries are RGB, or RGBA with alpha, so 256 entries with alpha take 1024 bytes.
  const size_t tableBytes = colors * entry;
  std::vector<uint8_t> raw;
  if (!InflateExactly(data + r.Position(), r.Remaining(), tableBytes + rowBytes * height, &raw)) {
    *problem = "lossless bitmap data cut short or corrupt";
    return std::nullopt;
  }
  SwfBitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.pixels.resize(size_t{width} * height);
  std::vector<uint32_t> palette(colors);
  for (uint32_t i = 0; i < colors; ++i) {
    const uint8_t* p = &raw[i * entry];
    palette[i] = withAlpha ? Premultiply(p[3], p[0], p[1], p[2]) : Premultiply(255, p[0], p[1], p[2]);
  }
  for (size_t y = 0; y < height; ++y) {
    const uint8_t* row = &raw[tableBytes + y * rowBytes];
    uint32_t* out = &bitmap.pixels[y * width];
    for (size_t x = 0; x < width; ++x) {
      if (format == 3) {
        // An index past the palette shows as transparent.
        out[x] = row[x] < colors ? palette[row[x]] : 0;
      } else if (format == 4) {
        // A big-endian 16-bit pixel, 5 bits each for red, green and blue; 31 scales to 255 and 16
        // to 131.
        const uint32_t v = (uint32_t{row[x * 2]} << 8) | row[x * 2 + 1];
        const uint32_t r5 = (v >> 10) & 31, g5 = (v >> 5) & 31, b5 = v & 31;
        out[x] = Premultiply(255, r5 * 255 / 31, g5 * 255 / 31, b5 * 255 / 31);
      } else {
        const uint8_t* p = &row[x * 4];
        // Lossless2 stores premultiplied colours; channels above the alpha are clamped to it.
        const uint32_t a = withAlpha ? p[0] : 255;
        out[x] = (a << 24) | (std::min<uint32_t>(p[1], a) << 16) | (std::min<uint32_t>(p[2], a) << 8) |
                 std::min<uint32_t>(p[3], a);
      }
    }
  }
  return bitmap;
}

std::optional<SwfBitmap> SwfBitmap::FromJpeg(const uint8_t* data, size_t size, const std::vector<uint8_t>* tables,
                                             const uint8_t* alpha, size_t alphaSize, std::string* problem) {
  d3dx::DecodedImage image;
  std::string error;
  // Only the first four signature bytes are checked.
  const bool png = size >= 8 && data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G';
  if (png) {
    if (!d3dx::DecodePng(data, size, image, error)) {
      *problem = "bitmap: " + error;
      return std::nullopt;
    }
  } else {
    std::vector<uint8_t> joined;
    if (tables != nullptr) joined = *tables;
    joined.insert(joined.end(), data, data + size);
    const std::vector<uint8_t> stream = JoinJpegStreams(joined.data(), joined.size());
    if (stream.empty() || !d3dx::DecodeJpeg(stream.data(), stream.size(), image, error)) {
      *problem = stream.empty() ? std::string("bitmap: not a JPEG stream") : "bitmap: " + error;
      return std::nullopt;
    }
  }
  if (uint64_t{image.width} * image.height > kMaxBitmapPixels) {
    *problem = "bitmap too large";
    return std::nullopt;
  }
  SwfBitmap bitmap;
  bitmap.width = static_cast<int>(image.width);
  bitmap.height = static_cast<int>(image.height);
  bitmap.pixels.resize(image.pixels.size());
  std::vector<uint8_t> plane;
  // PNG keeps its own alpha; the plane needs one byte per decoded pixel.
  const bool hasAlpha = alpha != nullptr && !png;
  // On failure, problem is set but the bitmap is still returned, using the decoder's own alpha.
  if (hasAlpha && !InflateExactly(alpha, alphaSize, image.pixels.size(), &plane)) {
    *problem = "bitmap alpha plane cut short or corrupt; drawn opaque";
    plane.clear();
  }
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const uint32_t p = image.pixels[i];
    // The decoder's pixels are read as 0xAARRGGBB.
    const uint32_t a = plane.empty() ? p >> 24 : plane[i];
    bitmap.pixels[i] = Premultiply(a, (p >> 16) & 255, (p >> 8) & 255, p & 255);
  }
  return bitmap;
}
