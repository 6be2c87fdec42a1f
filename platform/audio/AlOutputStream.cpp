#include "platform/audio/AlOutputStream.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/DecodedSound.h"

namespace audiere {

AlOutputStream* AlOutputStream::Create(std::shared_ptr<DeviceCore> core,
                                       const std::shared_ptr<const DecodedSound>& sound) {
  std::shared_ptr<DeviceCore::Buffer> buffer;
  ALuint source = 0;
  {
    DeviceCore::Scope scope(*core);
    buffer = core->BufferFor(sound);
    if (!buffer) return nullptr;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->GetName()));
    // Placed around the listener by pan only, never faded by distance.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
  }
  auto* stream = new AlOutputStream(core, buffer, source, sound->GetFrames(), sound->GetChannels());
  DeviceCore::Scope scope(*core);
  core->AddStream(stream);
  return stream;
}

AlOutputStream::AlOutputStream(std::shared_ptr<DeviceCore> core, std::shared_ptr<DeviceCore::Buffer> buffer,
                               ALuint source, int frames, int channels)
    : core_(std::move(core)), buffer_(std::move(buffer)), source_(source), frames_(frames), channels_(channels) {}

// The buffer and the device go after the source, with the members.
AlOutputStream::~AlOutputStream() {
  DeviceCore::Scope scope(*core_);
  core_->RemoveStream(this);
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
}

ALint AlOutputStream::State() const {
  ALint state = AL_INITIAL;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state;
}

void AlOutputStream::play() {
  DeviceCore::Scope scope(*core_);
  const ALint state = State();
  if (state == AL_PLAYING) return;
  if (state == AL_PAUSED) {
    alSourcePlay(source_);
  } else {
    // A stopped or new source starts from the beginning: the offset goes on once it plays.
    alSourcePlay(source_);
    if (pending_ > 0) alSourcei(source_, AL_SAMPLE_OFFSET, pending_);
  }
  pending_ = 0;
  started_ = true;
}

void AlOutputStream::stop() {
  {
    DeviceCore::Scope scope(*core_);
    if (!started_) return;
    started_ = false;
    if (State() == AL_PLAYING) {
      alSourcePause(source_);
    } else {
      pending_ = 0;  // it had come to its end
    }
  }
  ref();  // held by the event
  core_->QueueEvent(this, StopEvent::STOP_CALLED);
  core_->EventsQueued();
}

bool AlOutputStream::isPlaying() {
  DeviceCore::Scope scope(*core_);
  return State() == AL_PLAYING;
}

void AlOutputStream::reset() {
  DeviceCore::Scope scope(*core_);
  if (State() == AL_PLAYING) {
    alSourcei(source_, AL_SAMPLE_OFFSET, 0);
  } else {
    alSourceRewind(source_);
  }
  pending_ = 0;
}

void AlOutputStream::setRepeat(bool repeat) {
  DeviceCore::Scope scope(*core_);
  repeat_ = repeat;
  alSourcei(source_, AL_LOOPING, repeat ? AL_TRUE : AL_FALSE);
}

bool AlOutputStream::getRepeat() {
  DeviceCore::Scope scope(*core_);
  return repeat_;
}

void AlOutputStream::setVolume(float volume) {
  DeviceCore::Scope scope(*core_);
  volume_ = volume;
  // OpenAL caps the gain it plays at the source's maximum, which is raised to match.
  const float gain = std::max(volume, 0.0f);
  alSourcef(source_, AL_MAX_GAIN, std::max(gain, 1.0f));
  alSourcef(source_, AL_GAIN, gain);
}

float AlOutputStream::getVolume() {
  DeviceCore::Scope scope(*core_);
  return volume_;
}

void AlOutputStream::setPan(float pan) {
  DeviceCore::Scope scope(*core_);
  pan_ = std::clamp(pan, -1.0f, 1.0f);
  PlaceForPan();
}

// OpenAL places only mono data: the source goes on the unit circle in front of the listener,
// left or right by the pan. Stereo data keeps its own channels.
void AlOutputStream::PlaceForPan() {
  if (channels_ != 1) return;
  alSource3f(source_, AL_POSITION, pan_, 0.0f, -std::sqrt(1.0f - pan_ * pan_));
}

float AlOutputStream::getPan() {
  DeviceCore::Scope scope(*core_);
  return pan_;
}

void AlOutputStream::setPitchShift(float shift) {
  DeviceCore::Scope scope(*core_);
  pitch_ = std::clamp(shift, 0.5f, 2.0f);
  alSourcef(source_, AL_PITCH, pitch_);
}

float AlOutputStream::getPitchShift() {
  DeviceCore::Scope scope(*core_);
  return pitch_;
}

void AlOutputStream::setPosition(int position) {
  DeviceCore::Scope scope(*core_);
  position = std::clamp(position, 0, std::max(frames_ - 1, 0));
  const ALint state = State();
  if (state == AL_PLAYING || state == AL_PAUSED) {
    alSourcei(source_, AL_SAMPLE_OFFSET, position);
  } else {
    pending_ = position;
  }
}

int AlOutputStream::getPosition() {
  DeviceCore::Scope scope(*core_);
  const ALint state = State();
  if (state != AL_PLAYING && state != AL_PAUSED) return pending_;
  ALint offset = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
  return offset;
}

bool AlOutputStream::CheckEnded() {
  if (!started_ || State() != AL_STOPPED) return false;
  started_ = false;
  pending_ = 0;
  return true;
}

}  // namespace audiere
