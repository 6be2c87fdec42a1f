// A hook through which every primitive the display draws passes; the base draws it unchanged.
#pragma once

#include "platform/d3d8/D3D8.h"
#include "render/RefCounter.h"

namespace zs {

class DrawPrimitiveHandler : public RefCounter {
 public:
  virtual HRESULT Draw(IDirect3DDevice8* device, D3DPRIMITIVETYPE type, UINT primitiveCount,
                       const void* vertices, UINT stride);
};

using DrawPrimitiveHandlerPtr = RefPtr<DrawPrimitiveHandler>;

}  // namespace zs
