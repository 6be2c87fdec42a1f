// The sound system and the sound director over the manual audio clock: channel assignment,
// interface sounds that fade out, the sounds table, music that does not restart, cross-fades,
// the volume options with their factors and muting, and the players' attachment on the main
// thread.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PlayerFixture.h"
#include "data/ZuvoResourceRegistry.h"
#include "platform/audio/AudioTestHooks.h"
#include "shell/settings/OptionList.h"
#include "sound/Channel.h"
#include "sound/ChannelPool.h"
#include "sound/ResSoundAudiere.h"
#include "sound/SoundDirector.h"
#include "sound/SoundQueueMode.h"
#include "sound/SoundSystemZS.h"

namespace zs::soundtest {
namespace {

// Only sound elements count as rows. The music element "notARow" is left out. type "SFX" puts a
// row in the voice category and "music" in the music category. With no type, a row is an effect. A
// blendTime of "2" or "2.0" both mark a row as blended.
constexpr const char* kTable = R"(<?xml version="1.0"?>
<sounds>
  <!-- effects, music and voice -->
  <sound id="click" file="sfx\click.wav" memory="yes"/>
  <sound id="short" file="sfx\short.wav"/>
  <sound id="long" file="sfx\long.wav"/>
  <sound id="menu" file="sfx\long.wav" type="music" loops="2" blendTime="2"/>
  <sound id="sea" file="sfx\long.wav" type="music" loops="2" blendTime="2.0"/>
  <sound id="plain" file="sfx\short.wav" type="music"/>
  <sound id="shout" file="sfx\short.wav" type="SFX"/>
  <music id="notARow" file="sfx\short.wav" type="music"/>
</sounds>
)";

class SoundDirectorTest : public PlayerFixture {
 protected:
  // Tones of 60, 300 and 3000 ms stand behind the ids. All three volumes start at 80, with nothing
  // muted.
  void SetUp() override {
    PlayerFixture::SetUp();
    Tone("sfx/click.wav", 60);
    Tone("sfx/short.wav", 300);
    Tone("sfx/long.wav", 3000);
    WriteTable(kTable);
    options_.SetPath(L"options.cfg");
    options_.Load();
    Option(SoundDirector::kMusicVolume, L"80");
    Option(SoundDirector::kSoundsVolume, L"80");
    Option(SoundDirector::kVoiceVolume, L"80");
    Option(SoundDirector::kMusicMuted, L"false");
    Option(SoundDirector::kSoundMuted, L"false");
    SetSoundOptions(&options_);
  }
  // The sound is shut down while the options are still set, and only then are the options cleared.
  void TearDown() override {
    Shutdown();
    SetSoundOptions(nullptr);
    PlayerFixture::TearDown();
  }

  // The table goes to xml/sounds.xml under the test folder, where LoadSoundDefinitions reads it.
  void WriteTable(const std::string& text) {
    std::filesystem::create_directories(folder_ / "xml");
    std::ofstream(folder_ / "xml" / "sounds.xml") << text;
  }
  void Option(int index, const wchar_t* value) { options_.SetValue(index, value); }
  // As the game starts its sound: the system, then the director, the table and the players.
  void StartSound() {
    system_ = std::make_unique<SoundSystemZS>();
    system_->Initialize(root_);
    SetSoundSystem(system_.get());
    director_ = std::make_unique<SoundDirector>();
    SetSoundDirector(director_.get());
    director_->LoadSoundDefinitions();
    director_->AttachPlayers();
    director_->Update(0.0f);
  }
  // As the game shuts its sound down: the system first, then the director.
  void Shutdown() {
    SetSoundSystem(nullptr);
    system_.reset();
    SetSoundDirector(nullptr);
    director_.reset();
  }
  // A frame of 40 ms moves the director by 0.04 s after the audio has rendered and finished
  // channels have reported.
  void GameFrame(int ms = 40) {
    Frame(ms);
    if (director_) director_->Update(static_cast<float>(ms) / 1000.0f);
  }
  SoundPlayer& Sfx() { return system_->GetSfxPlayer(); }
  // The channel of the effects player's request of the handle, or null.
  Channel* ChannelOf(int handle) {
    const PlayRequest* request = Sfx().FindRequest(handle);
    return request && request->slot ? request->slot->channel : nullptr;
  }

