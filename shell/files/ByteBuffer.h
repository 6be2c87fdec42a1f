// The growable byte array that file reads fill. A file of n bytes gives n + 1 bytes, the last
// one 0, so text can be parsed in place; an empty file gives an empty buffer.
#pragma once

#include <cstdint>
#include <vector>

namespace zs {

using ByteBuffer = std::vector<uint8_t>;

}  // namespace zs
