// Sound starts: opening each demo sound file from nothing (a short one is decoded whole), the
// start of a 60 s and a 10 min Ogg Vorbis file as a channel starts music (open, stream, play:
// the long files stream), and a play of a short file whose data is already held. Before the
// timings it prints the memory the long files hold while they play. The demo files are the ones
// the build wrote beside the game (<build>/bin/sounds); the long files are written into a
// temporary folder first.
#include <benchmark/benchmark.h>
#include <malloc.h>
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

// Stereo noise over a tone, as music would be.
bool WriteLongOgg(const fs::path& path, int seconds) {
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = 2;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  uint32_t state = 1;
  std::vector<float> block(2 * 4410);
  for (int second = 0; second < seconds * 10; ++second) {  // blocks of 0.1 s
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

// Nothing else holds the file's data, so each open of a short file decodes it whole.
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

// What a channel does to start music: open the file, open a stream on it, set it up and play.
// The previous start is released outside the timing.
void Start(benchmark::State& state, const std::string& file) {
  audiere::AudioDevicePtr device = audiere::OpenDevice("autodetect");
  for (auto _ : state) {
    audiere::SampleSourcePtr source = audiere::OpenSampleSource(file.c_str());
    audiere::OutputStreamPtr stream = audiere::OpenSound(device.get(), source.get(), false);
    if (!stream) {
      state.SkipWithError("cannot play the file");
      return;
    }
    stream->reset();
    stream->setVolume(0.8f);
    stream->setRepeat(true);
    stream->play();
    state.PauseTiming();
    stream = nullptr;
    source = nullptr;
    state.ResumeTiming();
  }
}

// Small blocks and the large ones malloc maps by themselves.
size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// The heap a long file holds once started and while it plays on (the manual clock renders it).
void PrintMemoryWhilePlaying(const std::string& name, const std::string& file) {
  audiere::AudioDevicePtr device = audiere::OpenDevice("autodetect");
  const size_t before = HeapInUse();
  audiere::SampleSourcePtr source = audiere::OpenSampleSource(file.c_str());
  audiere::OutputStreamPtr stream = audiere::OpenSound(device.get(), source.get(), false);
  if (!stream) {
    std::printf("%s: cannot play\n", name.c_str());
    return;
  }
  stream->play();
  const size_t started = HeapInUse();
  audiere::test::RenderMs(2000);
  const size_t after2s = HeapInUse();
  audiere::test::RenderMs(20000);
  const size_t after22s = HeapInUse();
  const double decodedMiB = double(source->getLength()) * 4 / (1 << 20);
  std::printf("%s (%.0f MiB decoded): heap held when started %zu KiB, after 2 s of play %zu KiB, after 22 s %zu KiB\n",
              name.c_str(), decodedMiB, (started - before) / 1024, (after2s - before) / 1024,
              (after22s - before) / 1024);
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
  const std::vector<std::pair<std::string, int>> longNames = {{"music60s.ogg", 60}, {"music10min.ogg", 600}};
  std::vector<std::pair<std::string, std::string>> longFiles;
  for (const auto& [name, seconds] : longNames) {
    const fs::path path = fs::path(pattern) / name;
    if (!WriteLongOgg(path, seconds)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    longFiles.emplace_back(name, path.string());
  }
  const fs::path sounds = fs::absolute(argv[0]).parent_path().parent_path() / "bin" / "sounds";
  std::vector<std::pair<std::string, std::string>> files;
  for (const char* name : {"click.wav", "pickup1.wav", "pickup2.wav", "pickup3.wav", "ambience.ogg"}) {
    if (fs::exists(sounds / name)) files.emplace_back(name, (sounds / name).string());
  }
  if (files.empty()) std::fprintf(stderr, "no demo sounds in %s (build zs_demo_sounds)\n", sounds.c_str());
  for (const auto& [name, path] : longFiles) PrintMemoryWhilePlaying(name, path);
  for (const auto& [name, path] : files) {
    benchmark::RegisterBenchmark(("Open/" + name).c_str(), OpenCold, path)->Unit(benchmark::kMillisecond);
  }
  for (const auto& [name, path] : longFiles) {
    benchmark::RegisterBenchmark(("Start/" + name).c_str(), Start, path)->Unit(benchmark::kMillisecond);
  }
  for (const auto& [name, path] : files) {
    benchmark::RegisterBenchmark(("SharedPlay/" + name).c_str(), SharedPlay, path)->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(pattern);
  return 0;
}
