// The runway's developer keys, answered while the level plays in developer mode: win or lose the
// level at once, grant a power-up, try the outline particle effects on a model, and dress and
// send one to three models.
#pragma once

class RunwayMode;

class RunwayDeveloperKeys {
 public:
  // Key codes (letters by their lower-case character codes) and modifier bits of a key-down.
  static constexpr int kWin = 119;
  static constexpr int kLose = 108;
  static constexpr int kShuffleAll = 97;
  static constexpr int kSecondModelOutline = 107;
  static constexpr int kFirstModelOutline = 106;
  static constexpr int kModifierShift = 0x03;
  static constexpr int kModifierCtrl = 0xC0;

  // The first key of the table that matches acts; true when one did.
  static bool Handle(RunwayMode& runway, int keyCode, int modifiers);
};

// Dresses up to count styled models in the racks' pieces that match their styles, where the rooms
// have that effect (the first a super model when asked; signature outfits tried one model after
// the other until one is accepted, when asked), then sends every ready room to the scoring show.
void RunwayDevAutoDress(RunwayMode& runway, int count, bool superModel, bool signature);
