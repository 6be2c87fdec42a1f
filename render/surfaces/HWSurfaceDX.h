// A surface the device can draw as a texture.
#pragma once

#include "render/surfaces/Surface.h"

struct IDirect3DTexture8;

namespace zs {

class HWSurfaceDX : public Surface {
 public:
  bool IsDeviceSurface() const override { return true; }
  // Level 0 becomes the device's render target with the current depth surface.
  virtual bool SetAsRenderTarget() = 0;
  // The texture, without a new reference; null while released for a reset.
  virtual IDirect3DTexture8* GetTexture() const = 0;
};

}  // namespace zs
