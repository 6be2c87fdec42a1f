// What a channel is asked to play: a sound (not owned), whether it repeats, who is told when it
// has finished and the owner's id text for it.
#pragma once

#include <string>

namespace zs {

class ChannelCueListener;
class Sound;

struct ChannelRequest {
  Sound* sound = nullptr;
  // Above 0: repeats without end; 0 or less: plays once.
  int repeatCount = 0;
  ChannelCueListener* listener = nullptr;
  std::wstring id;
};

}  // namespace zs
