// The rolling byte scramble of scrambled user files (a file's name plus "e"). Scrambling twice
// gives the bytes back, so the same routine serves reading and writing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zs {

void ScrambleBytes(uint8_t* bytes, size_t count);

}  // namespace zs
