/*
 * Answers the adapter's mode-list, desktop-mode and capability questions from SDL's first display,
 * or from the hooks' fake modes when those are set. Real modes are sorted and stripped of
 * duplicates, and become three fixed modes when SDL reports none; fake modes are returned exactly
 * as given. Capabilities are the same on every call except the texture size limits, which come
 * from the hooks.
 */
#include "platform/d3d8/DisplayModes.h"

#include <SDL.h>

#include <algorithm>
#include <tuple>

#include "platform/d3d8/HookState.h"

namespace d3d8 {
namespace {

D3DFORMAT FormatOfSdl(Uint32 sdlFormat) {
  // 15 and 16 bits map to the 16-bit formats; any other depth, 24 and 32 included, reads as
  // X8R8G8B8.
  switch (SDL_BITSPERPIXEL(sdlFormat)) {
    case 15: return D3DFMT_X1R5G5B5;
    case 16: return D3DFMT_R5G6B5;
    default: return D3DFMT_X8R8G8B8;
  }
}

D3DDISPLAYMODE FromSdl(const SDL_DisplayMode& m) {
  // A refresh rate of 0 or less becomes 60.
  return {static_cast<UINT>(m.w), static_cast<UINT>(m.h), static_cast<UINT>(m.refresh_rate > 0 ? m.refresh_rate : 60),
          FormatOfSdl(m.format)};
}

// Display 0 is queried only when SDL video is initialised and reports at least one display.
bool SdlVideoUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetNumVideoDisplays() > 0; }

}  // namespace

std::vector<D3DDISPLAYMODE> AdapterModes() {
  const HookSettings hooks = CurrentHooks();
  // Fake modes keep their given order and duplicates, and may be empty.
  if (hooks.fakeModes) return hooks.modes;
  std::vector<D3DDISPLAYMODE> modes;
  if (SdlVideoUp()) {
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
      SDL_DisplayMode m;
      // A mode SDL fails to report is skipped.
      if (SDL_GetDisplayMode(0, i, &m) == 0) modes.push_back(FromSdl(m));
    }
  }
  if (modes.empty()) modes = {{640, 480, 60, D3DFMT_X8R8G8B8}, {800, 600, 60, D3DFMT_X8R8G8B8}, {1024, 768, 60, D3DFMT_X8R8G8B8}};
  // Sorting by width, height, refresh rate and then format puts equal modes next to each other so
  // unique can drop the copies; two 800 x 600 60 Hz X8R8G8B8 entries become one.
  auto key = [](const D3DDISPLAYMODE& m) { return std::make_tuple(m.Width, m.Height, m.RefreshRate, static_cast<UINT>(m.Format)); };
  std::sort(modes.begin(), modes.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
  modes.erase(std::unique(modes.begin(), modes.end(), [&](const auto& a, const auto& b) { return key(a) == key(b); }),
              modes.end());
  return modes;
}

D3DDISPLAYMODE DesktopMode() {
  const HookSettings hooks = CurrentHooks();
  if (hooks.fakeModes) return hooks.desktop;
  SDL_DisplayMode m;
  if (SdlVideoUp() && SDL_GetDesktopDisplayMode(0, &m) == 0) return FromSdl(m);
  // Without SDL video the desktop is 1024 x 768 at 60 Hz in X8R8G8B8.
  return {1024, 768, 60, D3DFMT_X8R8G8B8};
}

// The refresh rate is ignored, so any rate at this size and format matches.
bool HasFullScreenMode(UINT width, UINT height, D3DFORMAT format) {
  for (const D3DDISPLAYMODE& m : AdapterModes())
    if (m.Width == width && m.Height == height && m.Format == format) return true;
  return false;
}

D3DCAPS8 AdapterCaps() {
  const HookSettings hooks = CurrentHooks();
  D3DCAPS8 caps{};
  caps.DeviceType = D3DDEVTYPE_HAL;
  caps.AdapterOrdinal = 0;
  caps.PresentationIntervals = D3DPRESENT_INTERVAL_IMMEDIATE | D3DPRESENT_INTERVAL_ONE;
  caps.CursorCaps = D3DCURSORCAPS_COLOR;
  caps.DevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT;
  caps.SrcBlendCaps = 0x1FFF;
  caps.DestBlendCaps = 0x1FFF;
  caps.AlphaCmpCaps = 0xFF;
  caps.TextureCaps = D3DPTEXTURECAPS_ALPHA;
  caps.TextureFilterCaps = D3DPTFILTERCAPS_MINFPOINT | D3DPTFILTERCAPS_MINFLINEAR | D3DPTFILTERCAPS_MAGFPOINT |
                           D3DPTFILTERCAPS_MAGFLINEAR;
  caps.TextureAddressCaps = D3DPTADDRESSCAPS_WRAP | D3DPTADDRESSCAPS_CLAMP;
  // The texture limits are the only caps that follow the hooks.
  caps.MaxTextureWidth = hooks.maxTextureWidth;
  caps.MaxTextureHeight = hooks.maxTextureHeight;
  caps.MaxTextureRepeat = 8192;
  caps.MaxTextureAspectRatio = 0;
  caps.MaxTextureBlendStages = D3D8_STAGE_COUNT;
  caps.MaxSimultaneousTextures = D3D8_STAGE_COUNT;
  caps.MaxPrimitiveCount = kMaxPrimitiveCount;
  caps.MaxVertexIndex = 0xFFFFF;
  caps.MaxStreams = 1;
  caps.MaxStreamStride = 256;
  caps.VertexShaderVersion = D3DVS_VERSION(1, 1);
  caps.PixelShaderVersion = D3DPS_VERSION(0, 0);
  return caps;
}

}  // namespace d3d8
