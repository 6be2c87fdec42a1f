// The library's communicator: registers the Flash control's window class (from a control image
// shipped beside the game, else the installed Flash) and makes movie windows.
#pragma once

#include <vector>

#include "zuvoflash/src/FlashCommunicator.h"

class FlashCommunicatorImpl final : public FlashCommunicator {
 public:
  FlashCommunicatorImpl();
  ~FlashCommunicatorImpl();
  FlashCommunicatorImpl(const FlashCommunicatorImpl&) = delete;
  FlashCommunicatorImpl& operator=(const FlashCommunicatorImpl&) = delete;

  FlashWnd* CreateWnd() override;
  void Release() override;
  bool IsFlashAvailable() override;

  // Registers the image read into the buffer; a short read registers the installed Flash instead.
  static void RegisterControl(const std::vector<BYTE>& buffer, DWORD readed);
};

extern "C" __attribute__((visibility("default"))) FlashCommunicator* CreateFlashCommunicator(int unused);
