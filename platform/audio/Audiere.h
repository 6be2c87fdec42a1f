// The audio library the game plays its sounds through: devices, sample sources decoded from
// files, output streams with volume, pan, pitch, repeat and position, and stop callbacks that
// report stopped and ended streams from the library's own event thread. Objects are reference
// counted; a RefPtr holds one reference.
#pragma once

#include <atomic>

namespace audiere {

class RefCounted {
 public:
  virtual void ref() = 0;
  virtual void unref() = 0;

 protected:
  // Objects go through unref, never through delete.
  ~RefCounted() = default;
};

// The reference count of one object: it deletes itself when the last reference goes.
template <typename Interface>
class RefImplementation : public Interface {
 public:
  void ref() override { count_.fetch_add(1, std::memory_order_relaxed); }
  void unref() override {
    if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }

 protected:
  RefImplementation() = default;
  virtual ~RefImplementation() = default;
  // A reference taken only while the object is not already on its way out; a thread that finds
  // an object through a list (not through a reference of its own) takes its reference this way.
  bool tryRef() {
    int count = count_.load(std::memory_order_relaxed);
    while (count > 0) {
      if (count_.compare_exchange_weak(count, count + 1, std::memory_order_acq_rel)) return true;
    }
    return false;
  }

 private:
  std::atomic<int> count_{0};
};

template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* object) : object_(object) {  // NOLINT: takes a reference, as the library's users expect
    if (object_) object_->ref();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
  RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  ~RefPtr() {
    if (object_) object_->unref();
  }
  RefPtr& operator=(T* object) {
    if (object) object->ref();
    T* old = object_;
    object_ = object;
    if (old) old->unref();
    return *this;
  }
  RefPtr& operator=(const RefPtr& other) { return *this = other.object_; }
  RefPtr& operator=(RefPtr&& other) noexcept {
    if (this != &other) {
      T* old = object_;
      object_ = other.object_;
      other.object_ = nullptr;
      if (old) old->unref();
    }
    return *this;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const T* other) const { return object_ == other; }

 private:
  T* object_ = nullptr;
};

enum SampleFormat { SF_U8, SF_S16 };
enum FileFormat { FF_AUTODETECT, FF_WAV, FF_OGG, FF_FLAC };

// The sound of one file: a short one decoded whole once, a long one decoded by each of its
// streams as it plays.
class SampleSource : public RefCounted {
 public:
  virtual void getFormat(int& channelCount, int& sampleRate, SampleFormat& sampleFormat) = 0;
  virtual bool isSeekable() = 0;
  // In sample frames.
  virtual int getLength() = 0;
};
using SampleSourcePtr = RefPtr<SampleSource>;

// One playing voice of a device. stop keeps the position (play goes on from there); reset goes
// back to the start. Positions and lengths are in sample frames.
class OutputStream : public RefCounted {
 public:
  virtual void play() = 0;
  virtual void stop() = 0;
  virtual bool isPlaying() = 0;
  virtual void reset() = 0;
  virtual void setRepeat(bool repeat) = 0;
  virtual bool getRepeat() = 0;
  // 0 is silent, 1 the sound as recorded; what was set is what getVolume answers.
  virtual void setVolume(float volume) = 0;
  virtual float getVolume() = 0;
  // -1 left to 1 right.
  virtual void setPan(float pan) = 0;
  virtual float getPan() = 0;
  // Speed and pitch together: 2 plays in half the time, an octave higher (0.5 to 2).
  virtual void setPitchShift(float shift) = 0;
  virtual float getPitchShift() = 0;
  virtual bool isSeekable() = 0;
  virtual int getLength() = 0;
  virtual void setPosition(int position) = 0;
  virtual int getPosition() = 0;
};
using OutputStreamPtr = RefPtr<OutputStream>;

enum CallbackType { CT_STOP };

class Event : public RefCounted {
 public:
  virtual CallbackType getType() = 0;
};

class StopEvent : public Event {
 public:
  enum Reason {
    STOP_CALLED,    // stop was called on a playing stream
    STREAM_ENDED,   // the stream played to its end (never while repeating)
  };
  CallbackType getType() override { return CT_STOP; }
  // The stream, held by the event while it is delivered.
  virtual OutputStream* getOutputStream() = 0;
  virtual Reason getReason() = 0;
};
using StopEventPtr = RefPtr<StopEvent>;

class Callback : public RefCounted {
 public:
  virtual CallbackType getType() = 0;
};
using CallbackPtr = RefPtr<Callback>;

// Called on the device's event thread, in the order the streams stopped, with no lock of the
// library held (so it may call back into streams).
class StopCallback : public Callback {
 public:
  CallbackType getType() override { return CT_STOP; }
  virtual void streamStopped(StopEvent* event) = 0;
};
using StopCallbackPtr = RefPtr<StopCallback>;

class AudioDevice : public RefCounted {
 public:
  // The device name: "autodetect" for the default output (a silent device when there is none).
  virtual const char* getName() = 0;
  virtual void registerCallback(Callback* callback) = 0;
  virtual void unregisterCallback(Callback* callback) = 0;
  virtual void clearCallbacks() = 0;
};
using AudioDevicePtr = RefPtr<AudioDevice>;

// "autodetect" (or null or empty) opens the default output, or a silent device that keeps time
// when there is none or SDL_AUDIODRIVER says "dummy"; "null" always opens the silent device.
// Null when no device can be opened.
AudioDevice* OpenDevice(const char* name = nullptr, const char* parameters = nullptr);
// Opens a file (WAV of any kind, AIFF, Ogg Vorbis, FLAC) named in UTF-8, relative to the current
// folder, with "\" separators and any letter case: a short file is decoded at once, a long one
// only read for its format. Null when it cannot be read.
SampleSource* OpenSampleSource(const char* filename, FileFormat fileFormat = FF_AUTODETECT);
// A stream over the whole of the source. A long file streams whatever the flag says: its start
// decodes a fraction of a second and the rest is decoded ahead as it plays. Null without a
// device or source.
OutputStream* OpenSound(AudioDevice* device, SampleSource* source, bool streaming = false);

}  // namespace audiere
