// A movie being played: its root clip and the state its clips share. The control steps it once
// per frame time of the movie's rate and draws it when a frame is asked for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/flashctl/SwfClip.h"
#include "platform/flashctl/SwfMovie.h"

class SwfPlayer {
 public:
  // The root starts stopped on its first frame, as a loaded movie waits for Play.
  explicit SwfPlayer(std::shared_ptr<const SwfMovie> movie);

  const SwfMovie& Movie() const { return *movie_; }
  const std::shared_ptr<const SwfMovie>& SharedMovie() const { return movie_; }
  const SwfClip& Root() const { return *root_; }
  int Frame() const { return root_->Frame(); }
  int FrameCount() const { return root_->FrameCount(); }
  bool Playing() const { return root_->Playing(); }
  void SetPlaying(bool playing) { root_->SetPlaying(playing); }
  // One frame time: the root (when playing) and every sprite move on; a root at its end loops
  // when loop is set and stops otherwise.
  void Tick(bool loop);
  void Goto(int frame);
  // True once after anything that may change the picture.
  bool TakeChanged();
  // Faults met while playing since the last call, each only the first time.
  std::vector<std::string> TakeNotes();

 private:
  void BeginWork();

  std::shared_ptr<const SwfMovie> movie_;
  SwfPlayState state_;
  std::unique_ptr<SwfClip> root_;
  std::set<std::string> reported_;
};
