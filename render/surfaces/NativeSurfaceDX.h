// A surface held in one device texture; default-pool textures follow the device through resets.
#pragma once

#include "platform/d3d8/D3D8.h"
#include "render/surfaces/DefaultPoolRes.h"
#include "render/surfaces/HWSurfaceDX.h"

namespace zs {

class DisplayDX;

class NativeSurfaceDX : public HWSurfaceDX, public DefaultPoolRes {
 public:
  // Takes over the creator's reference to the texture.
  NativeSurfaceDX(IDirect3DTexture8* texture, DisplayDX& display);
  ~NativeSurfaceDX() override;

  int GetWidth() const override { return static_cast<int>(desc_.Width); }
  int GetHeight() const override { return static_cast<int>(desc_.Height); }
  int GetFormat() const override;
  // A rectangle reaching outside the surface locks nothing.
  bool Lock(unsigned flags, const Rect* rect, int& pitch, void*& bits) override;
  void Unlock() override;
  void Draw(Display& display, const Rect* source, const Rect& destination) override;
  bool SetAsRenderTarget() override;
  IDirect3DTexture8* GetTexture() const override { return texture_; }

  void ReleaseBeforeReset() override;
  void RecreateAfterReset() override;

  const D3DSURFACE_DESC& GetDesc() const { return desc_; }

 private:
  IDirect3DTexture8* texture_;
  D3DSURFACE_DESC desc_{};
  DisplayDX& display_;
};

}  // namespace zs
