// The demo's sound until the game's sound players exist: the click of the demo button on one
// pool channel, the ambience looping on another, both paused while the window is inactive.
#pragma once

#include <memory>
#include <string>

#include "sound/ChannelCueListener.h"

namespace zs {
class ResourceManager;
class Sound;
}  // namespace zs

class DemoSounds : public zs::ChannelCueListener {
 public:
  static constexpr const wchar_t* kDefinitions = L"xml/sounds.xml";
  static constexpr const wchar_t* kClickId = L"click";
  static constexpr const wchar_t* kAmbienceId = L"ambience";
  static constexpr int kAmbienceChannel = 0;
  static constexpr int kClickChannel = 1;

  DemoSounds();
  ~DemoSounds() override;

  // Opens the audio device and the two channels; without a device the demo runs silent.
  bool Open();
  // Reads the sound definitions (the click loads with them) and starts the ambience.
  void Start(zs::ResourceManager* resources);
  void PlayClick();
  // Window activation: playing channels pause when it goes and go on when it comes back.
  void OnActivation(bool active);
  // Once a frame: finished sounds are told.
  void Update();
  // Closes the device and frees the channels.
  void Close();

  void OnChannelCue(const std::wstring& id) override;
  int GetFinishedClicks() const { return finishedClicks_; }

 private:
  zs::ResourceManager* resources_ = nullptr;
  std::unique_ptr<zs::Sound> ambience_;  // decoded for its play; the channel streams it
  int finishedClicks_ = 0;
};
