/*
 * Finds a TrueType file's "name" table through its table directory and decodes four of its names,
 * reading big-endian values through a bounds-checking view. ReadTrueTypeNames loads the whole file
 * and hands it to ParseTrueTypeNames, which resets the names, takes the first "name" directory
 * entry, then fills each wanted slot from the first record that decodes to non-empty text.
 */
#include "render/fonts/TrueTypeNames.h"

#include <algorithm>
#include <vector>

#include "platform/win32/files/FileApi.h"

namespace zs {
namespace {

constexpr size_t kMaxNameBytes = 1000;
constexpr DWORD kMaxFontFile = 64u << 20;

class BigEndian {
 public:
  BigEndian(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}
  // Written without adding offset and count, so huge values cannot wrap: size 100, offset 90,
  // count 20 fails as 20 > 10. U16, U32 and At check nothing, so callers test Has first.
  bool Has(uint64_t offset, uint64_t count) const { return offset <= size_ && count <= size_ - offset; }
  uint16_t U16(size_t at) const { return static_cast<uint16_t>((bytes_[at] << 8) | bytes_[at + 1]); }
  uint32_t U32(size_t at) const { return (uint32_t{U16(at)} << 16) | U16(at + 2); }
  const uint8_t* At(size_t at) const { return bytes_ + at; }

 private:
  const uint8_t* bytes_;
  size_t size_;
};

std::wstring DecodeName(const uint8_t* p, size_t length) {
  std::wstring text;
  if (length == 0) return text;
  // A non-zero first byte selects 8-bit text. Otherwise units are read as UTF-16 big-endian, a
  // zero unit after the first ends the text, and an odd last byte is dropped: 00 41 00 42 gives
  // "AB".
  if (p[0] != 0) {  // 8-bit text, bytes 0..255 as they are
    for (size_t i = 0; i < length && p[i] != 0; ++i) text += static_cast<wchar_t>(p[i]);
  } else {  // UTF-16 big-endian
    for (size_t i = 0; i + 1 < length; i += 2) {
      const wchar_t c = static_cast<wchar_t>((p[i] << 8) | p[i + 1]);
      if (c == 0 && i > 0) break;
      if (c != 0) text += c;
    }
  }
  return text;
}

std::wstring* Slot(TrueTypeNames& names, uint16_t nameId) {
  switch (nameId) {
    case 0: return &names.copyright;
    case 1: return &names.family;
    case 4: return &names.fullName;
    case 7: return &names.trademark;
    default: return nullptr;
  }
}

}  // namespace

bool ParseTrueTypeNames(const uint8_t* bytes, size_t size, TrueTypeNames& names) {
  names = TrueTypeNames{};
  if (bytes == nullptr) return false;
  const BigEndian f(bytes, size);
  // The file must hold a 12-byte header that starts 00 01 00 00, with the table count at byte 4.
  if (!f.Has(0, 12) || f.U16(0) != 1 || f.U16(2) != 0) return false;
  const uint16_t tableCount = f.U16(4);
  if (!f.Has(12, uint64_t{tableCount} * 16)) return false;
  uint64_t tableOffset = 0, tableLength = 0;
  bool found = false;
  for (uint16_t i = 0; i < tableCount && !found; ++i) {
    const size_t record = 12 + size_t{i} * 16;
    if (f.At(record)[0] == 'n' && f.At(record)[1] == 'a' && f.At(record)[2] == 'm' && f.At(record)[3] == 'e') {
      // Directory records are 16 bytes long and follow the header, with the table's offset at +8
      // and its length at +12.
      tableOffset = f.U32(record + 8);
      tableLength = f.U32(record + 12);
      found = true;
    }
  }
  // The table as the directory states it must lie inside the file.
  if (!found || tableLength < 6 || !f.Has(tableOffset, tableLength)) return false;
  const BigEndian t(f.At(tableOffset), tableLength);
  // Both reads lie inside the first 6 bytes, which the length check above guarantees.
  const uint16_t count = t.U16(2);
  const uint64_t storage = t.U16(4);
  if (count == 0) return false;
  int wanted = 4;
  for (uint16_t i = 0; i < count && wanted > 0; ++i) {
    const uint64_t record = 6 + uint64_t{i} * 12;
    if (!t.Has(record, 12)) break;
    std::wstring* slot = Slot(names, t.U16(record + 6));
    if (slot == nullptr || !slot->empty()) continue;
    // Lengths are capped at 1000 bytes, and each start is relative to the storage offset.
    const uint64_t length = std::min<uint64_t>(t.U16(record + 8), kMaxNameBytes);
    const uint64_t start = storage + t.U16(record + 10);
    if (length == 0 || !t.Has(start, length)) continue;
    *slot = DecodeName(t.At(start), length);
    if (!slot->empty()) --wanted;
  }
  return !names.family.empty();
}

bool ReadTrueTypeNames(const std::wstring& path, TrueTypeNames& names) {
  names = TrueTypeNames{};
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const DWORD size = GetFileSize(file, nullptr);
  std::vector<uint8_t> bytes;
  // Files over 64 MiB are refused. An empty file passes here but fails the parser's header check.
  bool ok = size != INVALID_FILE_SIZE && size <= kMaxFontFile;
  if (ok) {
    bytes.resize(size);
    DWORD read = 0;
    ok = size == 0 || (::ReadFile(file, bytes.data(), size, &read, nullptr) && read == size);
  }
  CloseHandle(file);
  return ok && ParseTrueTypeNames(bytes.data(), bytes.size(), names);
}

}  // namespace zs
