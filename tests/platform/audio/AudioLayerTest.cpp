// The audio library on the manual clock: streams end, stop, resume, loop and change speed where
// the rendered time says, stop events come once each with their reason, files of each kind
// decode to their length while broken ones give no source, and long files stream through the
// same pauses, jumps, loops and fades.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ToneFiles.h"
#include "platform/audio/Audiere.h"
#include "platform/audio/AudioTestHooks.h"
#include "platform/audio/DecodedSound.h"

namespace {

namespace fs = std::filesystem;
using audiere::RefPtr;
using audiere::StopEvent;

struct Stop {
  audiere::OutputStream* stream;
  StopEvent::Reason reason;
  bool playingThen;
};

class RecordingCallback : public audiere::RefImplementation<audiere::StopCallback> {
 public:
  void streamStopped(StopEvent* event) override {
    stops.push_back({event->getOutputStream(), event->getReason(), event->getOutputStream()->isPlaying()});
  }
  std::vector<Stop> stops;
};

class AudioLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zs_audio_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    audiere::test::SetManualClock(true);
    device_ = audiere::OpenDevice("autodetect");
    ASSERT_TRUE(device_);
    callback_ = new RecordingCallback;
    device_->registerCallback(callback_.get());
  }
  void TearDown() override {
    device_ = nullptr;
    audiere::test::ResetHooks();
    fs::remove_all(folder_);
  }

  std::string Tone(const std::string& name, int format, int rate, int channels, int ms) {
    const fs::path path = folder_ / name;
    EXPECT_TRUE(audiotest::WriteTone(path, format, rate, channels, ms)) << name;
    return path.string();
  }

  RefPtr<audiere::OutputStream> Stream(const std::string& file) {
    RefPtr<audiere::SampleSource> source = audiere::OpenSampleSource(file.c_str());
    if (!source) return nullptr;
    return audiere::OpenSound(device_.get(), source.get(), false);
  }

  // Renders in 10 ms steps until the stream stops playing; the time it took, or -1.
  int MsUntilStopped(audiere::OutputStream* stream, int limit) {
    for (int ms = 0; ms <= limit; ms += 10) {
      if (!stream->isPlaying()) return ms;
      audiere::test::RenderMs(10);
    }
    return -1;
  }

  fs::path folder_;
  RefPtr<audiere::AudioDevice> device_;
  RefPtr<RecordingCallback> callback_;
};

constexpr int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

TEST_F(AudioLayer, AStreamPlayedToItsEndIsReportedOnceAtPositionZero) {
  auto stream = Stream(Tone("tone.wav", kWav16, 22050, 1, 200));
  ASSERT_TRUE(stream);
  EXPECT_EQ(stream->getLength(), 4410);
  stream->play();
  audiere::test::RenderMs(150);
  EXPECT_TRUE(stream->isPlaying());
  EXPECT_TRUE(callback_->stops.empty());
  EXPECT_GT(stream->getPosition(), 3000);
  audiere::test::RenderMs(100);
  EXPECT_FALSE(stream->isPlaying());
  EXPECT_EQ(stream->getPosition(), 0);
  audiere::test::RenderMs(500);
  ASSERT_EQ(callback_->stops.size(), 1u);
  EXPECT_EQ(callback_->stops[0].stream, stream.get());
  EXPECT_EQ(callback_->stops[0].reason, StopEvent::STREAM_ENDED);
}

