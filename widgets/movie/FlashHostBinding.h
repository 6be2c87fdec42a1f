// The game's run-time binding to the movie host library "zuvoflash.dll": loaded from the program's
// own folder on the first movie load, tried once per process, and kept with its communicator
// until the process ends (neither is ever released). Main thread only.
#pragma once

#include <string>

#include "zuvoflash/src/FlashCommunicator.h"

namespace zs {

class FlashHostBinding {
 public:
  explicit FlashHostBinding(std::wstring libraryName);

  // The communicator; the first call loads the library and calls its factory with 101, later
  // calls return what that attempt found (null when the library or its export was missing).
  FlashCommunicator* GetCommunicator();
  int GetLoadAttempts() const { return attempts_; }

 private:
  std::wstring libraryName_;
  bool tried_ = false;
  int attempts_ = 0;
  FlashCommunicator* communicator_ = nullptr;
};

// The process-wide binding that movie actors use.
FlashCommunicator* LoadFlashCommunicator();
// Puts a communicator of the test's own in place of the library's; null goes back to the library.
void SetFlashCommunicatorForTests(FlashCommunicator* communicator);

}  // namespace zs
