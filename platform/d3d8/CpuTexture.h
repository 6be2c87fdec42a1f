// A texture of the CPU device: a chain of levels (level 0 is what the rasterizer samples),
// with Direct3D's pools and usages deciding lockability and the reset rules.
#pragma once

#include <atomic>
#include <vector>

#include "platform/d3d8/CpuSurface.h"
#include "platform/d3d8/D3D8.h"

namespace d3d8 {

class CpuTexture final : public IDirect3DTexture8 {
 public:
  CpuTexture(CpuDevice* device, UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
             D3DPOOL pool);
  CpuTexture(const CpuTexture&) = delete;
  CpuTexture& operator=(const CpuTexture&) = delete;

  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT GetDevice(IDirect3DDevice8** device) override;
  D3DRESOURCETYPE GetType() override { return D3DRTYPE_TEXTURE; }
  DWORD GetLevelCount() override { return static_cast<DWORD>(levels_.size()); }
  HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) override;
  HRESULT GetSurfaceLevel(UINT level, IDirect3DSurface8** surface) override;
  HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
  HRESULT UnlockRect(UINT level) override;

  CpuSurface* Level(UINT level) { return level < levels_.size() ? levels_[level] : nullptr; }
  D3DPOOL Pool() const { return pool_; }

 private:
  ~CpuTexture();

  CpuDevice* device_;
  D3DPOOL pool_;
  std::atomic<ULONG> refs_{1};
  std::vector<CpuSurface*> levels_;
};

}  // namespace d3d8
