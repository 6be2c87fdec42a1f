// A sample source over the decoded data of one file.
#pragma once

#include <memory>

#include "platform/audio/Audiere.h"
#include "platform/audio/DecodedSound.h"

namespace audiere {

// Gives a DecodedSound's format as a sample source. Its shared pointer keeps the cached decoded
// data alive, since the cache holds only weak pointers.
class FileSampleSource : public RefImplementation<SampleSource> {
 public:
  explicit FileSampleSource(std::shared_ptr<const DecodedSound> sound) : sound_(std::move(sound)) {}

  void getFormat(int& channelCount, int& sampleRate, SampleFormat& sampleFormat) override {
    channelCount = sound_->GetChannels();
    sampleRate = sound_->GetRate();
    // The samples are always signed 16-bit.
    sampleFormat = SF_S16;
  }
  // Whole and streamed sounds alike.
  bool isSeekable() override { return true; }
  int getLength() override { return sound_->GetFrames(); }

  const std::shared_ptr<const DecodedSound>& GetSound() const { return sound_; }

 private:
  std::shared_ptr<const DecodedSound> sound_;
};

}  // namespace audiere
