// Marks the channel whose stream stopped, on the audio library's event thread.
#pragma once

#include "platform/audio/Audiere.h"

namespace zs {

class MyStopCallback : public audiere::RefImplementation<audiere::StopCallback> {
 public:
  void streamStopped(audiere::StopEvent* event) override;
};

}  // namespace zs
