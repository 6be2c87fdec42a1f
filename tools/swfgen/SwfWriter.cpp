#include "tools/swfgen/SwfWriter.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>

namespace {

class BitWriter {
 public:
  void Put(uint32_t value, int bits) {
    for (int i = bits - 1; i >= 0; --i) {
      if (bit_ % 8 == 0) bytes_.push_back(0);
      if ((value >> i) & 1u) bytes_.back() |= static_cast<uint8_t>(0x80 >> (bit_ % 8));
      ++bit_;
    }
  }
  std::vector<uint8_t> Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  int bit_ = 0;
};

void Put16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, uint16_t code, const std::vector<uint8_t>& data) {
  Put16(out, static_cast<uint16_t>((code << 6) | data.size()));
  out.insert(out.end(), data.begin(), data.end());
}

std::vector<uint8_t> Body(const SwfSpec& spec) {
  const int32_t xMax = spec.width * 20;
  const int32_t yMax = spec.height * 20;
  int bits = 1;
  while ((int64_t{1} << (bits - 1)) <= std::max(xMax, yMax)) ++bits;
  BitWriter stage;
  stage.Put(static_cast<uint32_t>(bits), 5);
  for (int32_t value : {0, xMax, 0, yMax}) stage.Put(static_cast<uint32_t>(value), bits);
  std::vector<uint8_t> body = stage.Bytes();
  Put16(body, spec.frameRate256);
  Put16(body, spec.frameCount);
  if (spec.background >= 0) {
    PutTag(body, 9, {static_cast<uint8_t>(spec.background >> 16), static_cast<uint8_t>(spec.background >> 8),
                     static_cast<uint8_t>(spec.background)});
  }
  for (int i = 0; i < spec.frameCount; ++i) PutTag(body, 1, {});  // ShowFrame
  PutTag(body, 0, {});                                              // End
  return body;
}

}  // namespace

std::vector<uint8_t> MakeSwf(const SwfSpec& spec) {
  const std::vector<uint8_t> body = Body(spec);
  std::vector<uint8_t> out = {static_cast<uint8_t>(spec.compressed ? 'C' : 'F'), 'W', 'S', 8};
  Put32(out, static_cast<uint32_t>(body.size() + 8));
  if (!spec.compressed) {
    out.insert(out.end(), body.begin(), body.end());
    return out;
  }
  uLongf packedSize = compressBound(body.size());
  std::vector<uint8_t> packed(packedSize);
  if (compress(packed.data(), &packedSize, body.data(), body.size()) != Z_OK) return {};
  out.insert(out.end(), packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packedSize));
  return out;
}

bool WriteSwf(const std::string& path, const SwfSpec& spec) {
  const std::vector<uint8_t> bytes = MakeSwf(spec);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return !bytes.empty() && static_cast<bool>(file);
}
