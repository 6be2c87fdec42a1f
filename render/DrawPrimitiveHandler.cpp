/*
 * Default hook behaviour: hands the primitive straight to the device's DrawPrimitiveUP and returns
 * its result.
 */
#include "render/DrawPrimitiveHandler.h"

namespace zs {

HRESULT DrawPrimitiveHandler::Draw(IDirect3DDevice8* device, D3DPRIMITIVETYPE type,
                                   UINT primitiveCount, const void* vertices, UINT stride) {
  return device->DrawPrimitiveUP(type, primitiveCount, vertices, stride);
}

}  // namespace zs
