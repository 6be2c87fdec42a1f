// A surface of the CPU device: a back buffer, depth buffer, render target, image surface or a
// texture level. Colour pixels live in a 32-bit ARGB plane; other formats convert on lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/d3d8/D3D8.h"
#include "platform/d3d8/PixelPlane.h"

namespace d3d8 {

class CpuDevice;
class CpuTexture;

class CpuSurface final : public IDirect3DSurface8 {
 public:
  // A texture level (container set) shares its texture's reference count; a standalone
  // surface counts its own and, when holdsDevice, keeps its device alive.
  CpuSurface(CpuDevice* device, CpuTexture* container, const D3DSURFACE_DESC& desc, bool lockable,
             bool holdsDevice);
  CpuSurface(const CpuSurface&) = delete;
  CpuSurface& operator=(const CpuSurface&) = delete;

  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT GetDevice(IDirect3DDevice8** device) override;
  HRESULT GetDesc(D3DSURFACE_DESC* desc) override;
  HRESULT LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
  HRESULT UnlockRect() override;

  const D3DSURFACE_DESC& Desc() const { return desc_; }
  // Writable pixels: whoever asks for them may change them, so the alpha spans are found again.
  PixelPlane& Plane() {
    spansValid_ = false;
    return plane_;
  }
  const PixelPlane& Plane() const { return plane_; }
  // Per row, where its pixels of nonzero alpha lie; found when first asked after a change.
  const std::vector<AlphaSpan>& AlphaSpans() const;
  bool IsLocked() const { return locked_; }
  bool IsRenderTarget() const { return (desc_.Usage & D3DUSAGE_RENDERTARGET) != 0; }
  bool IsDepth() const;
  // Makes stored pixels what the surface's own format can hold (after a copy or a render).
  void Conform(int left, int top, int right, int bottom);

 private:
  friend class CpuTexture;
  ~CpuSurface();
  bool ValidRect(const RECT& r) const;

  CpuDevice* device_;
  CpuTexture* container_;
  D3DSURFACE_DESC desc_;
  bool lockable_;
  bool holdsDevice_;
  std::atomic<ULONG> refs_{1};
  PixelPlane plane_;
  bool locked_ = false;
  RECT lockRect_{};
  DWORD lockFlags_ = 0;
  std::vector<uint8_t> staging_;  // lock memory of formats other than 32-bit ARGB
  int stagingPitch_ = 0;
  mutable std::vector<AlphaSpan> spans_;
  mutable bool spansValid_ = false;
};

}  // namespace d3d8
