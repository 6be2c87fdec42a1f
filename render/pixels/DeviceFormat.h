// The mapping between pixel-format codes and the device's texture formats.
#pragma once

#include "platform/d3d8/D3D8Types.h"

namespace zs {

// Codes without a device format of their own (3 included) become A8R8G8B8.
D3DFORMAT ToDeviceFormat(int format);
// Device formats without a code of their own become 3 (A8R8G8B8).
int FromDeviceFormat(D3DFORMAT format);

}  // namespace zs
