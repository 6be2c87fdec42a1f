/*
 * Provides the Direct3D entry point, the primary-monitor lookup and every test hook as bodies that
 * do nothing, so callers link with no device behind them: Direct3DCreate8 returns null, the
 * setters ignore their arguments, and each reader returns false or 0.
 */
#include "platform/d3d8/D3D8.h"
#include "platform/d3d8/D3D8TestHooks.h"

// Placeholder until the CPU device lands: no Direct3D object yet.
IDirect3D8* Direct3DCreate8(UINT) { return nullptr; }
// Returns the fixed handle value 1 as the primary monitor without asking the system.
HMONITOR D3D8PrimaryMonitor() { return reinterpret_cast<HMONITOR>(static_cast<uintptr_t>(1)); }

namespace d3d8test {
void SetFakeDisplayModes(const std::vector<D3DDISPLAYMODE>&, const D3DDISPLAYMODE&) {}
void ClearFakeDisplayModes() {}
void SetDirect3DUnavailable(bool) {}
void SetFullScreenRefused(bool) {}
void SetDeviceRefused(bool) {}
void SetMaxTextureSize(UINT, UINT) {}
void ResetHooks() {}
void LoseDevice(IDirect3DDevice8*) {}
void RegainDevice(IDirect3DDevice8*) {}
bool ReadPresentedFrame(Frame&, IDirect3DDevice8*) { return false; }
bool ReadBackBuffer(Frame&, IDirect3DDevice8*) { return false; }
bool ReadSurface(IDirect3DSurface8*, Frame&) { return false; }
int PresentCount(IDirect3DDevice8*) { return 0; }
bool ReadCursor(CursorState&, IDirect3DDevice8*) { return false; }
}  // namespace d3d8test
