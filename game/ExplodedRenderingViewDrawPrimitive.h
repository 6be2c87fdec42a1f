// The developer's exploded view of a frame: every triangle draw is drawn at half size, sheared,
// and pushed further along a direction than the draw before it, so the layers of the frame
// stand apart.
#pragma once

#include "render/DrawPrimitiveHandler.h"

class ExplodedRenderingViewDrawPrimitive : public zs::DrawPrimitiveHandler {
 public:
  static constexpr UINT kVertexStride = 24;

  // Starts a frame: the first draw is not pushed; each next one moves by `spread` further along
  // the slope.
  void Reset(float spread, float slope);
  // Starts a frame aimed by the cursor (logical pixels): the layers spread towards it from the
  // middle of the screen.
  void AimAt(int x, int y);

  // Triangle lists and strips of 24-byte vertices are drawn moved; any other draw unchanged.
  HRESULT Draw(IDirect3DDevice8* device, D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices,
               UINT stride) override;

  float offset = 0.0f;
  float step = 0.2f;
  float stepGrowth = 0.0f;
  float spread = 0.0f;
  float slope = 0.0f;
};
