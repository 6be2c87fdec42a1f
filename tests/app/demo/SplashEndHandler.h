// Tells the game that the start-up splash has played: the splash hands its end event to the
// root, whose handlers pass it on to this one.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "framework/handlers/EvtHandler.h"

class SplashEndHandler : public zs::EvtHandler {
 public:
  // The event kind the splash player sends when its list is done.
  static constexpr int32_t kSplashDoneEvent = 40;

  explicit SplashEndHandler(std::function<void()> onDone) : onDone_(std::move(onDone)) {}

  bool HandleEvent(zs::Event& event) override;

 private:
  std::function<void()> onDone_;
};
