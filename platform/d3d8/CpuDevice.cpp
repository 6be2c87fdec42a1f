/*
 * Implements a Direct3D 8 device entirely on the CPU. It holds the render states, stage states,
 * transforms, viewport, bound textures and a swap chain of CpuSurface objects. It draws
 * user-pointer primitives by transforming their vertices and handing them, with a RasterState
 * snapshot, to Rasterizer. Present shows the back buffer through SdlPresenter. The presented frame
 * keeps sharing the back buffer until BeforeTargetChange detaches it, so every write to a target
 * must call that first. ReadPresented, ReadBackBuffer and ReadCursor copy results out into
 * d3d8test structures.
 */
#include "platform/d3d8/CpuDevice.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/d3d8/CpuSurface.h"
#include "platform/d3d8/CpuTexture.h"
#include "platform/d3d8/D3D8Formats.h"
#include "platform/d3d8/DisplayModes.h"
#include "platform/d3d8/HookState.h"
#include "platform/d3d8/PresentParams.h"
#include "platform/d3d8/Rasterizer.h"
#include "platform/d3d8/SdlPresenter.h"
#include "platform/window/SdlWindow.h"

namespace d3d8 {
namespace {

// Identity matrix: the default for world, view and projection, and what texture transforms read
// back as.
D3DMATRIX Identity() {
  D3DMATRIX m{};
  m._11 = m._22 = m._33 = m._44 = 1.0f;
  return m;
}

// Row-major product a * b; with Direct3D's row vectors, CombinedTransform applies world, then
// view, then projection.
D3DMATRIX Multiply(const D3DMATRIX& a, const D3DMATRIX& b) {
  D3DMATRIX r{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
      r.m[i][j] = sum;
    }
  return r;
}

// Where the parts of one vertex sit, from the vertex format.
struct VertexLayout {
  bool valid = false;
  bool pretransformed = false;
  int diffuse = -1;
  int texCoord = -1;
  UINT size = 0;
};

// Adds up the sizes in Direct3D's fixed vertex order. Example: XYZ | DIFFUSE | TEX1 gives a
// 12-byte position, diffuse at offset 12, texture coordinates at 16 and a size of 24. Every
// texture set counts as two floats, and only the first set's offset is kept. Position types other
// than XYZ and XYZRHW leave valid false.
VertexLayout LayoutOf(DWORD fvf) {
  VertexLayout l;
  const DWORD position = fvf & D3DFVF_POSITION_MASK;
  if (position == D3DFVF_XYZ) {
    l.size = 12;
  } else if (position == D3DFVF_XYZRHW) {
    l.size = 16;
    l.pretransformed = true;
  } else {
    return l;
  }
  if (fvf & D3DFVF_NORMAL) l.size += 12;
  if (fvf & D3DFVF_DIFFUSE) {
    l.diffuse = static_cast<int>(l.size);
    l.size += 4;
  }
  if (fvf & D3DFVF_SPECULAR) l.size += 4;
  const DWORD texCount = (fvf & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT;
  if (texCount > 0) l.texCoord = static_cast<int>(l.size);
  l.size += 8 * texCount;
  l.valid = true;
  return l;
}

// The number of vertices a draw consumes: a two-triangle strip needs 4, for example. Unknown types
// give 0, which DrawPrimitiveUP rejects.
UINT VertexCount(D3DPRIMITIVETYPE type, UINT primitives) {
  switch (type) {
    case D3DPT_POINTLIST: return primitives;
    case D3DPT_LINELIST: return primitives * 2;
    case D3DPT_LINESTRIP: return primitives + 1;
    case D3DPT_TRIANGLELIST: return primitives * 3;
    case D3DPT_TRIANGLESTRIP:
    case D3DPT_TRIANGLEFAN: return primitives + 2;
    default: return 0;
  }
}

// memcpy reads a value from any byte offset without alignment or aliasing trouble.
template <typename T>
T Read(const uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Copies width pixels from each row into the frame's packed array, with row y starting at y *
// width.
void CopyFrame(const PixelPlane& plane, d3d8test::Frame& frame) {
  frame.width = plane.width;
  frame.height = plane.height;
  frame.pixels.resize(static_cast<size_t>(plane.width) * plane.height);
  for (int y = 0; y < plane.height; ++y)
    std::copy(plane.Row(y), plane.Row(y) + plane.width, frame.pixels.begin() + static_cast<size_t>(y) * plane.width);
}

// Takes the new reference before dropping the old one, so setting a slot to the object it already
// holds cannot release it to zero; either pointer may be null.
template <typename T>
void Swap(T*& slot, T* value) {
  if (value) value->AddRef();
  if (slot) slot->Release();
  slot = value;
}

}  // namespace

// The swap chain is built first because ResetStates sets the viewport from the render target's
// size.
CpuDevice::CpuDevice(IDirect3D8* direct3d, HWND focusWindow, const D3DPRESENT_PARAMETERS& params)
    : direct3d_(direct3d), focusWindow_(focusWindow), params_(params) {
  direct3d_->AddRef();
  CreateSwapChain();
  ResetStates();
  ApplyWindowMode();
  RegisterDevice(this);
}

// Drops the bound textures and swap-chain surfaces before the Direct3D reference taken in the
// constructor.
CpuDevice::~CpuDevice() {
  UnregisterDevice(this);
  for (auto*& texture : textures_) Swap<IDirect3DBaseTexture8>(texture, nullptr);
  ReleaseSwapChain();
  direct3d_->Release();
}

ULONG CpuDevice::AddRef() { return ++refs_; }

// Deletes the device when the count reaches zero; returning the local copy avoids touching members
// afterwards.
ULONG CpuDevice::Release() {
  const ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

void CpuDevice::CreateSwapChain() {
  D3DSURFACE_DESC desc{};
  desc.Format = params_.BackBufferFormat;
  desc.Type = D3DRTYPE_SURFACE;
  desc.Usage = D3DUSAGE_RENDERTARGET;
  desc.Pool = D3DPOOL_DEFAULT;
  desc.Width = params_.BackBufferWidth;
  desc.Height = params_.BackBufferHeight;
  desc.Size = desc.Width * desc.Height * static_cast<UINT>(FormatBytes(desc.Format));
  const bool lockable = (params_.Flags & D3DPRESENTFLAG_LOCKABLE_BACKBUFFER) != 0;
  // renderTarget_ gets its own reference through Swap, so SetRenderTarget can later point it
  // elsewhere while backBuffer_ stays held.
  backBuffer_ = new CpuSurface(this, nullptr, desc, lockable, false);
  Swap(renderTarget_, backBuffer_);
  // The depth surface reuses the back buffer's width and height, with the depth format and usage.
  if (params_.EnableAutoDepthStencil) {
    desc.Format = params_.AutoDepthStencilFormat;
    desc.Usage = D3DUSAGE_DEPTHSTENCIL;
    autoDepth_ = new CpuSurface(this, nullptr, desc, false, false);
    Swap(depthStencil_, autoDepth_);
  }
  // front_ holds the presented frame once it is detached from the back buffer; a new chain has
  // presented nothing yet.
  front_.Resize(static_cast<int>(desc.Width), static_cast<int>(desc.Height));
  presented_ = false;
  frontIsBack_ = false;
}

// renderTarget_ and depthStencil_ may hold the caller's surfaces rather than the chain's own; each
// slot gives up only its own reference.
void CpuDevice::ReleaseSwapChain() {
  Swap<CpuSurface>(renderTarget_, nullptr);
  Swap<CpuSurface>(depthStencil_, nullptr);
  Swap<CpuSurface>(backBuffer_, nullptr);
  Swap<CpuSurface>(autoDepth_, nullptr);
}

// Zeroes every render and stage state, then sets the defaults the device relies on. Depth testing
// follows the auto depth buffer. Stage 0 modulates the texture by the current colour and passes
// texture alpha, later stages are disabled, and each stage reads its own texture coordinate set.
void CpuDevice::ResetStates() {
  std::fill(std::begin(renderStates_), std::end(renderStates_), 0u);
  DWORD* rs = renderStates_;
  rs[D3DRS_ZENABLE] = params_.EnableAutoDepthStencil ? D3DZB_TRUE : D3DZB_FALSE;
  rs[D3DRS_FILLMODE] = D3DFILL_SOLID;
  rs[D3DRS_SHADEMODE] = D3DSHADE_GOURAUD;
  rs[D3DRS_ZWRITEENABLE] = TRUE;
  rs[D3DRS_LASTPIXEL] = TRUE;
  rs[D3DRS_SRCBLEND] = D3DBLEND_ONE;
  rs[D3DRS_DESTBLEND] = D3DBLEND_ZERO;
  rs[D3DRS_CULLMODE] = D3DCULL_CCW;
  rs[D3DRS_ZFUNC] = D3DCMP_LESSEQUAL;
  rs[D3DRS_ALPHAFUNC] = D3DCMP_ALWAYS;
  rs[D3DRS_TEXTUREFACTOR] = 0xFFFFFFFFu;
  rs[D3DRS_LIGHTING] = TRUE;
  rs[D3DRS_COLORVERTEX] = TRUE;
  rs[D3DRS_BLENDOP] = D3DBLENDOP_ADD;
  for (DWORD s = 0; s < D3D8_STAGE_COUNT; ++s) {
    DWORD* ts = stageStates_[s];
    std::fill(ts, ts + D3DTSS_COUNT, 0u);
    ts[D3DTSS_COLOROP] = s == 0 ? D3DTOP_MODULATE : D3DTOP_DISABLE;
    ts[D3DTSS_COLORARG1] = D3DTA_TEXTURE;
    ts[D3DTSS_COLORARG2] = D3DTA_CURRENT;
    ts[D3DTSS_ALPHAOP] = s == 0 ? D3DTOP_SELECTARG1 : D3DTOP_DISABLE;
    ts[D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
    ts[D3DTSS_ALPHAARG2] = D3DTA_CURRENT;
    ts[D3DTSS_TEXCOORDINDEX] = s;
    ts[D3DTSS_ADDRESSU] = D3DTADDRESS_WRAP;
    ts[D3DTSS_ADDRESSV] = D3DTADDRESS_WRAP;
    ts[D3DTSS_ADDRESSW] = D3DTADDRESS_WRAP;
    ts[D3DTSS_MAGFILTER] = D3DTEXF_POINT;
    ts[D3DTSS_MINFILTER] = D3DTEXF_POINT;
    ts[D3DTSS_MIPFILTER] = D3DTEXF_NONE;
    ts[D3DTSS_MAXANISOTROPY] = 1;
  }
  // Textures are unbound and the transforms and viewport reset, which is why this must follow
  // CreateSwapChain.
  for (auto*& texture : textures_) Swap<IDirect3DBaseTexture8>(texture, nullptr);
  world_ = view_ = projection_ = Identity();
  fvf_ = 0;
  SetFullViewport();
}

// Covers the whole current render target, with MinZ 0 and MaxZ 1.
void CpuDevice::SetFullViewport() {
  const D3DSURFACE_DESC& d = renderTarget_->Desc();
  viewport_ = {0, 0, d.Width, d.Height, 0.0f, 1.0f};
}

// Chooses the Present override first, then the device window from the parameters, then the focus
// window.
HWND CpuDevice::PresentWindow(HWND override) const {
  if (override) return override;
  return params_.hDeviceWindow ? params_.hDeviceWindow : focusWindow_;
}

void CpuDevice::ApplyWindowMode() {
  SdlPresenter::ApplyMode(GetSdlWindow(PresentWindow(nullptr)), params_.Windowed != 0,
                          static_cast<int>(params_.BackBufferWidth), static_cast<int>(params_.BackBufferHeight),
                          static_cast<int>(params_.FullScreen_RefreshRateInHz));
}

// kLost reports a lost device; kNotReset follows a failed Reset until a later one succeeds.
HRESULT CpuDevice::TestCooperativeLevel() {
  switch (coop_) {
    case Coop::kLost: return D3DERR_DEVICELOST;
    case Coop::kNotReset: return D3DERR_DEVICENOTRESET;
    default: return D3D_OK;
  }
}

HRESULT CpuDevice::GetDirect3D(IDirect3D8** direct3d) {
  if (!direct3d) return D3DERR_INVALIDCALL;
  direct3d_->AddRef();
  *direct3d = direct3d_;
  return D3D_OK;
}

HRESULT CpuDevice::GetDeviceCaps(D3DCAPS8* caps) {
  if (!caps) return D3DERR_INVALIDCALL;
  *caps = AdapterCaps();
  return D3D_OK;
}

HRESULT CpuDevice::GetDisplayMode(D3DDISPLAYMODE* mode) {
  if (!mode) return D3DERR_INVALIDCALL;
  if (params_.Windowed) {
    *mode = DesktopMode();
  } else {
    // Full-screen modes report the back buffer size. An A8R8G8B8 back buffer is reported as
    // X8R8G8B8, and a refresh rate of 0 as 60.
    const D3DFORMAT f = params_.BackBufferFormat == D3DFMT_A8R8G8B8 ? D3DFMT_X8R8G8B8 : params_.BackBufferFormat;
    *mode = {params_.BackBufferWidth, params_.BackBufferHeight,
             params_.FullScreen_RefreshRateInHz ? params_.FullScreen_RefreshRateInHz : 60, f};
  }
  return D3D_OK;
}

HRESULT CpuDevice::SetCursorProperties(UINT hotSpotX, UINT hotSpotY, IDirect3DSurface8* image) {
  auto* surface = static_cast<CpuSurface*>(image);
  // Only A8R8G8B8 images are accepted, and the hot spot must lie inside the image.
  if (!surface || surface->Desc().Format != D3DFMT_A8R8G8B8 || hotSpotX >= surface->Desc().Width ||
      hotSpotY >= surface->Desc().Height)
    return D3DERR_INVALIDCALL;
  cursorImage_ = surface->Plane();
  cursorHotX_ = hotSpotX;
  cursorHotY_ = hotSpotY;
  hasCursor_ = true;
  return D3D_OK;
}

void CpuDevice::SetCursorPosition(int, int, DWORD) {
  // The cursor follows the system pointer when presented; nothing to store.
}

// Returns whether the cursor was shown before this call.
BOOL CpuDevice::ShowCursor(BOOL show) {
  const BOOL previous = cursorShown_ ? TRUE : FALSE;
  cursorShown_ = show != FALSE;
  return previous;
}

HRESULT CpuDevice::Reset(D3DPRESENT_PARAMETERS* params) {
  if (!params) return D3DERR_INVALIDCALL;
  // A lost device cannot be reset; one waiting for a reset can.
  if (coop_ == Coop::kLost) return D3DERR_DEVICELOST;
  // A reset returns every state to its default, stage textures included; dropping those first
  // means a default-pool texture the caller released but left bound does not block the reset.
  for (auto*& texture : textures_) Swap<IDirect3DBaseTexture8>(texture, nullptr);
  // Like Direct3D: default-pool resources must be released before a reset, and a failed
  // reset leaves the device waiting for a good one.
  D3DPRESENT_PARAMETERS next = *params;
  // defaultPool_ counts the default-pool resources still alive, and any at all fails the reset.
  // Validate may rewrite next, and on success the caller's parameters receive those values.
  HRESULT hr = defaultPool_ > 0 ? D3DERR_INVALIDCALL : PresentParams::Validate(next, focusWindow_);
  if (FAILED(hr)) {
    coop_ = Coop::kNotReset;
    return hr;
  }
  *params = next;
  // The old surfaces go before the new chain is built, and the states are reset after it so the
  // viewport takes the new size.
  inScene_ = false;
  ReleaseSwapChain();
  params_ = next;
  CreateSwapChain();
  ResetStates();
  ApplyWindowMode();
  coop_ = Coop::kOk;
  return D3D_OK;
}

HRESULT CpuDevice::Present(const RECT*, const RECT*, HWND destWindowOverride, const void*) {
  // Also refuses a device that is waiting for a reset.
  if (coop_ != Coop::kOk) return D3DERR_DEVICELOST;
  if (inScene_) return D3DERR_INVALIDCALL;
  // The presented frame is copied only once the back buffer is about to change; a lockable back
  // buffer can change behind the device's back, so it is copied now.
  frontIsBack_ = (params_.Flags & D3DPRESENTFLAG_LOCKABLE_BACKBUFFER) == 0;
  // With a lockable back buffer the frame is copied into front_ here. Otherwise front_ goes stale,
  // and frontIsBack_ marks the back buffer as holding the presented frame.
  if (!frontIsBack_) front_ = backBuffer_->Plane();
  presented_ = true;
  ++presentCount_;
  const SdlPresenter::Cursor cursor{&cursorImage_, static_cast<int>(cursorHotX_), static_cast<int>(cursorHotY_)};
  const CpuSurface& shown = *backBuffer_;
  // The cursor is passed along only when an image has been set and the cursor is shown.
  SdlPresenter::Present(GetSdlWindow(PresentWindow(destWindowOverride)), shown.Plane(),
                        hasCursor_ && cursorShown_ ? &cursor : nullptr);
  return D3D_OK;
}

// Call this before any write to target. If the presented frame still lives in the back buffer, it
// is moved out first, so ReadPresented keeps returning what Present showed. It acts at most once
// per Present, because it clears frontIsBack_.
void CpuDevice::BeforeTargetChange(const CpuSurface* target, bool wholeOverwritten) {
  if (!frontIsBack_ || target != backBuffer_) return;
  frontIsBack_ = false;
  PixelPlane& back = backBuffer_->Plane();
  // When the write covers every pixel, swapping gives front_ the frame without a copy and leaves
  // the back buffer with old pixels that are about to be overwritten.
  if (wholeOverwritten)
    std::swap(front_.pixels, back.pixels);  // same size: the swap chain made both
  else
    front_.pixels = back.pixels;
}

HRESULT CpuDevice::GetBackBuffer(UINT index, D3DBACKBUFFER_TYPE, IDirect3DSurface8** surface) {
  // Every valid index returns the one back buffer surface, with a reference for the caller.
  if (!surface || index >= params_.BackBufferCount) return D3DERR_INVALIDCALL;
  backBuffer_->AddRef();
  *surface = backBuffer_;
  return D3D_OK;
}

HRESULT CpuDevice::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                 IDirect3DTexture8** texture) {
  if (!texture) return D3DERR_INVALIDCALL;
  *texture = nullptr;
  const D3DCAPS8 caps = AdapterCaps();
  // Rejects empty or oversized textures, non-colour formats and pools past D3DPOOL_SCRATCH.
  if (width == 0 || height == 0 || width > caps.MaxTextureWidth || height > caps.MaxTextureHeight ||
      !IsColorFormat(format) || pool > D3DPOOL_SCRATCH)
    return D3DERR_INVALIDCALL;
  // Render-target textures must live in the default pool, and dynamic textures may not be managed.
  if ((usage & D3DUSAGE_RENDERTARGET) && pool != D3DPOOL_DEFAULT) return D3DERR_INVALIDCALL;
  if ((usage & D3DUSAGE_DYNAMIC) && pool == D3DPOOL_MANAGED) return D3DERR_INVALIDCALL;
  *texture = new CpuTexture(this, width, height, levels, usage, format, pool);
  return D3D_OK;
}

HRESULT CpuDevice::CreateRenderTarget(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE, BOOL lockable,
                                      IDirect3DSurface8** surface) {
  if (!surface || !PresentParams::SizeAllowed(width, height) || !IsColorFormat(format)) return D3DERR_INVALIDCALL;
  // The multisample type is ignored, and the surface records none.
  D3DSURFACE_DESC desc{format, D3DRTYPE_SURFACE, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT,
                       width * height * static_cast<UINT>(FormatBytes(format)), D3DMULTISAMPLE_NONE, width, height};
  *surface = new CpuSurface(this, nullptr, desc, lockable != FALSE, true);
  return D3D_OK;
}

HRESULT CpuDevice::CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE,
                                             IDirect3DSurface8** surface) {
  if (!surface || !PresentParams::SizeAllowed(width, height) || !IsDepthFormat(format)) return D3DERR_INVALIDCALL;
  D3DSURFACE_DESC desc{format, D3DRTYPE_SURFACE, D3DUSAGE_DEPTHSTENCIL, D3DPOOL_DEFAULT,
                       width * height * static_cast<UINT>(FormatBytes(format)), D3DMULTISAMPLE_NONE, width, height};
  *surface = new CpuSurface(this, nullptr, desc, false, true);
  return D3D_OK;
}

HRESULT CpuDevice::CreateImageSurface(UINT width, UINT height, D3DFORMAT format, IDirect3DSurface8** surface) {
  if (!surface || !PresentParams::SizeAllowed(width, height) || !IsColorFormat(format)) return D3DERR_INVALIDCALL;
  D3DSURFACE_DESC desc{format, D3DRTYPE_SURFACE, 0, D3DPOOL_SYSTEMMEM,
                       width * height * static_cast<UINT>(FormatBytes(format)), D3DMULTISAMPLE_NONE, width, height};
  *surface = new CpuSurface(this, nullptr, desc, true, true);
  return D3D_OK;
}

HRESULT CpuDevice::CopyRects(IDirect3DSurface8* source, const RECT* sourceRects, UINT rectCount,
                             IDirect3DSurface8* dest, const POINT* destPoints) {
  auto* src = static_cast<CpuSurface*>(source);
  auto* dst = static_cast<CpuSurface*>(dest);
  // A surface may not copy onto itself, and depth or locked surfaces may not take part.
  if (!src || !dst || src == dst || src->IsDepth() || dst->IsDepth() || src->IsLocked() || dst->IsLocked())
    return D3DERR_INVALIDCALL;
  const RECT whole{0, 0, static_cast<LONG>(src->Desc().Width), static_cast<LONG>(src->Desc().Height)};
  // Without source rectangles the whole surface counts as one rectangle; without destination
  // points, each rectangle lands at its own position.
  const UINT count = sourceRects ? rectCount : 1;
  const LONG dw = static_cast<LONG>(dst->Desc().Width), dh = static_cast<LONG>(dst->Desc().Height);
  // Every rectangle is checked before any pixel moves, so a bad one leaves dest untouched.
  for (UINT i = 0; i < count; ++i) {
    const RECT r = sourceRects ? sourceRects[i] : whole;
    const POINT at = destPoints ? destPoints[i] : POINT{r.left, r.top};
    // The int64_t sums keep a position plus a width from overflowing LONG.
    if (r.left < 0 || r.top < 0 || r.left >= r.right || r.top >= r.bottom || r.right > whole.right ||
        r.bottom > whole.bottom || at.x < 0 || at.y < 0 || int64_t{at.x} + (r.right - r.left) > dw ||
        int64_t{at.y} + (r.bottom - r.top) > dh)
      return D3DERR_INVALIDCALL;
  }
  // This is a partial write, so a presented back buffer is copied rather than swapped.
  BeforeTargetChange(dst, false);
  for (UINT i = 0; i < count; ++i) {
    const RECT r = sourceRects ? sourceRects[i] : whole;
    const POINT at = destPoints ? destPoints[i] : POINT{r.left, r.top};
    // Four bytes per pixel; rows are copied straight between the planes.
    const size_t bytes = static_cast<size_t>(r.right - r.left) * 4;
    // A source without alpha (an X8R8G8B8 back buffer) reads as opaque whatever its draws left.
    const uint32_t opaque = HasAlpha(src->Desc().Format) ? 0u : 0xFF000000u;
    for (LONG y = r.top; y < r.bottom; ++y) {
      uint32_t* to = dst->Plane().Row(at.y + y - r.top) + at.x;
      std::memcpy(to, src->Plane().Row(y) + r.left, bytes);
      if (opaque)
        for (LONG x = 0; x < r.right - r.left; ++x) to[x] |= opaque;
    }
    dst->Conform(at.x, at.y, at.x + (r.right - r.left), at.y + (r.bottom - r.top));
  }
  return D3D_OK;
}

HRESULT CpuDevice::SetRenderTarget(IDirect3DSurface8* renderTarget, IDirect3DSurface8* depthStencil) {
  auto* target = static_cast<CpuSurface*>(renderTarget);
  auto* depth = static_cast<CpuSurface*>(depthStencil);
  // A null target keeps the current one, but a null depth unbinds depth; the viewport is reset to
  // the target's full size either way.
  if (target && (!target->IsRenderTarget() || target->IsDepth())) return D3DERR_INVALIDCALL;
  if (depth && !depth->IsDepth()) return D3DERR_INVALIDCALL;
  if (target) Swap(renderTarget_, target);
  Swap(depthStencil_, depth);
  SetFullViewport();
  return D3D_OK;
}

HRESULT CpuDevice::GetRenderTarget(IDirect3DSurface8** renderTarget) {
  if (!renderTarget) return D3DERR_INVALIDCALL;
  renderTarget_->AddRef();
  *renderTarget = renderTarget_;
  return D3D_OK;
}

HRESULT CpuDevice::GetDepthStencilSurface(IDirect3DSurface8** depthStencil) {
  if (!depthStencil) return D3DERR_INVALIDCALL;
  *depthStencil = depthStencil_;
  if (!depthStencil_) return D3DERR_NOTFOUND;
  depthStencil_->AddRef();
  return D3D_OK;
}

HRESULT CpuDevice::BeginScene() {
  if (inScene_) return D3DERR_INVALIDCALL;
  inScene_ = true;
  return D3D_OK;
}

HRESULT CpuDevice::EndScene() {
  if (!inScene_) return D3DERR_INVALIDCALL;
  inScene_ = false;
  return D3D_OK;
}

HRESULT CpuDevice::Clear(DWORD rectCount, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float, DWORD) {
  // The depth and stencil flags require a depth surface but clear nothing here; without the target
  // flag the call ends.
  if ((flags & (D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL)) && !depthStencil_) return D3DERR_INVALIDCALL;
  if (!(flags & D3DCLEAR_TARGET)) return D3D_OK;
  const PixelPlane& target = static_cast<const CpuSurface*>(renderTarget_)->Plane();
  const LONG vl = static_cast<LONG>(viewport_.X), vt = static_cast<LONG>(viewport_.Y);
  const D3DRECT view{vl, vt, vl + static_cast<LONG>(viewport_.Width), vt + static_cast<LONG>(viewport_.Height)};
  const DWORD count = rects ? rectCount : 1;
  // A clear of the whole target with no rectangles lets BeforeTargetChange swap instead of copy.
  const bool whole = !rects && vl <= 0 && vt <= 0 && view.x2 >= target.width && view.y2 >= target.height;
  BeforeTargetChange(renderTarget_, whole);
  PixelPlane& plane = renderTarget_->Plane();
  for (DWORD i = 0; i < count; ++i) {
    const D3DRECT r = rects ? rects[i] : view;
    // Each rectangle is clipped to the viewport and the plane. Example: rect (-5, -5, 10, 10) in a
    // full 640 x 480 viewport fills 0..9 in x and y. std::max(left, right) turns an inverted
    // result into an empty fill.
    const LONG left = std::max<LONG>({r.x1, view.x1, 0}), top = std::max<LONG>({r.y1, view.y1, 0});
    const LONG right = std::min<LONG>({r.x2, view.x2, plane.width});
    const LONG bottom = std::min<LONG>({r.y2, view.y2, plane.height});
    for (LONG y = top; y < bottom; ++y) std::fill(plane.Row(y) + left, plane.Row(y) + std::max(left, right), color);
  }
  return D3D_OK;
}

HRESULT CpuDevice::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) {
  if (!matrix) return D3DERR_INVALIDCALL;
  switch (state) {
    case D3DTS_WORLD: world_ = *matrix; return D3D_OK;
    case D3DTS_VIEW: view_ = *matrix; return D3D_OK;
    case D3DTS_PROJECTION: projection_ = *matrix; return D3D_OK;
    default:
      // Texture transforms are accepted and play no part: the game never enables them.
      return state >= D3DTS_TEXTURE0 && state < D3DTS_TEXTURE0 + D3D8_STAGE_COUNT ? D3D_OK : D3DERR_INVALIDCALL;
  }
}

HRESULT CpuDevice::GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) {
  if (!matrix) return D3DERR_INVALIDCALL;
  switch (state) {
    case D3DTS_WORLD: *matrix = world_; return D3D_OK;
    case D3DTS_VIEW: *matrix = view_; return D3D_OK;
    case D3DTS_PROJECTION: *matrix = projection_; return D3D_OK;
    default:
      *matrix = Identity();
      // Texture transforms are not stored, so they read back as identity.
      return state >= D3DTS_TEXTURE0 && state < D3DTS_TEXTURE0 + D3D8_STAGE_COUNT ? D3D_OK : D3DERR_INVALIDCALL;
  }
}

HRESULT CpuDevice::SetViewport(const D3DVIEWPORT8* viewport) {
  if (!viewport) return D3DERR_INVALIDCALL;
  const D3DSURFACE_DESC& d = renderTarget_->Desc();
  // The 64-bit sums keep a huge X plus Width from wrapping past the check.
  if (uint64_t{viewport->X} + viewport->Width > d.Width || uint64_t{viewport->Y} + viewport->Height > d.Height)
    return D3DERR_INVALIDCALL;
  viewport_ = *viewport;
  return D3D_OK;
}

HRESULT CpuDevice::GetViewport(D3DVIEWPORT8* viewport) {
  if (!viewport) return D3DERR_INVALIDCALL;
  *viewport = viewport_;
  return D3D_OK;
}

HRESULT CpuDevice::SetRenderState(D3DRENDERSTATETYPE state, DWORD value) {
  if (state >= D3DRS_COUNT) return D3DERR_INVALIDCALL;
  renderStates_[state] = value;
  return D3D_OK;
}

HRESULT CpuDevice::GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) {
  if (state >= D3DRS_COUNT || !value) return D3DERR_INVALIDCALL;
  *value = renderStates_[state];
  return D3D_OK;
}

