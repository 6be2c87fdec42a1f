// An output stream as one OpenAL source over the shared buffer of its decoded file. The source's
// state is the truth for playing; the stream remembers what OpenAL cannot: that it was started
// (so an end can be told from a stop) and a position asked for before it plays.
#pragma once

#include <AL/al.h>

#include <memory>

#include "platform/audio/Audiere.h"
#include "platform/audio/DeviceCore.h"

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

 private:
  AlOutputStream(std::shared_ptr<DeviceCore> core, std::shared_ptr<DeviceCore::Buffer> buffer, ALuint source,
                 int frames, int channels);
  ALint State() const;
  void PlaceForPan();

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
};

}  // namespace audiere
