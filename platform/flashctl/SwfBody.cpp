#include "platform/flashctl/SwfBody.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// The LZMA decoder refuses dictionaries needing more memory than this.
constexpr uint64_t kLzmaMemoryLimit = uint64_t{128} << 20;

// Output grows by doubling from this much, so a movie that only claims to be large costs little.
constexpr size_t kFirstChunk = size_t{1} << 20;

uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24); }

// Makes room for more output, up to expected bytes in all; false when there is no more room.
bool Grow(std::vector<uint8_t>* out, size_t used, size_t expected) {
  if (used >= expected) return false;
  out->resize(std::min(expected, std::max(kFirstChunk, out->size() * 2)));
  return true;
}

std::vector<uint8_t> Inflate(const uint8_t* data, size_t size, size_t expected, std::string* problem) {
  std::vector<uint8_t> out;
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return {};
  stream.next_in = const_cast<Bytef*>(data);
  stream.avail_in = static_cast<uInt>(std::min<size_t>(size, UINT32_MAX));
  size_t used = 0;
  int status = Z_OK;
  while (status == Z_OK && Grow(&out, used, expected)) {
    stream.next_out = out.data() + used;
    stream.avail_out = static_cast<uInt>(out.size() - used);
    while (status == Z_OK && stream.avail_out > 0) status = inflate(&stream, Z_NO_FLUSH);
    used = out.size() - stream.avail_out;
  }
  if (used < expected) *problem = status == Z_DATA_ERROR ? "the zlib body is corrupt" : "the zlib body is cut short";
  out.erase(out.begin() + static_cast<std::ptrdiff_t>(used), out.end());
  inflateEnd(&stream);
  return out;
}

// ZWS stores the LZMA properties without the legacy header's length; the decoder gets that
// header back with the length the movie states.
std::vector<uint8_t> Unlzma(const uint8_t* data, size_t size, size_t expected, std::string* problem) {
  if (size < 9) {
    *problem = "the LZMA body is cut short";
    return {};
  }
  std::vector<uint8_t> input(13);
  std::memcpy(input.data(), data + 4, 5);  // after the stored compressed length
  for (int i = 0; i < 8; ++i) input[5 + i] = static_cast<uint8_t>(uint64_t{expected} >> (8 * i));
  input.insert(input.end(), data + 9, data + size);
  lzma_stream stream = LZMA_STREAM_INIT;
  if (lzma_alone_decoder(&stream, kLzmaMemoryLimit) != LZMA_OK) return {};
  std::vector<uint8_t> out;
  stream.next_in = input.data();
  stream.avail_in = input.size();
  size_t used = 0;
  lzma_ret status = LZMA_OK;
  while (status == LZMA_OK && Grow(&out, used, expected)) {
    stream.next_out = out.data() + used;
    stream.avail_out = out.size() - used;
    while (status == LZMA_OK && stream.avail_out > 0) status = lzma_code(&stream, LZMA_FINISH);
    used = out.size() - stream.avail_out;
  }
  if (used < expected) {
    *problem = status == LZMA_MEMLIMIT_ERROR ? "the LZMA body needs too large a dictionary"
               : status == LZMA_BUF_ERROR    ? "the LZMA body is cut short"
                                             : "the LZMA body is corrupt";
  }
  out.resize(used);
  lzma_end(&stream);
  return out;
}

}  // namespace

std::vector<uint8_t> SwfBody::Decode(const uint8_t* file, size_t size, size_t limit, std::string* problem) {
  if (file == nullptr || size < 8) {
    *problem = "too short for a Flash movie";
    return {};
  }
  const uint32_t stated = Le32(file + 4);
  const size_t expected = std::min<size_t>(stated < 8 ? 0 : stated - 8, limit);
  const uint8_t* data = file + 8;
  const size_t dataSize = size - 8;
  switch (file[0]) {
    case 'F':
      if (dataSize < expected) *problem = "the movie file is cut short";
      return std::vector<uint8_t>(data, data + std::min(dataSize, expected));
    case 'C':
      return Inflate(data, dataSize, expected, problem);
    case 'Z':
      return Unlzma(data, dataSize, expected, problem);
    default:
      *problem = "not a Flash movie";
      return {};
  }
}
