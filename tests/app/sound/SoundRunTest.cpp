// The game's sound through the application's real Run, headless, on the manual audio clock: the
// menu music loops after the splash, a button's click fades out on the effects player while the
// demo button's voice line plays, the gallery cross-fades to its music (the two music players'
// volumes always adding up to the music volume), the gallery slider sets the players' volume,
// and shutting down leaves no channel and no device.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "framework/handlers/EventManager.h"
#include "tests/app/GameRunFixture.h"
#include "tests/app/ObservedGame.h"
#include "tests/app/demo/MinimalGame.h"
#include "framework/RootItem.h"
#include "platform/audio/AudioTestHooks.h"
#include "platform/window/InputInjection.h"
#include "shell/ApplicationWin32.h"
#include "sound/Channel.h"
#include "sound/ChannelPool.h"
#include "sound/SoundDirector.h"
#include "sound/SoundSystemZS.h"

namespace {

// The demo button's middle (its script puts it at 480,330, 120 by 40).
constexpr int kButtonX = 540, kButtonY = 350;
// The gallery's key by its scan code.
constexpr unsigned kF2ScanCode = 0x3C;
// The options' default music and sounds volume.
constexpr int kVolume = 64;
// The gallery slider's click id: the players' volume group.
constexpr int kSliderGroup = 100;

using SoundGame = zs::apptest::ObservedGame<MinimalGame>;

class SoundRun : public zs::apptest::GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(std::filesystem::exists(bin_ / "sounds" / "menu_theme.ogg")) << "no demo sounds in " << bin_;
    audiere::test::SetManualClock(true);
  }
  void TearDown() override {
    audiere::test::ResetHooks();
    GameRun::TearDown();
  }
};

// The request of the id on the player's slots, or null.
const zs::PlayRequest* Playing(const zs::SoundPlayer& player, const std::wstring& id) {
  for (const auto& slot : player.GetSlots()) {
    if (slot->request && slot->request->id == id) return slot->request;
  }
  return nullptr;
}

TEST_F(SoundRun, MenuMusicClicksCrossFadeSliderAndShutdown) {
  SoundGame game;
  game.SkipSplash();
  enum class Step { Music, Click, Clicked, Gallery, CrossFading, Slider, Done } step = Step::Music;
  bool menuLooping = false, clickFading = false, voicePlaying = false, faded = false;
  int clickVolume = -1, sliderVolume = -1, sfxSliderVolume = -1;
  std::vector<std::pair<int, int>> crossFade;  // (falling, rising) volumes, frame by frame
  game.onFrame = [&](SoundGame& g, int frame) {
    const HWND window = zs::GetApplication()->GetDisplay()->GetWindow();
    zs::SoundDirector* director = g.GetSoundDirector();
    zs::SoundPlayer* sfx = zs::GetSfxPlayer();
    if (frame > 600 || !director || !sfx) {
      zs::GetApplication()->PostQuit();
      return;
    }
    zs::SoundPlayer& music0 = director->GetMusicPlayer(0);
    zs::SoundPlayer& music1 = director->GetMusicPlayer(1);
    switch (step) {
      case Step::Music:
        if (frame < 3) break;
        menuLooping = director->GetCurrentMusicId() == MinimalGame::kMenuMusic &&
                      Playing(music0, MinimalGame::kMenuMusic) && zs::GetChannel(29)->IsPlaying() &&
                      zs::GetChannel(29)->GetStream()->getRepeat();
        winlayer::InjectMouseMove(window, kButtonX, kButtonY);
        winlayer::InjectMouseButton(window, 1, true, kButtonX, kButtonY);
        winlayer::InjectMouseButton(window, 1, false, kButtonX, kButtonY);
        step = Step::Click;
        break;
      case Step::Click:
        if (const zs::PlayRequest* click = Playing(*sfx, L"sfx_generic_button")) {
          clickFading = click->slot->channel->IsFading();
          clickVolume = click->volume;
          voicePlaying = Playing(director->GetVoicePlayer(), MinimalGame::kButtonVoice) != nullptr;
          step = Step::Clicked;
        }
        break;
      case Step::Clicked:
        winlayer::InjectKey(window, kF2ScanCode, false, true);
        winlayer::InjectKey(window, kF2ScanCode, false, false);
        step = Step::Gallery;
        break;
      case Step::Gallery:
        if (director->GetFadingMusicPlayer() == 0 && director->GetCurrentMusicId() == MinimalGame::kGalleryMusic) {
          step = Step::CrossFading;
        }
        break;
      case Step::CrossFading:
        if (director->GetFadingMusicPlayer() == 0) {
          crossFade.emplace_back(music0.GetVolume(), music1.GetVolume());
          break;
        }
        faded = !music0.IsPlaying() && Playing(music1, MinimalGame::kGalleryMusic) && music1.GetVolume() == kVolume;
        // The slider at a quarter: 250 x 128 / 1000.
        g.GetRoot()->PostEvent(zs::kEventSliderChanged, kSliderGroup, 250, 0);
        step = Step::Slider;
        break;
      case Step::Slider:
        sliderVolume = music1.GetVolume();
        sfxSliderVolume = sfx->GetVolume();
        step = Step::Done;
        zs::GetApplication()->PostQuit();
        break;
      case Step::Done:
        break;
    }
  };
  zs::GetApplication()->Run(&game, 1);

  EXPECT_EQ(step, Step::Done) << "stopped at frame " << game.frame;
  EXPECT_TRUE(menuLooping);
  EXPECT_TRUE(clickFading);
  EXPECT_EQ(clickVolume, kVolume);
  EXPECT_TRUE(voicePlaying);
  ASSERT_FALSE(crossFade.empty());
  for (size_t i = 0; i < crossFade.size(); ++i) {
    const auto [falling, rising] = crossFade[i];
    EXPECT_GE(falling + rising, kVolume - 1) << "frame " << i;
    EXPECT_LE(falling + rising, kVolume) << "frame " << i;
    if (i > 0) {
      EXPECT_LE(falling, crossFade[i - 1].first) << "frame " << i;
      EXPECT_GE(rising, crossFade[i - 1].second) << "frame " << i;
    }
  }
  EXPECT_TRUE(faded);
  EXPECT_EQ(sliderVolume, 32);
  EXPECT_EQ(sfxSliderVolume, 32);
  // Shutting down closed the device and freed the pool.
  EXPECT_EQ(zs::ChannelCount(), 0);
  EXPECT_FALSE(zs::GetAudioDevice());
  EXPECT_EQ(zs::GetSoundDirector(), nullptr);
  EXPECT_EQ(zs::GetSfxPlayer(), nullptr);
}

}  // namespace
