// The stop event a device queues: the stream (one reference, released with the event) and why.
#pragma once

#include "platform/audio/Audiere.h"

namespace audiere {

class StoppedEvent : public RefImplementation<StopEvent> {
 public:
  // Takes over a reference the caller holds on the stream.
  StoppedEvent(OutputStream* referencedStream, Reason reason) : stream_(referencedStream), reason_(reason) {}
  ~StoppedEvent() override { stream_->unref(); }

  OutputStream* getOutputStream() override { return stream_; }
  Reason getReason() override { return reason_; }

 private:
  OutputStream* stream_;
  Reason reason_;
};

}  // namespace audiere
