// The outside designer helper library, loaded at most once per process (at boot) and never
// freed: its handle and its two entry points, null when the library or an export is missing.
#pragma once

#include "platform/vgg3helper/VGG3HelperDLL.h"

// Loads "VGG3HelperDLL.dll" once, quietly: a missing library is no fault, the designer mode
// then runs alone. Called by the boot loader thread.
void LoadHelperBridgeDll();

// Null until the library loaded with that export; read on the main thread after the boot.
OpenBridgeFunction GetOpenBridge();
CloseBridgeFunction GetCloseBridge();