  OptionList options_;
  std::unique_ptr<SoundSystemZS> system_;
  std::unique_ptr<SoundDirector> director_;
};

// The effects player holds 29 slots, 3 to 6, then 0 to 2, then 7 to 28. Music players 0 and 1 get
// 29 and 30, and the voice player gets 31, which makes 32 channels. No slot of the 32 may be
// assigned twice. Shutdown while music and an effect play must leave no channels and no device.
TEST_F(SoundDirectorTest, ChannelsGoToTheirPlayersWithoutAClashAndShutdownLeavesNoneAndNoDevice) {
  StartSound();
  std::vector<int> order;
  for (const auto& slot : Sfx().GetSlots()) order.push_back(slot->index);
  std::vector<int> expected = {3, 4, 5, 6, 0, 1, 2};
  for (int i = 7; i <= 28; ++i) expected.push_back(i);
  EXPECT_EQ(order, expected);
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(CountLogged(L"SoundPlayer::AssignChannel() - Channel already assigned: " + std::to_wstring(i) + L"\n"), 0);
  }
  EXPECT_EQ(ChannelCount(), 32);
  EXPECT_EQ(director_->GetMusicPlayer(0).GetSlots()[0]->index, 29);
  EXPECT_EQ(director_->GetMusicPlayer(1).GetSlots()[0]->index, 30);
  EXPECT_EQ(director_->GetVoicePlayer().GetSlots()[0]->index, 31);
  for (const SoundPlayer* player : {&Sfx(), &director_->GetMusicPlayer(0), &director_->GetVoicePlayer()}) {
    EXPECT_EQ(player->GetParent(), root_);
  }
  EXPECT_EQ(Sfx().GetName(), L"SFX");
  EXPECT_EQ(Sfx().GetQueueMode(), SPQM_IF_FREE);
  EXPECT_EQ(director_->GetMusicPlayer(1).GetName(), L"Music1");

  director_->Play(L"menu", -1.0f, nullptr);
  PlaySystemSound(L"click");
  Shutdown();
  EXPECT_EQ(ChannelCount(), 0);
  EXPECT_FALSE(GetAudioDevice());
}

// An interface sound starts fading when it starts. The upper bound allows a drop of one point per
// 10 ms from 100, plus 5 of slack: 85 at 200 ms. The 300 ms tone ends by itself by 360 ms. The
// 3000 ms tone is ended by the fade after about a second, so by 1160 ms.
TEST_F(SoundDirectorTest, InterfaceSoundsFadeOutOverASecondFromTheirStart) {
  StartSound();
  const struct {
    const wchar_t* id;
    int checkMs;        // still playing here, quieter than at the start
    int endedByMs;      // ended (by itself or by the fade) by here
  } cases[] = {{L"short", 200, 360}, {L"long", 880, 1160}};
  for (const auto& c : cases) {
    PlaySystemSound(c.id);
    const int handle = Sfx().GetLastRequestHandle();
    Channel* channel = ChannelOf(handle);
    ASSERT_NE(channel, nullptr) << c.id;
    EXPECT_TRUE(channel->IsFading()) << c.id;
    int elapsed = 0;
    while (elapsed < c.checkMs) GameFrame(40), elapsed += 40;
    EXPECT_TRUE(channel->IsPlaying()) << c.id;
    EXPECT_LT(channel->GetVolume(), 100 - elapsed / 10 + 5) << c.id;
    while (elapsed < c.endedByMs) GameFrame(40), elapsed += 40;
    EXPECT_FALSE(channel->IsPlaying()) << c.id;
    EXPECT_EQ(Sfx().FindRequest(handle), nullptr) << c.id;
  }

  // A second play of an id whose first play is fading fades itself from its own start.
  PlaySystemSound(L"long");
  const int first = Sfx().GetLastRequestHandle();
  for (int i = 0; i < 15; ++i) GameFrame(40);
  PlaySystemSound(L"long");
  const int second = Sfx().GetLastRequestHandle();
  ASSERT_NE(first, second);
  ASSERT_NE(ChannelOf(first), nullptr);
  ASSERT_NE(ChannelOf(second), nullptr);
  EXPECT_LT(ChannelOf(first)->GetVolume(), 50);
  EXPECT_TRUE(ChannelOf(second)->IsFading());
  EXPECT_EQ(ChannelOf(second)->GetVolume(), 80);
}

