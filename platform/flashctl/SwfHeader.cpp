#include "platform/flashctl/SwfHeader.h"

#include <zlib.h>

#include <vector>

#include "platform/win32/FileApi.h"

namespace {

// The header and the first tags sit well inside this much of the (uncompressed) body.
constexpr size_t kBodyPrefix = 64 * 1024;
constexpr size_t kMaxTagsScanned = 16;

uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

class BitReader {
 public:
  BitReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Read(int bits, uint32_t* value) {
    *value = 0;
    for (int i = 0; i < bits; ++i) {
      if (bit_ / 8 >= size_) return false;
      const uint32_t b = (data_[bit_ / 8] >> (7 - bit_ % 8)) & 1u;
      *value = (*value << 1) | b;
      ++bit_;
    }
    return true;
  }
  bool ReadSigned(int bits, int32_t* value) {
    uint32_t raw = 0;
    if (!Read(bits, &raw)) return false;
    if (bits > 0 && bits < 32 && (raw & (1u << (bits - 1)))) raw |= ~((1u << bits) - 1);
    *value = static_cast<int32_t>(raw);
    return true;
  }
  size_t BytesUsed() const { return (bit_ + 7) / 8; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t bit_ = 0;
};

// The start of a zlib-compressed body; a truncated stream yields what it holds.
std::vector<uint8_t> InflatePrefix(const uint8_t* data, size_t size, size_t limit) {
  std::vector<uint8_t> out(limit);
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return {};
  stream.next_in = const_cast<Bytef*>(data);
  stream.avail_in = static_cast<uInt>(size);
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  int status = Z_OK;
  while (status == Z_OK && stream.avail_out > 0 && stream.avail_in > 0) status = inflate(&stream, Z_NO_FLUSH);
  out.resize(out.size() - stream.avail_out);
  inflateEnd(&stream);
  return out;
}

int32_t BackgroundOf(const uint8_t* tags, size_t size) {
  size_t at = 0;
  for (size_t n = 0; n < kMaxTagsScanned && at + 2 <= size; ++n) {
    const uint16_t codeAndLength = Le16(tags + at);
    at += 2;
    const uint16_t code = codeAndLength >> 6;
    uint64_t length = codeAndLength & 0x3F;
    if (length == 0x3F) {
      if (at + 4 > size) return -1;
      length = Le32(tags + at);
      at += 4;
    }
    if (code == 0) return -1;  // end of the movie
    if (code == 9 && length >= 3 && at + 3 <= size) return (tags[at] << 16) | (tags[at + 1] << 8) | tags[at + 2];
    if (length > size - at) return -1;
    at += static_cast<size_t>(length);
  }
  return -1;
}

bool ParseBody(const uint8_t* body, size_t size, SwfHeader* header) {
  BitReader bits(body, size);
  uint32_t fieldBits = 0;
  int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  if (!bits.Read(5, &fieldBits) || !bits.ReadSigned(fieldBits, &xMin) || !bits.ReadSigned(fieldBits, &xMax) ||
      !bits.ReadSigned(fieldBits, &yMin) || !bits.ReadSigned(fieldBits, &yMax))
    return false;
  const size_t at = bits.BytesUsed();
  if (at + 4 > size) return false;
  header->width = static_cast<int>((int64_t{xMax} - xMin) / 20);
  header->height = static_cast<int>((int64_t{yMax} - yMin) / 20);
  header->frameRate256 = Le16(body + at);
  header->frameCount = Le16(body + at + 2);
  header->backgroundColor = BackgroundOf(body + at + 4, size - at - 4);
  return true;
}

}  // namespace

std::optional<SwfHeader> SwfHeader::Parse(const uint8_t* data, size_t size, std::wstring* error) {
  auto fail = [error](const wchar_t* reason) -> std::optional<SwfHeader> {
    if (error) *error = reason;
    return std::nullopt;
  };
  if (data == nullptr || size < 8) return fail(L"too short for a Flash movie");
  SwfHeader header;
  header.signature = static_cast<char>(data[0]);
  if ((header.signature != 'F' && header.signature != 'C' && header.signature != 'Z') || data[1] != 'W' ||
      data[2] != 'S')
    return fail(L"not a Flash movie (no FWS, CWS or ZWS signature)");
  header.version = data[3];
  header.fileLength = Le32(data + 4);
  if (header.signature == 'Z') return fail(L"LZMA-compressed movies (ZWS) are not supported");
  std::vector<uint8_t> inflated;
  const uint8_t* body = data + 8;
  size_t bodySize = size - 8;
  if (header.signature == 'C') {
    inflated = InflatePrefix(body, bodySize, kBodyPrefix);
    body = inflated.data();
    bodySize = inflated.size();
  }
  if (!ParseBody(body, bodySize, &header)) return fail(L"the movie header is truncated");
  if (header.width <= 0 || header.height <= 0) return fail(L"the movie has an empty stage");
  return header;
}

std::optional<SwfHeader> SwfHeader::Read(const wchar_t* path, std::wstring* error) {
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    if (error) *error = L"cannot open the movie file";
    return std::nullopt;
  }
  std::vector<uint8_t> start(kBodyPrefix + 8);
  DWORD read = 0;
  const BOOL ok = ReadFile(file, start.data(), static_cast<DWORD>(start.size()), &read, nullptr);
  CloseHandle(file);
  if (!ok) {
    if (error) *error = L"cannot read the movie file";
    return std::nullopt;
  }
  return Parse(start.data(), read, error);
}
