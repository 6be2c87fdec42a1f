#include "sound/Channel.h"

#include <algorithm>

#include "shell/system/Log.h"
#include "sound/ChannelPool.h"
#include "sound/Sound.h"

namespace zs {

Channel::Channel(int index) : index_(index) {}

Channel::~Channel() { streamTag_ = nullptr; }

bool Channel::Expire(int) {
  Stop();
  return true;
}

// A duration too short for one step (or a volume too low to lose a point per step) stops the
// channel at once instead of dividing by zero.
bool Channel::FadeOut(int startMs, int durationMs) {
  if (!playing_) return true;
  try {
    fadeStart = startMs;
    fading_ = true;
    fadeStep = kFadeStepMs;
    fadeSteps_ = durationMs / kFadeStepMs;
    fadeDecrement_ = fadeSteps_ > 0 ? GetVolume() / fadeSteps_ : 0;
    if (fadeDecrement_ < 1) {
      Stop();
      fading_ = false;
    }
    return true;
  } catch (...) {
    LogLine(L" WARNING: Exception in FadeOut.\n");
    return false;
  }
}

int Channel::GetIndex() const { return index_; }

bool Channel::IsFading() const { return fading_; }

bool Channel::IsPlaying() const { return stream_ && stream_->isPlaying(); }

bool Channel::Pan(int left, int right) {
  pan_ = std::clamp(right / 255.0f - left / 255.0f, -1.0f, 1.0f);
  if (stream_) stream_->setPan(pan_);
  return true;
}

bool Channel::Pause() {
  try {
    if (stream_) {
      stream_->stop();
      if (stream_->isSeekable()) pausePosition_ = stream_->getPosition();
    }
  } catch (...) {
    LogLine(L"  WARNING: Exception in Channel::Pause.\n");
    return false;
  }
  paused_ = true;
  playing_ = false;
  return true;
}

bool Channel::Play(ChannelRequest request) {
  try {
    listener_ = request.listener;
    id_ = request.id;
    paused_ = false;
    playing_ = false;
    audiere::AudioDevicePtr device = GetAudioDevice();
    if (!device) return false;
    streamTag_ = nullptr;
    stream_ = nullptr;
    if (request.sound && request.sound->GetSource()) {
      stream_ = audiere::OpenSound(device.get(), request.sound->GetSource(), false);
    }
    if (!stream_) {
      LogLine(L"   Failed.\n");
      return false;
    }
    streamTag_ = stream_.get();
    stream_->reset();
    stream_->setVolume(request.sound->GetVolume() / 100.0f);
    stream_->setPan(pan_);
    if (request.repeatCount > 0) stream_->setRepeat(true);
    stream_->play();
    playing_ = true;
    return true;
  } catch (...) {
    LogLine(L" WARNING: Exception in Channel Play.\n");
    return false;
  }
}

bool Channel::Resume() {
  try {
    if (stream_) {
      if (stream_->isSeekable()) {
        stream_->setPosition(pausePosition_);
        pausePosition_ = 0;
      }
      stream_->play();
    }
  } catch (...) {
    LogLine(L"  WARNING: Exception in Channel::Resume.\n");
    return false;
  }
  paused_ = false;
  playing_ = true;
  return true;
}

// Also ends a suspension: a channel stopped while the game was inactive stays stopped when it
// comes back.
bool Channel::Stop() {
  try {
    if (stream_) {
      stream_->stop();
      stream_->reset();
    }
  } catch (...) {
    LogLine(L"  WARNING: Exception in Channel::Stop.\n");
    return false;
  }
  listener_ = nullptr;
  paused_ = false;
  playing_ = false;
  fading_ = false;
  suspended_ = false;
  return true;
}

int Channel::GetPausePosition() const { return pausePosition_; }

void Channel::SetListener(ChannelCueListener* listener) { listener_ = listener; }

ChannelCueListener* Channel::GetListener() const { return listener_; }

int Channel::GetVolume() const { return stream_ ? static_cast<int>(stream_->getVolume() * 100.0f) : 0; }

// The library is called only when the whole percentage changes: players set every channel's
// volume whenever theirs changes, and fades every frame.
void Channel::SetVolume(int percent) {
  if (!stream_) return;
  const float volume = std::max(percent / 100.0f, 0.0f);
  if (static_cast<int>(volume * 100.0f) != GetVolume()) stream_->setVolume(volume);
}

void Channel::FadeStep() {
  const int next = GetVolume() - fadeDecrement_;
  SetVolume(next);
  if (next < 1) {
    Stop();
    fading_ = false;
  }
}

// Stopped by a call: still paused only when it was started again before the news came.
void Channel::OnStreamStopped(bool byCall, bool streamPlaying) {
  playing_ = false;
  paused_ = byCall && streamPlaying;
}

}  // namespace zs
