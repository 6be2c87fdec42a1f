// Channels of the pool on the manual audio clock: allocation, fades, reports of finished sounds,
// suspension, repeats, volumes and the silent paths without a device or file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "platform/audio/AudioTestHooks.h"
#include "sound/Channel.h"
#include "sound/ChannelCueListener.h"
#include "sound/ChannelPool.h"
#include "sound/Sound.h"

namespace zs::soundtest {
namespace {

// Keeps the id of each cue in the order the pool reports it, so the tests can see which requests
// finished.
class RecordingListener : public ChannelCueListener {
 public:
  void OnChannelCue(const std::wstring& id) override { cues.push_back(id); }
  std::vector<std::wstring> cues;
};

class ChannelTest : public SoundFixture {
 protected:
  // The tone is written as "tone.wav" but loaded as "TONE.wav", so loading must find the file
  // whatever the case of its name. Each test starts with two channels.
  void SetUp() override {
    SoundFixture::SetUp();
    Tone("tone.wav", 300);
    sound_ = std::make_unique<Sound>(L"TONE.wav");
    ASSERT_TRUE(sound_->IsLoaded());
    ASSERT_TRUE(Allocate(2));
  }

  // The volume is set on the sound before the play. The request id is "req" followed by the index,
  // so the cue for channel 1 reads "req1".
  bool PlayOn(int index, int repeat = 0, int volume = 100) {
    sound_->SetVolume(volume);
    return GetChannel(index)->Play({sound_.get(), repeat, &listener_, L"req" + std::to_wstring(index)});
  }

