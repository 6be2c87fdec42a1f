#include "shell/files/ZipCipher.h"

#include <zlib.h>

// minizip's own routines for the cipher; written in old C, so quieten what C++ objects to.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wregister"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <minizip/crypt.h>
#pragma GCC diagnostic pop

namespace zs {

namespace {

// The cipher's routines want the CRC table as unsigned long; zlib's entries are 32-bit.
const unsigned long* CrcTable() {
  static const auto* table = [] {
    static unsigned long copy[256];
    const auto* source = get_crc_table();
    for (int i = 0; i < 256; ++i) copy[i] = source[i];
    return copy;
  }();
  return table;
}

}  // namespace

ZipCipher::ZipCipher(const char* password) { init_keys(password, keys, CrcTable()); }

void ZipCipher::Decrypt(uint8_t* bytes, size_t count) {
  const unsigned long* table = CrcTable();
  for (size_t i = 0; i < count; ++i) {
    int c = bytes[i];
    zdecode(keys, table, c);
    bytes[i] = static_cast<uint8_t>(c);
  }
}

void ZipCipher::Encrypt(uint8_t* bytes, size_t count) {
  const unsigned long* table = CrcTable();
  for (size_t i = 0; i < count; ++i) {
    int t = 0;
    bytes[i] = static_cast<uint8_t>(zencode(keys, table, bytes[i], t));
  }
}

bool ZipCipher::DecryptHeader(uint8_t* header, uint8_t checkByte) {
  Decrypt(header, kHeaderSize);
  return header[kHeaderSize - 1] == checkByte;
}

void ZipCipher::EncryptHeader(uint8_t* header, const uint8_t* random, uint8_t checkByte) {
  for (size_t i = 0; i + 1 < kHeaderSize; ++i) header[i] = random[i];
  header[kHeaderSize - 1] = checkByte;
  Encrypt(header, kHeaderSize);
}

}  // namespace zs
