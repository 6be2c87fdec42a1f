// Sound players on the manual audio clock and a hand-moved frame clock: the queue modes, cues of
// ended requests, fades, volumes, variant order, channel assignment and the requests that must
// play nothing.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "PlayerFixture.h"
#include "framework/handlers/EventManager.h"
#include "framework/resources/XmlData.h"
#include "platform/audio/AudioTestHooks.h"
#include "shell/Event.h"
#include "sound/Channel.h"
#include "sound/ChannelPool.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundQueueMode.h"

namespace zs::soundtest {
namespace {

// An item whose cue runs the test's action: a sound's end that stops or restarts sounds.
class CueAction : public Item {
 public:
  CueAction(const std::wstring& name, std::function<void()> action) : Item(name), action_(std::move(action)) {}
  void Cue(Base*, int32_t, intptr_t) override {
    ++cues;
    action_();
  }
  int cues = 0;

 private:
  std::function<void()> action_;
};

class SoundPlayerTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    Tone("sfx/a.wav", 300);
    Tone("sfx/b.wav", 300);
    Tone("sfx/long.wav", 3000);
    for (int i = 1; i <= 3; ++i) Tone("sfx/pop" + std::to_string(i) + ".wav", 100);
    Define("<sound id='a' file='sfx\\a.wav'/>"
           "<sound id='b' file='sfx\\b.wav' memory='yes'/>"
           "<sound id='long' file='sfx\\long.wav'/>"
           "<sound id='pop' file='sfx\\pop.wav' group='3' memory='yes'/>");
  }
  void TearDown() override {
    player_.reset();
    PlayerFixture::TearDown();
  }

  // A player in the tree with the channels from 0 on.
  SoundPlayer& MakePlayer(int mode, int channels, int queueTimeMs = 6000) {
    player_ = std::make_unique<SoundPlayer>();
    player_->SetName(L"player");
    player_->SetVerbose(1);
    for (int i = 0; i < channels; ++i) player_->AssignChannel(i);
    player_->Configure(mode, 100, queueTimeMs);
    root_->AddChild(player_.get());
    return *player_;
  }
  // The id whose request plays on the slot, or "-" for a free slot.
  std::wstring On(int slot) const {
    const PlayRequest* request = player_->GetSlots()[slot]->request;
    return request ? request->id : L"-";
  }

  std::unique_ptr<SoundPlayer> player_;
};

TEST_F(SoundPlayerTest, QueueModesStartQueueInterruptOrDrop) {
  // Mode 0: of one id twice in a frame only the first plays; after a cycle it plays again.
  SoundPlayer& p0 = MakePlayer(SPQM_INTERRUPT, 2);
  p0.PlayById(L"a", L"", 1, -1);
  p0.PlayById(L"a", L"", 1, -1);
  EXPECT_EQ(On(0), L"a");
  EXPECT_EQ(On(1), L"-");
  EXPECT_EQ(CountLogged(L"sound ignored\n"), 1);
  Frame();
  p0.PlayById(L"a", L"", 1, -1);
  EXPECT_EQ(On(1), L"a");

  // Mode 0 with one channel: a second id ends the first without its cue and plays.
  SoundPlayer& p1 = MakePlayer(SPQM_INTERRUPT, 1);
  p1.PlayById(L"a", L"waiter", 1, -1);
  Frame();
  p1.PlayById(L"b", L"", 1, -1);
  EXPECT_EQ(On(0), L"b");
  for (int i = 0; i < 12; ++i) Frame(40);
  EXPECT_TRUE(waiter_->cues.empty());

  // Mode 5 without a free channel: dropped, never played, never cued.
  SoundPlayer& p5 = MakePlayer(SPQM_IF_FREE, 1);
  p5.PlayById(L"long", L"", 1, -1);
  Frame();
  p5.PlayById(L"a", L"waiter", 1, -1);
  EXPECT_EQ(On(0), L"long");
  EXPECT_EQ(p5.GetQueueLength(), 0u);
  for (int i = 0; i < 12; ++i) Frame(40);
  EXPECT_TRUE(waiter_->cues.empty());

  // Mode 4: what plays or waits is not added twice; the new id starts once the channel frees.
  SoundPlayer& p4 = MakePlayer(SPQM_UNIQUE, 1);
  p4.PlayById(L"a", L"", 1, -1);
  Frame();
  ASSERT_EQ(On(0), L"a");
  p4.PlayById(L"a", L"", 1, -1);
  p4.PlayById(L"b", L"", 1, -1);
  Frame();
  p4.PlayById(L"b", L"", 1, -1);
  EXPECT_EQ(CountLogged(L"SPQM_UNIQUE - was playing, not added\n"), 1);
  EXPECT_EQ(CountLogged(L"SPQM_UNIQUE - added\n"), 2);
  EXPECT_EQ(CountLogged(L"SPQM_UNIQUE - in queue, not added\n"), 1);
  EXPECT_EQ(p4.GetQueueLength(), 1u);
  for (int i = 0; i < 10 && On(0) != L"b"; ++i) Frame(40);
  EXPECT_EQ(On(0), L"b");
  EXPECT_EQ(p4.GetQueueLength(), 0u);
}

