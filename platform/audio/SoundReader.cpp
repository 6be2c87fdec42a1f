#include "platform/audio/SoundReader.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace audiere {

namespace {

SNDFILE* Handle(void* file) { return static_cast<SNDFILE*>(file); }

constexpr int kScratchFrames = 4096;

}  // namespace

std::unique_ptr<SoundReader> SoundReader::Open(const std::string& path, std::string& why) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    why = sf_strerror(nullptr);
    return nullptr;
  }
  std::unique_ptr<SoundReader> reader(new SoundReader);
  reader->file_ = file;
  reader->channels_ = info.channels;
  reader->rate_ = info.samplerate;
  // libsndfile gives the largest count when the header holds none.
  reader->frames_ = info.frames == SF_COUNT_MAX ? kUnknownLength : info.frames;
  // Normalised floats in -1..1 for every kind of data; the scale to 16 bits is done here, so that
  // no file is scaled to its own peak.
  sf_command(file, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
  return reader;
}

SoundReader::~SoundReader() {
  if (file_) sf_close(Handle(file_));
}

int SoundReader::Read(int16_t* out, int frames) {
  if (channels_ <= 0) return 0;
  scratch_.resize(static_cast<size_t>(kScratchFrames) * channels_);
  int done = 0;
  while (done < frames) {
    const int want = std::min(frames - done, kScratchFrames);
    const sf_count_t got = sf_readf_float(Handle(file_), scratch_.data(), want);
    if (got <= 0) break;
    const size_t count = static_cast<size_t>(got) * channels_;
    int16_t* to = out + static_cast<size_t>(done) * channels_;
    for (size_t i = 0; i < count; ++i) {
      const float scaled = scratch_[i] * 32768.0f;
      if (scaled >= 32767.0f) {
        to[i] = 32767;
      } else if (scaled <= -32768.0f) {
        to[i] = -32768;
      } else {
        to[i] = std::isnan(scaled) ? int16_t(0) : static_cast<int16_t>(std::lrint(scaled));
      }
    }
    done += static_cast<int>(got);
    if (got < want) break;
  }
  return done;
}

bool SoundReader::Seek(int64_t frame) { return sf_seek(Handle(file_), frame, SEEK_SET) == frame; }

}  // namespace audiere
