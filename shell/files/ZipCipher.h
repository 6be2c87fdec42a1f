// The zip format's traditional password cipher, with its 12-byte encryption header. The
// system's minizip is built without it, so the data archive and the data packer use this one.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zs {

class ZipCipher {
 public:
  static constexpr size_t kHeaderSize = 12;

  explicit ZipCipher(const char* password);

  void Decrypt(uint8_t* bytes, size_t count);
  void Encrypt(uint8_t* bytes, size_t count);

  // Decrypts an entry's header; true when its last byte is the expected check byte (the high
  // byte of the entry's CRC, or of its modification time when sizes follow the data).
  bool DecryptHeader(uint8_t* header, uint8_t checkByte);
  // Fills and encrypts a header whose last byte is checkByte; random holds 11 random bytes.
  void EncryptHeader(uint8_t* header, const uint8_t* random, uint8_t checkByte);

 private:
  unsigned long keys[3];
};

}  // namespace zs
