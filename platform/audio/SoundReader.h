// One open sound file read as 16-bit samples at the file's own level: integer data as it is,
// floating-point data (Vorbis, float WAV) times 32768 and held to the 16-bit range, the way
// other decoders play it. Whole-file decodes and streams read through it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audiere {

class SoundReader {
 public:
  static constexpr int64_t kUnknownLength = -1;

  // Null with the reason in why when the file cannot be opened as sound.
  static std::unique_ptr<SoundReader> Open(const std::string& path, std::string& why);
  ~SoundReader();
  SoundReader(const SoundReader&) = delete;
  SoundReader& operator=(const SoundReader&) = delete;

  int GetChannels() const { return channels_; }
  int GetRate() const { return rate_; }
  // kUnknownLength when the header does not say (a file written to a pipe, a cut Ogg file).
  int64_t GetFrames() const { return frames_; }

  // Up to that many frames into out (room for frames x channels); fewer only at the end.
  int Read(int16_t* out, int frames);
  bool Seek(int64_t frame);

 private:
  SoundReader() = default;

  void* file_ = nullptr;  // SNDFILE
  int channels_ = 0;
  int rate_ = 0;
  int64_t frames_ = 0;
  std::vector<float> scratch_;
};

}  // namespace audiere
