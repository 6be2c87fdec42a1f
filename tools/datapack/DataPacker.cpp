/*
 * Builds a zip archive entry by entry through minizip, holding the open handle in zip from Create
 * until Close or destruction. AddEntry sends each entry to AddPlain, where minizip compresses, or
 * to AddEncrypted when a password is set. AddEncrypted deflates with zlib itself, encrypts with
 * ZipCipher and hands minizip raw bytes with the plain size and CRC. AddFolder collects the
 * regular files under a folder, sorts them by relative name and adds each through AddEntry.
 */
#include "tools/datapack/DataPacker.h"

#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "shell/files/ZipCipher.h"

namespace fs = std::filesystem;

namespace zs::tools {

namespace {

// A fixed time stamp keeps archives of the same data byte-identical apart from the cipher's
// random headers.
zip_fileinfo FixedFileInfo() {
  zip_fileinfo info{};
  info.tmz_date.tm_year = 2009;
  info.tmz_date.tm_mon = 0;
  info.tmz_date.tm_mday = 1;
  return info;
}

bool Deflate(const void* bytes, size_t size, std::vector<uint8_t>& out) {
  z_stream stream{};
  // A negative window size gives raw deflate data without a zlib header, which is the form a zip
  // entry stores.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    return false;
  }
  // deflateBound is the worst-case output size, so one deflate call with Z_FINISH must reach
  // Z_STREAM_END; anything else makes the function fail.
  out.resize(deflateBound(&stream, static_cast<uLong>(size)));
  stream.next_in = static_cast<Bytef*>(const_cast<void*>(bytes));
  stream.avail_in = static_cast<uInt>(size);
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return done;
}

}  // namespace

DataPacker::~DataPacker() {
  // The result is ignored here; call Close to learn whether the archive was written.
  if (zip != nullptr) zipClose(static_cast<zipFile>(zip), nullptr);
}

bool DataPacker::Create(const std::string& zipPath, const std::string& newPassword) {
  // A second Create while an archive is open fails and leaves the open one untouched.
  if (zip != nullptr) return false;
  password = newPassword;
  zip = zipOpen64(zipPath.c_str(), APPEND_STATUS_CREATE);
  return zip != nullptr;
}

bool DataPacker::AddEntry(const std::string& name, const void* bytes, size_t size) {
  // The limit keeps size within the unsigned and uInt casts used when writing and checksumming.
  if (zip == nullptr || size > 0x7FFFFFFFu) return false;
  return password.empty() ? AddPlain(name, bytes, size) : AddEncrypted(name, bytes, size);
}

bool DataPacker::AddPlain(const std::string& name, const void* bytes, size_t size) {
  const zip_fileinfo info = FixedFileInfo();
  auto* file = static_cast<zipFile>(zip);
  if (zipOpenNewFileInZip(file, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                          Z_BEST_COMPRESSION) != ZIP_OK) {
    return false;
  }
  // An empty entry skips the write, and the entry is closed even when the write fails.
  const bool written = size == 0 || zipWriteInFileInZip(file, bytes, static_cast<unsigned>(size)) == ZIP_OK;
  return zipCloseFileInZip(file) == ZIP_OK && written;
}

// minizip writes the entry raw: we deflate, put the cipher's header in front, encrypt, and
// hand minizip the size and CRC of the plain data.
bool DataPacker::AddEncrypted(const std::string& name, const void* bytes, size_t size) {
  std::vector<uint8_t> deflated;
  if (!Deflate(bytes, size, deflated)) return false;
  // This is the CRC of the uncompressed data; for size 0 it stays at zlib's initial value.
  uLong crc = crc32(0L, Z_NULL, 0);
  if (size > 0) crc = crc32(crc, static_cast<const Bytef*>(bytes), static_cast<uInt>(size));

  std::vector<uint8_t> data(ZipCipher::kHeaderSize + deflated.size());
  std::random_device device;
  // The header gets kHeaderSize - 1 random bytes plus the CRC's top byte; for CRC 0x1A2B3C4D that
  // byte is 0x1A.
  uint8_t random[ZipCipher::kHeaderSize - 1];
  for (auto& b : random) b = static_cast<uint8_t>(device());
  ZipCipher cipher(password.c_str());
  cipher.EncryptHeader(data.data(), random, static_cast<uint8_t>((crc >> 24) & 0xFF));
  std::copy(deflated.begin(), deflated.end(), data.begin() + ZipCipher::kHeaderSize);
  cipher.Encrypt(data.data() + ZipCipher::kHeaderSize, deflated.size());

  const zip_fileinfo info = FixedFileInfo();
  auto* file = static_cast<zipFile>(zip);
  constexpr int kEncryptedFlag = 1;
  // The raw argument 1 makes minizip store data as given, and flag 1 marks the entry as encrypted.
  if (zipOpenNewFileInZip4_64(file, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_BEST_COMPRESSION, 1, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, 0,
                              kEncryptedFlag, 0) != ZIP_OK) {
    return false;
  }
  const bool written = zipWriteInFileInZip(file, data.data(), static_cast<unsigned>(data.size())) == ZIP_OK;
  // In raw mode minizip cannot measure the data, so the plain size and CRC are passed here.
  return zipCloseFileInZipRaw64(file, size, crc) == ZIP_OK && written;
}

bool DataPacker::AddFolder(const std::string& folder, const std::vector<std::string>& excluded) {
  std::error_code error;
  std::vector<std::string> names;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file()) continue;
    // generic_string uses "/" separators, so names match the excluded list on every platform.
    const std::string name = fs::relative(it->path(), folder).generic_string();
    if (std::find(excluded.begin(), excluded.end(), name) == excluded.end()) names.push_back(name);
  }
  if (error) return false;
  // Sorting makes the entry order independent of the directory iteration order.
  std::sort(names.begin(), names.end());
  for (const auto& name : names) {
    std::ifstream in(fs::path(folder) / name, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) return false;
    if (!AddEntry(name, bytes.data(), bytes.size())) return false;
  }
  return true;
}

bool DataPacker::Close() {
  if (zip == nullptr) return false;
  const bool closed = zipClose(static_cast<zipFile>(zip), nullptr) == ZIP_OK;
  // The handle is cleared even on failure, so the destructor never closes it a second time.
  zip = nullptr;
  return closed;
}

}  // namespace zs::tools
