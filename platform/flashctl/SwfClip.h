// A playing timeline: the root's or a placed sprite's. It holds its display list by depth and
// its frame, enters frames as the movie's clock ticks and runs the timeline actions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/flashctl/SwfColorTransform.h"
#include "platform/flashctl/SwfMatrix.h"
#include "platform/flashctl/SwfTimeline.h"

class SwfMovie;
class SwfClip;

// What the clips of one movie share while it plays.
struct SwfPlayState {
  const SwfMovie* movie = nullptr;
  uint64_t tick = 0;
  bool changed = true;          // the picture may differ from the last one drawn
  size_t objects = 0;           // live display objects, all clips together
  size_t workLeft = 0;          // display list changes still allowed in this tick
  std::set<std::string> notes;  // faults met while playing, logged once each
};

struct SwfDisplayObject {
  uint16_t character = 0;
  SwfMatrix matrix;
  SwfColorTransform colorTransform;
  uint16_t clipDepth = 0;        // masks the depths above it up to this one
  std::unique_ptr<SwfClip> clip;  // a placed sprite's own timeline
};

class SwfClip {
 public:
  SwfClip(const SwfTimeline& timeline, SwfPlayState* state, int nesting);
  ~SwfClip();
  SwfClip(const SwfClip&) = delete;
  SwfClip& operator=(const SwfClip&) = delete;

  // Enters the first frame and runs its actions.
  void Start();
  // One tick of the movie's rate: a playing clip enters its next frame and runs its actions; at
  // the end a sprite loops, the root loops only when asked and otherwise stops. Then the
  // children placed before this tick take theirs.
  void Step(bool isRoot, bool loop);
  // Goes to the frame (clamped to the timeline) and runs its actions.
  void Goto(int frame);

  int Frame() const { return frame_; }
  int FrameCount() const { return timeline_.frameCount; }
  bool Playing() const { return playing_; }
  void SetPlaying(bool playing) { playing_ = playing; }
  const std::map<uint16_t, SwfDisplayObject>& DisplayList() const { return displayList_; }

 private:
  using DisplayList_ = std::map<uint16_t, SwfDisplayObject>;
  void JumpTo(int frame);
  void Rebuild(int frame);
  void Apply(int frame, DisplayList_* previous);
  void Place(const SwfPlacement& place, DisplayList_* previous);
  void Remove(uint16_t depth);
  void RunActions(int frame, int chain);
  void Release(SwfDisplayObject& object);

  const SwfTimeline& timeline_;
  SwfPlayState* state_;
  int nesting_;
  uint64_t born_;
  int frame_ = 0;
  bool playing_ = true;
  DisplayList_ displayList_;
};