HRESULT CpuDevice::SetTexture(DWORD stage, IDirect3DBaseTexture8* texture) {
  if (stage >= D3D8_STAGE_COUNT) return D3DERR_INVALIDCALL;
  // The stage takes its own reference; null unbinds it.
  Swap(textures_[stage], texture);
  return D3D_OK;
}

HRESULT CpuDevice::GetTexture(DWORD stage, IDirect3DBaseTexture8** texture) {
  if (stage >= D3D8_STAGE_COUNT || !texture) return D3DERR_INVALIDCALL;
  *texture = textures_[stage];
  // The caller gets its own reference.
  if (*texture) (*texture)->AddRef();
  return D3D_OK;
}

HRESULT CpuDevice::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) {
  if (stage >= D3D8_STAGE_COUNT || type >= D3DTSS_COUNT) return D3DERR_INVALIDCALL;
  stageStates_[stage][type] = value;
  return D3D_OK;
}

HRESULT CpuDevice::GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) {
  if (stage >= D3D8_STAGE_COUNT || type >= D3DTSS_COUNT || !value) return D3DERR_INVALIDCALL;
  *value = stageStates_[stage][type];
  return D3D_OK;
}

HRESULT CpuDevice::SetVertexShader(DWORD fvf) {
  // Only a vertex format is stored; LayoutOf checks it at draw time.
  fvf_ = fvf;
  return D3D_OK;
}