  std::unique_ptr<Sound> sound_;
  RecordingListener listener_;
};

// Shrinking from 3 to 1 keeps the same first Channel object. Indexes outside the pool, negative
// ones included, give null.
TEST_F(ChannelTest, AllocateGrowsAndShrinksFromTheEnd) {
  ASSERT_TRUE(Allocate(0));
  ASSERT_TRUE(Allocate(3));
  ASSERT_EQ(ChannelCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(GetChannel(i)->GetIndex(), i);
  Channel* first = GetChannel(0);
  ASSERT_TRUE(Allocate(1));
  EXPECT_EQ(ChannelCount(), 1);
  EXPECT_EQ(GetChannel(0), first);
  EXPECT_EQ(GetChannel(1), nullptr);
  EXPECT_EQ(GetChannel(-1), nullptr);
}

// FadeOut succeeds even on an idle channel. If a step would lower the volume by less than 1, or
// the fade is shorter than one step, the channel stops at once and its volume stays as it was. For
// 100 over 1000 ms the volume drops 4 each step: after 24 steps it is 4 and still fading, and the
// 25th step reaches 0 and stops. For 50 over 400 ms, ten steps land exactly on 0.
TEST_F(ChannelTest, FadeOutStepsDownOrStopsAtOnce) {
  const struct {
    const char* what;
    bool play;
    int volume;
    int duration;
    int steps;  // FadeStep calls before the check
    bool fading;
    bool playing;
    int volumeAfter;
  } cases[] = {
      {"idle", false, 100, 1000, 0, false, false, 0},
      {"decrement below 1 (10 over 1000 ms)", true, 10, 1000, 0, false, false, 10},
      {"shorter than a step (20 ms)", true, 100, 20, 0, false, false, 100},
      {"100 over 1000 ms: 4 a step", true, 100, 1000, 24, true, true, 4},
      {"100 over 1000 ms: the last step", true, 100, 1000, 25, false, false, 0},
      {"50 over 400 ms: a step to exactly 0", true, 50, 400, 10, false, false, 0},
  };
  for (const auto& c : cases) {
    Channel* channel = GetChannel(0);
    channel->Stop();
    if (c.play) {
      ASSERT_TRUE(PlayOn(0, 0, c.volume)) << c.what;
    }
    EXPECT_TRUE(channel->FadeOut(1000, c.duration)) << c.what;
    for (int i = 0; i < c.steps; ++i) channel->FadeStep();
    EXPECT_EQ(channel->IsFading(), c.fading) << c.what;
    EXPECT_EQ(channel->IsPlaying(), c.playing) << c.what;
    EXPECT_EQ(channel->GetVolume(), c.volumeAfter) << c.what;
    if (c.fading) {
      // While a fade runs, its step field holds the channel's fade step length.
      EXPECT_EQ(channel->fadeStep, Channel::kFadeStepMs) << c.what;
    }
  }
}

// The tone lasts 300 ms, so channel 0 has ended by 350 ms. Channel 1 was stopped by hand and is
// never reported. A third report finds nothing new.
TEST_F(ChannelTest, ANaturalEndIsReportedOnceAndAStopNever) {
  ASSERT_TRUE(PlayOn(0));
  ASSERT_TRUE(PlayOn(1));
  audiere::test::RenderMs(100);
  GetChannel(1)->Stop();
  EXPECT_EQ(ReportFinishedChannels(), 0);
  audiere::test::RenderMs(250);
  EXPECT_FALSE(GetChannel(0)->IsMarkedPlaying());
  EXPECT_EQ(ReportFinishedChannels(), 1);
  EXPECT_EQ(listener_.cues, std::vector<std::wstring>{L"req0"});
  audiere::test::RenderMs(100);
  EXPECT_EQ(ReportFinishedChannels(), 0);
  EXPECT_EQ(listener_.cues.size(), 1u);
}

TEST_F(ChannelTest, SuspendedChannelsWaitUnreportedAndResumeWhereTheyWere) {
  ASSERT_TRUE(PlayOn(0));
  audiere::test::RenderMs(100);
  SuspendChannels();
  Channel* channel = GetChannel(0);
  EXPECT_TRUE(channel->IsSuspended());
  const int pausedAt = channel->GetPausePosition();
  // The pause position is checked within a tenth of the value expected after 100 ms.
  EXPECT_NEAR(pausedAt, 4800, 480);
  // The notification that the stream stopped arrives during the suspension and clears the paused
  // mark. A suspended channel still is not reported as finished.
  audiere::test::RenderMs(500);  // the stop notification arrives; time passes
  EXPECT_FALSE(channel->IsMarkedPaused());
  EXPECT_EQ(ReportFinishedChannels(), 0);
  ResumeSuspendedChannels();
  EXPECT_FALSE(channel->IsSuspended());
  EXPECT_TRUE(channel->IsPlaying());
  // Play resumes close to the saved position. With 200 ms of the 300 ms tone left, the channel
  // still plays after another 150 ms and has ended 100 ms after that.
  EXPECT_NEAR(channel->GetStream()->getPosition(), pausedAt, 10);
  audiere::test::RenderMs(150);
  EXPECT_TRUE(channel->IsPlaying());
  audiere::test::RenderMs(100);
  EXPECT_FALSE(channel->IsPlaying());
  EXPECT_EQ(ReportFinishedChannels(), 1);
}

// A Stop during the suspension must not be undone when the suspended channels resume.
TEST_F(ChannelTest, AChannelStoppedWhileSuspendedStaysStopped) {
  ASSERT_TRUE(PlayOn(0));
  audiere::test::RenderMs(50);
  SuspendChannels();
  audiere::test::RenderMs(0);
  GetChannel(0)->Stop();
  ResumeSuspendedChannels();
  audiere::test::RenderMs(10);
  EXPECT_FALSE(GetChannel(0)->IsPlaying());
  EXPECT_FALSE(GetChannel(0)->IsMarkedPlaying());
}

// After 1000 ms the 300 ms tone with one repeat is still playing. The one played once has ended
// and is reported, alone.
TEST_F(ChannelTest, RepeatCountAboveZeroLoopsAndZeroPlaysOnce) {
  ASSERT_TRUE(PlayOn(0, 1));
  ASSERT_TRUE(PlayOn(1, 0));
  audiere::test::RenderMs(1000);
  EXPECT_TRUE(GetChannel(0)->IsPlaying());
  EXPECT_FALSE(GetChannel(1)->IsPlaying());
  EXPECT_EQ(ReportFinishedChannels(), 1);
  EXPECT_EQ(listener_.cues, std::vector<std::wstring>{L"req1"});
}

// The percentage is written to the stream as a fraction: 150 becomes 1.5 and -5 becomes 0. Sound
// keeps its own volume as given, 250 included.
TEST_F(ChannelTest, VolumesAreNotLimitedAboveButNotBelowZero) {
  ASSERT_TRUE(PlayOn(0));
  Channel* channel = GetChannel(0);
  const struct {
    int percent;
    float stream;
  } cases[] = {{150, 1.5f}, {-5, 0.0f}, {40, 0.4f}};
  for (const auto& c : cases) {
    channel->SetVolume(c.percent);
    EXPECT_FLOAT_EQ(channel->GetStream()->getVolume(), c.stream) << c.percent;
  }
  sound_->SetVolume(250);
  EXPECT_EQ(sound_->GetVolume(), 250);
}

// A missing file logs "   Failed." once. Playing without a device fails without adding that line.
// The listener still gets a cue for both requests, in order.
TEST_F(ChannelTest, PlayFailsQuietlyWithoutDeviceAndLoudlyWithoutFile) {
  Sound missing(L"sounds/none.wav");
  EXPECT_FALSE(missing.IsLoaded());
  EXPECT_EQ(missing.GetVolume(), 100);
  EXPECT_FALSE(GetChannel(0)->Play({&missing, 0, &listener_, L"missing"}));
  EXPECT_EQ(CountLogged(L"   Failed.\n"), 1);

  CloseAudioDevice();
  audiere::test::SetNoDevice(true);
  EXPECT_FALSE(OpenAudioDevice());
  EXPECT_FALSE(PlayOn(1));
  EXPECT_EQ(CountLogged(L"   Failed.\n"), 1);
  // Both requests are finished as far as their listener knows.
  EXPECT_EQ(ReportFinishedChannels(), 2);
  EXPECT_EQ(listener_.cues, (std::vector<std::wstring>{L"missing", L"req1"}));
}

// The wide name uses a backslash separator and characters outside Latin-1, while the file was
// written under a forward-slash path from UTF-8 bytes.
TEST_F(ChannelTest, NamesBeyondLatin1FindTheirFile) {
  Tone("sounds/\xe2\x82\xac-\xc5\x82\xc3\xb3" "d\xc5\xba.wav", 100);  // "€-łódź.wav"
  Sound sound(L"sounds\\\u20ac-\u0142\u00f3d\u017a.wav");
  EXPECT_TRUE(sound.IsLoaded());
}

}  // namespace
}  // namespace zs::soundtest
