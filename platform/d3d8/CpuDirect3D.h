// The Direct3D-8-shaped object of the CPU device: one adapter (the primary display), its
// screen modes and capabilities, and device creation.
#pragma once

#include <atomic>

#include "platform/d3d8/D3D8.h"

namespace d3d8 {

// Implements the Direct3D object interface for the CPU device, which reports exactly one adapter
// because GetAdapterCount returns 1.
class CpuDirect3D final : public IDirect3D8 {
 public:
  CpuDirect3D() = default;
  CpuDirect3D(const CpuDirect3D&) = delete;
  CpuDirect3D& operator=(const CpuDirect3D&) = delete;

  ULONG AddRef() override;
  ULONG Release() override;
  UINT GetAdapterCount() override { return 1; }
  HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode) override;
  UINT GetAdapterModeCount(UINT adapter) override;
  HRESULT EnumAdapterModes(UINT adapter, UINT index, D3DDISPLAYMODE* mode) override;
  HMONITOR GetAdapterMonitor(UINT adapter) override;
  HRESULT CheckDeviceType(UINT adapter, D3DDEVTYPE type, D3DFORMAT displayFormat, D3DFORMAT backBufferFormat,
                          BOOL windowed) override;
  HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS8* caps) override;
  HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviorFlags,
                       D3DPRESENT_PARAMETERS* params, IDirect3DDevice8** device) override;

 private:
  // The destructor is private, so the object can be freed only through Release, never by delete or
  // as a local.
  ~CpuDirect3D() = default;

  // Starts at 1 for the reference the creator hands out; atomic so that AddRef and Release on
  // different threads don't lose counts.
  std::atomic<ULONG> refs_{1};
};

}  // namespace d3d8
