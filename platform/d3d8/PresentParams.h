// Checks presentation parameters as CreateDevice and Reset take them, filling in what
// Direct3D fills in (back-buffer count, windowed size from the window, desktop format).
#pragma once

#include "platform/d3d8/D3D8Types.h"

namespace d3d8 {

class PresentParams {
 public:
  static HRESULT Validate(D3DPRESENT_PARAMETERS& params, HWND focusWindow);
};

}  // namespace d3d8