TEST_F(SoundPlayerTest, AnEndedRequestCuesItsTargetOnceWhicheverPathSeesTheEnd) {
  const struct {
    const char* what;
    int queueTimeMs;  // 0: only the channel's report can see the end
    bool fade;        // a finished fade stops the channel without a report
  } cases[] = {
      {"channel report", 0, false},
      {"pending check", 6000, false},
      {"pending check after a fade", 6000, true},
  };
  for (const auto& c : cases) {
    waiter_->cues.clear();
    SoundPlayer& player = MakePlayer(SPQM_INTERRUPT, 3, c.queueTimeMs);
    player.PlayById(L"b", L"", 1, -1);  // channel 0 stays busy
    player.PlayById(c.fade ? L"long" : L"a", L"waiter", 1, -1);
    if (c.fade) player.FadeOutSound(L"long", 200);
    for (int i = 0; i < 20; ++i) Frame(40);
    ASSERT_EQ(waiter_->cues.size(), 1u) << c.what;
    EXPECT_EQ(waiter_->cues[0].sender, &player) << c.what;
    EXPECT_EQ(waiter_->cues[0].kind, SoundPlayer::kCueSoundEnded) << c.what;
    EXPECT_EQ(waiter_->cues[0].data, 1) << c.what;
    EXPECT_FALSE(player.IsPlaying()) << c.what;
  }
}

TEST_F(SoundPlayerTest, ACueTargetMayStopOrRestartSoundsFromItsCue) {
  const struct {
    const char* what;
    int queueTimeMs;  // 0: only the channel's report sees the end
    bool stopAll;     // else the target stops the ended id
    bool replay;      // the target then plays the id again
  } cases[] = {
      {"report, Stop", 0, false, false},       {"report, StopAll", 0, true, false},
      {"pending, Stop", 6000, false, false},   {"pending, StopAll", 6000, true, false},
      {"report, StopAll, replay", 0, true, true}, {"pending, Stop, replay", 6000, false, true},
  };
  for (const auto& c : cases) {
    SoundPlayer& player = MakePlayer(SPQM_INTERRUPT, 2, c.queueTimeMs);
    int replayed = 0;
    CueAction target(L"stopper", [&] {
      if (c.stopAll) player.StopAll();
      else player.Stop(L"a");
      if (c.replay && replayed++ == 0) player.PlayById(L"a", L"", 1, -1);
    });
    root_->AddChild(&target);
    player.PlayById(L"a", L"stopper", 1, -1);
    const int first = player.GetLastRequestHandle();
    for (int i = 0; i < 10; ++i) Frame(40);
    EXPECT_EQ(target.cues, 1) << c.what;
    EXPECT_EQ(player.FindRequest(first), nullptr) << c.what;
    // A sound started from the cue is a new request and plays on.
    EXPECT_EQ(player.IsPlaying(), c.replay) << c.what;
    if (c.replay) {
      EXPECT_NE(player.GetLastRequestHandle(), first) << c.what;
    }
  }
}

