// Decoding against a reference decoder: files of every kind the library reads are made by outside
// tools (sox, oggenc, flac) and each decoded sample is compared with sox's own 16-bit decode of the
// same file. Quiet signals show a file played louder than it is; FLAC written to a pipe and a cut
// Ogg file have no length in their header and still play what they hold.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/DecodedSound.h"
#include "platform/audio/SoundReader.h"
#include "platform/win32/WinDebug.h"
#include "tests/support/ToneFiles.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::wstring> logged;
void Record(const std::wstring& line) { logged.push_back(line); }

bool Shell(const std::string& command) { return std::system(("(" + command + ") >/dev/null 2>&1").c_str()) == 0; }

std::vector<int16_t> ReadRaw(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(bytes.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<int16_t>(uint16_t(uint8_t(bytes[2 * i])) | uint16_t(uint8_t(bytes[2 * i + 1])) << 8);
  }
  return samples;
}

class ReferenceDecode : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Shell("command -v sox && command -v oggenc && command -v flac")) {
      GTEST_SKIP() << "sox, oggenc or flac is not installed (tools/setup.sh installs them)";
    }
    char pattern[] = "/tmp/zs_refdecode_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    logged.clear();
    SetPlatformLogSink(Record);
  }
  void TearDown() override {
    SetPlatformLogSink(nullptr);
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  // A quiet, repeatable two-tone signal with noise, as sox writes it with the given options.
  std::string Synth(const std::string& name, const std::string& options, int rate, int channels,
                    const std::string& seconds = "0.6") {
    const std::string path = (folder_ / name).string();
    const std::string command = "sox -R -n -r " + std::to_string(rate) + " -c " + std::to_string(channels) + " " +
                                options + " '" + path + "' synth " + seconds + " sine 330 sine 523 synth " + seconds +
                                " pinknoise mix vol 0.2";
    EXPECT_TRUE(Shell(command)) << command;
    return path;
  }

  // sox's decode of the file into 16-bit samples, without dither.
  std::vector<int16_t> Reference(const std::string& file) {
    const fs::path raw = folder_ / "reference.raw";
    const std::string command = "sox -D '" + file + "' -t raw -e signed-integer -b 16 -L '" + raw.string() + "'";
    EXPECT_TRUE(Shell(command)) << command;
    return ReadRaw(raw);
  }

  fs::path folder_;
};

