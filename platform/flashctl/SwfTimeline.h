// A timeline as the movie stores it (the root's or a sprite's): per frame the display list
// changes and actions, in tag order, and the frame labels.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/flashctl/SwfColorTransform.h"
#include "platform/flashctl/SwfMatrix.h"

// PlaceObject 1 to 3: a new character at a depth, a change of the one there, or both.
struct SwfPlacement {
  uint16_t depth = 0;
  bool move = false;
  std::optional<uint16_t> character;
  std::optional<SwfMatrix> matrix;
  std::optional<SwfColorTransform> colorTransform;
  std::optional<uint16_t> clipDepth;
};

// The timeline actions this player runs; any other action is skipped.
struct SwfAction {
  enum class Kind { Stop, Play, GotoFrame, GotoLabel, NextFrame, PreviousFrame };
  Kind kind = Kind::Stop;
  int frame = 0;
  std::string label;
};

struct SwfFrameTag {
  enum class Kind { Place, Remove, Actions };
  Kind kind = Kind::Place;
  SwfPlacement place;  // Remove uses place.depth
  std::vector<SwfAction> actions;
};

struct SwfTimeline {
  std::vector<std::vector<SwfFrameTag>> frames;
  std::map<std::string, int> labels;
  int frameCount = 1;  // as declared; frames past the stored ones change nothing

  const std::vector<SwfFrameTag>* Frame(int index) const {
    return index >= 0 && static_cast<size_t>(index) < frames.size() ? &frames[index] : nullptr;
  }
  int FindLabel(const std::string& label) const {
    auto it = labels.find(label);
    return it == labels.end() ? -1 : it->second;
  }
};
