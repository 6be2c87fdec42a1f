#include "platform/audio/DecodedSound.h"

#include <sndfile.h>
#include <sys/stat.h>

#include <map>
#include <mutex>

#include "platform/win32/Utf8.h"
#include "platform/win32/WinDebug.h"

namespace audiere {

namespace {

std::mutex cacheLock;
std::map<std::string, std::weak_ptr<const DecodedSound>> cache;  // key -> data still held

void Report(const std::string& path, const std::string& why) {
  PlatformLog(L"audio: " + Utf8ToWide(path) + L": " + Utf8ToWide(why));
}

// The path with the file's size and change time: a rewritten file is decoded again.
std::string KeyOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return {};
  return path + '|' + std::to_string(info.st_size) + '|' + std::to_string(info.st_mtim.tv_sec) + '.' +
         std::to_string(info.st_mtim.tv_nsec);
}

struct FileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

}  // namespace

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
    it = it->second.expired() ? cache.erase(it) : std::next(it);
  }
  cache[key] = decoded;
  return decoded;
}

std::shared_ptr<DecodedSound> DecodedSound::Decode(const std::string& path, const std::string& key) {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, FileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
  if (!file) {
    Report(path, sf_strerror(nullptr));
    return nullptr;
  }
  if (info.channels < 1 || info.channels > 2) {
    Report(path, std::to_string(info.channels) + " channels (only mono and stereo play)");
    return nullptr;
  }
  if (info.samplerate <= 0 || info.frames <= 0) {
    Report(path, "no sound data");
    return nullptr;
  }
  if (info.frames > kMaxBytes / (2 * info.channels)) {
    Report(path, "decoded data over 256 MiB refused");
    return nullptr;
  }
  // Floating-point data is scaled into the 16-bit range instead of clipped.
  sf_command(file.get(), SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
  auto sound = std::make_shared<DecodedSound>();
  sound->key_ = key;
  sound->channels_ = info.channels;
  sound->rate_ = info.samplerate;
  sound->samples_.resize(static_cast<size_t>(info.frames) * info.channels);
  const sf_count_t read = sf_readf_short(file.get(), sound->samples_.data(), info.frames);
  // A file cut inside its sound data plays what it holds.
  if (read <= 0) {
    Report(path, "no sound data could be decoded");
    return nullptr;
  }
  sound->samples_.resize(static_cast<size_t>(read) * info.channels);
  sound->samples_.shrink_to_fit();
  return sound;
}

}  // namespace audiere
