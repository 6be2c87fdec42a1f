#include "platform/flashctl/SwfClip.h"

#include <algorithm>
#include <vector>

#include "platform/flashctl/SwfMovie.h"

namespace {

// A sprite may place itself; nesting deeper than this shows nothing.
constexpr int kMaxNesting = 16;
constexpr size_t kMaxObjects = 10000;
// Actions that jump to frames whose actions jump again end after this many jumps in one go.
constexpr int kMaxActionChain = 8;

}  // namespace

SwfClip::SwfClip(const SwfTimeline& timeline, SwfPlayState* state, int nesting)
    : timeline_(timeline), state_(state), nesting_(nesting), born_(state->tick) {}

SwfClip::~SwfClip() {
  for (auto& [depth, object] : displayList_) Release(object);
}

void SwfClip::Start() {
  frame_ = 0;
  Apply(0, nullptr);
  RunActions(0, 0);
}

void SwfClip::Step(bool isRoot, bool loop) {
  if (playing_) {
    if (frame_ + 1 < timeline_.frameCount) {
      JumpTo(frame_ + 1);
      RunActions(frame_, 0);
    } else if (isRoot && !loop) {
      playing_ = false;
    } else if (timeline_.frameCount > 1) {
      JumpTo(0);
      RunActions(0, 0);
    }
  }
  // A child's clip may go while its siblings step (never by their own actions, which reach only
  // their own timelines); stepping by depth finds each one that is still there.
  std::vector<uint16_t> depths;
  for (const auto& [depth, object] : displayList_) {
    if (object.clip && object.clip->born_ < state_->tick) depths.push_back(depth);
  }
  for (uint16_t depth : depths) {
    auto it = displayList_.find(depth);
    if (it != displayList_.end() && it->second.clip) it->second.clip->Step(false, true);
  }
}

void SwfClip::Goto(int frame) {
  JumpTo(std::clamp(frame, 0, timeline_.frameCount - 1));
  RunActions(frame_, 0);
}

void SwfClip::JumpTo(int frame) {
  if (frame == frame_) return;
  if (frame > frame_) {
    for (int f = frame_ + 1; f <= frame; ++f) Apply(f, nullptr);
  } else {
    Rebuild(frame);
  }
  frame_ = frame;
}

// Going back replays the timeline from its start; a sprite that stays at its depth keeps playing
// on from where it was.
void SwfClip::Rebuild(int frame) {
  DisplayList_ previous = std::move(displayList_);
  displayList_.clear();
  for (int f = 0; f <= frame; ++f) Apply(f, &previous);
  for (auto& [depth, object] : previous) Release(object);
  state_->changed = true;
}

void SwfClip::Apply(int frame, DisplayList_* previous) {
  const std::vector<SwfFrameTag>* tags = timeline_.Frame(frame);
  if (tags == nullptr) return;
  for (const SwfFrameTag& tag : *tags) {
    if (tag.kind == SwfFrameTag::Kind::Actions) continue;
    if (state_->workLeft == 0) {
      state_->notes.insert("the movie changes more than can be played in one frame; changes are left out");
      return;
    }
    --state_->workLeft;
    state_->changed = true;
    if (tag.kind == SwfFrameTag::Kind::Remove) Remove(tag.place.depth);
    else Place(tag.place, previous);
  }
}

void SwfClip::Place(const SwfPlacement& place, DisplayList_* previous) {
  auto here = displayList_.find(place.depth);
  if (!place.character) {
    // A change of the object at the depth; an empty depth has nothing to change.
    if (here == displayList_.end()) return;
    if (place.matrix) here->second.matrix = *place.matrix;
    if (place.colorTransform) here->second.colorTransform = *place.colorTransform;
    if (place.clipDepth) here->second.clipDepth = *place.clipDepth;
    return;
  }
  const uint16_t id = *place.character;
  const SwfTimeline* sprite = state_->movie->Sprite(id);
  if (sprite == nullptr && state_->movie->Shape(id) == nullptr) {
    state_->notes.insert("character " + std::to_string(id) + " is missing or cannot be placed");
    return;
  }
  SwfDisplayObject object;
  object.character = id;
  if (place.move && here != displayList_.end()) {
    object.matrix = here->second.matrix;
    object.colorTransform = here->second.colorTransform;
    object.clipDepth = here->second.clipDepth;
  }
  if (place.matrix) object.matrix = *place.matrix;
  if (place.colorTransform) object.colorTransform = *place.colorTransform;
  if (place.clipDepth) object.clipDepth = *place.clipDepth;
  // The same sprite at the same depth stays the same instance.
  if (here != displayList_.end() && here->second.character == id && here->second.clip) {
    object.clip = std::move(here->second.clip);
  } else if (previous != nullptr) {
    auto was = previous->find(place.depth);
    if (was != previous->end() && was->second.character == id && was->second.clip) object.clip = std::move(was->second.clip);
  }
  if (here != displayList_.end()) {
    Release(here->second);
    displayList_.erase(here);
  }
  if (state_->objects >= kMaxObjects) {
    state_->notes.insert("the movie shows too many objects; the rest are left out");
    return;
  }
  ++state_->objects;
  if (sprite != nullptr && !object.clip) {
    if (nesting_ + 1 > kMaxNesting) {
      state_->notes.insert("sprites nest too deeply; the deepest are left out");
    } else {
      object.clip = std::make_unique<SwfClip>(*sprite, state_, nesting_ + 1);
      object.clip->Start();
    }
  }
  displayList_[place.depth] = std::move(object);
}

void SwfClip::Remove(uint16_t depth) {
  auto it = displayList_.find(depth);
  if (it == displayList_.end()) return;
  Release(it->second);
  displayList_.erase(it);
}

void SwfClip::Release(SwfDisplayObject& object) {
  if (state_->objects > 0) --state_->objects;
  object.clip.reset();  // its own objects are released by its destructor
}

void SwfClip::RunActions(int frame, int chain) {
  const std::vector<SwfFrameTag>* tags = timeline_.Frame(frame);
  if (tags == nullptr) return;
  int jumped = -1;
  for (const SwfFrameTag& tag : *tags) {
    if (tag.kind != SwfFrameTag::Kind::Actions) continue;
    for (const SwfAction& action : tag.actions) {
      switch (action.kind) {
        case SwfAction::Kind::Stop:
          playing_ = false;
          break;
        case SwfAction::Kind::Play:
          playing_ = true;
          break;
        case SwfAction::Kind::GotoFrame:
        case SwfAction::Kind::GotoLabel: {
          const int target = action.kind == SwfAction::Kind::GotoFrame ? action.frame : timeline_.FindLabel(action.label);
          if (target < 0) break;
          JumpTo(std::min(target, timeline_.frameCount - 1));
          jumped = frame_;
          break;
        }
        case SwfAction::Kind::NextFrame:
        case SwfAction::Kind::PreviousFrame:
          JumpTo(std::clamp(frame_ + (action.kind == SwfAction::Kind::NextFrame ? 1 : -1), 0, timeline_.frameCount - 1));
          playing_ = false;
          break;
      }
    }
  }
  // The frame jumped to runs its own actions after these, as far as the chain allows.
  if (jumped >= 0 && jumped != frame) {
    if (chain + 1 < kMaxActionChain) RunActions(jumped, chain + 1);
    else state_->notes.insert("actions jump from frame to frame without end; the chain is cut");
  }
}
