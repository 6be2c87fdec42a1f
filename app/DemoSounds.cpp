/*
 * Drives the demo's audio through the engine's channel pool. Call Open first, then Start,
 * PlayClick and Update once a frame, and Close last. Start keeps the resource manager for later
 * clicks, so PlayClick does nothing before it. Clicks are played with this object as their cue
 * listener, so OnChannelCue counts those that finish.
 */
#include "app/DemoSounds.h"

#include "framework/ResourceManager.h"
#include "shell/DebugStream.h"
#include "sound/Channel.h"
#include "sound/ChannelPool.h"
#include "sound/ResSoundAudiere.h"
#include "sound/Sound.h"

DemoSounds::DemoSounds() = default;

DemoSounds::~DemoSounds() = default;

bool DemoSounds::Open() {
  const bool opened = zs::OpenAudioDevice();
  if (!opened) zs::DebugStream() << "demo: no audio device; the demo is silent";
  // The pool is sized to kClickChannel + 1 (two channels) even without a device, so the channel
  // lookups below still find channels.
  zs::Allocate(kClickChannel + 1);
  return opened;
}

// A missing definition file or sound is logged by the resource manager; the demo goes on.
void DemoSounds::Start(zs::ResourceManager* resources) {
  resources_ = resources;
  // If the definitions fail, no ambience starts.
  if (!resources_->LoadResources(kDefinitions)) return;
  auto* ambience = dynamic_cast<zs::ResSoundAudiere*>(resources_->LoadSound(kAmbienceId, 1, false));
  zs::Channel* channel = zs::GetChannel(kAmbienceChannel);
  if (!ambience || !channel) return;
  // The Sound is kept in ambience_ so it outlives the Play call that receives only its pointer.
  ambience_ = std::make_unique<zs::Sound>(ambience->GetFileName().c_str());
  channel->Play({ambience_.get(), 1, nullptr, kAmbienceId});
}

void DemoSounds::PlayClick() {
  if (!resources_) return;
  auto* click = dynamic_cast<zs::ResSoundAudiere*>(resources_->LoadSound(kClickId, 1, true));
  zs::Channel* channel = zs::GetChannel(kClickChannel);
  if (!click || !channel) return;
  // Passing this as the listener is what routes the click's end to OnChannelCue.
  channel->Play({click->GetVariant(0), 0, this, kClickId});
}

void DemoSounds::OnActivation(bool active) {
  if (active) {
    zs::ResumeSuspendedChannels();
  } else {
    zs::SuspendChannels();
  }
}

void DemoSounds::Update() { zs::ReportFinishedChannels(); }

void DemoSounds::Close() {
  // Every channel is stopped before the device closes and the pool is freed; the ambience is
  // released only after that, when no channel still refers to it.
  for (int i = 0; i < zs::ChannelCount(); ++i) zs::GetChannel(i)->Stop();
  zs::CloseAudioDevice();
  zs::FreeChannels();
  ambience_.reset();
  resources_ = nullptr;
}

void DemoSounds::OnChannelCue(const std::wstring& id) {
  // Only the click id is counted; ambience cues are ignored.
  if (id == kClickId) ++finishedClicks_;
}
