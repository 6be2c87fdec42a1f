// Checks presentation parameters as CreateDevice and Reset take them, filling in what
// Direct3D fills in (back-buffer count, windowed size from the window, desktop format).
#pragma once

#include "platform/d3d8/D3D8Types.h"

namespace d3d8 {

class PresentParams {
 public:
  static HRESULT Validate(D3DPRESENT_PARAMETERS& params, HWND focusWindow);
  // Surfaces (back buffers, render targets, images) are 1 to 16384 pixels a side.
  static bool SizeAllowed(UINT width, UINT height);
};

}  // namespace d3d8