HRESULT CpuDevice::GetVertexShader(DWORD* fvf) {
  if (!fvf) return D3DERR_INVALIDCALL;
  *fvf = fvf_;
  return D3D_OK;
}

RasterState CpuDevice::CaptureRasterState() const {
  RasterState st;
  st.target = &renderTarget_->Plane();
  const int left = static_cast<int>(viewport_.X), top = static_cast<int>(viewport_.Y);
  // clip is the viewport, clamped to the target's width and height.
  st.clip = {left, top, std::min(left + static_cast<int>(viewport_.Width), st.target->width),
             std::min(top + static_cast<int>(viewport_.Height), st.target->height)};
  st.stageCount = 0;
  for (DWORD s = 0; s < D3D8_STAGE_COUNT; ++s) {
    const DWORD* ts = stageStates_[s];
    // Only the stages before the first disabled colour op take part, and stageCount counts them.
    if (ts[D3DTSS_COLOROP] == D3DTOP_DISABLE) break;
    StageState& stage = st.stages[s];
    stage.colorOp = ts[D3DTSS_COLOROP];
    stage.colorArg1 = ts[D3DTSS_COLORARG1];
    stage.colorArg2 = ts[D3DTSS_COLORARG2];
    stage.alphaOp = ts[D3DTSS_ALPHAOP];
    stage.alphaArg1 = ts[D3DTSS_ALPHAARG1];
    stage.alphaArg2 = ts[D3DTSS_ALPHAARG2];
    stage.minFilter = ts[D3DTSS_MINFILTER];
    stage.magFilter = ts[D3DTSS_MAGFILTER];
    stage.addressU = ts[D3DTSS_ADDRESSU];
    stage.addressV = ts[D3DTSS_ADDRESSV];
    if (textures_[s]) {
      // Only level 0 of a bound texture is sampled, and every bound texture is read as a
      // CpuTexture.
      const CpuSurface* level = static_cast<CpuTexture*>(textures_[s])->Level(0);
      stage.texture = &level->Plane();
      // A texture drawn into by this very draw changes under it.
      if (level != renderTarget_) stage.alphaSpans = level->AlphaSpans().data();
    }
    st.stageCount = static_cast<int>(s) + 1;
  }
  const DWORD* rs = renderStates_;
  st.textureFactor = rs[D3DRS_TEXTUREFACTOR];
  st.alphaTest = rs[D3DRS_ALPHATESTENABLE] != 0;
  st.alphaFunc = rs[D3DRS_ALPHAFUNC];
  // The alpha reference keeps only its low byte.
  st.alphaRef = rs[D3DRS_ALPHAREF] & 255;
  st.blend = rs[D3DRS_ALPHABLENDENABLE] != 0;
  st.srcBlend = rs[D3DRS_SRCBLEND];
  st.destBlend = rs[D3DRS_DESTBLEND];
  st.cull = rs[D3DRS_CULLMODE];
  st.lastPixel = rs[D3DRS_LASTPIXEL] != 0;
  return st;
}

