// One play request of a sound player, from its arrival until it is finished, dropped or stopped.
#pragma once

#include <memory>
#include <string>

#include "sound/Sound.h"

namespace zs {

struct ChannelSlot;

struct PlayRequest {
  // The player's own number for it: what the channel's id text carries and what a channel
  // report names.
  int handle = 0;
  std::wstring id;
  // The item to cue when the sound has ended; empty: none.
  std::wstring cueTarget;
  // The slot it plays on, or the one chosen for it; null while it waits in the queue.
  ChannelSlot* slot = nullptr;
  // What it plays: the resource's sound, or ownedSound when it made its own.
  Sound* sound = nullptr;
  std::unique_ptr<Sound> ownedSound;
  // 2 or more: the channel repeats the sound until the request ends.
  int loops = 1;
  int queueMode = 0;
  int volume = 100;
  // 0 keeps it out of the pending list.
  int queueTimeMs = 6000;
  int endTimeMs = 0;
  // Set while queued: the channel fades out over it from the start.
  int fadeOutMs = 0;
};

}  // namespace zs