TEST_F(SoundPlayerTest, LoopCountsAndQueueTimesFromTheDataKeepTheirOrder) {
  // The effects player's queue time with loop counts from a "Play" command: the end time is the
  // frame time plus loops times the queue time, which may pass the int range both ways.
  SoundPlayer& player = MakePlayer(SPQM_INTERRUPT, 3, 30000);
  const struct {
    const char* id;
    const char* loops;
  } plays[] = {{"long", "2147483647"}, {"b", "1"}, {"a", "-99999999999"}};
  for (const auto& play : plays) {
    XmlData xml;
    ASSERT_TRUE(xml.ParseNarrow(std::string("<Play id='") + play.id + "' loops='" + play.loops + "'/>", L""));
    EXPECT_TRUE(player.HandleCommand(L"Play", &xml));
  }
  EXPECT_EQ(On(0), L"long");
  EXPECT_EQ(On(1), L"b");
  EXPECT_EQ(On(2), L"a");
  EXPECT_EQ(player.FindRequest(player.GetLastRequestHandle())->endTimeMs, INT_MIN);
  // A count below 1 plays once.
  for (int i = 0; i < 12; ++i) Frame(40);
  EXPECT_EQ(On(0), L"long");
  EXPECT_EQ(On(1), L"-");
  EXPECT_EQ(On(2), L"-");

  // A queue time near the int range with a plain loop count.
  SoundPlayer& slow = MakePlayer(SPQM_INTERRUPT, 2, INT_MAX - 5);
  slow.PlayById(L"a", L"", 3, -1);
  slow.PlayById(L"b", L"", 1, -1);
  EXPECT_EQ(slow.FindRequest(slow.GetLastRequestHandle() - 1)->endTimeMs, INT_MAX);
  EXPECT_EQ(slow.FindRequest(slow.GetLastRequestHandle())->endTimeMs, INT_MAX);
}

TEST_F(SoundPlayerTest, EveryIdleRequestEndsInOneCycleButASuspendedOneWaits) {
  SoundPlayer& player = MakePlayer(SPQM_INTERRUPT, 3);
  player.PlayById(L"a", L"waiter", 1, -1);
  player.PlayById(L"b", L"waiter", 1, -1);
  player.PlayById(L"long", L"waiter", 1, -1);
  Frame();
  // a and b end together; long waits, paused, for the window to come back.
  clock_->now += 1000;
  audiere::test::RenderMs(1000);
  SuspendChannels();
  audiere::test::RenderMs(0);
  root_->Cycle();
  EXPECT_EQ(waiter_->cues.size(), 2u);
  EXPECT_EQ(On(2), L"long");
  ResumeSuspendedChannels();
  Frame();
  EXPECT_EQ(On(2), L"long");
  EXPECT_EQ(waiter_->cues.size(), 2u);
}

TEST_F(SoundPlayerTest, OnlyTheChannelsOwnReportsForLiveRequestsEndARequest) {
  SoundPlayer& player = MakePlayer(SPQM_INTERRUPT, 1);
  player.PlayById(L"long", L"waiter", 1, -1);
  const int handle = player.GetLastRequestHandle();
  ASSERT_NE(player.FindRequest(handle), nullptr);
  const intptr_t strangers[] = {handle + 1, 0, -1, intptr_t{1} << 40};
  for (intptr_t data : strangers) player.Cue(nullptr, 0, data);
  player.Cue(waiter_.get(), 0, handle);  // someone else's cue
  player.Cue(nullptr, 2, handle);
  player.OnChannelCue(L"not a number");
  EXPECT_EQ(On(0), L"long");
  EXPECT_TRUE(waiter_->cues.empty());
  player.OnChannelCue(std::to_wstring(handle));
  EXPECT_EQ(On(0), L"-");
  EXPECT_EQ(waiter_->cues.size(), 1u);
  // The same report again names a request that is gone.
  player.OnChannelCue(std::to_wstring(handle));
  EXPECT_EQ(waiter_->cues.size(), 1u);
}

TEST_F(SoundPlayerTest, IdsWithoutASoundResourcePlayNothing) {
  SoundPlayer& player = MakePlayer(SPQM_INTERRUPT, 1);
  player.PlayById(L"missing", L"waiter", 1, -1);
  player.PlayFirst(L"missing", L"", 1, -1);
  player.PlayNext(L"missing", L"", 1, -1);
  player.PlayIndex(L"missing", 1, L"", 1, -1);
  player.PlayRandom(L"missing", L"", 1, -1);
  player.PlayRandomUnique(L"missing", L"", 1, -1);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.GetLastRequestHandle(), 0);
  Frame();
  EXPECT_TRUE(waiter_->cues.empty());
}

