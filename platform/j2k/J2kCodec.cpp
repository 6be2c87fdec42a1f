// A stand-in for the outside JPEG 2000 decoder library, over openjpeg. Built as its own shared
// library beside the game; the game loads it only when present.
#include "platform/j2k/J2kCodec.h"

#include <openjpeg.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The same bounds as the game's other image decoders: a header names any size it likes, and
// openjpeg allocates the whole image when decoding starts.
constexpr uint64_t kMaxPixels = uint64_t{1} << 26;
// Each side and the product are checked separately; a 16384 by 16384 image passes the side test
// but has 2^28 pixels and is refused by kMaxPixels.
constexpr uint32_t kMaxSide = 16384;

// A cursor over the caller's buffer; openjpeg keeps reading it until J2K_Decode, so the buffer
// must outlive the handle's decoding.
struct MemoryReader {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

OPJ_SIZE_T ReadBytes(void* buffer, OPJ_SIZE_T count, void* user) {
  auto* r = static_cast<MemoryReader*>(user);
  // Once the cursor is at the end, returns -1 cast to OPJ_SIZE_T, openjpeg's end-of-stream value;
  // otherwise a read at the tail returns only the bytes left.
  if (r->pos >= r->size) return static_cast<OPJ_SIZE_T>(-1);
  const size_t n = std::min<size_t>(count, r->size - r->pos);
  std::memcpy(buffer, r->data + r->pos, n);
  r->pos += n;
  return n;
}

OPJ_OFF_T SkipBytes(OPJ_OFF_T count, void* user) {
  auto* r = static_cast<MemoryReader*>(user);
  if (count < 0) {
    // Backward skips stop at the start, and the return value is the distance actually moved, as a
    // negative number.
    const size_t back = std::min<size_t>(static_cast<size_t>(-count), r->pos);
    r->pos -= back;
    return -static_cast<OPJ_OFF_T>(back);
  }
  // Forward skips stop at the end; e.g. with size 100 and pos 90, a skip of 20 moves 10 and
  // returns 10.
  const size_t n = std::min<size_t>(static_cast<size_t>(count), r->size - r->pos);
  r->pos += n;
  return static_cast<OPJ_OFF_T>(n);
}

OPJ_BOOL SeekTo(OPJ_OFF_T offset, void* user) {
  auto* r = static_cast<MemoryReader*>(user);
  // An offset equal to size is accepted and leaves the cursor at the end.
  if (offset < 0 || static_cast<uint64_t>(offset) > r->size) return OPJ_FALSE;
  r->pos = static_cast<size_t>(offset);
  return OPJ_TRUE;
}

// Discards openjpeg's info, warning and error messages.
void Quiet(const char*, void*) {}

// Bounds are reference-grid coordinates, so x1 - x0 is the width.
uint32_t Width(const opj_image_t* image) { return image->x1 - image->x0; }
uint32_t Height(const opj_image_t* image) { return image->y1 - image->y0; }

// Checked on the header alone, before openjpeg allocates anything for the pixels: a size the
// game accepts, 1 to 4 components, each as large as the image (subsampled ones are not used).
bool IsDecodable(const opj_image_t* image) {
  // Empty or inverted bounds are refused before Width and Height subtract, so those never wrap.
  if (image->x1 <= image->x0 || image->y1 <= image->y0) return false;
  const uint32_t w = Width(image), h = Height(image), n = image->numcomps;
  if (w > kMaxSide || h > kMaxSide || uint64_t{w} * h > kMaxPixels || n == 0 || n > 4 || image->comps == nullptr)
    return false;
  for (uint32_t i = 0; i < n; ++i) {
    const opj_image_comp_t& c = image->comps[i];
    // Keeping precision between 1 and 31 keeps the shifts in Sample within int range.
    if (c.dx != 1 || c.dy != 1 || c.w != w || c.h != h || c.prec == 0 || c.prec > 31) return false;
  }
  return true;
}

// Owns everything one handle needs; the destructor frees only the openjpeg objects that were
// created, so a partly opened decoder can be deleted.
struct Decoder {
  MemoryReader reader{};
  opj_stream_t* stream = nullptr;
  opj_codec_t* codec = nullptr;
  opj_image_t* image = nullptr;
  // Filled by Convert; the buffer J2K_Decode hands out points here and lives until J2K_Close.
  std::vector<uint8_t> pixels;

