// What a device's streams share: the OpenAL device and context, the streams to watch and feed,
// one OpenAL buffer per file held whole, and the queue of stop events with the callbacks that
// take them. It lives while the device object or any of its streams does.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/Audiere.h"

namespace audiere {

class AlOutputStream;
class DecodedSound;

class DeviceCore : public std::enable_shared_from_this<DeviceCore> {
 public:
  enum class Clock {
    Device,    // a real output, mixed by OpenAL's own thread
    RealTime,  // silent: rendered by the event thread as time passes
    Manual,    // silent: rendered only when a test asks, events delivered at once
  };

  // Every OpenAL call is made inside a scope: the process-wide OpenAL lock, with this device's
  // context current (several devices may live at once while old streams go).
  class Scope {
   public:
    explicit Scope(const DeviceCore& core);

   private:
    std::unique_lock<std::mutex> lock_;
  };

  // One OpenAL buffer holding a decoded file, shared by every stream playing it. It keeps the
  // decoded data too, so that a new play of the file finds it without decoding again.
  class Buffer {
   public:
    Buffer(std::shared_ptr<DeviceCore> core, ALuint name, std::shared_ptr<const DecodedSound> sound)
        : core_(std::move(core)), name_(name), sound_(std::move(sound)) {}
    ~Buffer();
    ALuint GetName() const { return name_; }

   private:
    std::shared_ptr<DeviceCore> core_;
    ALuint name_;
    std::shared_ptr<const DecodedSound> sound_;
  };

  static constexpr int kRenderRate = 48000;

  // Null when the device cannot be opened (Device: no default output).
  static std::shared_ptr<DeviceCore> Open(Clock clock);
  ~DeviceCore();
  DeviceCore(const DeviceCore&) = delete;
  DeviceCore& operator=(const DeviceCore&) = delete;

  Clock GetClock() const { return clock_; }

  // Inside a scope.
  std::shared_ptr<Buffer> BufferFor(const std::shared_ptr<const DecodedSound>& sound);
  void AddStream(AlOutputStream* stream);
  void RemoveStream(AlOutputStream* stream);

  // Outside the scope: queues an event holding a reference the caller took on the stream; once
  // the device is closed the event (and the reference) is dropped instead.
  void QueueEvent(OutputStream* referencedStream, StopEvent::Reason reason);
  // The device object is gone: queued and later events are dropped, so that no event keeps its
  // stream (and the stream this core) alive.
  void Close();

  // Outside any scope: after queueing, wakes the event thread (a manual clock delivers at its
  // next render).
  void EventsQueued();
  void RegisterCallback(Callback* callback);
  void UnregisterCallback(Callback* callback);
  void ClearCallbacks();

  // The event thread's body: feeds streamed files, renders a silent device in real time, finds
  // ended streams and delivers the events, until stopping is set (and Wake called).
  void RunEvents(const std::atomic<bool>& stopping);
  void Wake();
  // Manual clock: renders that many frames (none is fine), feeding streamed files as it goes,
  // then delivers what stopped or ended.
  void RenderFrames(int64_t frames);

 private:
  DeviceCore(Clock clock, ALCdevice* device, ALCcontext* context);
  void Render(int64_t frames);
  void FeedStreams();
  void FindEnded();
  void Deliver();

  const Clock clock_;
  ALCdevice* device_;
  ALCcontext* context_;
  // Under the OpenAL lock.
  std::vector<AlOutputStream*> streams_;
  std::map<std::string, std::weak_ptr<Buffer>> buffers_;
  std::vector<int16_t> scratch_;
  std::chrono::steady_clock::time_point renderStart_;
  int64_t framesRendered_ = 0;
  // Events and callbacks have locks of their own, never held while a callback runs.
  std::mutex eventsLock_;
  std::condition_variable eventsChanged_;
  std::deque<StopEventPtr> events_;
  bool closed_ = false;
  std::mutex callbacksLock_;
  std::vector<CallbackPtr> callbacks_;
};

}  // namespace audiere