// The rows keep the file's order. Playing the voice row starts the voice category, while the id of
// the music element starts no music.
TEST_F(SoundDirectorTest, TheTableHoldsOnlySoundElementsWithTheirCategories) {
  StartSound();
  const std::vector<SoundTableEntry> table = director_->GetTable();
  const struct {
    const wchar_t* id;
    int category;
    int loops;
    bool blend;
  } expected[] = {
      {L"click", kSoundCategoryEffects, 0, false}, {L"short", kSoundCategoryEffects, 0, false},
      {L"long", kSoundCategoryEffects, 0, false},  {L"menu", kSoundCategoryMusic, 2, true},
      {L"sea", kSoundCategoryMusic, 2, true},      {L"plain", kSoundCategoryMusic, 0, false},
      {L"shout", kSoundCategoryVoice, 0, false},
  };
  ASSERT_EQ(table.size(), std::size(expected));
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].id, expected[i].id);
    EXPECT_EQ(table[i].category, expected[i].category) << expected[i].id;
    EXPECT_EQ(table[i].loops, expected[i].loops) << expected[i].id;
    EXPECT_EQ(table[i].blend, expected[i].blend) << expected[i].id;
  }
  director_->Play(L"shout", -1.0f, nullptr);
  EXPECT_TRUE(director_->IsCategoryPlaying(kSoundCategoryVoice));
  director_->Play(L"notARow", -1.0f, nullptr);
  EXPECT_FALSE(director_->IsCategoryPlaying(kSoundCategoryMusic));

  // A root without children holds no row, whatever its attributes say.
  Shutdown();
  // This file's root element is itself a sound element. It holds no children, so the table comes
  // out empty.
  WriteTable("<sound id='self' file='sfx\\short.wav' type='music'/>");
  NewResourceManager();
  StartSound();
  EXPECT_TRUE(director_->GetTable().empty());
}

// The 300 ms music has ended by itself after 12 frames, yet playing the same id neither starts it
// nor makes a new request. Only after StopCategory clears the current id does that id play again,
// at the music volume of 80.
TEST_F(SoundDirectorTest, TheCurrentMusicDoesNotRestartUntilMusicStops) {
  StartSound();
  SoundPlayer& music0 = director_->GetMusicPlayer(0);
  director_->Play(L"plain", -1.0f, nullptr);
  ASSERT_TRUE(music0.IsPlaying());
  const int handle = music0.GetLastRequestHandle();
  for (int i = 0; i < 12; ++i) GameFrame(40);  // it ends by itself
  EXPECT_FALSE(director_->IsCategoryPlaying(kSoundCategoryMusic));
  director_->Play(L"plain", -1.0f, nullptr);
  EXPECT_EQ(music0.GetLastRequestHandle(), handle);
  EXPECT_FALSE(music0.IsPlaying());
  director_->StopCategory(kSoundCategoryMusic);
  EXPECT_EQ(director_->GetCurrentMusicId(), L"");
  director_->Play(L"plain", -1.0f, nullptr);
  EXPECT_TRUE(music0.IsPlaying());
  EXPECT_EQ(music0.GetVolume(), 80);
}

