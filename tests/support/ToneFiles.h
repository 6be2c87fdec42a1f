// Sound files the audio tests write for themselves: a sine tone of a given length in any format
// libsndfile writes (WAV of several kinds, Ogg Vorbis, FLAC).
#pragma once

#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace audiotest {

inline bool WriteTone(const std::filesystem::path& path, int format, int rate, int channels, int milliseconds) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  const sf_count_t frames = sf_count_t(rate) * milliseconds / 1000;
  std::vector<float> samples(static_cast<size_t>(frames) * channels);
  for (sf_count_t i = 0; i < frames; ++i) {
    for (int c = 0; c < channels; ++c) samples[i * channels + c] = 0.5f * std::sin(6.2831853f * 440.0f * i / rate);
  }
  const bool written = sf_writef_float(file, samples.data(), frames) == frames;
  return sf_close(file) == 0 && written;
}

}  // namespace audiotest
