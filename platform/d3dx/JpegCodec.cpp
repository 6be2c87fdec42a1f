// JPEG through libjpeg; its fatal errors come back through setjmp so a bad file is a failure,
// never an exit of the process.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/d3dx/DecodedImage.h"

namespace d3dx {
namespace {

struct JpegError {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool truncated;
};

void OnJpegError(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings are quiet, except that a file cut short counts as a failure: libjpeg would hand
// back a grey-filled remainder as if nothing had happened.
void OnJpegMessage(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) reinterpret_cast<JpegError*>(info->err)->truncated = true;
}

// Everything that needs a destructor lives outside the setjmp frame.
struct JpegState {
  jpeg_decompress_struct info{};
  JpegError err{};
  std::vector<uint8_t> row;
};

bool ReadJpeg(JpegState& s, const uint8_t* data, size_t size, DecodedImage& out, std::string& error) {
  s.info.err = jpeg_std_error(&s.err.base);
  s.err.base.error_exit = OnJpegError;
  s.err.base.emit_message = OnJpegMessage;
  if (setjmp(s.err.jump)) {
    error = std::string("jpeg: ") + s.err.message;
    out.pixels.clear();
    return false;
  }
  jpeg_create_decompress(&s.info);
  jpeg_mem_src(&s.info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&s.info, TRUE);
  if (!IsImageSizeAllowed(s.info.image_width, s.info.image_height)) {
    error = "jpeg: image size out of range";
    return false;
  }
  const bool grey = s.info.jpeg_color_space == JCS_GRAYSCALE;
  if (s.info.num_components != 1 && s.info.num_components != 3) {
    error = "jpeg: unsupported colour space";
    return false;
  }
  s.info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&s.info);
  const uint32_t width = s.info.output_width;
  out.pixels.assign(size_t{width} * s.info.output_height, 0);
  s.row.resize(size_t{width} * 3);
  while (s.info.output_scanline < s.info.output_height) {
    const uint32_t y = s.info.output_scanline;
    JSAMPROW rowPtr = s.row.data();
    jpeg_read_scanlines(&s.info, &rowPtr, 1);
    uint32_t* dst = &out.pixels[size_t{y} * width];
    for (uint32_t x = 0; x < width; ++x) {
      const uint8_t* p = &s.row[size_t{x} * 3];
      dst[x] = 0xFF000000u | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }
  }
  jpeg_finish_decompress(&s.info);
  if (s.err.truncated) {
    error = "jpeg: file is cut short";
    return false;
  }
  out.width = width;
  out.height = s.info.output_height;
  out.kind = ImageFileKind::Jpg;
  out.stored = grey ? StoredFormat::L8 : StoredFormat::X8R8G8B8;
  return true;
}

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, DecodedImage& out, std::string& error) {
  out = DecodedImage{};
  if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) {
    error = "jpeg: not a JPEG file";
    return false;
  }
  JpegState state;
  const bool ok = ReadJpeg(state, data, size, out, error);
  jpeg_destroy_decompress(&state.info);
  if (!ok) out = DecodedImage{};
  return ok;
}

}  // namespace d3dx
