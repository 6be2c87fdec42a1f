/*
 * Implements a texture as a chain of surfaces that it owns and deletes, where each level shares
 * the texture's reference count. For its whole life the texture holds one device reference and, in
 * the default pool, one default-pool count, and the destructor returns both. Level returns null
 * past the last level, and each method turns that into D3DERR_INVALIDCALL.
 */
#include "platform/d3d8/CpuTexture.h"

#include <algorithm>

#include "platform/d3d8/CpuDevice.h"
#include "platform/d3d8/D3D8Formats.h"

namespace d3d8 {

CpuTexture::CpuTexture(CpuDevice* device, UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                       D3DPOOL pool)
    : device_(device), pool_(pool) {
  // For 256 x 64 the size halves from 256 down to 1 in eight steps, giving 9 levels.
  if (levels == 0) {  // the whole chain down to 1 x 1
    levels = 1;
    for (UINT size = std::max(width, height); size > 1; size >>= 1) ++levels;
  }
  // Default-pool textures can only be locked when dynamic; render targets never.
  const bool lockable = !(usage & D3DUSAGE_RENDERTARGET) && (pool != D3DPOOL_DEFAULT || (usage & D3DUSAGE_DYNAMIC));
  for (UINT i = 0; i < levels; ++i) {
    D3DSURFACE_DESC desc{};
    desc.Format = format;
    desc.Type = D3DRTYPE_SURFACE;
    desc.Usage = usage;
    desc.Pool = pool;
    // Each dimension halves per level but stops at 1, so 256 x 64 reaches 4 x 1 at level 6.
    desc.Width = std::max(1u, width >> i);
    desc.Height = std::max(1u, height >> i);
    // Size is 0 for a format FormatBytes does not know.
    desc.Size = desc.Width * desc.Height * static_cast<UINT>(FormatBytes(format));
    // Levels pass holdsDevice false because the texture, not each level, keeps the device.
    levels_.push_back(new CpuSurface(device, this, desc, lockable, false));
  }
  device_->AddRef();
  if (pool_ == D3DPOOL_DEFAULT) device_->CountDefaultPool(+1);
}

CpuTexture::~CpuTexture() {
  // The levels' destructors are private; CpuTexture is their friend, so it can delete them here.
  for (CpuSurface* level : levels_) delete level;
  if (pool_ == D3DPOOL_DEFAULT) device_->CountDefaultPool(-1);
  device_->Release();
}

ULONG CpuTexture::AddRef() { return ++refs_; }

ULONG CpuTexture::Release() {
  const ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

HRESULT CpuTexture::GetDevice(IDirect3DDevice8** device) {
  if (!device) return D3DERR_INVALIDCALL;
  device_->AddRef();
  *device = device_;
  return D3D_OK;
}

HRESULT CpuTexture::GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) {
  CpuSurface* surface = Level(level);
  if (!surface || !desc) return D3DERR_INVALIDCALL;
  return surface->GetDesc(desc);
}

// The added reference is counted on the texture, because levels forward AddRef to their container.
HRESULT CpuTexture::GetSurfaceLevel(UINT level, IDirect3DSurface8** surface) {
  CpuSurface* s = Level(level);
  if (!s || !surface) return D3DERR_INVALIDCALL;
  s->AddRef();
  *surface = s;
  return D3D_OK;
}

HRESULT CpuTexture::LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) {
  CpuSurface* s = Level(level);
  return s ? s->LockRect(locked, rect, flags) : D3DERR_INVALIDCALL;
}

HRESULT CpuTexture::UnlockRect(UINT level) {
  CpuSurface* s = Level(level);
  return s ? s->UnlockRect() : D3DERR_INVALIDCALL;
}

}  // namespace d3d8