// The first music starts with no cross-fade because nothing was playing. The second moves the
// first to the fading player and starts on player 1. Half a second into the 2 s blend the rising
// player has a quarter of 80.
TEST_F(SoundDirectorTest, BlendedMusicCrossFadesAndARequestMidFadeSwapsThePlayers) {
  StartSound();
  SoundPlayer* music[2] = {&director_->GetMusicPlayer(0), &director_->GetMusicPlayer(1)};
  director_->Play(L"menu", -1.0f, nullptr);  // nothing plays yet: no cross-fade
  EXPECT_EQ(director_->GetFadingMusicPlayer(), -1);
  GameFrame();
  director_->Play(L"sea", -1.0f, nullptr);
  ASSERT_EQ(director_->GetFadingMusicPlayer(), 0);
  ASSERT_EQ(director_->GetCurrentMusicPlayer(), 1);
  director_->Update(0.5f);
  EXPECT_EQ(music[0]->GetVolume(), 59);
  EXPECT_EQ(music[1]->GetVolume(), 20);
  // The channels read their streams' float volumes back, truncated.
  EXPECT_NEAR(GetChannel(29)->GetVolume(), 59, 1);
  EXPECT_NEAR(GetChannel(30)->GetVolume(), 20, 1);

  // Back to the menu music while the sea rises: the sea falls from the start again.
  GameFrame();
  director_->Play(L"menu", -1.0f, nullptr);
  EXPECT_EQ(director_->GetFadingMusicPlayer(), 1);
  EXPECT_EQ(director_->GetCurrentMusicPlayer(), 0);
  director_->Update(0.5f);
  EXPECT_EQ(music[1]->GetVolume(), 59);
  EXPECT_EQ(music[0]->GetVolume(), 20);
  director_->Update(1.5f);
  EXPECT_EQ(director_->GetFadingMusicPlayer(), -1);
  EXPECT_FALSE(music[1]->IsPlaying());
  EXPECT_TRUE(music[0]->IsPlaying());
  EXPECT_EQ(music[0]->GetVolume(), 80);
}

// Stopping music mid-fade stops both players and clears the fade. The next music then plays at 80
// through later updates, with no fade changing it.
TEST_F(SoundDirectorTest, StoppingMusicEndsItsCrossFade) {
  StartSound();
  SoundPlayer* music[2] = {&director_->GetMusicPlayer(0), &director_->GetMusicPlayer(1)};
  director_->Play(L"menu", -1.0f, nullptr);
  GameFrame();
  director_->Play(L"sea", -1.0f, nullptr);
  director_->Update(0.5f);
  ASSERT_EQ(director_->GetFadingMusicPlayer(), 0);
  director_->StopCategory(kSoundCategoryMusic);
  EXPECT_EQ(director_->GetFadingMusicPlayer(), -1);
  director_->Play(L"plain", -1.0f, nullptr);
  ASSERT_TRUE(music[1]->IsPlaying());
  for (float seconds : {0.5f, 1.5f}) {
    director_->Update(seconds);
    EXPECT_EQ(music[1]->GetVolume(), 80);
    EXPECT_TRUE(music[1]->IsPlaying());
  }
}

// Values above 100, 1e30 included, act as 100, so a quarter into the blend the players are at 74
// and 25. Values below 0 act as 0. Each case logs its out-of-range line once.
TEST_F(SoundDirectorTest, AMusicVolumeOptionOutOfRangeIsClampedAndLoggedOnce) {
  const struct {
    const wchar_t* option;
    int fadingMid, risingMid;  // half a second into a 2 s cross-fade
    int end;
  } cases[] = {
      {L"1e30", 74, 25, 100}, {L"250", 74, 25, 100}, {L"-1e30", 0, 0, 0}, {L"-40", 0, 0, 0},
  };
  for (const auto& c : cases) {
    const std::wstring what(c.option);
    // Restarting the sound makes a new director read the changed option.
    Shutdown();
    NewResourceManager();
    Option(SoundDirector::kMusicVolume, c.option);
    StartSound();
    director_->Play(L"menu", -1.0f, nullptr);
    GameFrame();
    director_->Play(L"sea", -1.0f, nullptr);
    director_->Update(0.5f);
    EXPECT_EQ(director_->GetMusicPlayer(0).GetVolume(), c.fadingMid) << what;
    EXPECT_EQ(director_->GetMusicPlayer(1).GetVolume(), c.risingMid) << what;
    director_->Update(0.5f);
    director_->Update(1.0f);
    EXPECT_EQ(director_->GetFadingMusicPlayer(), -1) << what;
    EXPECT_EQ(director_->GetMusicPlayer(1).GetVolume(), c.end) << what;
    const std::wstring line = L"SoundDirector: music volume option " + what + L" is outside 0..100, using " +
                              std::to_wstring(c.end) + L"\n";
    EXPECT_EQ(CountLogged(line), 1) << what;
  }
}

