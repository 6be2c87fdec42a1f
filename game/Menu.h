// The item that holds the main menu and every menu panel. For now it holds nothing: the main
// flow places it and the game modes take their priority from it.
#pragma once

#include "framework/Item.h"

class Menu : public zs::Item {
 public:
  static constexpr int32_t kPriority = 5000;

  Menu();

  // Whether the sweepstakes web panel is open (keyboard window messages then go to its view).
  bool IsWebPanelOpen() const { return false; }
};
