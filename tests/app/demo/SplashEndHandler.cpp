/*
 * Turns the splash's end event into the done callback; other events go to the base handler.
 */
#include "tests/app/demo/SplashEndHandler.h"

#include "shell/Event.h"

bool SplashEndHandler::HandleEvent(zs::Event& event) {
  if (event.GetEventType() != kSplashDoneEvent) return EvtHandler::HandleEvent(event);
  if (onDone_) onDone_();
  event.handled = 1;
  return true;
}
