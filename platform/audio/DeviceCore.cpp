/*
 * Runs what a device's streams share. One process-wide lock serialises every OpenAL call and
 * tracks which context is current. A silent device opens a loopback device at 48000 Hz stereo
 * 16-bit and renders it itself. Buffers are cached per file key through weak pointers. Stop events
 * wait in a queue under their own lock. RunEvents on the event thread, or RenderFrames on a manual
 * clock, feeds streamed files, renders, finds ended streams and then delivers. Delivery copies the
 * callback list and calls the callbacks with no lock held.
 */
#include "platform/audio/DeviceCore.h"

#include <AL/alext.h>

#include <algorithm>

#include "platform/audio/AlOutputStream.h"
#include "platform/audio/DecodedSound.h"
#include "platform/audio/StoppedEvent.h"
#include "platform/win32/WinDebug.h"

namespace audiere {

namespace {

std::mutex alLock;
// Lets Scope switch contexts only when another device's context is current.
ALCcontext* currentContext = nullptr;  // under alLock

constexpr int kScratchFrames = 4096;
// A silent device that fell behind (a stalled process) skips what it missed beyond this.
constexpr int64_t kMaxCatchUpFrames = DeviceCore::kRenderRate;
// The event thread wakes at least this often even with no events, to feed streams and render real
// time.
constexpr auto kEventPeriod = std::chrono::milliseconds(10);

ALCdevice* OpenLoopback() {
  // Null when OpenAL lacks the loopback extension, and Open then fails.
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  if (!open) return nullptr;
  return open(nullptr);
}

}  // namespace

DeviceCore::Scope::Scope(const DeviceCore& core) : lock_(alLock) {
  if (currentContext != core.context_) {
    alcMakeContextCurrent(core.context_);
    currentContext = core.context_;
  }
}

DeviceCore::Buffer::~Buffer() {
  DeviceCore::Scope scope(*core_);
  alDeleteBuffers(1, &name_);
}

std::shared_ptr<DeviceCore> DeviceCore::Open(Clock clock) {
  ALCdevice* device = clock == Clock::Device ? alcOpenDevice(nullptr) : OpenLoopback();
  if (!device) return nullptr;
  std::vector<ALCint> attributes;
  if (clock != Clock::Device) {
    // A loopback device needs an explicit format. Two shorts per frame here match the size of
    // scratch_.
    attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                  ALC_FREQUENCY, kRenderRate};
  }
  attributes.push_back(0);
  ALCcontext* context = nullptr;
  {
    std::lock_guard<std::mutex> guard(alLock);
    context = alcCreateContext(device, attributes.data());
  }
  if (!context) {
    PlatformLog(L"audio: the device has no context");
    alcCloseDevice(device);
    return nullptr;
  }
  // The constructor is private, so make_shared cannot be used. BufferFor's shared_from_this relies
  // on this shared_ptr owning the core.
  return std::shared_ptr<DeviceCore>(new DeviceCore(clock, device, context));
}

DeviceCore::DeviceCore(Clock clock, ALCdevice* device, ALCcontext* context)
    : clock_(clock), device_(device), context_(context), renderStart_(std::chrono::steady_clock::now()) {
  if (clock_ != Clock::Device) scratch_.resize(kScratchFrames * 2);
}

DeviceCore::~DeviceCore() {
  std::lock_guard<std::mutex> guard(alLock);
  // Clears the record so that a later Scope does not take a destroyed context for the current one.
  if (currentContext == context_) {
    alcMakeContextCurrent(nullptr);
    currentContext = nullptr;
  }
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

std::shared_ptr<DeviceCore::Buffer> DeviceCore::BufferFor(const std::shared_ptr<const DecodedSound>& sound) {
  auto found = buffers_.find(sound->GetKey());
  if (found != buffers_.end()) {
    if (auto shared = found->second.lock()) return shared;
  }
  ALuint name = 0;
  // Clears any earlier error, so the checks below see only this buffer's calls.
  alGetError();
  alGenBuffers(1, &name);
  if (alGetError() != AL_NO_ERROR) return nullptr;
  const auto& samples = sound->GetSamples();
  alBufferData(name, sound->GetChannels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), sound->GetRate());
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &name);
    return nullptr;
  }
  // The buffer is deleted by its last stream; its key is dropped from the list on the next miss.
  for (auto it = buffers_.begin(); it != buffers_.end();) it = it->second.expired() ? buffers_.erase(it) : std::next(it);
  // The buffer holds the core, so the context outlives every buffer name it has to delete.
  auto buffer = std::make_shared<Buffer>(shared_from_this(), name, sound);
  buffers_[sound->GetKey()] = buffer;
  return buffer;
}

void DeviceCore::AddStream(AlOutputStream* stream) { streams_.push_back(stream); }

void DeviceCore::RemoveStream(AlOutputStream* stream) {
  streams_.erase(std::remove(streams_.begin(), streams_.end(), stream), streams_.end());
}

void DeviceCore::QueueEvent(OutputStream* referencedStream, StopEvent::Reason reason) {
  StopEventPtr event(new StoppedEvent(referencedStream, reason));
  std::unique_lock<std::mutex> lock(eventsLock_);
  if (closed_) {
    lock.unlock();
    return;  // the event, and the reference with it, goes here, outside every lock
  }
  events_.push_back(std::move(event));
}

