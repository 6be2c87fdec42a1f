// Who a channel tells that the sound it was given has finished (its owning player).
#pragma once

#include <string>

namespace zs {

class ChannelCueListener {
 public:
  virtual ~ChannelCueListener() = default;
  // The finished channel's id text, as the owner gave it with the request.
  virtual void OnChannelCue(const std::wstring& /*id*/) {}
};

}  // namespace zs
