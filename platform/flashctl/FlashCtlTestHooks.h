// What tests need to see and steer of the control stand-in: where the window class came from,
// the version it reports, and pushed frames.
#pragma once

#include <cstddef>

#include "platform/flashctl/FlashPlayerControl.h"

namespace flashctl {

enum class Registration { None, Installed, Image };
// How the class was registered last (None once every registration is undone).
Registration CurrentRegistration();
// The byte count of the control image last registered.
size_t RegisteredImageSize();
// Replaces the version GetUsingFlashVersion reports; 0 restores the stand-in's own.
void SetReportedVersion(DWORD version);
// Makes the control of the window paint its current frame and notify its listener.
bool NotifyFrame(HWND window);

}  // namespace flashctl
