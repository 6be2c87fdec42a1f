#include "platform/flashctl/SwfPlayer.h"

namespace {

// Display list changes one tick may make, all clips together.
constexpr size_t kWorkPerTick = size_t{1} << 20;

}  // namespace

SwfPlayer::SwfPlayer(std::shared_ptr<const SwfMovie> movie) : movie_(std::move(movie)) {
  state_.movie = movie_.get();
  BeginWork();
  root_ = std::make_unique<SwfClip>(movie_->Root(), &state_, 0);
  root_->Start();
  // A stop on the first frame is the movie's; the control decides when it first plays.
  root_->SetPlaying(false);
}

void SwfPlayer::BeginWork() {
  ++state_.tick;
  state_.workLeft = kWorkPerTick;
}

void SwfPlayer::Tick(bool loop) {
  BeginWork();
  root_->Step(true, loop);
}

void SwfPlayer::Goto(int frame) {
  BeginWork();
  root_->Goto(frame);
}

bool SwfPlayer::TakeChanged() {
  const bool changed = state_.changed;
  state_.changed = false;
  return changed;
}

std::vector<std::string> SwfPlayer::TakeNotes() {
  std::vector<std::string> fresh;
  for (const std::string& note : state_.notes) {
    if (reported_.insert(note).second) fresh.push_back(note);
  }
  state_.notes.clear();
  return fresh;
}
