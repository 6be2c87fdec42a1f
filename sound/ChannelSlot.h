// One pool channel assigned to a sound player, with the request playing on it.
#pragma once

namespace zs {

class Channel;
struct PlayRequest;

struct ChannelSlot {
  Channel* channel = nullptr;  // the pool's
  int index = 0;
  PlayRequest* request = nullptr;  // null: free
};

}  // namespace zs
