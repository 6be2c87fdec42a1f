#include "sound/SoundSystemZS.h"

#include "framework/RootItem.h"
#include "sound/ChannelPool.h"

namespace zs {

SoundSystemZS::SoundSystemZS() = default;

SoundSystemZS::~SoundSystemZS() {
  sfx_.StopAll();
  // Its slots must not outlive the pool's channels.
  while (!sfx_.GetSlots().empty()) sfx_.UnassignChannel(sfx_.GetSlots().front()->index);
  CloseAudioDevice();
  FreeChannels();
}

bool SoundSystemZS::Initialize(RootItem* root) {
  if (!OpenAudioDevice()) return false;
  for (int index : kFirstChannels) sfx_.AssignChannel(index);
  if (root) root->AddChild(&sfx_);
  return true;
}

void SoundSystemZS::PlaySound(const wchar_t* id) {
  // An empty id (a widget without a sound) names no resource: no lookup, no log line.
  if (!id || !*id) return;
  // The request just made, not an older one of the id that may be fading already; a request the
  // player dropped fades nothing.
  const int before = sfx_.GetLastRequestHandle();
  sfx_.PlayById(id, std::wstring(), 1, -1.0f);
  const int handle = sfx_.GetLastRequestHandle();
  if (handle != before) sfx_.FadeOutRequest(handle, kInterfaceFadeMs);
}

void SoundSystemZS::Update() { ReportFinishedChannels(); }

SoundPlayer* GetSfxPlayer() {
  auto* system = dynamic_cast<SoundSystemZS*>(GetSoundSystem());
  return system ? &system->GetSfxPlayer() : nullptr;
}

}  // namespace zs