  ~Decoder() {
    if (image) opj_image_destroy(image);
    if (codec) opj_destroy_codec(codec);
    if (stream) opj_stream_destroy(stream);
  }
};

bool Open(Decoder& d, const uint8_t* bytes, size_t count) {
  static const uint8_t kJp2[12] = {0, 0, 0, 0x0C, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
  static const uint8_t kJ2k[4] = {0xFF, 0x4F, 0xFF, 0x51};
  OPJ_CODEC_FORMAT format;
  // The leading bytes choose the JP2 container or the raw codestream decoder; any other input is
  // refused before openjpeg is touched.
  if (count >= 12 && std::memcmp(bytes, kJp2, 12) == 0) {
    format = OPJ_CODEC_JP2;
  } else if (count >= 4 && std::memcmp(bytes, kJ2k, 4) == 0) {
    format = OPJ_CODEC_J2K;
  } else {
    return false;
  }
  d.reader = {bytes, count, 0};
  // An input stream (OPJ_TRUE) that reads d.reader through the three callbacks below.
  d.stream = opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_TRUE);
  if (!d.stream) return false;
  opj_stream_set_user_data(d.stream, &d.reader, nullptr);
  // The total length tells openjpeg where the data ends.
  opj_stream_set_user_data_length(d.stream, count);
  opj_stream_set_read_function(d.stream, ReadBytes);
  opj_stream_set_skip_function(d.stream, SkipBytes);
  opj_stream_set_seek_function(d.stream, SeekTo);
  d.codec = opj_create_decompress(format);
  if (!d.codec) return false;
  opj_set_info_handler(d.codec, Quiet, nullptr);
  opj_set_warning_handler(d.codec, Quiet, nullptr);
  opj_set_error_handler(d.codec, Quiet, nullptr);
  opj_dparameters_t parameters;
  opj_set_default_decoder_parameters(&parameters);
  // Only the header is read here; on success d.image holds the bounds and components, which
  // opj_decode fills later.
  return opj_setup_decoder(d.codec, &parameters) && opj_read_header(d.stream, d.codec, &d.image) && d.image &&
         IsDecodable(d.image);
}

// A component sample scaled to 8 bits.
uint8_t Sample(const opj_image_comp_t& c, size_t index) {
  int v = c.data[index];
  // A signed sample is moved into the unsigned range; e.g. at precision 8, -128..127 becomes
  // 0..255.
  if (c.sgnd) v += 1 << (c.prec - 1);
  // Scaling to 8 bits: at precision 12, 4095 >> 4 = 255; at precision 4, 15 << 4 = 240.
  if (c.prec > 8) v >>= (c.prec - 8);
  if (c.prec < 8) v <<= (8 - c.prec);
  // The clamp covers values outside the declared precision.
  return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

bool Convert(Decoder& d, int32_t& pitch) {
  const opj_image_t* image = d.image;
  const uint32_t w = Width(image), h = Height(image), n = image->numcomps;
  // The component layout is checked again after decoding, this time also for data being present.
  if (n == 0 || n > 4 || uint64_t{w} * h == 0 || uint64_t{w} * h > kMaxPixels) return false;
  for (uint32_t i = 0; i < n; ++i) {
    const opj_image_comp_t& c = image->comps[i];
    if (!c.data || c.w != w || c.h != h || c.prec == 0 || c.prec > 31) return false;
  }
  const size_t count = size_t{w} * h;
  // Grey images come out at one byte per pixel, with a pitch equal to the width.
  if (n == 1) {  // grey: one byte per pixel
    d.pixels.resize(count);
    for (size_t i = 0; i < count; ++i) d.pixels[i] = Sample(image->comps[0], i);
    pitch = static_cast<int32_t>(w);
    return true;
  }
  d.pixels.resize(count * 4);  // blue, green, red, alpha
  for (size_t i = 0; i < count; ++i) {
    uint8_t* p = &d.pixels[i * 4];
    if (n == 2) {
      // Two components are grey plus alpha; the grey value goes into blue, green and red.
      p[0] = p[1] = p[2] = Sample(image->comps[0], i);
      p[3] = Sample(image->comps[1], i);
    } else {
      // Components 0, 1 and 2 are taken as red, green and blue and stored in reverse order.
      p[0] = Sample(image->comps[2], i);
      p[1] = Sample(image->comps[1], i);
      p[2] = Sample(image->comps[0], i);
      // Three-component images get opaque alpha.
      p[3] = n == 4 ? Sample(image->comps[3], i) : 255;
    }
  }
  // Four bytes per pixel; e.g. a width of 640 gives a pitch of 2560.
  pitch = static_cast<int32_t>(w * 4);
  return true;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void* J2K_OpenMemory(const void* bytes, int32_t count) {
  // A null buffer or a count that is not positive opens nothing.
  if (bytes == nullptr || count <= 0) return nullptr;
  auto* d = new Decoder;
  // When opening fails, the decoder is deleted together with whatever it had created.
  if (!Open(*d, static_cast<const uint8_t*>(bytes), static_cast<size_t>(count))) {
    delete d;
    return nullptr;
  }
  // The caller owns the handle and releases it through J2K_Close.
  return d;
}

__attribute__((visibility("default"))) int32_t J2K_GetInfoEx(void* handle, J2K_Info* info) {
  if (handle == nullptr || info == nullptr) return -1;
  // Any handle from J2K_OpenMemory has a non-null image, because Open succeeds only with one.
  const opj_image_t* image = static_cast<Decoder*>(handle)->image;
  *info = J2K_Info{};
  // Field 0 holds the structure size; fields past 3 stay zero.
  info->fields[0] = static_cast<int32_t>(sizeof(J2K_Info));
  info->fields[1] = static_cast<int32_t>(Width(image));
  info->fields[2] = static_cast<int32_t>(Height(image));
  info->fields[3] = static_cast<int32_t>(image->numcomps);
  return 0;
}

__attribute__((visibility("default"))) int32_t J2K_Decode(void* handle, uint8_t** buffer, int32_t* size,
                                                          const char*, int32_t* pitch) {
  // The outputs are cleared first, so every failure leaves them null or zero.
  if (buffer) *buffer = nullptr;
  if (size) *size = 0;
  if (pitch) *pitch = 0;
  if (handle == nullptr || buffer == nullptr || size == nullptr || pitch == nullptr) return -1;
  auto* d = static_cast<Decoder*>(handle);
  int32_t rowPitch = 0;
  // Decoding, ending the decompression and conversion run in that order; any failure returns -1
  // with the outputs still cleared.
  if (!opj_decode(d->codec, d->stream, d->image) || !opj_end_decompress(d->codec, d->stream) ||
      !Convert(*d, rowPitch))
    return -1;
  *buffer = d->pixels.data();
  *size = static_cast<int32_t>(d->pixels.size());
  *pitch = rowPitch;
  return 0;
}

// Deleting a null handle does nothing.
__attribute__((visibility("default"))) void J2K_Close(void* handle) { delete static_cast<Decoder*>(handle); }

}  // extern "C"