// The dropped events, and the stream references they hold, are released only after eventsLock_ is
// let go.
void DeviceCore::Close() {
  std::deque<StopEventPtr> dropped;
  {
    std::lock_guard<std::mutex> guard(eventsLock_);
    closed_ = true;
    dropped.swap(events_);
  }
  ClearCallbacks();
}

// A manual clock hands them on at its next render, as late as an event thread would.
void DeviceCore::EventsQueued() {
  if (clock_ != Clock::Manual) Wake();
}

void DeviceCore::RegisterCallback(Callback* callback) {
  if (!callback) return;
  std::lock_guard<std::mutex> guard(callbacksLock_);
  // Null is ignored. Registering the same callback twice adds it twice, and UnregisterCallback
  // removes one match per call.
  callbacks_.emplace_back(callback);
}

void DeviceCore::UnregisterCallback(Callback* callback) {
  std::lock_guard<std::mutex> guard(callbacksLock_);
  auto it = std::find_if(callbacks_.begin(), callbacks_.end(), [&](const CallbackPtr& c) { return c.get() == callback; });
  if (it != callbacks_.end()) callbacks_.erase(it);
}

void DeviceCore::ClearCallbacks() {
  std::vector<CallbackPtr> old;
  {
    std::lock_guard<std::mutex> guard(callbacksLock_);
    old.swap(callbacks_);
  }
}

void DeviceCore::Wake() {
  // Notifying under the lock means the notification cannot fall between the waiter's predicate
  // check and its sleep.
  std::lock_guard<std::mutex> guard(eventsLock_);
  eventsChanged_.notify_all();
}

void DeviceCore::RunEvents(const std::atomic<bool>& stopping) {
  while (!stopping) {
    {
      std::unique_lock<std::mutex> lock(eventsLock_);
      eventsChanged_.wait_for(lock, kEventPeriod, [&] { return stopping || !events_.empty(); });
    }
    if (stopping) break;
    if (clock_ == Clock::Device) FeedStreams();
    if (clock_ == Clock::RealTime) {
      const auto elapsed = std::chrono::steady_clock::now() - renderStart_;
      // For example, 250 ms elapsed gives 250000 × 48000 / 1000000 = 12000 frames due; with 11520
      // rendered, 480 are rendered now. After a 5 s stall, 240000 frames are due, only the last
      // 48000 are kept.
      const int64_t due = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() * kRenderRate / 1000000;
      if (due - framesRendered_ > kMaxCatchUpFrames) framesRendered_ = due - kMaxCatchUpFrames;
      Render(due - framesRendered_);
    }
    FindEnded();
    Deliver();
  }
}

void DeviceCore::RenderFrames(int64_t frames) {
  // Ends found by this render are queued after the events already waiting, so they are delivered
  // last.
  Render(frames);
  FindEnded();
  Deliver();
}

// Streamed files are topped up before each piece, so that none runs dry however long the render.
void DeviceCore::Render(int64_t frames) {
  if (clock_ == Clock::Device || frames <= 0) return;
  // Looked up once for the process and shared by every device.
  static const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!render) return;
  for (int64_t left = frames; left > 0;) {
    // For example, 10000 frames render as 4096, 4096 and 1808.
    const int chunk = static_cast<int>(std::min<int64_t>(left, kScratchFrames));
    FeedStreams();
    // Taken after FeedStreams, which takes the same non-recursive lock itself.
    Scope scope(*this);
    render(device_, scratch_.data(), chunk);
    framesRendered_ += chunk;
    left -= chunk;
  }
}

void DeviceCore::FeedStreams() {
  std::vector<AlOutputStream*> streamed;
  {
    Scope scope(*this);
    for (AlOutputStream* stream : streams_) {
      // Only streams that give a reference are fed; that reference keeps each one alive until its
      // unref below.
      if (stream->IsStreamed() && stream->TakeReference()) streamed.push_back(stream);
    }
  }
  // Outside the OpenAL lock: a stream decodes without it, and its last reference may go here.
  for (AlOutputStream* stream : streamed) {
    stream->Feed();
    stream->unref();
  }
}

void DeviceCore::FindEnded() {
  std::vector<AlOutputStream*> ended;
  {
    Scope scope(*this);
    for (AlOutputStream* stream : streams_) {
      // A stream on its way out (its last reference gone, waiting for this lock) is not reported.
      if (stream->CheckEnded() && stream->TakeReference()) ended.push_back(stream);
    }
  }
  // Queued outside the OpenAL lock: an event dropped there may release the stream's last reference.
  for (AlOutputStream* stream : ended) QueueEvent(stream, StopEvent::STREAM_ENDED);
}

void DeviceCore::Deliver() {
  // Events queued by a callback during delivery are picked up by this same loop. The callback list
  // is copied per event, so registrations made in between take effect at once.
  for (;;) {
    StopEventPtr event;
    {
      std::lock_guard<std::mutex> guard(eventsLock_);
      if (events_.empty()) return;
      event = std::move(events_.front());
      events_.pop_front();
    }
    std::vector<CallbackPtr> callbacks;
    {
      std::lock_guard<std::mutex> guard(callbacksLock_);
      callbacks = callbacks_;
    }
    for (const CallbackPtr& callback : callbacks) {
      // getType is checked first, so only stop callbacks are cast.
      if (callback->getType() == CT_STOP) static_cast<StopCallback*>(callback.get())->streamStopped(event.get());
    }
  }
}

}  // namespace audiere
