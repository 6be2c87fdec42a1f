// The adapter's screen modes and capabilities: from SDL's display when video is up, from the
// test hooks when they substitute a list, else a small built-in list.
#pragma once

#include <vector>

#include "platform/d3d8/D3D8Types.h"

namespace d3d8 {

// Most primitives one draw call takes.
constexpr DWORD kMaxPrimitiveCount = 0xFFFFF;

// Modes in ascending order of width, height, refresh rate (the order adapters report).
std::vector<D3DDISPLAYMODE> AdapterModes();
D3DDISPLAYMODE DesktopMode();
bool HasFullScreenMode(UINT width, UINT height, D3DFORMAT format);
D3DCAPS8 AdapterCaps();

}  // namespace d3d8
