// One numbered channel of the pool: one output stream at a time with its play, pause, stop and
// fade logic. The owner (a player) drives fades step by step and is told through its listener
// when the channel's sound has finished. Created and deleted only by the pool.
#pragma once

#include <atomic>
#include <string>

#include "platform/audio/Audiere.h"
#include "sound/ChannelRequest.h"

namespace zs {

class ChannelCueListener;

class Channel {
 public:
  // Length of one fade step in ms.
  static constexpr int kFadeStepMs = 40;

  explicit Channel(int index);
  // Releases the stream; the listener is not told.
  virtual ~Channel();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  // Stops the channel; nothing calls it.
  virtual bool Expire(int unused);
  virtual void FadeIn() {}
  // Starts a fade-out over the duration from the start time (ms), when the channel plays.
  virtual bool FadeOut(int startMs, int durationMs);
  virtual int GetIndex() const;
  virtual void Reserved1() {}
  virtual void Reserved2() {}
  virtual bool IsFading() const;
  virtual void IsPaused() {}
  // The stream's own answer; false without a stream.
  virtual bool IsPlaying() const;
  // Each side 0 to 255: pan = right / 255 - left / 255.
  virtual bool Pan(int left, int right);
  virtual bool Pause();
  virtual bool Play(ChannelRequest request);
  virtual bool Resume();
  virtual bool Stop();
  virtual int GetPausePosition() const;
  virtual void SetListener(ChannelCueListener* listener);
  virtual ChannelCueListener* GetListener() const;
  // The stream's volume in percent, truncated; 0 without a stream.
  virtual int GetVolume() const;
  virtual void SetVolume(int percent);
  // One due step of the fade: the volume drops by the step's decrement, stopping at the bottom.
  virtual void FadeStep();

  // So the owner can set the pitch shift.
  audiere::OutputStream* GetStream() const { return stream_.get(); }

  // For the pool.
  bool IsMarkedPlaying() const { return playing_; }
  bool IsMarkedPaused() const { return paused_; }
  bool IsSuspended() const { return suspended_; }
  void SetSuspended(bool suspended) { suspended_ = suspended; }
  const std::wstring& GetIdText() const { return id_; }
  void ClearIdText() { id_.clear(); }
  // For the stop handler, on the audio library's thread.
  bool Holds(const audiere::OutputStream* stream) const { return stream != nullptr && streamTag_ == stream; }
  void OnStreamStopped(bool byCall, bool streamPlaying);

  // The owner advances the start as it applies steps.
  int fadeStart = 0;
  int fadeStep = 0;

 private:
  // Written by the stop handler on the audio library's thread as well.
  std::atomic<bool> paused_{false};
  std::atomic<bool> playing_{false};
  int pausePosition_ = 0;
  bool suspended_ = false;
  bool fading_ = false;
  int fadeSteps_ = 0;
  int fadeDecrement_ = 0;
  const int index_;
  ChannelCueListener* listener_ = nullptr;
  std::wstring id_;
  audiere::OutputStreamPtr stream_;
  // The stream's address for the stop handler, which must not read the reference itself.
  std::atomic<const audiere::OutputStream*> streamTag_{nullptr};
  float pan_ = 0.0f;
};

}  // namespace zs
