/*
 * Implements a surface whose colour pixels always live in a 32-bit ARGB plane. For the two 32-bit
 * ARGB formats LockRect hands out the plane's own memory; for other formats it narrows the locked
 * rows into a staging buffer, and UnlockRect widens them back. A lock must be closed by UnlockRect
 * before the next one opens. Paths that may write pixels clear spansValid_, so AlphaSpans rescans
 * the rows only when asked after a change. Reference counting goes to the containing texture when
 * there is one; otherwise the surface counts itself and may hold a device reference and a
 * default-pool count.
 */
#include "platform/d3d8/CpuSurface.h"

#include <cstring>

#include "platform/d3d8/CpuDevice.h"
#include "platform/d3d8/CpuTexture.h"
#include "platform/d3d8/D3D8Formats.h"

namespace d3d8 {

CpuSurface::CpuSurface(CpuDevice* device, CpuTexture* container, const D3DSURFACE_DESC& desc, bool lockable,
                       bool holdsDevice)
    : device_(device), container_(container), desc_(desc), lockable_(lockable), holdsDevice_(holdsDevice) {
  // Depth surfaces get a plane as well, though LockRect refuses them.
  plane_.Resize(static_cast<int>(desc.Width), static_cast<int>(desc.Height));
  // Formats without alpha read as opaque; start them opaque black like fresh video memory.
  if (IsColorFormat(desc.Format) && !HasAlpha(desc.Format))
    std::fill(plane_.pixels.begin(), plane_.pixels.end(), 0xFF000000u);
  // The AddRef and the default-pool count are undone in the destructor under the same holdsDevice_
  // test, so the device outlives the surface and its default-pool count stays balanced.
  if (holdsDevice_) {
    device_->AddRef();
    if (desc_.Pool == D3DPOOL_DEFAULT) device_->CountDefaultPool(+1);
  }
}

CpuSurface::~CpuSurface() {
  if (holdsDevice_) {
    if (desc_.Pool == D3DPOOL_DEFAULT) device_->CountDefaultPool(-1);
    device_->Release();
  }
}

// A texture level forwards to its container, so a level handed out by GetSurfaceLevel keeps the
// whole texture alive and its own refs_ goes unused.
ULONG CpuSurface::AddRef() {
  if (container_) return container_->AddRef();
  return ++refs_;
}

// Only a standalone surface deletes itself; levels are deleted by their texture's destructor.
ULONG CpuSurface::Release() {
  if (container_) return container_->Release();
  const ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

// The caller receives a new device reference and must release it.
HRESULT CpuSurface::GetDevice(IDirect3DDevice8** device) {
  if (!device) return D3DERR_INVALIDCALL;
  device_->AddRef();
  *device = device_;
  return D3D_OK;
}

HRESULT CpuSurface::GetDesc(D3DSURFACE_DESC* desc) {
  if (!desc) return D3DERR_INVALIDCALL;
  *desc = desc_;
  return D3D_OK;
}

bool CpuSurface::IsDepth() const { return IsDepthFormat(desc_.Format); }

// Right and bottom are exclusive, so {0, 0, Width, Height} is the whole surface; empty, inverted
// or out-of-range rectangles fail.
bool CpuSurface::ValidRect(const RECT& r) const {
  return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom &&
         r.right <= static_cast<LONG>(desc_.Width) && r.bottom <= static_cast<LONG>(desc_.Height);
}

HRESULT CpuSurface::LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) {
  // Refuses a second lock while one is open, surfaces created unlockable, and depth formats.
  if (!locked || locked_ || !lockable_ || IsDepth()) return D3DERR_INVALIDCALL;
  // A null rect locks the whole surface.
  const RECT r = rect ? *rect : RECT{0, 0, static_cast<LONG>(desc_.Width), static_cast<LONG>(desc_.Height)};
  if (!ValidRect(r)) return D3DERR_INVALIDCALL;
  const D3DFORMAT f = desc_.Format;
  if (f == D3DFMT_A8R8G8B8 || f == D3DFMT_X8R8G8B8) {
    // The plane is this format already: hand out its memory.
    locked->pBits = plane_.Row(r.top) + r.left;
    locked->Pitch = plane_.pitch * 4;
  } else {
    const int bytes = FormatBytes(f);
    // The staging buffer is made once at full surface size and reused by every later lock.
    if (staging_.empty()) {
      // Rounds the pitch up to a multiple of 32 bytes: a 100-pixel R5G6B5 row needs 200 bytes and
      // gets 224.
      stagingPitch_ = (static_cast<int>(desc_.Width) * bytes + 31) & ~31;
      staging_.assign(static_cast<size_t>(stagingPitch_) * desc_.Height, 0);
    }
    // With D3DLOCK_DISCARD the narrowing copy is skipped, so the locked staging rows keep whatever
    // an earlier lock left there.
    if (!(flags & D3DLOCK_DISCARD))
      for (LONG y = r.top; y < r.bottom; ++y)
        RowFromArgb(f, plane_.Row(y) + r.left, staging_.data() + y * stagingPitch_ + r.left * bytes, r.right - r.left);
    locked->pBits = staging_.data() + r.top * stagingPitch_ + r.left * bytes;
    locked->Pitch = stagingPitch_;
  }
  // A writable lock can change alpha, so any cached spans are dropped at once.
  if (!(flags & D3DLOCK_READONLY)) spansValid_ = false;
  locked_ = true;
  lockRect_ = r;
  lockFlags_ = flags;
  return D3D_OK;
}

HRESULT CpuSurface::UnlockRect() {
  if (!locked_) return D3DERR_INVALIDCALL;
  locked_ = false;
  // A read-only lock changed nothing, so the plane and the spans are left as they were.
  if (lockFlags_ & D3DLOCK_READONLY) return D3D_OK;
  spansValid_ = false;
  const RECT& r = lockRect_;
  // Staging-backed formats widen the written rows back into the plane; for the ARGB formats the
  // caller wrote the plane directly, and Conform makes X8R8G8B8 alpha opaque.
  if (!staging_.empty() && desc_.Format != D3DFMT_A8R8G8B8 && desc_.Format != D3DFMT_X8R8G8B8) {
    const int bytes = FormatBytes(desc_.Format);
    for (LONG y = r.top; y < r.bottom; ++y)
      RowToArgb(desc_.Format, staging_.data() + y * stagingPitch_ + r.left * bytes, plane_.Row(y) + r.left,
                r.right - r.left);
  } else {
    Conform(r.left, r.top, r.right, r.bottom);
  }
  return D3D_OK;
}

// Each row's span is the first and last column with a nonzero alpha byte; a row with none gets
// (width, -1), so first > last. A row of width 4 with alphas 0, 0x80, 0, 0xFF gives (1, 3).
const std::vector<AlphaSpan>& CpuSurface::AlphaSpans() const {
  if (spansValid_) return spans_;
  spans_.resize(static_cast<size_t>(plane_.height));
  for (int y = 0; y < plane_.height; ++y) {
    const uint32_t* row = plane_.Row(y);
    int first = 0, last = plane_.width - 1;
    while (first <= last && (row[first] >> 24) == 0) ++first;
    while (last >= first && (row[last] >> 24) == 0) --last;
    spans_[static_cast<size_t>(y)] = first <= last ? AlphaSpan{first, last} : AlphaSpan{plane_.width, -1};
  }
  spansValid_ = true;
  return spans_;
}

// Round-trips the rectangle through the surface's own format so the plane holds only values that
// format can store: for R5G6B5, red 0x7F narrows to 15 and widens back to 0x7B.
void CpuSurface::Conform(int left, int top, int right, int bottom) {
  spansValid_ = false;
  const D3DFORMAT f = desc_.Format;
  // A8R8G8B8 can hold any plane value, depth and unknown formats have nothing to conform, and an
  // empty rectangle needs no work.
  if (f == D3DFMT_A8R8G8B8 || !IsColorFormat(f) || left >= right) return;
  // X8R8G8B8 loses only alpha, which reads as opaque, so the alpha byte is set directly.
  if (f == D3DFMT_X8R8G8B8) {
    for (int y = top; y < bottom; ++y) {
      uint32_t* row = plane_.Row(y);
      for (int x = left; x < right; ++x) row[x] |= 0xFF000000u;
    }
    return;
  }
  // One temporary row in the narrow format is reused for every row of the rectangle.
  std::vector<uint8_t> narrow(static_cast<size_t>(right - left) * FormatBytes(f));
  for (int y = top; y < bottom; ++y) {
    RowFromArgb(f, plane_.Row(y) + left, narrow.data(), right - left);
    RowToArgb(f, narrow.data(), plane_.Row(y) + left, right - left);
  }
}

}  // namespace d3d8
