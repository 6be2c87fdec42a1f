// The game's settings: the player list ("players.xml") and the player's options ("options.cfg",
// section "main"), both in the user folder.
#pragma once

#include "shell/settings/OptionList.h"
#include "shell/settings/PlayerList.h"

namespace zs {
class Application2;
class FileSystem;
}  // namespace zs

class GameSettings : public zs::PlayerList {
 public:
  // The option indices the game reads itself.
  enum Option : int {
    kMusicVolume = 0,
    kSoundsVolume = 1,
    kVoiceVolume = 2,
    kMusicMuted = 3,
    kSoundMuted = 4,
    kFullScreen = 6,
    kHighDetail = 7,
    kStretchScreen = 8,
    kAppHeight = 10,
    kAppWidth = 11,
    kWideScreenSupport = 16,
  };

  struct DisplayMode {
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    bool stretch = false;
  };

  // Null: the process's default file system.
  explicit GameSettings(zs::FileSystem* files = nullptr);

  zs::PlayerList& Players() { return *this; }
  zs::OptionList& Options() { return options_; }

  // Names the players file (read later, by the boot, with the player list's own Load) and reads
  // the options. Every defaulted option that is missing, empty or out of range (logged) gets its
  // default in memory; nothing is written.
  void LoadSettings();
  // The display the options ask for.
  DisplayMode GetDisplayMode() const;
  // Opens the display in that mode; throws as InitDisplay does when no mode works.
  void ApplyDisplayMode(zs::Application2* application) const;

 private:
  zs::OptionList options_;
};
