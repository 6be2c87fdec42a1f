#include "platform/audio/AlOutputStream.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/DecodedSound.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/WinDebug.h"

namespace audiere {

namespace {

// A streamed file keeps this many buffers of this many frames queued ahead of what plays (about
// 0.75 s at 44.1 kHz, 128 KiB of stereo); a start decodes only the first, shorter one.
constexpr int kStreamBuffers = 4;
constexpr int kBlockFrames = 8192;
constexpr int kFirstBlockFrames = 4096;

}  // namespace

AlOutputStream* AlOutputStream::Create(std::shared_ptr<DeviceCore> core,
                                       const std::shared_ptr<const DecodedSound>& sound) {
  std::unique_ptr<StreamFeed> feed;
  if (sound->IsStreamed()) {
    feed = std::make_unique<StreamFeed>();
    std::string why;
    feed->reader = sound->TakeReader();
    if (!feed->reader) feed->reader = SoundReader::Open(sound->GetPath(), why);
    if (!feed->reader) {
      PlatformLog(L"audio: " + Utf8ToWide(sound->GetPath()) + L": " + Utf8ToWide(why));
      return nullptr;
    }
  }
  std::shared_ptr<DeviceCore::Buffer> buffer;
  ALuint source = 0;
  {
    DeviceCore::Scope scope(*core);
    if (!feed) {
      buffer = core->BufferFor(sound);
      if (!buffer) return nullptr;
    }
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    if (feed) {
      feed->free.resize(kStreamBuffers);
      alGenBuffers(kStreamBuffers, feed->free.data());
      if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &source);
        return nullptr;
      }
    } else {
      alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->GetName()));
    }
    // Placed around the listener by pan only, never faded by distance.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
  }
  auto* stream = new AlOutputStream(core, buffer, source, sound->GetFrames(), sound->GetChannels(), std::move(feed));
  DeviceCore::Scope scope(*core);
  core->AddStream(stream);
  return stream;
}

AlOutputStream::AlOutputStream(std::shared_ptr<DeviceCore> core, std::shared_ptr<DeviceCore::Buffer> buffer,
                               ALuint source, int frames, int channels, std::unique_ptr<StreamFeed> feed)
    : core_(std::move(core)),
      buffer_(std::move(buffer)),
      source_(source),
      frames_(frames),
      channels_(channels),
      feed_(std::move(feed)) {}

// The buffer and the device go after the source, with the members.
AlOutputStream::~AlOutputStream() {
  DeviceCore::Scope scope(*core_);
  core_->RemoveStream(this);
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  if (feed_) {
    for (const Queued& queued : feed_->queued) feed_->free.push_back(queued.buffer);
    alDeleteBuffers(static_cast<ALsizei>(feed_->free.size()), feed_->free.data());
  }
}

std::unique_lock<std::mutex> AlOutputStream::LockFeed() {
  return feed_ ? std::unique_lock<std::mutex>(feed_->decoding) : std::unique_lock<std::mutex>();
}

// Drops what is queued and queues the file from that frame, playing at once when asked.
void AlOutputStream::Restart(int frame, bool play) {
  StreamFeed& feed = *feed_;
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  for (const Queued& queued : feed.queued) feed.free.push_back(queued.buffer);
  feed.queued.clear();
  feed.primed = true;
  feed.finished = false;
  if (feed.reader->Seek(frame)) {
    feed.next = frame;
    int start = 0;
    bool last = false;
    const int frames = Decode(kFirstBlockFrames, start, last);
    Enqueue(frames, start, last);
  } else {
    feed.finished = true;  // nothing to play from there: the play ends at once
  }
  if (play) alSourcePlay(source_);
}

// Decodes the next block into the feed's block; a looping file goes on from its start.
int AlOutputStream::Decode(int frames, int& start, bool& last) {
  StreamFeed& feed = *feed_;
  feed.block.resize(static_cast<size_t>(frames) * channels_);
  int got = feed.reader->Read(feed.block.data(), frames);
  if (got == 0 && feed.loop && feed.next > 0 && feed.reader->Seek(0)) {
    feed.next = 0;
    got = feed.reader->Read(feed.block.data(), frames);
  }
  start = feed.next;
  feed.next += got;
  last = got == 0 || (got < frames && !feed.loop);
  return got;
}

void AlOutputStream::Enqueue(int frames, int start, bool last) {
  StreamFeed& feed = *feed_;
  if (frames > 0 && !feed.free.empty()) {
    const ALuint name = feed.free.back();
    alBufferData(name, channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, feed.block.data(),
                 static_cast<ALsizei>(static_cast<size_t>(frames) * channels_ * sizeof(int16_t)),
                 feed.reader->GetRate());
    alSourceQueueBuffers(source_, 1, &name);
    feed.free.pop_back();
    feed.queued.push_back({name, start, frames});
  }
  if (last) feed.finished = true;
}

// Takes back the buffers the source has played.
void AlOutputStream::Reclaim() {
  StreamFeed& feed = *feed_;
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0 && !feed.queued.empty(); --processed) {
    ALuint name = 0;
    alSourceUnqueueBuffers(source_, 1, &name);
    feed.free.push_back(name);
    feed.queued.pop_front();
  }
}

