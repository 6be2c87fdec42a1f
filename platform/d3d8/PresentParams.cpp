/*
 * Checks and completes the presentation parameters that CreateDevice and Reset receive. A windowed
 * device gets the desktop format when none is given and the SDL window's size for any zero
 * dimension, then must fit SizeAllowed. A full-screen device passes only if the test hooks allow
 * full screen and the adapter lists a matching mode.
 */
#include "platform/d3d8/PresentParams.h"

#include <SDL.h>

#include "platform/d3d8/D3D8Formats.h"
#include "platform/d3d8/DisplayModes.h"
#include "platform/d3d8/HookState.h"
#include "platform/window/SdlWindow.h"

namespace d3d8 {
namespace {

// The five 16- and 32-bit colour formats accepted for a back buffer, windowed or full screen.
bool IsBackBufferFormat(D3DFORMAT f) {
  return f == D3DFMT_A8R8G8B8 || f == D3DFMT_X8R8G8B8 || f == D3DFMT_R5G6B5 || f == D3DFMT_X1R5G5B5 ||
         f == D3DFMT_A1R5G5B5;
}

// The display format a full-screen back buffer format runs on.
D3DFORMAT DisplayFormatOf(D3DFORMAT f) {
  // Display modes carry no alpha, so an alpha back buffer looks up its X twin: A8R8G8B8 needs an
  // X8R8G8B8 mode.
  switch (f) {
    case D3DFMT_A8R8G8B8: return D3DFMT_X8R8G8B8;
    case D3DFMT_A1R5G5B5: return D3DFMT_X1R5G5B5;
    default: return f;
  }
}

// With no SDL window or a zero window size, the defaults are 640 wide and 480 high.
void FillWindowedSize(D3DPRESENT_PARAMETERS& params) {
  int w = 0, h = 0;
  if (SDL_Window* window = GetSdlWindow(params.hDeviceWindow)) SDL_GetWindowSize(window, &w, &h);
  if (params.BackBufferWidth == 0) params.BackBufferWidth = w > 0 ? static_cast<UINT>(w) : 640;
  if (params.BackBufferHeight == 0) params.BackBufferHeight = h > 0 ? static_cast<UINT>(h) : 480;
}

}  // namespace

bool PresentParams::SizeAllowed(UINT width, UINT height) {
  constexpr UINT kLargest = 16384;
  return width > 0 && height > 0 && width <= kLargest && height <= kLargest;
}

HRESULT PresentParams::Validate(D3DPRESENT_PARAMETERS& params, HWND focusWindow) {
  if (!params.hDeviceWindow) params.hDeviceWindow = focusWindow;
  if (!params.hDeviceWindow) return D3DERR_INVALIDCALL;
  if (params.BackBufferCount > 3 || params.SwapEffect < D3DSWAPEFFECT_DISCARD ||
      params.SwapEffect > D3DSWAPEFFECT_COPY_VSYNC)
    return D3DERR_INVALIDCALL;
  // Zero means one, applied after the range check, so counts 0 to 3 pass.
  if (params.BackBufferCount == 0) params.BackBufferCount = 1;
  if (params.EnableAutoDepthStencil && !IsDepthFormat(params.AutoDepthStencilFormat)) return D3DERR_INVALIDCALL;
  if (params.Windowed) {
    if (params.BackBufferFormat == D3DFMT_UNKNOWN) params.BackBufferFormat = DesktopMode().Format;
    if (!IsBackBufferFormat(params.BackBufferFormat)) return D3DERR_INVALIDCALL;
    FillWindowedSize(params);
    return SizeAllowed(params.BackBufferWidth, params.BackBufferHeight) ? D3D_OK : D3DERR_INVALIDCALL;
  }
  // The refusal hook is checked before the format and mode checks, so it returns
  // D3DERR_NOTAVAILABLE even for valid parameters.
  if (CurrentHooks().fullScreenRefused) return D3DERR_NOTAVAILABLE;
  if (!IsBackBufferFormat(params.BackBufferFormat) ||
      !HasFullScreenMode(params.BackBufferWidth, params.BackBufferHeight, DisplayFormatOf(params.BackBufferFormat)))
    return D3DERR_INVALIDCALL;
  return D3D_OK;
}

}  // namespace d3d8
