// Every frame of one sound file as 16-bit samples, decoded once and shared by all who open the
// same unchanged file while any source or stream of it lives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audiere {

class DecodedSound {
 public:
  // Decoded data larger than this is refused before anything is allocated.
  static constexpr int64_t kMaxBytes = int64_t(256) << 20;

  // The data of the file at the native path: the shared copy when the file has not changed
  // since it was decoded, else a fresh decode. Null (with a log line) when the file cannot be
  // read or holds no frames, more than two channels or too much data.
  static std::shared_ptr<const DecodedSound> Open(const std::string& path);

  // Names the file and its version, so that two opens of one file share their data.
  const std::string& GetKey() const { return key_; }
  int GetChannels() const { return channels_; }
  int GetRate() const { return rate_; }
  int GetFrames() const { return static_cast<int>(samples_.size() / channels_); }
  const std::vector<int16_t>& GetSamples() const { return samples_; }

 private:
  static std::shared_ptr<DecodedSound> Decode(const std::string& path, const std::string& key);

  std::string key_;
  int channels_ = 1;
  int rate_ = 0;
  std::vector<int16_t> samples_;  // frames of interleaved channels
};

}  // namespace audiere