void AlOutputStream::Feed() {
  if (!feed_) return;
  StreamFeed& feed = *feed_;
  std::lock_guard<std::mutex> decoding(feed.decoding);
  for (int round = 0; round < kStreamBuffers; ++round) {
    {
      DeviceCore::Scope scope(*core_);
      if (!feed.primed || feed.finished) return;
      Reclaim();
      if (feed.free.empty()) return;
    }
    // Decoded without the OpenAL lock: the game's calls on other streams go on meanwhile.
    int start = 0;
    bool last = false;
    const int frames = Decode(kBlockFrames, start, last);
    DeviceCore::Scope scope(*core_);
    Enqueue(frames, start, last);
    if (started_ && State() == AL_STOPPED && !feed.queued.empty()) alSourcePlay(source_);
  }
}

ALint AlOutputStream::State() const {
  ALint state = AL_INITIAL;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state;
}

void AlOutputStream::play() {
  std::unique_lock<std::mutex> decoding = LockFeed();
  DeviceCore::Scope scope(*core_);
  const ALint state = State();
  if (state == AL_PLAYING) return;
  if (state == AL_PAUSED) {
    alSourcePlay(source_);
  } else if (feed_) {
    Restart(pending_, true);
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
  const ALint state = State();
  // A streamed file that ran dry before its data came still plays: the feeder starts it again.
  return state == AL_PLAYING || (feed_ && started_ && state == AL_STOPPED && !feed_->finished);
}

void AlOutputStream::reset() {
  std::unique_lock<std::mutex> decoding = LockFeed();
  DeviceCore::Scope scope(*core_);
  if (State() == AL_PLAYING) {
    if (feed_) {
      Restart(0, true);
    } else {
      alSourcei(source_, AL_SAMPLE_OFFSET, 0);
    }
  } else {
    alSourceRewind(source_);
    if (feed_) feed_->primed = false;
  }
  pending_ = 0;
}

void AlOutputStream::setRepeat(bool repeat) {
  std::unique_lock<std::mutex> decoding = LockFeed();
  DeviceCore::Scope scope(*core_);
  const bool was = repeat_;
  repeat_ = repeat;
  if (!feed_) {
    alSourcei(source_, AL_LOOPING, repeat ? AL_TRUE : AL_FALSE);
    return;
  }
  // A queue loops as a whole in OpenAL: a streamed file loops in its decoder instead.
  StreamFeed& feed = *feed_;
  feed.loop = repeat;
  const ALint state = State();
  if (repeat == was || !feed.primed || (state != AL_PLAYING && state != AL_PAUSED)) return;
  if (repeat && feed.finished && feed.reader->Seek(0)) {
    // The end is queued already: the next round follows it.
    feed.next = 0;
    feed.finished = false;
  } else if (!repeat) {
    // The next round may be queued already: what plays now is queued again without it.
    bool wrapped = false;
    for (size_t i = 1; i < feed.queued.size(); ++i) {
      wrapped = wrapped || feed.queued[i].start < feed.queued[i - 1].start;
    }
    if (!wrapped) return;
    const int position = StreamPosition();
    if (state == AL_PLAYING) {
      Restart(position, true);
    } else {
      alSourceStop(source_);
      feed.primed = false;
      pending_ = position;
    }
  }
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
  std::unique_lock<std::mutex> decoding = LockFeed();
  DeviceCore::Scope scope(*core_);
  position = std::clamp(position, 0, std::max(frames_ - 1, 0));
  const ALint state = State();
  if (feed_ && state == AL_PLAYING) {
    Restart(position, true);
  } else if (feed_ && state == AL_PAUSED) {
    // Queued again from there by the next play.
    alSourceStop(source_);
    feed_->primed = false;
    pending_ = position;
  } else if (state == AL_PLAYING || state == AL_PAUSED) {
    alSourcei(source_, AL_SAMPLE_OFFSET, position);
  } else {
    pending_ = position;
  }
}

int AlOutputStream::getPosition() {
  DeviceCore::Scope scope(*core_);
  const ALint state = State();
  if (state != AL_PLAYING && state != AL_PAUSED) return pending_;
  if (feed_) return StreamPosition();
  ALint offset = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
  return offset;
}

// The offset counts from the first buffer still queued.
int AlOutputStream::StreamPosition() const {
  ALint offset = 0;
  alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
  for (const Queued& queued : feed_->queued) {
    if (offset < queued.frames) return queued.start + offset;
    offset -= queued.frames;
  }
  return feed_->queued.empty() ? pending_ : feed_->queued.back().start + feed_->queued.back().frames;
}

bool AlOutputStream::CheckEnded() {
  if (!started_ || State() != AL_STOPPED) return false;
  // A streamed file that ran dry before its data came is started again by the feeder.
  if (feed_ && !feed_->finished) return false;
  started_ = false;
  pending_ = 0;
  return true;
}

}  // namespace audiere