TEST_F(ReferenceDecode, EverySampleMatchesSoxOnFilesMadeByOutsideTools) {
  struct Case {
    const char* name;
    int rate;
    int channels;
    int tolerance;  // 0 where both sides hold the exact value; 1 where one side rounds
    const char* make;  // "sox OPTIONS", "ogg", "flac", "flac-pipe", "ogg-cut"
    const char* options;
  };
  const Case cases[] = {
      {"u8.wav", 8000, 1, 0, "sox", "-e unsigned-integer -b 8"},
      {"s16.wav", 44100, 2, 0, "sox", "-e signed-integer -b 16"},
      {"s24.wav", 48000, 2, 1, "sox", "-e signed-integer -b 24"},
      {"s32.wav", 32000, 1, 1, "sox", "-e signed-integer -b 32"},
      {"float.wav", 44100, 2, 1, "sox", "-e floating-point -b 32"},
      {"double.wav", 22050, 1, 1, "sox", "-e floating-point -b 64"},
      {"mulaw.wav", 8000, 1, 0, "sox", "-e mu-law"},
      {"alaw.wav", 8000, 2, 0, "sox", "-e a-law"},
      {"ima.wav", 22050, 1, 0, "sox", "-e ima-adpcm"},
      {"ms.wav", 11025, 2, 0, "sox", "-e ms-adpcm"},
      {"s16.aiff", 22050, 2, 0, "sox", "-e signed-integer -b 16"},
      {"s24.aiff", 16000, 1, 1, "sox", "-e signed-integer -b 24"},
      {"stereo.ogg", 44100, 2, 1, "ogg", ""},
      {"mono.ogg", 16000, 1, 1, "ogg", ""},
      {"s16.flac", 48000, 2, 0, "flac", "-e signed-integer -b 16"},
      {"s24.flac", 24000, 1, 1, "flac", "-e signed-integer -b 24"},
      {"pipe.flac", 44100, 2, 0, "flac-pipe", ""},
      {"cut.ogg", 44100, 2, 1, "ogg-cut", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string make = c.make;
    const std::string file = (folder_ / c.name).string();
    const std::string c_ = std::to_string(c.channels), r_ = std::to_string(c.rate);
    if (make == "sox") {
      Synth(c.name, c.options, c.rate, c.channels);
    } else if (make == "ogg" || make == "ogg-cut") {
      // Long enough that the cut falls after the headers.
      const std::string source = Synth("source.wav", "-b 16", c.rate, c.channels, make == "ogg" ? "0.6" : "3");
      ASSERT_TRUE(Shell("oggenc -Q '" + source + "' -o '" + file + "'"));
      if (make == "ogg-cut") fs::resize_file(file, fs::file_size(file) * 2 / 3);
    } else if (make == "flac") {
      const std::string source = Synth("source.wav", c.options, c.rate, c.channels);
      ASSERT_TRUE(Shell("flac -s -f '" + source + "' -o '" + file + "'"));
    } else {
      // Raw data through a pipe: the encoder cannot go back to write the length.
      const std::string source = Synth("source.wav", "-b 16", c.rate, c.channels);
      ASSERT_TRUE(Shell("sox '" + source + "' -t raw - | flac -s --force-raw-format --endian=little --sign=signed"
                      " --channels=" + c_ + " --bps=16 --sample-rate=" + r_ + " - > '" + file + "'"));
    }
    const std::vector<int16_t> reference = Reference(file);
    ASSERT_GT(reference.size(), 1000u);
    std::shared_ptr<const audiere::DecodedSound> sound = audiere::DecodedSound::Open(file);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->GetChannels(), c.channels);
    EXPECT_EQ(sound->GetRate(), c.rate);
    const std::vector<int16_t>& samples = sound->GetSamples();
    ASSERT_EQ(samples.size(), reference.size());
    EXPECT_EQ(sound->GetFrames() * c.channels, int(samples.size()));
    size_t mismatches = 0, first = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      if (std::abs(samples[i] - reference[i]) > c.tolerance && mismatches++ == 0) first = i;
    }
    EXPECT_EQ(mismatches, 0u) << "first at sample " << first << ": " << samples[first] << " against "
                              << reference[first];
    // A stream reads from where it is sent (a jump, a loop's start): the same samples again.
    if (make != "flac-pipe" && make != "ogg-cut") {
      std::string why;
      std::unique_ptr<audiere::SoundReader> reader = audiere::SoundReader::Open(file, why);
      ASSERT_TRUE(reader) << why;
      const int from = sound->GetFrames() / 3;
      std::vector<int16_t> part(1000 * c.channels);
      ASSERT_TRUE(reader->Seek(from));
      ASSERT_EQ(reader->Read(part.data(), 1000), 1000);
      EXPECT_TRUE(std::equal(part.begin(), part.end(), samples.begin() + from * c.channels));
    }
  }
}

// A file with no length in its header plays what it holds and says so; the cap is on what it
// decodes to.
TEST_F(ReferenceDecode, FilesWithoutALengthSayWhyInTheLog) {
  const std::string source = Synth("source.wav", "-b 16", 44100, 1);
  const std::string file = (folder_ / "pipe.flac").string();
  ASSERT_TRUE(Shell("sox '" + source + "' -t raw - | flac -s --force-raw-format --endian=little --sign=signed"
                  " --channels=1 --bps=16 --sample-rate=44100 - > '" + file + "'"));
  std::string why;
  std::unique_ptr<audiere::SoundReader> reader = audiere::SoundReader::Open(file, why);
  ASSERT_TRUE(reader) << why;
  EXPECT_EQ(reader->GetFrames(), audiere::SoundReader::kUnknownLength);
  std::shared_ptr<const audiere::DecodedSound> sound = audiere::DecodedSound::Open(file);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->GetFrames(), 26460);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find(L"no length in its header"), std::wstring::npos);
  EXPECT_EQ(logged[0].find(L"256 MiB"), std::wstring::npos);
}

// Floating-point data beyond full scale is held to the 16-bit range, not scaled down to fit.
TEST_F(ReferenceDecode, FloatDataBeyondFullScaleIsHeldToTheRange) {
  const fs::path path = folder_ / "loud.wav";
  SF_INFO info{};
  info.samplerate = 8000;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_TRUE(file);
  const float values[] = {1.5f, -1.5f, 0.25f, -1.0f, 0.5f / 32768.0f};
  sf_writef_float(file, values, 5);
  sf_close(file);
  std::shared_ptr<const audiere::DecodedSound> sound = audiere::DecodedSound::Open(path.string());
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->GetSamples(), (std::vector<int16_t>{32767, -32768, 8192, -32768, 0}));
}

}  // namespace