TEST_F(SoundPlayerTest, FadeOutSoundFadesWhatPlaysAndWhatWaitsFromItsStart) {
  SoundPlayer& playing = MakePlayer(SPQM_INTERRUPT, 1);
  playing.PlayById(L"long", L"", 1, -1);
  playing.FadeOutSound(L"long", 1000);
  Channel* channel = GetChannel(0);
  for (int i = 0; i < 12; ++i) Frame(40);  // 480 ms
  EXPECT_NEAR(channel->GetVolume(), 52, 4);
  for (int i = 0; i < 16; ++i) Frame(40);  // 1120 ms
  EXPECT_FALSE(channel->IsPlaying());
  EXPECT_FALSE(playing.IsPlaying());

  SoundPlayer& queued = MakePlayer(SPQM_QUEUE_LAST, 1);
  queued.PlayById(L"a", L"", 1, -1);
  queued.PlayById(L"long", L"", 1, -1);
  queued.FadeOutSound(L"long", 1000);
  Frame();
  ASSERT_EQ(On(0), L"a");
  EXPECT_FALSE(GetChannel(0)->IsFading());
  for (int i = 0; i < 10 && On(0) != L"long"; ++i) Frame(40);
  ASSERT_EQ(On(0), L"long");
  EXPECT_TRUE(GetChannel(0)->IsFading());
}

TEST_F(SoundPlayerTest, VolumesAreClampedAndFollowTheirSlider) {
  SoundPlayer& player = MakePlayer(SPQM_INTERRUPT, 1);
  player.SetVolumeGroup(100);
  player.PlayById(L"long", L"", 1, -1);
  const struct {
    const char* what;
    bool event;
    int group;
    int value;
    int volume;
  } cases[] = {
      {"SetVolume 150", false, 0, 150, 100}, {"SetVolume -3", false, 0, -3, 0},
      {"slider at half", true, 100, 500, 64}, {"slider low", true, 100, 60, 0},
      {"another slider", true, 7, 1000, 0},   {"slider full", true, 100, 1000, 100},
  };
  for (const auto& c : cases) {
    if (c.event) {
      Event event;
      event.SetEventType(kEventSliderChanged);
      event.SetEventInt(kPropFrameworkP0, c.group);
      event.SetEventInt(kPropFrameworkP1, c.value);
      player.HandleEvent(event);
    } else {
      player.SetVolume(c.value);
    }
    EXPECT_EQ(player.GetVolume(), c.volume) << c.what;
    EXPECT_EQ(GetChannel(0)->GetVolume(), c.volume) << c.what;
  }
}

TEST_F(SoundPlayerTest, PlayNextWalksTheGroupAndStartsOverAfterTheLast) {
  SoundPlayer& player = MakePlayer(SPQM_INTERRUPT, 1);
  const wchar_t* expected[] = {L"sfx\\pop1.wav", L"sfx\\pop2.wav", L"sfx\\pop3.wav", L"sfx\\pop1.wav"};
  for (const wchar_t* name : expected) {
    player.PlayNext(L"pop", L"", 1, -1);
    EXPECT_EQ(player.GetLastSoundName(), name);
    Frame();
  }
}

TEST_F(SoundPlayerTest, AssigningAChannelGrowsThePoolOnce) {
  ASSERT_TRUE(Allocate(32));
  SoundPlayer player;
  EXPECT_TRUE(player.AssignChannel(40));
  EXPECT_EQ(ChannelCount(), 41);
  EXPECT_FALSE(player.AssignChannel(40));
  EXPECT_EQ(CountLogged(L"SoundPlayer::AssignChannel() - Channel already assigned: 40\n"), 1);
  EXPECT_FALSE(player.AssignChannel(-1));
  EXPECT_EQ(player.GetSlots().size(), 1u);
}

}  // namespace
}  // namespace zs::soundtest
