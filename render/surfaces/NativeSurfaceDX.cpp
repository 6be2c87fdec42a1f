/*
 * Wraps one Direct3D 8 texture and describes the surface by the description of its level 0. Lock,
 * Unlock, rendering as a target and drawing are all forwarded to that level or to the display.
 * Textures in the default pool register with the display, which calls ReleaseBeforeReset and
 * RecreateAfterReset around a device reset. The kept description is what RecreateAfterReset
 * rebuilds the texture from.
 */
#include "render/surfaces/NativeSurfaceDX.h"

#include "render/DisplayDX.h"
#include "render/pixels/DeviceFormat.h"
#include "shell/geometry/Rect.h"

namespace zs {

NativeSurfaceDX::NativeSurfaceDX(IDirect3DTexture8* texture, DisplayDX& display)
    : texture_(texture), display_(display) {
  // desc_ stays zero-initialised when no texture is given. The constructor and destructor test the
  // same Pool field, so registration and removal always pair up.
  if (texture_) texture_->GetLevelDesc(0, &desc_);
  if (desc_.Pool == D3DPOOL_DEFAULT) display_.AddDefaultPoolRes(this);
}

NativeSurfaceDX::~NativeSurfaceDX() {
  if (texture_) texture_->Release();
  if (desc_.Pool == D3DPOOL_DEFAULT) display_.RemoveDefaultPoolRes(this);
}

int NativeSurfaceDX::GetFormat() const { return FromDeviceFormat(desc_.Format); }

bool NativeSurfaceDX::Lock(unsigned flags, const Rect* rect, int& pitch, void*& bits) {
  pitch = 0;
  bits = nullptr;
  if (!texture_) return false;
  // Only a request that is exactly kLockRead locks read-only. Read together with write gets a
  // writable lock.
  const DWORD lockFlags = flags == kLockRead ? D3DLOCK_READONLY : 0;
  D3DLOCKED_RECT locked{};
  HRESULT result;
  if (rect) {
    Rect clipped = *rect;
    clipped.ClipTo(Rect(0, 0, GetWidth(), GetHeight()));
    if (!(clipped == *rect)) return false;
    // RECT takes right and bottom edges rather than a size, so width and height are added to the
    // corner.
    const RECT area{rect->x, rect->y, rect->x + rect->width, rect->y + rect->height};
    result = texture_->LockRect(0, &locked, &area, lockFlags);
  } else {
    result = texture_->LockRect(0, &locked, nullptr, lockFlags);
  }
  if (result != D3D_OK) return false;
  pitch = locked.Pitch;
  bits = locked.pBits;
  // A successful call that still yields no pointer counts as a failed lock.
  return bits != nullptr;
}

void NativeSurfaceDX::Unlock() {
  if (texture_) texture_->UnlockRect(0);
}

void NativeSurfaceDX::Draw(Display&, const Rect* source, const Rect& destination) {
  if (!texture_) return;
  const Rect whole(0, 0, GetWidth(), GetHeight());
  display_.DrawSurfaceQuad(texture_, GetWidth(), GetHeight(), source ? *source : whole,
                           destination);
}

bool NativeSurfaceDX::SetAsRenderTarget() {
  if (!texture_) return false;
  return display_.SetTextureAsRenderTarget(texture_);
}

// Nulling the pointer makes Lock, Draw and SetAsRenderTarget return early until the texture is
// recreated. desc_ is kept for rebuilding it.
void NativeSurfaceDX::ReleaseBeforeReset() {
  if (texture_) texture_->Release();
  texture_ = nullptr;
}

void NativeSurfaceDX::RecreateAfterReset() {
  // The texture is rebuilt only after a release, with one level and the kept description. If
  // creation fails, the pointer stays null and every later call does nothing.
  if (texture_) return;
  IDirect3DDevice8* device = display_.GetDevice();
  if (!device) return;
  IDirect3DTexture8* texture = nullptr;
  if (device->CreateTexture(desc_.Width, desc_.Height, 1, desc_.Usage, desc_.Format, desc_.Pool,
                            &texture) == D3D_OK)
    texture_ = texture;
}

}  // namespace zs
