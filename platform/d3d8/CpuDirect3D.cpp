/*
 * Implements the adapter-level Direct3D 8 object, which reports modes, caps and format support for
 * a single adapter numbered 0 and creates CpuDevice instances. Every adapter query rejects any
 * other adapter number. CreateDevice validates a copy of the present parameters, writes the
 * validated copy back to the caller and passes the same copy to the new device, whose first
 * reference goes to the caller. Direct3DCreate8 is the entry point and returns null on an SDK
 * version mismatch or when the test hooks mark Direct3D unavailable.
 */
#include "platform/d3d8/CpuDirect3D.h"

#include <vector>

#include "platform/d3d8/CpuDevice.h"
#include "platform/d3d8/DisplayModes.h"
#include "platform/d3d8/HookState.h"
#include "platform/d3d8/PresentParams.h"

namespace d3d8 {

ULONG CpuDirect3D::AddRef() { return ++refs_; }

// The remaining count is read before the object is deleted, so no member is touched after delete.
ULONG CpuDirect3D::Release() {
  const ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

HRESULT CpuDirect3D::GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode) {
  if (adapter != 0 || !mode) return D3DERR_INVALIDCALL;
  *mode = DesktopMode();
  return D3D_OK;
}

UINT CpuDirect3D::GetAdapterModeCount(UINT adapter) {
  return adapter == 0 ? static_cast<UINT>(AdapterModes().size()) : 0;
}

HRESULT CpuDirect3D::EnumAdapterModes(UINT adapter, UINT index, D3DDISPLAYMODE* mode) {
  // The mode list is copied once, so the bounds check and the read use the same list.
  const std::vector<D3DDISPLAYMODE> modes = AdapterModes();
  if (adapter != 0 || !mode || index >= modes.size()) return D3DERR_INVALIDCALL;
  *mode = modes[index];
  return D3D_OK;
}

HMONITOR CpuDirect3D::GetAdapterMonitor(UINT adapter) {
  // The window layer numbers its monitors from 1 in the order of SDL's displays.
  return adapter == 0 ? reinterpret_cast<HMONITOR>(static_cast<uintptr_t>(1)) : nullptr;
}

HRESULT CpuDirect3D::CheckDeviceType(UINT adapter, D3DDEVTYPE, D3DFORMAT displayFormat, D3DFORMAT backBufferFormat,
                                     BOOL windowed) {
  if (adapter != 0) return D3DERR_INVALIDCALL;
  // D3DFMT_UNKNOWN is accepted as a display format only for windowed devices.
  const bool display = displayFormat == D3DFMT_X8R8G8B8 || displayFormat == D3DFMT_R5G6B5 ||
                       displayFormat == D3DFMT_X1R5G5B5 || (windowed && displayFormat == D3DFMT_UNKNOWN);
  const bool back = backBufferFormat == D3DFMT_A8R8G8B8 || backBufferFormat == D3DFMT_X8R8G8B8 ||
                    backBufferFormat == D3DFMT_R5G6B5 || backBufferFormat == D3DFMT_X1R5G5B5 ||
                    backBufferFormat == D3DFMT_A1R5G5B5;
  return display && back ? D3D_OK : D3DERR_NOTAVAILABLE;
}

HRESULT CpuDirect3D::GetDeviceCaps(UINT adapter, D3DDEVTYPE, D3DCAPS8* caps) {
  if (adapter != 0 || !caps) return D3DERR_INVALIDCALL;
  *caps = AdapterCaps();
  return D3D_OK;
}

HRESULT CpuDirect3D::CreateDevice(UINT adapter, D3DDEVTYPE, HWND focusWindow, DWORD, D3DPRESENT_PARAMETERS* params,
                                  IDirect3DDevice8** device) {
  if (!device) return D3DERR_INVALIDCALL;
  *device = nullptr;
  if (adapter != 0 || !params) return D3DERR_INVALIDCALL;
  if (CurrentHooks().deviceRefused) return D3DERR_NOTAVAILABLE;
  // Validation runs on a copy, so the caller's parameters are overwritten only when it succeeds.
  D3DPRESENT_PARAMETERS checked = *params;
  const HRESULT hr = PresentParams::Validate(checked, focusWindow);
  if (FAILED(hr)) return hr;
  *params = checked;
  *device = new CpuDevice(this, focusWindow, checked);
  return D3D_OK;
}

}  // namespace d3d8

IDirect3D8* Direct3DCreate8(UINT sdkVersion) {
  if (sdkVersion != D3D_SDK_VERSION || d3d8::CurrentHooks().direct3DUnavailable) return nullptr;
  return new d3d8::CpuDirect3D();
}
