/*
 * Maps pixel-format codes to device texture formats and back with two switches. They are inverse
 * only for A8, R8G8B8, X8R8G8B8, R5G6B5, A4R4G4B4 and A1R5G5B5. Any other value, in either
 * direction, ends as A8R8G8B8, so code 4 (A8B8G8R8) becomes the device format and then comes back
 * as 3.
 */
#include "render/pixels/DeviceFormat.h"

#include "render/pixels/PixelFormat.h"

namespace zs {

D3DFORMAT ToDeviceFormat(int format) {
  switch (format) {
    case A8: return D3DFMT_A8;
    case R8G8B8: return D3DFMT_R8G8B8;
    case X8R8G8B8: return D3DFMT_X8R8G8B8;
    case R5G6B5: return D3DFMT_R5G6B5;
    case A4R4G4B4: return D3DFMT_A4R4G4B4;
    case A1R5G5B5: return D3DFMT_A1R5G5B5;
    default: return D3DFMT_A8R8G8B8;
  }
}

int FromDeviceFormat(D3DFORMAT format) {
  switch (format) {
    case D3DFMT_A8: return A8;
    case D3DFMT_R8G8B8: return R8G8B8;
    case D3DFMT_X8R8G8B8: return X8R8G8B8;
    case D3DFMT_R5G6B5: return R5G6B5;
    case D3DFMT_A4R4G4B4: return A4R4G4B4;
    case D3DFMT_A1R5G5B5: return A1R5G5B5;
    default: return A8R8G8B8;
  }
}

}  // namespace zs
