// Sound starts: decoding each demo sound file and a 60 s Ogg Vorbis file from nothing (the first
// play of a file), and starting a play of a file whose data is already held (every later play,
// which shares it). The demo files are the ones the build wrote beside the game
// (<build>/bin/sounds); the 60 s file is written into a temporary folder first.
#include <benchmark/benchmark.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/Audiere.h"
#include "platform/audio/AudioTestHooks.h"

namespace {

namespace fs = std::filesystem;

// Sixty seconds of stereo noise over a tone, as music would be.
bool WriteLongOgg(const fs::path& path) {
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = 2;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  uint32_t state = 1;
  std::vector<float> block(2 * 4410);
  for (int second = 0; second < 600; ++second) {  // 600 blocks of 0.1 s
    for (size_t i = 0; i < block.size(); i += 2) {
      state = state * 1664525u + 1013904223u;
      const float noise = float(state >> 8) / float(1 << 24) - 0.5f;
      const float tone = 0.3f * std::sin(6.2831853f * 220.0f * float(second * 4410 + i / 2) / 44100.0f);
      block[i] = tone + 0.2f * noise;
      block[i + 1] = tone - 0.2f * noise;
    }
    sf_writef_float(file, block.data(), 4410);
  }
  return sf_close(file) == 0;
}

// Nothing else holds the file's data, so each open decodes the whole file.
void OpenCold(benchmark::State& state, const std::string& file) {
  for (auto _ : state) {
    audiere::SampleSourcePtr source = audiere::OpenSampleSource(file.c_str());
    if (!source) {
      state.SkipWithError("cannot decode the file");
      return;
    }
    benchmark::DoNotOptimize(source->getLength());
  }
}

// Opens and starts the file once per iteration on the given device.
void PlayEachIteration(benchmark::State& state, audiere::AudioDevice* device, const std::string& file) {
  for (auto _ : state) {
    audiere::SampleSourcePtr source = audiere::OpenSampleSource(file.c_str());
    audiere::OutputStreamPtr stream = audiere::OpenSound(device, source.get(), false);
    if (!stream) {
      state.SkipWithError("cannot play the file");
      return;
    }
    stream->play();
  }
}

// First play of a file: decode, then hand the data to the device, then start.
void FirstPlay(benchmark::State& state, const std::string& file) {
  audiere::AudioDevicePtr device = audiere::OpenDevice("autodetect");
  PlayEachIteration(state, device.get(), file);
}

// A later play while an earlier stream of the file is still held (a channel keeps its stream
// until its next play): the decoded data and the device's buffer are shared.
void SharedPlay(benchmark::State& state, const std::string& file) {
  audiere::AudioDevicePtr device = audiere::OpenDevice("autodetect");
  audiere::SampleSourcePtr first = audiere::OpenSampleSource(file.c_str());
  audiere::OutputStreamPtr holding = audiere::OpenSound(device.get(), first.get(), false);
  first = nullptr;
  PlayEachIteration(state, device.get(), file);
}

}  // namespace

int main(int argc, char** argv) {
  // A silent device that renders only when asked: the timings are of the calls alone.
  audiere::test::SetManualClock(true);
  char pattern[] = "/tmp/zs_bench_sound_XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path longOgg = fs::path(pattern) / "music60s.ogg";
  if (!WriteLongOgg(longOgg)) {
    std::fprintf(stderr, "cannot write %s\n", longOgg.c_str());
    return 1;
  }
  const fs::path sounds = fs::absolute(argv[0]).parent_path().parent_path() / "bin" / "sounds";
  std::vector<std::pair<std::string, std::string>> files;
  for (const char* name : {"click.wav", "pickup1.wav", "pickup2.wav", "pickup3.wav", "ambience.ogg"}) {
    if (fs::exists(sounds / name)) files.emplace_back(name, (sounds / name).string());
  }
  if (files.empty()) std::fprintf(stderr, "no demo sounds in %s (build zs_demo_sounds)\n", sounds.c_str());
  files.emplace_back("music60s.ogg", longOgg.string());
  for (const auto& [name, path] : files) {
    benchmark::RegisterBenchmark(("Decode/" + name).c_str(), OpenCold, path)->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("FirstPlay/music60s.ogg", FirstPlay, longOgg.string())->Unit(benchmark::kMillisecond);
  for (const auto& [name, path] : files) {
    benchmark::RegisterBenchmark(("SharedPlay/" + name).c_str(), SharedPlay, path)->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(pattern);
  return 0;
}
