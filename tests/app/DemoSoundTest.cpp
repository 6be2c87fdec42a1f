// The minimal game's sound through the application's real Run, headless, on the manual audio
// clock: the demo button's click plays on its channel and is reported finished once, and the
// looping ambience waits, in place, while the window is inactive.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "GameRunFixture.h"
#include "app/DemoSounds.h"
#include "app/MinimalGame.h"
#include "platform/audio/AudioTestHooks.h"
#include "platform/window/InputInjection.h"
#include "shell/ApplicationWin32.h"
#include "sound/Channel.h"
#include "sound/ChannelPool.h"

namespace {

// The demo button's middle (its script puts it at 480,330, 120 by 40).
constexpr int kButtonX = 540, kButtonY = 350;

// Runs the test's hook after each game update, with frames counted from 1. Release is overridden
// to do nothing because the test owns the object on its stack.
class SoundGame : public MinimalGame {
 public:
  std::function<void(SoundGame&, int)> onFrame = [](SoundGame&, int) {};
  int frame = 0;

  void Update() override {
    MinimalGame::Update();
    onFrame(*this, ++frame);
  }
  void Release() override {}
};

class DemoSoundRun : public zs::apptest::GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(std::filesystem::exists(bin_ / "sounds" / "ambience.ogg")) << "no demo sounds in " << bin_;
    // With the manual clock, audio advances only through RenderMs, so the click's end and the
    // pause position follow the test's steps rather than wall time.
    audiere::test::SetManualClock(true);
  }
  void TearDown() override {
    // Hooks are reset before the base teardown, so the manual clock does not carry into later
    // tests.
    audiere::test::ResetHooks();
    GameRun::TearDown();
  }
};

TEST_F(DemoSoundRun, TheButtonClicksOverAnAmbienceThatWaitsWhileTheWindowIsInactive) {
  SoundGame game;
  game.SkipSplash();
  // The hook advances at most one step per frame; a step that breaks early is retried on the next
  // frame.
  enum class Step { Click, ClickPlaying, ClickEnded, Deactivate, Inactive, Activate, Done } step = Step::Click;
  bool clickPlayed = false, ambienceLooping = false, suspended = false, heldInPlace = false, resumed = false;
  int reportsAfterEnd = -1, reportsLater = -1, pausedAt = -1;
  int waited = 0;
  game.onFrame = [&](SoundGame& g, int frame) {
    const HWND window = zs::GetApplication()->GetDisplay()->GetWindow();
    zs::Channel* click = zs::GetChannel(DemoSounds::kClickChannel);
    zs::Channel* ambience = zs::GetChannel(DemoSounds::kAmbienceChannel);
    // Safety stop: after 200 frames, or if either channel is missing, the run quits, and the check
    // on step reports how far it got.
    if (frame > 200 || !click || !ambience) {
      zs::GetApplication()->PostQuit();
      return;
    }
    switch (step) {
      case Step::Click:
        // Recorded before the click, when the ambience should already be playing with repeat set.
        ambienceLooping = ambience->IsPlaying() && ambience->GetStream()->getRepeat();
        winlayer::InjectMouseMove(window, kButtonX, kButtonY);
        // A press and release at the button's centre: (480 + 120/2, 330 + 40/2) = (540, 350).
        winlayer::InjectMouseButton(window, 1, true, kButtonX, kButtonY);
        winlayer::InjectMouseButton(window, 1, false, kButtonX, kButtonY);
        step = Step::ClickPlaying;
        break;
      case Step::ClickPlaying:
        if (!click->IsPlaying()) break;
        clickPlayed = true;
        // The click is playing but not yet reported finished.
        EXPECT_EQ(g.GetSounds()->GetFinishedClicks(), 0);
        audiere::test::RenderMs(200);  // past the click's end; the next update reports it
        step = Step::ClickEnded;
        break;
      case Step::ClickEnded:
        reportsAfterEnd = g.GetSounds()->GetFinishedClicks();
        waited = 0;
        step = Step::Deactivate;
        break;
      case Step::Deactivate:
        // Five quiet frames show the finished count stays at 1, so the click is reported only
        // once.
        if (++waited < 5) break;
        reportsLater = g.GetSounds()->GetFinishedClicks();
        winlayer::InjectFocus(window, false);
        step = Step::Inactive;
        break;
      case Step::Inactive:
        // Waits for the inactive window to suspend the ambience.
        if (!ambience->IsSuspended()) break;
        suspended = !ambience->IsPlaying();
        pausedAt = ambience->GetPausePosition();
        // Rendering 500 ms while suspended must leave the stream at pausedAt.
        audiere::test::RenderMs(500);
        heldInPlace = ambience->GetStream()->getPosition() == pausedAt && !ambience->IsPlaying();
        winlayer::InjectFocus(window, true);
        step = Step::Activate;
        break;
      case Step::Activate:
        if (ambience->IsSuspended()) break;
        // Resuming must continue from the paused position, not restart the stream.
        resumed = ambience->IsPlaying() && ambience->GetStream()->getPosition() == pausedAt;
        step = Step::Done;
        zs::GetApplication()->PostQuit();
        break;
      case Step::Done:
        break;
    }
  };
  zs::GetApplication()->Run(&game, 1);

  EXPECT_EQ(step, Step::Done) << "stopped at frame " << game.frame;
  EXPECT_TRUE(ambienceLooping);
  EXPECT_TRUE(clickPlayed);
  EXPECT_EQ(reportsAfterEnd, 1);
  EXPECT_EQ(reportsLater, 1);
  EXPECT_TRUE(suspended);
  EXPECT_GT(pausedAt, 0);
  EXPECT_TRUE(heldInPlace);
  EXPECT_TRUE(resumed);
  // Shutting down closed the device and freed the pool.
  EXPECT_EQ(zs::ChannelCount(), 0);
  EXPECT_FALSE(zs::GetAudioDevice());
}

}  // namespace