D3DMATRIX CpuDevice::CombinedTransform() const { return Multiply(Multiply(world_, view_), projection_); }

// Validates the draw, snapshots the state, turns each vertex into a ScreenVertex, then feeds
// triangles, lines or points to a single Rasterizer.
HRESULT CpuDevice::DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices, UINT stride) {
  const VertexLayout layout = LayoutOf(fvf_);
  const UINT count = VertexCount(type, primitiveCount);
  // A primitive count of 0 passes for any known type and then draws nothing. The stride must cover
  // the layout, and counts beyond kMaxPrimitiveCount are refused.
  if (!vertices || !layout.valid || stride < layout.size || (primitiveCount > 0 && count == 0) ||
      primitiveCount > kMaxPrimitiveCount)
    return D3DERR_INVALIDCALL;
  if (primitiveCount == 0) return D3D_OK;

  // A draw may touch any part of the target, so the presented frame is copied out first.
  BeforeTargetChange(renderTarget_, false);
  const RasterState st = CaptureRasterState();
  const D3DMATRIX m = CombinedTransform();
  const auto* bytes = static_cast<const uint8_t*>(vertices);
  std::vector<ScreenVertex> screen(count);
  std::vector<char> visible(count);
  const float halfW = viewport_.Width * 0.5f, halfH = viewport_.Height * 0.5f;
  for (UINT i = 0; i < count; ++i) {
    const uint8_t* v = bytes + static_cast<size_t>(i) * stride;
    const float x = Read<float>(v), y = Read<float>(v + 4), z = Read<float>(v + 8);
    ScreenVertex& out = screen[i];
    // A missing diffuse colour defaults to opaque white, and missing texture coordinates to 0.
    out.color = layout.diffuse >= 0 ? Read<uint32_t>(v + layout.diffuse) : 0xFFFFFFFFu;
    out.u = layout.texCoord >= 0 ? Read<float>(v + layout.texCoord) : 0.0f;
    out.v = layout.texCoord >= 0 ? Read<float>(v + layout.texCoord + 4) : 0.0f;
    // XYZRHW vertices are already in screen pixels and are always visible.
    if (layout.pretransformed) {
      out.x = x;
      out.y = y;
      visible[i] = 1;
      continue;
    }
    const float cx = x * m._11 + y * m._21 + z * m._31 + m._41;
    const float cy = x * m._12 + y * m._22 + z * m._32 + m._42;
    const float cw = x * m._14 + y * m._24 + z * m._34 + m._44;
    // Only the game's orthographic views occur; anything behind the eye is dropped.
    visible[i] = cw > 1e-6f;
    if (!visible[i]) continue;
    // Maps -1..1 onto the viewport with y flipped: cx / cw = 0 in a 640-wide viewport at X 0 lands
    // at x 320, and cy / cw = 1 lands on the top edge.
    out.x = viewport_.X + (1.0f + cx / cw) * halfW;
    out.y = viewport_.Y + (1.0f - cy / cw) * halfH;
  }

  const Rasterizer raster(st);
  // A primitive is drawn only when all its vertices are visible; none is clipped.
  auto tri = [&](UINT a, UINT b, UINT c) {
    if (visible[a] && visible[b] && visible[c]) raster.DrawTriangle(screen[a], screen[b], screen[c]);
  };
  auto line = [&](UINT a, UINT b) {
    if (visible[a] && visible[b]) raster.DrawLine(screen[a], screen[b]);
  };
  // A two-triangle strip with all four vertices visible goes to the rasterizer as one quad.
  if (type == D3DPT_TRIANGLESTRIP && primitiveCount == 2 && visible[0] && visible[1] && visible[2] && visible[3]) {
    raster.DrawStripQuad(screen[0], screen[1], screen[2], screen[3]);
    return D3D_OK;
  }
  for (UINT p = 0; p < primitiveCount; ++p) {
    switch (type) {
      case D3DPT_TRIANGLELIST: tri(3 * p, 3 * p + 1, 3 * p + 2); break;
      // Odd strip triangles swap two vertices so every triangle keeps the strip's winding.
      case D3DPT_TRIANGLESTRIP: p % 2 ? tri(p + 1, p, p + 2) : tri(p, p + 1, p + 2); break;
      case D3DPT_TRIANGLEFAN: tri(0, p + 1, p + 2); break;
      case D3DPT_LINELIST: line(2 * p, 2 * p + 1); break;
      case D3DPT_LINESTRIP: line(p, p + 1); break;
      case D3DPT_POINTLIST:
        if (visible[p]) raster.DrawPoint(screen[p]);
        break;
      default: break;
    }
  }
  return D3D_OK;
}

bool CpuDevice::ReadPresented(d3d8test::Frame& frame) const {
  // Returns false until the first Present.
  if (!presented_) return false;
  // The back buffer still holds the presented frame until BeforeTargetChange detaches it into
  // front_.
  CopyFrame(frontIsBack_ ? static_cast<const CpuSurface*>(backBuffer_)->Plane() : front_, frame);
  return true;
}

bool CpuDevice::ReadBackBuffer(d3d8test::Frame& frame) const {
  // Always succeeds, copying whatever the back buffer holds now.
  CopyFrame(backBuffer_->Plane(), frame);
  return true;
}

bool CpuDevice::ReadCursor(d3d8test::CursorState& cursor) const {
  cursor.shown = cursorShown_;
  cursor.hasImage = hasCursor_;
  cursor.hotSpotX = cursorHotX_;
  cursor.hotSpotY = cursorHotY_;
  // The cursor image is copied even when none has been set.
  CopyFrame(cursorImage_, cursor.image);
  return true;
}

}  // namespace d3d8