TEST_F(AudioLayer, StopKeepsThePositionAndPlayGoesOnFromThere) {
  auto stream = Stream(Tone("tone.wav", kWav16, 48000, 1, 200));
  ASSERT_TRUE(stream);
  stream->play();
  audiere::test::RenderMs(50);
  stream->stop();
  EXPECT_TRUE(callback_->stops.empty());
  audiere::test::RenderMs(0);
  ASSERT_EQ(callback_->stops.size(), 1u);
  EXPECT_EQ(callback_->stops[0].reason, StopEvent::STOP_CALLED);
  EXPECT_FALSE(callback_->stops[0].playingThen);
  const int stoppedAt = stream->getPosition();
  EXPECT_NEAR(stoppedAt, 2400, 480);
  audiere::test::RenderMs(300);
  EXPECT_EQ(stream->getPosition(), stoppedAt);
  // A second stop of a stopped stream reports nothing.
  stream->stop();
  audiere::test::RenderMs(0);
  EXPECT_EQ(callback_->stops.size(), 1u);
  stream->play();
  EXPECT_NEAR(MsUntilStopped(stream.get(), 1000), 150, 20);
  ASSERT_EQ(callback_->stops.size(), 2u);
  EXPECT_EQ(callback_->stops[1].reason, StopEvent::STREAM_ENDED);
}

// The handler sees the stream as it is when the event arrives: started again, it plays.
TEST_F(AudioLayer, AStopEventShowsTheStreamAsItIsWhenDelivered) {
  auto stream = Stream(Tone("tone.wav", kWav16, 48000, 1, 200));
  ASSERT_TRUE(stream);
  stream->play();
  audiere::test::RenderMs(20);
  stream->stop();
  stream->play();
  audiere::test::RenderMs(0);
  ASSERT_EQ(callback_->stops.size(), 1u);
  EXPECT_EQ(callback_->stops[0].reason, StopEvent::STOP_CALLED);
  EXPECT_TRUE(callback_->stops[0].playingThen);
}

TEST_F(AudioLayer, PositionsSetWhileStoppedAreWhereTheNextPlayStarts) {
  auto stream = Stream(Tone("tone.wav", kWav16, 48000, 2, 200));
  ASSERT_TRUE(stream);
  stream->setPosition(7200);  // 150 ms in
  EXPECT_EQ(stream->getPosition(), 7200);
  stream->play();
  EXPECT_NEAR(MsUntilStopped(stream.get(), 1000), 50, 20);
  // reset rewinds a stopped stream to the start.
  stream->setPosition(4800);
  stream->reset();
  EXPECT_EQ(stream->getPosition(), 0);
  stream->play();
  EXPECT_NEAR(MsUntilStopped(stream.get(), 1000), 200, 20);
}

TEST_F(AudioLayer, PitchTwoPlaysInHalfTheTime) {
  auto stream = Stream(Tone("tone.wav", kWav16, 44100, 1, 200));
  ASSERT_TRUE(stream);
  stream->setPitchShift(2.0f);
  EXPECT_FLOAT_EQ(stream->getPitchShift(), 2.0f);
  stream->play();
  EXPECT_NEAR(MsUntilStopped(stream.get(), 1000), 100, 20);
}

TEST_F(AudioLayer, ARepeatingStreamLoopsWithoutReports) {
  auto stream = Stream(Tone("tone.wav", kWav16, 48000, 1, 100));
  ASSERT_TRUE(stream);
  stream->setRepeat(true);
  stream->play();
  audiere::test::RenderMs(450);
  EXPECT_TRUE(stream->isPlaying());
  EXPECT_TRUE(callback_->stops.empty());
  EXPECT_NEAR(stream->getPosition(), 2400, 480);  // 50 ms into its fifth round
  stream->setRepeat(false);
  EXPECT_NEAR(MsUntilStopped(stream.get(), 1000), 50, 20);
  EXPECT_EQ(callback_->stops.size(), 1u);
}

TEST_F(AudioLayer, VolumeAndPanReadBackWhatWasSet) {
  auto stream = Stream(Tone("tone.wav", kWav16, 48000, 1, 100));
  ASSERT_TRUE(stream);
  EXPECT_FLOAT_EQ(stream->getVolume(), 1.0f);
  stream->setVolume(1.5f);
  EXPECT_FLOAT_EQ(stream->getVolume(), 1.5f);
  stream->setPan(-3.0f);
  EXPECT_FLOAT_EQ(stream->getPan(), -1.0f);
}

