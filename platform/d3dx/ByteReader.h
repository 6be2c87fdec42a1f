// Bounds-checked little-endian reads over a byte block, for the image file headers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace d3dx {

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool Has(size_t offset, size_t count) const { return offset <= size_ && count <= size_ - offset; }
  size_t Size() const { return size_; }
  const uint8_t* At(size_t offset) const { return data_ + offset; }

  // Callers check Has() first; out-of-range reads give 0 rather than reading past the end.
  uint8_t U8(size_t offset) const { return Has(offset, 1) ? data_[offset] : 0; }
  uint16_t U16(size_t offset) const {
    return Has(offset, 2) ? static_cast<uint16_t>(data_[offset] | (data_[offset + 1] << 8)) : 0;
  }
  uint32_t U32(size_t offset) const {
    if (!Has(offset, 4)) return 0;
    return uint32_t{data_[offset]} | (uint32_t{data_[offset + 1]} << 8) | (uint32_t{data_[offset + 2]} << 16) |
           (uint32_t{data_[offset + 3]} << 24);
  }
  int32_t I32(size_t offset) const { return static_cast<int32_t>(U32(offset)); }

 private:
  const uint8_t* data_;
  size_t size_;
};

}  // namespace d3dx
