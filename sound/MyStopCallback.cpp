/*
 * Passes each stream-stop event to the pool's channel marking, with whether a call caused the
 * stop.
 */
#include "sound/MyStopCallback.h"

#include "sound/ChannelPool.h"

namespace zs {

void MyStopCallback::streamStopped(audiere::StopEvent* event) {
  if (!event || !event->getOutputStream()) return;
  MarkStreamStopped(event->getOutputStream(), event->getReason() == audiere::StopEvent::STOP_CALLED);
}

}  // namespace zs