TEST_F(AudioLayer, FilesOfEachKindDecodeToTheirLength) {
  const struct {
    const char* name;
    int format;
    int rate;
    int channels;
  } kinds[] = {
      {"pcm16.wav", kWav16, 22050, 1},
      {"pcm8.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 11025, 1},
      {"pcm24.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 44100, 2},
      {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2},
      {"adpcm.wav", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 22050, 1},
      {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2},
      {"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 1},
  };
  for (const auto& kind : kinds) {
    RefPtr<audiere::SampleSource> source = audiere::OpenSampleSource(Tone(kind.name, kind.format, kind.rate, kind.channels, 500).c_str());
    ASSERT_TRUE(source) << kind.name;
    int channels = 0, rate = 0;
    audiere::SampleFormat format;
    source->getFormat(channels, rate, format);
    EXPECT_EQ(channels, kind.channels) << kind.name;
    EXPECT_EQ(rate, kind.rate) << kind.name;
    // ADPCM pads its last block.
    EXPECT_NEAR(source->getLength(), kind.rate / 2, 1024) << kind.name;
    if (kind.format != (SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM)) {
      EXPECT_EQ(source->getLength(), kind.rate / 2) << kind.name;
    }
    RefPtr<audiere::OutputStream> stream = audiere::OpenSound(device_.get(), source.get(), false);
    ASSERT_TRUE(stream) << kind.name;
    stream->play();
    EXPECT_NEAR(MsUntilStopped(stream.get(), 2000), 500, 30) << kind.name;
  }
}

TEST_F(AudioLayer, NamesAreResolvedAndBrokenFilesGiveNoSource) {
  const std::string good = Tone("Tone.WAV", kWav16, 22050, 1, 100);
  std::string windowsStyle = (folder_ / "tone.wav").string();
  RefPtr<audiere::SampleSource> resolved = audiere::OpenSampleSource(windowsStyle.c_str());
  EXPECT_TRUE(resolved);

  std::vector<char> bytes(30);
  std::ifstream(good, std::ios::binary).read(bytes.data(), bytes.size());
  std::ofstream((folder_ / "cut.wav").string(), std::ios::binary).write(bytes.data(), bytes.size());
  std::ofstream((folder_ / "text.ogg").string()) << "not a sound";
  for (const char* name : {"cut.wav", "text.ogg", "missing.wav"}) {
    EXPECT_FALSE(RefPtr<audiere::SampleSource>(audiere::OpenSampleSource((folder_ / name).c_str()))) << name;
  }
  EXPECT_FALSE(RefPtr<audiere::OutputStream>(audiere::OpenSound(device_.get(), nullptr, false)));
}

TEST_F(AudioLayer, AFileRewrittenOnDiskIsDecodedAnew) {
  const std::string file = Tone("tone.wav", kWav16, 22050, 1, 100);
  RefPtr<audiere::SampleSource> first = audiere::OpenSampleSource(file.c_str());
  RefPtr<audiere::OutputStream> stream = audiere::OpenSound(device_.get(), first.get(), false);
  first = nullptr;
  // The stream alone keeps the buffer; a new source of the same file plays on it too.
  RefPtr<audiere::SampleSource> second = audiere::OpenSampleSource(file.c_str());
  RefPtr<audiere::OutputStream> again = audiere::OpenSound(device_.get(), second.get(), false);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->getLength(), 2205);
  Tone("tone.wav", kWav16, 22050, 1, 300);
  RefPtr<audiere::SampleSource> rewritten = audiere::OpenSampleSource(file.c_str());
  ASSERT_TRUE(rewritten);
  EXPECT_EQ(rewritten->getLength(), 6615);
}

// A long file (20 s of stereo, 3.4 MiB decoded) streams: it plays to its end, keeps its place
// when stopped, jumps where it is sent and plays again from the start.
TEST_F(AudioLayer, ALongFileStreamsWithPausesAndJumps) {
  const std::string file = Tone("long.wav", kWav16, 44100, 2, 20000);
  auto stream = Stream(file);
  ASSERT_TRUE(stream);
  // Nothing holds the file decoded whole.
  std::shared_ptr<const audiere::DecodedSound> sound = audiere::DecodedSound::Open(file);
  ASSERT_TRUE(sound);
  EXPECT_TRUE(sound->IsStreamed());
  EXPECT_TRUE(sound->GetSamples().empty());
  EXPECT_EQ(stream->getLength(), 882000);
  stream->play();
  audiere::test::RenderMs(5000);
  EXPECT_TRUE(stream->isPlaying());
  EXPECT_NEAR(stream->getPosition(), 220500, 1000);
  stream->stop();
  const int stoppedAt = stream->getPosition();
  audiere::test::RenderMs(1000);
  EXPECT_EQ(stream->getPosition(), stoppedAt);
  stream->play();
  audiere::test::RenderMs(1000);
  EXPECT_NEAR(stream->getPosition(), stoppedAt + 44100, 1000);
  stream->setPosition(44100 * 18);
  EXPECT_NEAR(stream->getPosition(), 44100 * 18, 10);
  EXPECT_NEAR(MsUntilStopped(stream.get(), 5000), 2000, 30);
  ASSERT_EQ(callback_->stops.size(), 2u);
  EXPECT_EQ(callback_->stops[0].reason, StopEvent::STOP_CALLED);
  EXPECT_EQ(callback_->stops[1].reason, StopEvent::STREAM_ENDED);
  EXPECT_EQ(stream->getPosition(), 0);
  stream->play();
  audiere::test::RenderMs(1000);
  EXPECT_NEAR(stream->getPosition(), 44100, 1000);
  // Set while paused, a position is where the next play starts.
  stream->stop();
  stream->setPosition(44100 * 19);
  EXPECT_EQ(stream->getPosition(), 44100 * 19);
  stream->play();
  EXPECT_NEAR(MsUntilStopped(stream.get(), 5000), 1000, 30);
}

// A long repeating file goes round without a report, at double speed too; when the repeat is
// taken off just before the end, the next round already decoded does not play.
TEST_F(AudioLayer, ALongRepeatingFileLoopsUntilTheRepeatGoes) {
  auto stream = Stream(Tone("long.wav", kWav16, 48000, 1, 12000));
  ASSERT_TRUE(stream);
  stream->setRepeat(true);
  stream->setPitchShift(2.0f);
  stream->play();
  audiere::test::RenderMs(7000);
  EXPECT_TRUE(stream->isPlaying());
  EXPECT_NEAR(stream->getPosition(), 96000, 2000);
  EXPECT_TRUE(callback_->stops.empty());
  stream->setPitchShift(1.0f);
  audiere::test::RenderMs(9800);
  EXPECT_NEAR(stream->getPosition(), 48000 * 11.8, 2000);
  stream->setRepeat(false);
  EXPECT_NEAR(MsUntilStopped(stream.get(), 5000), 200, 30);
  ASSERT_EQ(callback_->stops.size(), 1u);
  EXPECT_EQ(callback_->stops[0].reason, StopEvent::STREAM_ENDED);
}

// Two long files at once, as in a cross-fade: each keeps its own place while one fades out.
TEST_F(AudioLayer, TwoLongFilesPlayTogetherWhileOneFades) {
  auto first = Stream(Tone("first.wav", kWav16, 44100, 2, 10000));
  auto second = Stream(Tone("second.wav", kWav16, 22050, 2, 15000));
  ASSERT_TRUE(first && second);
  first->play();
  audiere::test::RenderMs(3000);
  second->play();
  for (int step = 0; step < 25; ++step) {
    first->setVolume(1.0f - step / 25.0f);
    audiere::test::RenderMs(40);
  }
  first->stop();
  EXPECT_NEAR(first->getPosition(), 44100 * 4, 1000);
  EXPECT_NEAR(second->getPosition(), 22050, 500);
  EXPECT_NEAR(MsUntilStopped(second.get(), 20000), 14000, 30);
}

// Each stream of a long file reads the file for itself: once the file is gone a new stream of it
// cannot be opened (a line says why), while the one already open plays on.
TEST_F(AudioLayer, ALongFileGoneWhileOpenGivesNoNewStream) {
  const std::string file = Tone("long.wav", kWav16, 44100, 2, 10000);
  RefPtr<audiere::SampleSource> source = audiere::OpenSampleSource(file.c_str());
  ASSERT_TRUE(source);
  RefPtr<audiere::OutputStream> first = audiere::OpenSound(device_.get(), source.get(), false);
  ASSERT_TRUE(first);
  fs::remove(file);
  EXPECT_FALSE(RefPtr<audiere::OutputStream>(audiere::OpenSound(device_.get(), source.get(), false)));
  first->play();
  EXPECT_NEAR(MsUntilStopped(first.get(), 12000), 10000, 30);
}

TEST(AudioDevice, NoDeviceHookMakesOpeningFail) {
  audiere::test::SetNoDevice(true);
  EXPECT_FALSE(RefPtr<audiere::AudioDevice>(audiere::OpenDevice("autodetect")));
  audiere::test::ResetHooks();
}

// The silent device of headless runs keeps real time on its own thread: a short stream ends and
// its end arrives on that thread, once.
TEST(AudioDevice, TheSilentDeviceEndsStreamsInRealTime) {
  struct CountingCallback : audiere::RefImplementation<audiere::StopCallback> {
    void streamStopped(StopEvent* event) override {
      if (event->getReason() == StopEvent::STREAM_ENDED) ++ended;
    }
    std::atomic<int> ended{0};
  };
  char pattern[] = "/tmp/zs_audio_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path file = fs::path(pattern) / "short.wav";
  ASSERT_TRUE(audiotest::WriteTone(file, kWav16, 48000, 1, 30));
  RefPtr<audiere::AudioDevice> device = audiere::OpenDevice("null");
  ASSERT_TRUE(device);
  RefPtr<CountingCallback> callback = new CountingCallback;
  device->registerCallback(callback.get());
  RefPtr<audiere::SampleSource> source = audiere::OpenSampleSource(file.c_str());
  RefPtr<audiere::OutputStream> stream = audiere::OpenSound(device.get(), source.get(), false);
  ASSERT_TRUE(stream);
  stream->play();
  for (int i = 0; i < 1000 && callback->ended == 0; ++i) usleep(5000);
  EXPECT_FALSE(stream->isPlaying());
  stream = nullptr;
  device = nullptr;  // joins the event thread
  fs::remove_all(pattern);
  EXPECT_EQ(callback->ended, 1);
}

// On the silent device of headless runs the event thread decodes a long file ahead of playback:
// it plays on past what its start decoded.
TEST(AudioDevice, TheSilentDeviceFeedsALongFileAsItPlays) {
  char pattern[] = "/tmp/zs_audio_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path file = fs::path(pattern) / "long.wav";
  ASSERT_TRUE(audiotest::WriteTone(file, kWav16, 48000, 2, 8000));
  RefPtr<audiere::AudioDevice> device = audiere::OpenDevice("null");
  ASSERT_TRUE(device);
  RefPtr<audiere::SampleSource> source = audiere::OpenSampleSource(file.c_str());
  RefPtr<audiere::OutputStream> stream = audiere::OpenSound(device.get(), source.get(), false);
  ASSERT_TRUE(stream);
  stream->play();
  // Half a second is several times what a start decodes.
  for (int i = 0; i < 2000 && stream->getPosition() < 24000; ++i) usleep(5000);
  EXPECT_GE(stream->getPosition(), 24000);
  EXPECT_TRUE(stream->isPlaying());
  stream = nullptr;
  device = nullptr;
  fs::remove_all(pattern);
}

}  // namespace