// Music below 1 and sounds below 10 give 0, 10 stays 10, and 150 is limited to 100. At a factor of
// 0.5 a value of 80 gives 20. Music and sounds each set both of their players.
TEST_F(SoundDirectorTest, VolumeOptionsFollowTheirLimitsAndFactors) {
  StartSound();
  const struct {
    const char* what;
    bool music;
    float value;
    float factor;  // "mus_factor" or "sfx_factor"
    int volume;
  } cases[] = {
      {"music 0.5", true, 0.5f, 1.0f, 0},     {"music 150", true, 150.0f, 1.0f, 100},
      {"sounds 9", false, 9.0f, 1.0f, 0},      {"sounds 150", false, 150.0f, 1.0f, 100},
      {"sounds 10", false, 10.0f, 1.0f, 10},   {"music 80 at 0.5", true, 80.0f, 0.5f, 20},
      {"sounds 80 at 0.5", false, 80.0f, 0.5f, 20},
  };
  for (const auto& c : cases) {
    const wchar_t* name = c.music ? L"mus_factor" : L"sfx_factor";
    GetResourceRegistry().DefineResource(istring(name), std::make_shared<ZuvoResource>(c.factor));
    if (c.music) {
      director_->SetMusicMuted(false);
      director_->SetMusicVolume(c.value);
      EXPECT_EQ(director_->GetMusicPlayer(0).GetVolume(), c.volume) << c.what;
      EXPECT_EQ(director_->GetMusicPlayer(1).GetVolume(), c.volume) << c.what;
    } else {
      director_->SetSoundMuted(false);
      director_->SetSoundVolume(c.value);
      EXPECT_EQ(Sfx().GetVolume(), c.volume) << c.what;
      EXPECT_EQ(director_->GetVoicePlayer().GetVolume(), c.volume) << c.what;
    }
    // Removing the factor resource keeps one case's factor from reaching the next.
    GetResourceRegistry().DefineResource(istring(name), nullptr);
  }
}

// "true" and "1" both count as muted. Both options are read when the sound starts, so the effect,
// the music on channel 29 and the voice on channel 31 all start at volume 0.
TEST_F(SoundDirectorTest, MutedSoundsAreSilentFromTheFirstFrame) {
  Option(SoundDirector::kSoundMuted, L"true");
  Option(SoundDirector::kMusicMuted, L"1");
  StartSound();
  PlaySystemSound(L"click");
  Channel* click = ChannelOf(Sfx().GetLastRequestHandle());
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->GetVolume(), 0);
  director_->Play(L"menu", -1.0f, nullptr);
  EXPECT_EQ(GetChannel(29)->GetVolume(), 0);
  director_->Play(L"shout", -1.0f, nullptr);
  EXPECT_EQ(GetChannel(31)->GetVolume(), 0);
}

// Attaching from another thread only asks for it: the table is already loaded, but the players
// have no parent until the next Update on this thread.
TEST_F(SoundDirectorTest, ALoaderThreadOnlyAsksAndTheNextUpdateAttaches) {
  system_ = std::make_unique<SoundSystemZS>();
  system_->Initialize(root_);
  SetSoundSystem(system_.get());
  director_ = std::make_unique<SoundDirector>();
  std::thread loader([&] {
    director_->LoadSoundDefinitions();
    director_->AttachPlayers();
  });
  loader.join();
  EXPECT_EQ(director_->GetMusicPlayer(0).GetParent(), nullptr);
  EXPECT_FALSE(director_->GetTable().empty());
  director_->Update(0.0f);
  EXPECT_EQ(director_->GetMusicPlayer(0).GetParent(), root_);
  EXPECT_EQ(director_->GetVoicePlayer().GetName(), L"Voice");
}

}  // namespace
}  // namespace zs::soundtest
