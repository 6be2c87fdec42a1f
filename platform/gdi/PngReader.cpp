/*
 * Decodes a PNG held in memory into 32-bit blue, green, red, alpha pixels through libpng. ReadPng
 * checks the signature, fills a PngRead with the input cursor, the limits and pointers to the
 * output, and creates libpng's structures; ReadPngRows then runs under setjmp. It reads the
 * header, refuses sizes out of range and image data too short for the rows, sets transforms that
 * give four bytes per pixel, and reads straight into the caller's vector. libpng errors go to
 * OnError, which copies the message and longjmps back to ReadPngRows; ReadPng frees libpng's
 * structures on every path and clears the output on failure.
 */
#include "platform/gdi/PngReader.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace gdi {
namespace {

// Deflate never packs more than 1032 bytes into one.
constexpr uint64_t kMaxDeflateRatio = 1032;

// A cursor over the caller's bytes; pos never passes size, because ReadInput refuses reads beyond
// the end.
struct MemoryInput {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

// Everything the reading touches lives outside the function that calls setjmp: a longjmp back
// into it skips no destructor and finds every value in memory.
struct PngRead {
  png_structp png = nullptr;
  png_infop info = nullptr;
  MemoryInput input{};
  // The message handed back on failure, written by OnError or by the range checks.
  char error[160] = {};
  uint32_t maxSide = 0;
  uint64_t maxPixels = 0;
  PngPixels* out = nullptr;
  // Row pointers into out->pixels; the vector itself lives in ReadPng, so a longjmp leaves it
  // intact.
  std::vector<png_bytep>* rows = nullptr;
};

uint32_t Big32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

void ReadInput(png_structp png, png_bytep out, size_t count) {
  auto* in = static_cast<MemoryInput*>(png_get_io_ptr(png));
  // Comparing against size - pos means no addition can overflow; a file that is too short ends the
  // read through OnError.
  if (count > in->size - in->pos) png_error(png, "file cut short");
  std::memcpy(out, in->data + in->pos, count);
  in->pos += count;
}

void OnError(png_structp png, png_const_charp message) {
  auto* read = static_cast<PngRead*>(png_get_error_ptr(png));
  std::snprintf(read->error, sizeof read->error, "%s", message);
  // Returns to the setjmp in ReadPngRows, which then returns false.
  png_longjmp(png, 1);
}

// Warnings are ignored and reading continues.
void OnWarning(png_structp, png_const_charp) {}

// The image data (the IDAT chunks) must be large enough to inflate to the rows the header
// names, before anything is allocated for them.
bool DataCanHoldRows(const uint8_t* data, size_t size, uint32_t width, uint32_t height, int depth, int colour) {
  // Palette and grey images have one sample per pixel.
  const int channels = colour == PNG_COLOR_TYPE_RGB ? 3 : colour == PNG_COLOR_TYPE_RGBA ? 4 : colour == PNG_COLOR_TYPE_GRAY_ALPHA ? 2 : 1;
  // Bytes of one unfiltered row plus its filter byte; e.g. an RGBA image 100 pixels wide at depth
  // 8 gives (100 * 4 * 8 + 7) / 8 + 1 = 401.
  const uint64_t rowBytes = (uint64_t{width} * channels * depth + 7) / 8 + 1;
  uint64_t compressed = 0;
  // Walks the chunks after the 8-byte signature; each chunk has a 4-byte length, a 4-byte type,
  // its data and a 4-byte CRC, so it takes 12 bytes beyond its data.
  for (size_t pos = 8; pos + 12 <= size;) {
    const uint32_t length = Big32(data + pos);
    if (std::memcmp(data + pos + 4, "IDAT", 4) == 0) compressed += length;
    // The walk stops at IEND or at a length that runs past the buffer, so pos never leaves the
    // data.
    if (std::memcmp(data + pos + 4, "IEND", 4) == 0 || length > size - pos - 12) break;
    pos += 12 + size_t{length};
  }
  // Allows 1024 bytes of slack; e.g. 100 compressed bytes allow up to 100 * 1032 + 1024 = 104224
  // row bytes.
  return compressed * kMaxDeflateRatio + 1024 >= rowBytes * height;
}

bool ReadPngRows(PngRead& r) {
  // setjmp returns nonzero when OnError jumps back here.
  if (setjmp(png_jmpbuf(r.png))) return false;
  png_set_read_fn(r.png, &r.input, ReadInput);
  // libpng itself refuses larger sides while it reads the header.
  png_set_user_limits(r.png, r.maxSide, r.maxSide);
  png_read_info(r.png, r.info);
  png_uint_32 width = 0, height = 0;
  int depth = 0, colour = 0;
  png_get_IHDR(r.png, r.info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
  // The product is taken in 64 bits so that width * height cannot wrap.
  if (width == 0 || height == 0 || width > r.maxSide || height > r.maxSide || uint64_t{width} * height > r.maxPixels) {
    std::snprintf(r.error, sizeof r.error, "image size out of range");
    return false;
  }
  if (!DataCanHoldRows(r.input.data, r.input.size, width, height, depth, colour)) {
    std::snprintf(r.error, sizeof r.error, "image data cut short");
    return false;
  }
  // Recorded before the transforms, which give every image an alpha byte.
  r.out->alpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(r.png, r.info, PNG_INFO_tRNS) != 0;
  // Blue, green, red, alpha bytes: the 0xAARRGGBB value on a little-endian machine.
  png_set_expand(r.png);
  png_set_scale_16(r.png);
  png_set_gray_to_rgb(r.png);
  png_set_bgr(r.png);
  // Images without alpha get 0xFF in the fourth byte.
  png_set_add_alpha(r.png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(r.png);
  png_read_update_info(r.png, r.info);
  // The rows are written straight into uint32_t storage, so the transformed layout must be exactly
  // four bytes per pixel.
  if (png_get_rowbytes(r.png, r.info) != size_t{width} * 4) {
    std::snprintf(r.error, sizeof r.error, "unexpected pixel layout");
    return false;
  }
  std::vector<uint32_t>& pixels = r.out->pixels;  // the caller's, so a longjmp skips no destructor
  pixels.resize(size_t{width} * height);
  r.rows->resize(height);
  // Row y points at pixel y * width, giving top-down rows.
  for (uint32_t y = 0; y < height; ++y) (*r.rows)[y] = reinterpret_cast<png_bytep>(pixels.data() + size_t{y} * width);
  // Because interlace handling is set, png_read_image makes every pass over these rows.
  png_read_image(r.png, r.rows->data());
  // The size is set only once the whole image has been read.
  r.out->width = width;
  r.out->height = height;
  return true;
}

}  // namespace

bool ReadPng(const uint8_t* data, size_t size, uint32_t maxSide, uint64_t maxPixels, PngPixels& out,
             std::string& error) {
  out = PngPixels{};
  // The comma expression sets the message and returns false.
  if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) return error = "not a PNG file", false;
  std::vector<png_bytep> rows;
  PngRead read;
  read.input = {data, size, 0};
  read.maxSide = maxSide;
  read.maxPixels = maxPixels;
  read.out = &out;
  read.rows = &rows;
  read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, OnError, OnWarning);
  if (read.png == nullptr) return error = "out of memory", false;
  read.info = png_create_info_struct(read.png);
  // ReadPngRows runs only when the info structure was created.
  const bool ok = read.info != nullptr && ReadPngRows(read);
  // Both structures are freed whether or not reading succeeded.
  png_destroy_read_struct(&read.png, &read.info, nullptr);
  if (!ok) {
    // A partly read image is discarded.
    out = PngPixels{};
    error = read.error;
  }
  return ok;
}

}  // namespace gdi
