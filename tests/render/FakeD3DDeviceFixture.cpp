/*
 * Stands in for Direct3D textures. CreateTexture builds a FakeDirect3DTexture-like object, a
 * FakeD3DTexture, with one level of memory filled with 0xCD bytes, sized by the format's byte
 * count. The caller owns the single reference the texture starts with. The static live count rises
 * in the constructor and falls in the destructor, so a test can check that every texture was
 * released.
 */
#include "tests/render/FakeD3DDeviceFixture.h"

#include "platform/d3dx/DevicePixels.h"

namespace zs::test {

int FakeD3DTexture::live = 0;

FakeD3DTexture::FakeD3DTexture(UINT width, UINT height, D3DFORMAT format, D3DPOOL pool) {
  desc_ = {format, D3DRTYPE_TEXTURE, 0, pool, 0, D3DMULTISAMPLE_NONE, width, height};
  bytesPerPixel_ = d3dx::DeviceFormatBytes(format);
  // size_t{width} widens the first factor, so the whole product width * height * bytes is computed
  // in size_t rather than UINT.
  bits_.assign(size_t{width} * height * bytesPerPixel_, 0xCD);
  ++live;
}

FakeD3DTexture::~FakeD3DTexture() { --live; }

ULONG FakeD3DTexture::Release() {
  const ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

HRESULT FakeD3DTexture::GetDevice(IDirect3DDevice8**) { return E_NOTIMPL; }

HRESULT FakeD3DTexture::GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) {
  if (level != 0 || desc == nullptr) return D3DERR_INVALIDCALL;
  *desc = desc_;
  return D3D_OK;
}

HRESULT FakeD3DTexture::GetSurfaceLevel(UINT, IDirect3DSurface8**) { return E_NOTIMPL; }

HRESULT FakeD3DTexture::LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD) {
  // Only level 0 and only whole-texture locks are accepted; a sub-rectangle is refused rather than
  // offset into the buffer.
  if (level != 0 || locked == nullptr || rect != nullptr) return D3DERR_INVALIDCALL;
  locked->Pitch = static_cast<INT>(desc_.Width * bytesPerPixel_);
  locked->pBits = bits_.data();
  return D3D_OK;
}

HRESULT FakeD3DTexture::UnlockRect(UINT) { return D3D_OK; }

HRESULT FakeD3DDevice::CreateTexture(UINT width, UINT height, UINT, DWORD, D3DFORMAT format, D3DPOOL pool,
                                     IDirect3DTexture8** texture) {
  if (texture == nullptr || width == 0 || height == 0 || d3dx::DeviceFormatBytes(format) == 0)
    return D3DERR_INVALIDCALL;
  *texture = new FakeD3DTexture(width, height, format, pool);
  return D3D_OK;
}

}  // namespace zs::test
