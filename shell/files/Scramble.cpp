/*
 * XORs each byte with a key that advances by a fixed step and is pulled back down once it passes a
 * limit; each call starts from the same key.
 */
#include "shell/files/Scramble.h"

namespace zs {

namespace {
constexpr uint8_t kStartKey = 0xA7;
constexpr uint8_t kKeyStep = 0x1D;
constexpr uint8_t kKeyLimit = 0xF0;
constexpr uint8_t kKeyWrap = 0xE0;
}  // namespace

void ScrambleBytes(uint8_t* bytes, size_t count) {
  uint8_t key = kStartKey;
  for (size_t i = 0; i < count; ++i) {
    bytes[i] ^= key;
    const unsigned next = key + kKeyStep;
    key = static_cast<uint8_t>(next > kKeyLimit ? next - kKeyWrap : next);
  }
}

}  // namespace zs
