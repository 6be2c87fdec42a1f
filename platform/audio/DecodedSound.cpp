/*
 * Opens sound files through one cache for the whole process, keyed by path, size and change time.
 * The cache holds weak pointers, so decoded data lives only while some caller still holds it. Open
 * stats the file to build the key and returns a live cached entry when there is one. Otherwise it
 * decodes the file outside the lock and stores the result. Decode refuses files with unusable
 * channel counts or lengths. A file with a known length and more than kMaxWholeBytes of data
 * becomes a streamed sound that keeps its open reader as the spare; any other file is decoded
 * whole.
 */
#include "platform/audio/DecodedSound.h"

#include <sys/stat.h>

#include <limits>
#include <map>
#include <mutex>

#include "platform/audio/SoundReader.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/WinDebug.h"

namespace audiere {

namespace {

// Guards cache, which every DecodedSound::Open call in the process shares.
std::mutex cacheLock;
std::map<std::string, std::weak_ptr<const DecodedSound>> cache;  // key -> data still held

void Report(const std::string& path, const std::string& why) {
  PlatformLog(L"audio: " + Utf8ToWide(path) + L": " + Utf8ToWide(why));
}

// The path with the file's size and change time: a rewritten file is decoded again.
std::string KeyOf(const std::string& path) {
  // Zeroed first; a failed stat leaves it unused and yields the empty key that Open treats as "no
  // such file".
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return {};
  return path + '|' + std::to_string(info.st_size) + '|' + std::to_string(info.st_mtim.tv_sec) + '.' +
         std::to_string(info.st_mtim.tv_nsec);
}

}  // namespace

DecodedSound::DecodedSound() = default;
DecodedSound::~DecodedSound() = default;

// The method is const but hands out the mutable spare under its lock: the first caller gets the
// reader and every later caller gets null.
std::unique_ptr<SoundReader> DecodedSound::TakeReader() const {
  std::lock_guard<std::mutex> guard(spareLock_);
  return std::move(spare_);
}

std::shared_ptr<const DecodedSound> DecodedSound::Open(const std::string& path) {
  const std::string key = KeyOf(path);
  if (key.empty()) {
    Report(path, "no such file");
    return nullptr;
  }
  {
    std::lock_guard<std::mutex> guard(cacheLock);
    auto found = cache.find(key);
    if (found != cache.end()) {
      // lock fails once every holder has let the data go; the dead entry is erased and the file is
      // decoded again.
      if (auto shared = found->second.lock()) return shared;
      cache.erase(found);
    }
  }
  // Decoded outside the lock: a long file does not hold up the others. Two threads decoding the
  // same file at once both succeed; the later one's copy is the one shared afterwards.
  std::shared_ptr<const DecodedSound> decoded = Decode(path, key);
  if (!decoded) return nullptr;
  std::lock_guard<std::mutex> guard(cacheLock);
  for (auto it = cache.begin(); it != cache.end();) {
    // Every insert sweeps out keys whose data has been released, so the map does not keep growing
    // with dead entries.
    it = it->second.expired() ? cache.erase(it) : std::next(it);
  }
  cache[key] = decoded;
  return decoded;
}

std::shared_ptr<DecodedSound> DecodedSound::Decode(const std::string& path, const std::string& key) {
  std::string why;
  std::unique_ptr<SoundReader> reader = SoundReader::Open(path, why);
  if (!reader) {
    Report(path, why);
    return nullptr;
  }
  const int channels = reader->GetChannels();
  if (channels < 1 || channels > 2) {
    Report(path, std::to_string(channels) + " channels (only mono and stereo play)");
    return nullptr;
  }
  const int64_t frames = reader->GetFrames();
  // kUnknownLength (-1) passes this check and is handled below.
  if (reader->GetRate() <= 0 || frames == 0) {
    Report(path, "no sound data");
    return nullptr;
  }
  // frames_ is an int, so longer files cannot be described.
  if (frames > std::numeric_limits<int>::max()) {
    Report(path, std::to_string(frames) + " frames, too long to play");
    return nullptr;
  }
  auto sound = std::make_shared<DecodedSound>();
  sound->key_ = key;
  sound->path_ = path;
  sound->channels_ = channels;
  sound->rate_ = reader->GetRate();
  // Files without a header length are never streamed. For example, 300000 stereo frames are
  // 1200000 bytes, over 1048576, so they stream; 300000 mono frames are 600000 bytes and are
  // decoded whole.
  if (frames != SoundReader::kUnknownLength && frames * channels * 2 > kMaxWholeBytes) {
    sound->frames_ = static_cast<int>(frames);
    sound->streamed_ = true;
    sound->spare_ = std::move(reader);
    return sound;
  }
  std::vector<int16_t>& samples = sound->samples_;
  int64_t read = 0;
  if (frames != SoundReader::kUnknownLength) {
    samples.resize(static_cast<size_t>(frames) * channels);
    // A file that is cut short returns fewer frames; this is reported below and the vector is
    // trimmed.
    read = reader->Read(samples.data(), static_cast<int>(frames));
  } else {
    // No length in the header: decoded block by block until the data ends or passes the cap.
    constexpr int block = 65536;
    for (;;) {
      // With stereo data, the cap of 268435456 bytes is hit once read + 65536 passes 67108864
      // frames.
      if ((read + block) * channels * 2 > kMaxBytes) {
        Report(path, "no length in its header and decoded data over 256 MiB refused");
        return nullptr;
      }
      samples.resize(static_cast<size_t>(read + block) * channels);
      const int got = reader->Read(samples.data() + read * channels, block);
      read += got;
      // A file ending exactly on a block boundary takes one more pass, which reads 0 frames and
      // stops.
      if (got < block) break;
    }
  }
  if (read <= 0) {
    Report(path, "no sound data could be decoded");
    return nullptr;
  }
  if (frames == SoundReader::kUnknownLength) {
    Report(path, "no length in its header (written to a pipe or cut short): plays the " + std::to_string(read) +
                     " frames it holds");
  } else if (read < frames) {
    Report(path, "cut short: plays the " + std::to_string(read) + " of " + std::to_string(frames) + " frames");
  }
  // Drops the unfilled tail of the last block, or of a short read.
  samples.resize(static_cast<size_t>(read) * channels);
  samples.shrink_to_fit();
  sound->frames_ = static_cast<int>(read);
  return sound;
}

}  // namespace audiere
