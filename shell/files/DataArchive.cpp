/*
 * Reads entries of a zip archive through minizip, looking names up case-insensitively. Open maps
 * lower-cased entry names to their positions, then tries the password on the smallest encrypted
 * entry. Reading goes OpenEntry, ReadEntry, CloseEntry, and ReadWholeEntry and GetEntrySize run
 * that sequence themselves. Plain entries are decoded by minizip; encrypted ones are read raw,
 * deciphered by ZipCipher, then copied or inflated here. Every read is checked against the entry's
 * CRC-32 and yields a buffer with a trailing 0.
 */
#include "shell/files/DataArchive.h"

#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <system_error>

#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"

namespace zs {

namespace {

// Longer names are left out of the index and rejected by NormaliseArchiveName, so both sides
// agree.
constexpr size_t kMaxNameBytes = 511;
// Bit 0 of a zip entry's general-purpose flags marks encryption, and bit 3 marks sizes and CRC
// written after the data.
constexpr uLong kEncryptedFlag = 1;
constexpr uLong kSizesFollowDataFlag = 8;
constexpr int kStored = 0;
constexpr int kDeflated = Z_DEFLATED;

uint8_t CheckByte(const unz_file_info64& info) {
  // The byte a correct encryption header must end with. When sizes follow the data, the CRC is not
  // known before it, so the high byte of the DOS time is used. Otherwise the CRC's high byte is
  // used, as 0x12 for 0x12345678.
  if ((info.flag & kSizesFollowDataFlag) != 0) return static_cast<uint8_t>((info.dosDate >> 8) & 0xFF);
  return static_cast<uint8_t>((info.crc >> 24) & 0xFF);
}

bool MatchesCrc(const ByteBuffer& buffer, size_t size, uLong crc) {
  uLong actual = crc32(0L, Z_NULL, 0);
  // Only the first size bytes are summed, leaving out the trailing 0. Size 0 compares the CRC of
  // nothing.
  if (size > 0) actual = crc32(actual, buffer.data(), static_cast<uInt>(size));
  return actual == crc;
}

// A read buffer of size + 1 bytes ending in 0, or empty for size 0.
void PrepareBuffer(ByteBuffer& buffer, size_t size) {
  buffer.clear();
  // Size 0 gives an empty buffer, not a lone 0.
  if (size == 0) return;
  buffer.resize(size + 1);
  buffer[size] = 0;
}

}  // namespace

DataArchive::DataArchive() = default;

DataArchive::~DataArchive() { Close(); }

DataArchive::OpenResult DataArchive::Open(const char* path, const char* newPassword) {
  // Closing first lets one object be reopened on another archive.
  Close();
  handle = unzOpen64(path);
  // Close has just zeroed the buffer, and at most its size less one is copied, so the password
  // always ends in 0. Longer passwords are cut. A null newPassword leaves it empty.
  if (newPassword != nullptr) std::strncpy(password, newPassword, sizeof(password) - 1);
  if (handle == nullptr) {
    std::error_code error;
    // A failed open is kDamaged when the file exists and kMissing otherwise. The error_code
    // overload reports errors without throwing.
    return path != nullptr && std::filesystem::exists(path, error) ? OpenResult::kDamaged : OpenResult::kMissing;
  }
  BuildIndex();
  return CheckPassword();
}

// Reads the smallest encrypted entry whole: a refused header means the wrong password, a header
// that passes with data that does not match its checksum a damaged archive.
DataArchive::OpenResult DataArchive::CheckPassword() {
  const std::string* smallest = nullptr;
  ZPOS64_T smallestSize = 0;
  for (const auto& [name, position] : index) {
    unz64_file_pos at = position;
    unz_file_info64 info;
    if (unzGoToFilePos64(handle, &at) != UNZ_OK ||
        unzGetCurrentFileInfo64(handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
      return OpenResult::kDamaged;
    if ((info.flag & kEncryptedFlag) != 0 && (smallest == nullptr || info.compressed_size < smallestSize)) {
      smallest = &name;
      smallestSize = info.compressed_size;
    }
  }
  if (smallest == nullptr) return OpenResult::kOpened;
  // Failures during the trial read are not logged.
  quiet = true;
  const bool opened = OpenEntry(*smallest);
  ByteBuffer bytes;
  const bool read = opened && ReadEntry(bytes);
  CloseEntry();
  // If the read succeeds, the archive is opened. If the header was accepted but the data or CRC
  // failed, it is damaged. If OpenEntry failed, the result is a wrong password; an empty password
  // fails that way too.
  const OpenResult result = read ? OpenResult::kOpened : (opened ? OpenResult::kDamaged : OpenResult::kWrongPassword);
  // After a wrong password, later failing reads stay quiet instead of logging each entry.
  quiet = result == OpenResult::kWrongPassword;
  return result;
}

void DataArchive::Close() {
  // The open entry is closed before the archive handle it belongs to.
  CloseEntry();
  if (handle != nullptr) unzClose(handle);
  handle = nullptr;
  index.clear();
  quiet = false;
  std::memset(password, 0, sizeof(password));  // the secret stays in memory no longer than needed
}

void DataArchive::BuildIndex() {
  // Entries whose info or position cannot be read are left out of the index.
  for (int status = unzGoToFirstFile(handle); status == UNZ_OK; status = unzGoToNextFile(handle)) {
    char name[kMaxNameBytes + 1] = {};
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(handle, &info, name, sizeof(name), nullptr, 0, nullptr, 0) != UNZ_OK) continue;
    if (info.size_filename > kMaxNameBytes) continue;  // a cut name could match another entry
    unz64_file_pos position;
    if (unzGetFilePos64(handle, &position) != UNZ_OK) continue;
    std::string key(name, info.size_filename);
    // Keys are lower case, matching what NormaliseArchiveName produces for lookups.
    ToLowerNarrowInPlace(key.data(), key.data() + key.size());
    index[key] = position;  // a later entry of the same lower-case name replaces an earlier one
  }
}

// For example, L"Data\\Music.OGG" becomes "data/music.ogg". A name over kMaxNameBytes once
// narrowed gives an empty string.
std::string DataArchive::NormaliseArchiveName(const std::wstring& name) {
  std::string narrow = WideToNarrow(name);
  if (narrow.size() > kMaxNameBytes) return {};
  for (auto& c : narrow) {
    if (c == '\\') c = '/';
  }
  ToLowerNarrowInPlace(narrow.data(), narrow.data() + narrow.size());
  return narrow;
}

bool DataArchive::OpenEntry(const std::string& name) {
  // Only one entry is open at a time.
  CloseEntry();
  auto found = index.find(name);
  if (handle == nullptr || found == index.end()) return false;
  if (unzGoToFilePos64(handle, &found->second) != UNZ_OK) return false;
  if (unzGetCurrentFileInfo64(handle, &entryInfo, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
  const bool encrypted = (entryInfo.flag & kEncryptedFlag) != 0;
  if (!encrypted) {
    entryOpen = unzOpenCurrentFile(handle) == UNZ_OK;
    entryName = name;
    return entryOpen;
  }
  // Encrypted entries are read raw and deciphered here.
  int method = 0;
  int level = 0;
  // An empty password refuses every encrypted entry. With raw set to 1, minizip hands over the
  // stored bytes undecoded.
  if (password[0] == 0 || unzOpenCurrentFile2(handle, &method, &level, 1) != UNZ_OK) return false;
  entryOpen = true;
  entryName = name;
  uint8_t header[ZipCipher::kHeaderSize];
  cipher.emplace(password);
  // Entries shorter than the header are refused before any read. The deciphered header must end in
  // the check byte.
  if (entryInfo.compressed_size < ZipCipher::kHeaderSize ||
      unzReadCurrentFile(handle, header, sizeof(header)) != static_cast<int>(sizeof(header)) ||
      !cipher->DecryptHeader(header, CheckByte(entryInfo))) {
    if (!quiet) DebugStream() << "wrong archive password or damaged entry: '" << name << "'";
    // Also drops the cipher and marks no entry open.
    CloseEntry();
    return false;
  }
  return true;
}

void DataArchive::CloseEntry() {
  if (entryOpen) unzCloseCurrentFile(handle);
  entryOpen = false;
  cipher.reset();
}

bool DataArchive::ReadEntry(ByteBuffer& buffer) {
  if (!entryOpen) return false;
  // Both sizes are checked before any buffer is allocated.
  if (entryInfo.uncompressed_size > kMaxEntrySize || entryInfo.compressed_size > kMaxEntrySize) {
    DebugStream() << "archive entry too large: '" << entryName << "'";
    buffer.clear();
    return false;
  }
  const bool ok = cipher ? ReadEncrypted(buffer) : ReadPlain(buffer);
  // The CRC covers the decoded bytes on both paths.
  if (!ok || !MatchesCrc(buffer, static_cast<size_t>(entryInfo.uncompressed_size), entryInfo.crc)) {
    if (!quiet) DebugStream() << "can't read archive entry (wrong password or damaged): '" << entryName << "'";
    buffer.clear();
    return false;
  }
  return true;
}

bool DataArchive::ReadPlain(ByteBuffer& buffer) {
  const auto size = static_cast<size_t>(entryInfo.uncompressed_size);
  PrepareBuffer(buffer, size);
  if (size == 0) return true;
  // A short read fails the entry.
  return unzReadCurrentFile(handle, buffer.data(), static_cast<unsigned>(size)) == static_cast<int>(size);
}

bool DataArchive::ReadEncrypted(ByteBuffer& buffer) {
  // The compressed size includes the encryption header that OpenEntry already read, so this is the
  // remaining ciphertext. OpenEntry refused entries shorter than the header, so this cannot go
  // below 0.
  const size_t rest = static_cast<size_t>(entryInfo.compressed_size) - ZipCipher::kHeaderSize;
  ByteBuffer data(rest);
  if (rest > 0 && unzReadCurrentFile(handle, data.data(), static_cast<unsigned>(rest)) != static_cast<int>(rest)) {
    return false;
  }
  cipher->Decrypt(data.data(), rest);
  const auto size = static_cast<size_t>(entryInfo.uncompressed_size);
  if (entryInfo.compression_method == kStored) {
    // A stored entry must decipher to exactly its uncompressed size.
    if (rest != size) return false;
    PrepareBuffer(buffer, size);
    if (size > 0) std::memcpy(buffer.data(), data.data(), size);
    return true;
  }
  // Any other compression method fails.
  if (entryInfo.compression_method == kDeflated) return Inflate(data, buffer);
  return false;
}

bool DataArchive::Inflate(const ByteBuffer& compressed, ByteBuffer& buffer) {
  const auto size = static_cast<size_t>(entryInfo.uncompressed_size);
  PrepareBuffer(buffer, size);
  z_stream stream{};
  // Negative window bits select raw deflate with no zlib header, the form zip entries use.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  uint8_t none = 0;
  stream.next_in = const_cast<Bytef*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());
  // Even zero output needs a valid pointer, so a local byte stands in.
  stream.next_out = size > 0 ? buffer.data() : &none;
  stream.avail_out = static_cast<uInt>(size);
  const int status = inflate(&stream, Z_FINISH);
  // The stream must end and produce exactly size bytes; output that is short or would run over
  // fails.
  const bool complete = status == Z_STREAM_END && stream.total_out == size;
  inflateEnd(&stream);
  return complete;
}

bool DataArchive::ReadWholeEntry(ByteBuffer& buffer, const std::string& name) {
  buffer.clear();
  // CloseEntry runs whether or not the open and read succeed.
  const bool ok = OpenEntry(name) && ReadEntry(buffer);
  CloseEntry();
  return ok;
}

bool DataArchive::GetEntrySize(const std::string& name, int& size) {
  size = 0;
  // Only the entry's header is read, not its data. A missing entry or one over kMaxEntrySize gives
  // false, with size left 0.
  const bool ok = OpenEntry(name);
  if (ok && entryInfo.uncompressed_size <= kMaxEntrySize) size = static_cast<int>(entryInfo.uncompressed_size);
  const bool fits = ok && entryInfo.uncompressed_size <= kMaxEntrySize;
  CloseEntry();
  return fits;
}

}  // namespace zs
