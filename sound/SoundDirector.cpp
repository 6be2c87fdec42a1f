/*
 * Plays named sounds from the sounds table on the effects, music and voice players, and keeps
 * their volumes in line with the options and the factor constants. Calls from other threads ask
 * through atomic flags; Update on the main thread then attaches the players, reapplies the options
 * and steps a music cross-fade. The table is appended under tableLock_, and Play copies a row out
 * before playing it. Music alternates between the two music players: a blended change leaves the
 * old one fading until StepCrossFade stops it.
 */
#include "sound/SoundDirector.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "data/TResourceHandle.h"
#include "framework/RootItem.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "shell/settings/OptionList.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"
#include "sound/SoundQueueMode.h"
#include "sound/SoundSystemZS.h"

namespace zs {

namespace {

std::atomic<SoundDirector*> gDirector{nullptr};
std::atomic<OptionList*> gOptions{nullptr};

// A constant of the definitions registry, 1 when it is not defined.
float Factor(const wchar_t* name) {
  const TResourceHandle<float> handle{istring(name)};
  return handle ? *handle : 1.0f;
}

// Truncates toward zero, so 59.9 becomes 59; callers add 0.5 first where they want rounding.
int Trunc(float value) { return static_cast<int>(value); }

constexpr int32_t kTopPriority = INT32_MAX;

}  // namespace

SoundDirector* GetSoundDirector() { return gDirector.load(); }
void SetSoundDirector(SoundDirector* director) { gDirector.store(director); }
void SetSoundOptions(OptionList* options) { gOptions.store(options); }
OptionList* GetSoundOptions() { return gOptions.load(); }

SoundDirector::SoundDirector() {
  // The sound system gave the effects player its first channels already; the rest follow them,
  // so the player looks for a free channel among those first.
  if (SoundPlayer* sfx = GetSfxPlayer()) {
    for (int i = 0; i < kSfxChannels; ++i) {
      if (!sfx->FindChannel(i)) sfx->AssignChannel(i);
    }
  }
  // Channels 29 and 30 go to the two music players and 31 to the voice player, after the effects
  // player's 0 to 28.
  music_[0].AssignChannel(kMusicChannels[0]);
  music_[1].AssignChannel(kMusicChannels[1]);
  voice_.AssignChannel(kVoiceChannel);
  ApplyVolumeOptions();
}

SoundDirector::~SoundDirector() = default;

std::wstring SoundDirector::Option(int index) const {
  OptionList* options = GetSoundOptions();
  return options ? options->GetValue(index) : std::wstring();
}

void SoundDirector::AttachPlayers() {
  attachAsked_.store(true);
  optionsAsked_.store(true);
}

// The players join the tree the main thread cycles, so only the main thread adds them. The
// options go on after Configure, whose volumes are the raw option values: a muted category
// stays silent from the first frame.
void SoundDirector::Attach() {
  RootItem* root = GetRootItem();
  // Update has already used up the attach request, so without a root the players stay out of the
  // tree until AttachPlayers asks again.
  if (!root) return;
  attached_ = true;
  if (SoundPlayer* sfx = GetSfxPlayer()) {
    root->AddChild(sfx);
    sfx->SetName(L"SFX");
    sfx->SetPriority(kTopPriority);
    sfx->Configure(SPQM_IF_FREE, TextToInt(Option(kSoundsVolume)), kSfxQueueTimeMs);
  }
  for (int i = 0; i < 2; ++i) {
    root->AddChild(&music_[i]);
    music_[i].SetName(L"Music" + std::to_wstring(i));
    music_[i].SetPriority(kTopPriority);
    music_[i].Configure(SPQM_INTERRUPT, TextToInt(Option(kMusicVolume)), 0);
  }
  root->AddChild(&voice_);
  voice_.SetName(L"Voice");
  voice_.SetPriority(kTopPriority);
  voice_.Configure(SPQM_INTERRUPT, TextToInt(Option(kVoiceVolume)), 0);
  // This gives the voice player the sounds volume, replacing the voice option that Configure used
  // above.
  ApplyVolumeOptions();
}

// Only "sound" elements are rows: a comment-free root or another element is no sound.
void SoundDirector::LoadSoundDefinitions() {
  // The exchange makes this run once even when two threads call it together; a later call returns
  // at once even if the file failed to load.
  if (tableLoaded_.exchange(true)) return;
  optionsAsked_.store(true);
  if (ResourceManager* resources = GetResourceManager()) resources->LoadResources(kSoundsFile);
  XmlData xml;
  if (!xml.LoadFromId(kSoundsFile)) return;
  // Rows are gathered without the lock and appended in one step, so a concurrent Play sees none of
  // them or all of them.
  std::vector<SoundTableEntry> rows;
  for (std::unique_ptr<XmlData> element(xml.CreateFromFirstChild(std::wstring())); element;
       element.reset(xml.CreateFromNextChild())) {
    if (element->GetTagName() != L"sound") continue;
    SoundTableEntry row;
    std::wstring type;
    element->GetString(L"id", row.id, L"");
    element->GetString(L"type", type, L"sfx");
    // Any type other than "sfx" or "music" becomes voice.
    row.category = type == L"sfx" ? kSoundCategoryEffects : type == L"music" ? kSoundCategoryMusic : kSoundCategoryVoice;
    element->GetInt(L"loops", row.loops, 0);
    element->GetFloat(L"blendTime", row.blendTime, 0.0f);
    // Only a positive blend time allows a cross-fade, which keeps the division in StepCrossFade
    // away from zero.
    row.blend = row.blendTime > 0.0f;
    rows.push_back(row);
  }
  std::lock_guard<std::mutex> guard(tableLock_);
  table_.insert(table_.end(), rows.begin(), rows.end());
}

std::vector<SoundTableEntry> SoundDirector::GetTable() const {
  std::lock_guard<std::mutex> guard(tableLock_);
  return table_;
}

void SoundDirector::Play(const std::wstring& id, float volumeScale, const std::wstring* cueName) {
  SoundTableEntry row;
  {
    std::lock_guard<std::mutex> guard(tableLock_);
    auto it = std::find_if(table_.begin(), table_.end(), [&](const SoundTableEntry& r) { return r.id == id; });
    if (it == table_.end()) return;
    row = *it;
  }
  PlayEntry(row, volumeScale, cueName);
}

void SoundDirector::PlayEntry(const SoundTableEntry& row, float volumeScale, const std::wstring* cueName) {
  const std::wstring cue = cueName ? *cueName : std::wstring();
  switch (row.category) {
    case kSoundCategoryEffects:
      // When effects are muted, soundFactor_ is 0, so the player is passed a scale of 0.
      if (SoundPlayer* sfx = GetSfxPlayer()) sfx->PlayRandom(row.id, cue, row.loops, volumeScale * soundFactor_);
      return;
    case kSoundCategoryMusic:
      // A request for the music that is already current is ignored rather than restarted;
      // StopCategory clears the id, which allows it again.
      if (row.id == currentMusicId_) return;
      // Example: player 0 is playing and blend is set, so player 0 becomes the fading one, player
      // 1 starts the new music, and StepCrossFade moves the volumes over blendTime seconds.
      if (row.blend && music_[currentMusic_].IsPlaying()) {
        fadingMusic_ = currentMusic_;
        currentMusic_ = 1 - currentMusic_;
        music_[currentMusic_].PlayById(row.id, cue, row.loops, volumeScale * musicFactor_);
        crossFadeDuration_ = row.blendTime;
        crossFadeElapsed_ = 0.0f;
      } else {
        // Without a blend, or with nothing playing, both music players stop, which also ends any
        // cross-fade, and the new music starts on the same player.
        StopCategory(kSoundCategoryMusic);
        music_[currentMusic_].PlayById(row.id, cue, row.loops, volumeScale * musicFactor_);
      }
      currentMusicId_ = row.id;
      // Both music players get the same level here; while a cross-fade runs, the next
      // StepCrossFade sets them apart again.
      SetMusicVolume(MusicVolumeOption() * musicFactor_);
      return;
    default:
      voice_.PlayById(row.id, cue, row.loops, volumeScale * soundFactor_);
      return;
  }
}

void SoundDirector::StopCategory(int category) {
  switch (category) {
    case kSoundCategoryEffects:
      if (SoundPlayer* sfx = GetSfxPlayer()) sfx->StopAll();
      break;
    case kSoundCategoryMusic:
      music_[0].StopAll();
      music_[1].StopAll();
      currentMusicId_.clear();
      // A cross-fade of the stopped music must not go on fading the next one.
      fadingMusic_ = -1;
      crossFadeElapsed_ = 0.0f;
      break;
    case kSoundCategoryVoice:
      voice_.StopAll();
      break;
    default:
      break;
  }
}

bool SoundDirector::IsCategoryPlaying(int category) const {
  switch (category) {
    case kSoundCategoryEffects: {
      const SoundPlayer* sfx = GetSfxPlayer();
      return sfx && sfx->IsPlaying();
    }
    case kSoundCategoryMusic:
      return music_[0].IsPlaying() || music_[1].IsPlaying();
    case kSoundCategoryVoice:
      return voice_.IsPlaying();
    default:
      return false;
  }
}

void SoundDirector::Update(float seconds) {
  // Attach runs before the options are reapplied; an attach request that arrives once the players
  // are attached is dropped.
  if (attachAsked_.exchange(false) && !attached_) Attach();
  if (optionsAsked_.exchange(false)) ApplyVolumeOptions();
  if (fadingMusic_ >= 0) StepCrossFade(seconds);
}

// The new music rises and the old one falls linearly over the blend time; the volume option is
// read again every frame.
void SoundDirector::StepCrossFade(float seconds) {
  // The extra 0.5 makes the truncations below round. Example with factor 1, option 80 and
  // blendTime 2: top is 80.5; at 0.5 s rising is 0.25 * 80.5 + 0.5 = 20.625, so the new music gets
  // 20 and the old one 59.
  const float top = musicFactor_ * MusicVolumeOption() + 0.5f;
  crossFadeElapsed_ += seconds;
  SoundPlayer& fading = music_[fadingMusic_];
  SoundPlayer& current = music_[currentMusic_];
  // At or past the end, the old player stops and both players are set to the full level (80 in the
  // example), so the stopped one is not left faded down.
  if (crossFadeElapsed_ >= crossFadeDuration_) {
    fading.StopAll();
    fading.SetVolume(Trunc(musicFactor_ * top));
    current.SetVolume(Trunc(musicFactor_ * top));
    fadingMusic_ = -1;
    return;
  }
  const float rising = crossFadeElapsed_ / crossFadeDuration_ * top + 0.5f;
  fading.SetVolume(Trunc(musicFactor_ * (top - rising)));
  current.SetVolume(Trunc(musicFactor_ * rising));
}

// The options file may hold any number; read every frame of a cross-fade, a bad one is logged once.
float SoundDirector::MusicVolumeOption() {
  const std::wstring text = Option(kMusicVolume);
  const float value = TextToFloat(text);
  const float volume = std::clamp(value, 0.0f, 100.0f);
  // The text is remembered so that the same bad value is logged only once: "150" logs once as 100,
  // and a change to "-5" logs again as 0.
  if (volume != value && text != loggedMusicVolume_) {
    loggedMusicVolume_ = text;
    DebugStream() << "SoundDirector: music volume option " << text << " is outside 0..100, using "
                  << static_cast<int>(volume);
  }
  return volume;
}

void SoundDirector::SetMusicMuted(bool muted) { musicFactor_ = muted ? 0.0f : Factor(L"mus_factor"); }

void SoundDirector::SetSoundMuted(bool muted) { soundFactor_ = muted ? 0.0f : Factor(L"sfx_factor"); }

void SoundDirector::SetMusicVolume(float percent) {
  // Below 1 percent counts as silence. Example: with factor 1, 55.5 becomes 56; with factor 0.5
  // and 80, 40 goes on and SetCategoryVolume makes it 20.
  if (percent < 1.0f) percent = 0.0f;
  if (percent > 100.0f) percent = 100.0f;
  SetCategoryVolume(kSoundCategoryMusic, Trunc(musicFactor_ * percent + 0.5f));
}

void SoundDirector::SetSoundVolume(float percent) {
  // Effects and voice share this value; below 10 percent counts as silence, a higher cut than
  // music's 1.
  if (percent < 10.0f) percent = 0.0f;
  if (percent > 100.0f) percent = 100.0f;
  const int volume = Trunc(soundFactor_ * percent + 0.5f);
  SetCategoryVolume(kSoundCategoryEffects, volume);
  SetCategoryVolume(kSoundCategoryVoice, volume);
}

void SoundDirector::SetCategoryVolume(int category, int volume) {
  switch (category) {
    case kSoundCategoryEffects:
      // The category's factor multiplies once more here and the result is truncated; an unknown
      // category changes nothing.
      if (SoundPlayer* sfx = GetSfxPlayer()) sfx->SetVolume(Trunc(soundFactor_ * static_cast<float>(volume)));
      break;
    case kSoundCategoryMusic:
      music_[0].SetVolume(Trunc(musicFactor_ * static_cast<float>(volume)));
      music_[1].SetVolume(Trunc(musicFactor_ * static_cast<float>(volume)));
      break;
    case kSoundCategoryVoice:
      voice_.SetVolume(Trunc(soundFactor_ * static_cast<float>(volume)));
      break;
    default:
      break;
  }
}

void SoundDirector::ApplyVolumeOptions() {
  // The mute flags go first because they set the factors that the volume calls below multiply
  // with.
  SetMusicMuted(TextToBool(Option(kMusicMuted)));
  SetSoundMuted(TextToBool(Option(kSoundMuted)));
  SetMusicVolume(MusicVolumeOption());
  SetSoundVolume(TextToFloat(Option(kSoundsVolume)));
}

}  // namespace zs
