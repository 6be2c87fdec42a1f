// One sound file as the library plays it. A short file is decoded whole into 16-bit samples,
// once, and shared by all who open the same unchanged file while any source or stream of it
// lives. A long one keeps only its name and format: each of its streams decodes it as it plays.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace audiere {

class SoundReader;

class DecodedSound {
 public:
  // Files whose decoded data is larger than this stream instead of being held whole.
  static constexpr int64_t kMaxWholeBytes = int64_t(1) << 20;
  // A file whose header gives no length is decoded whole to find it; beyond this it is refused.
  static constexpr int64_t kMaxBytes = int64_t(256) << 20;

  // The sound of the file at the native path: the shared one when the file has not changed
  // since it was opened, else a fresh one. Null (with a log line) when the file cannot be read
  // or holds no frames, more than two channels or too much data.
  static std::shared_ptr<const DecodedSound> Open(const std::string& path);

  // Names the file and its version, so that two opens of one file share their data.
  const std::string& GetKey() const { return key_; }
  const std::string& GetPath() const { return path_; }
  int GetChannels() const { return channels_; }
  int GetRate() const { return rate_; }
  int GetFrames() const { return frames_; }
  // A streamed sound holds no samples.
  bool IsStreamed() const { return streamed_; }
  const std::vector<int16_t>& GetSamples() const { return samples_; }
  // A streamed sound's file as opened to read its format, once: the first stream takes it
  // instead of opening the file again (null afterwards).
  std::unique_ptr<SoundReader> TakeReader() const;

  DecodedSound();
  ~DecodedSound();

 private:
  static std::shared_ptr<DecodedSound> Decode(const std::string& path, const std::string& key);

  std::string key_;
  std::string path_;
  int channels_ = 1;
  int rate_ = 0;
  int frames_ = 0;
  bool streamed_ = false;
  std::vector<int16_t> samples_;  // frames of interleaved channels
  mutable std::mutex spareLock_;
  mutable std::unique_ptr<SoundReader> spare_;
};

}  // namespace audiere
