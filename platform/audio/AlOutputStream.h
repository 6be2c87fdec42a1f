// An output stream as one OpenAL source: over the shared buffer of a short file decoded whole, or
// over a few buffers of a long file queued as it plays, decoded ahead by the device's feeder
// (the event thread, or the render of a manual clock). The source's state is the truth for
// playing; the stream remembers what OpenAL cannot: that it was started (so an end can be told
// from a stop) and a position asked for before it plays.
#pragma once

#include <AL/al.h>

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/Audiere.h"
#include "platform/audio/DeviceCore.h"
#include "platform/audio/SoundReader.h"

namespace audiere {

class DecodedSound;

class AlOutputStream : public RefImplementation<OutputStream> {
 public:
  // Null when OpenAL has no source or buffer to give.
  static AlOutputStream* Create(std::shared_ptr<DeviceCore> core, const std::shared_ptr<const DecodedSound>& sound);
  ~AlOutputStream() override;

  void play() override;
  void stop() override;
  bool isPlaying() override;
  void reset() override;
  void setRepeat(bool repeat) override;
  bool getRepeat() override;
  void setVolume(float volume) override;
  float getVolume() override;
  void setPan(float pan) override;
  float getPan() override;
  void setPitchShift(float shift) override;
  float getPitchShift() override;
  bool isSeekable() override { return true; }
  int getLength() override { return frames_; }
  void setPosition(int position) override;
  int getPosition() override;

  // For the device, inside its scope: true once when a started stream has played to its end.
  bool CheckEnded();
  bool TakeReference() { return tryRef(); }
  bool IsStreamed() const { return feed_ != nullptr; }
  // For the device's feeder, outside every lock, with a reference held: tops up the queue of a
  // streamed file, and starts again a source that ran dry before its data came.
  void Feed();

 private:
  // A streamed file's decoder and the buffers it fills.
  struct Queued {
    ALuint buffer;
    int start;  // the file's frame the buffer begins with
    int frames;
  };
  struct StreamFeed {
    // Taken before the OpenAL lock, never while holding it.
    std::mutex decoding;
    // Under decoding.
    std::unique_ptr<SoundReader> reader;
    int next = 0;  // the frame the reader is at
    bool loop = false;
    std::vector<int16_t> block;
    // Under the OpenAL lock, and under decoding too where the feeder reads them between the two.
    std::vector<ALuint> free;
    std::deque<Queued> queued;  // in play order
    bool primed = false;        // the queue holds the data of the current play
    bool finished = false;      // the last of that data is queued
  };

  AlOutputStream(std::shared_ptr<DeviceCore> core, std::shared_ptr<DeviceCore::Buffer> buffer, ALuint source,
                 int frames, int channels, std::unique_ptr<StreamFeed> feed);
  ALint State() const;
  void PlaceForPan();
  // Streamed files, under decoding and the OpenAL lock.
  std::unique_lock<std::mutex> LockFeed();
  void Restart(int frame, bool play);
  int Decode(int frames, int& start, bool& last);
  void Enqueue(int frames, int start, bool last);
  void Reclaim();
  int StreamPosition() const;

  std::shared_ptr<DeviceCore> core_;
  std::shared_ptr<DeviceCore::Buffer> buffer_;
  const ALuint source_;
  const int frames_;
  const int channels_;
  // Under the OpenAL lock.
  bool started_ = false;  // play was called and neither stop nor the end came since
  int pending_ = 0;       // where the next start begins
  bool repeat_ = false;
  float volume_ = 1.0f;
  float pan_ = 0.0f;
  float pitch_ = 1.0f;
  std::unique_ptr<StreamFeed> feed_;  // null for a file held whole
};

}  // namespace audiere
