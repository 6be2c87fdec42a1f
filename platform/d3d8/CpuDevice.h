// The Direct3D-8-shaped device: fixed-function states, scenes, resources and presentation,
// drawing with our CPU rasterizer into 32-bit ARGB planes and presenting into the SDL window
// behind the device window (or keeping the frame in memory when there is none).
#pragma once

#include <atomic>

#include "platform/d3d8/D3D8.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "platform/d3d8/PixelPlane.h"
#include "platform/d3d8/RasterState.h"

namespace d3d8 {

class CpuSurface;

class CpuDevice final : public IDirect3DDevice8 {
 public:
  // params must already be validated by the Direct3D object.
  CpuDevice(IDirect3D8* direct3d, HWND focusWindow, const D3DPRESENT_PARAMETERS& params);
  // Copying is disabled because a memberwise copy would leave two devices holding the same raw
  // surface and texture pointers.
  CpuDevice(const CpuDevice&) = delete;
  CpuDevice& operator=(const CpuDevice&) = delete;

  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT TestCooperativeLevel() override;
  HRESULT GetDirect3D(IDirect3D8** direct3d) override;
  HRESULT GetDeviceCaps(D3DCAPS8* caps) override;
  HRESULT GetDisplayMode(D3DDISPLAYMODE* mode) override;
  HRESULT SetCursorProperties(UINT hotSpotX, UINT hotSpotY, IDirect3DSurface8* image) override;
  void SetCursorPosition(int x, int y, DWORD flags) override;
  BOOL ShowCursor(BOOL show) override;
  HRESULT Reset(D3DPRESENT_PARAMETERS* params) override;
  HRESULT Present(const RECT* sourceRect, const RECT* destRect, HWND destWindowOverride,
                  const void* dirtyRegion) override;
  HRESULT GetBackBuffer(UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface8** surface) override;
  HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                        IDirect3DTexture8** texture) override;
  HRESULT CreateRenderTarget(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE multiSample,
                             BOOL lockable, IDirect3DSurface8** surface) override;
  HRESULT CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE multiSample,
                                    IDirect3DSurface8** surface) override;
  HRESULT CreateImageSurface(UINT width, UINT height, D3DFORMAT format, IDirect3DSurface8** surface) override;
  HRESULT CopyRects(IDirect3DSurface8* source, const RECT* sourceRects, UINT rectCount, IDirect3DSurface8* dest,
                    const POINT* destPoints) override;
  HRESULT SetRenderTarget(IDirect3DSurface8* renderTarget, IDirect3DSurface8* depthStencil) override;
  HRESULT GetRenderTarget(IDirect3DSurface8** renderTarget) override;
  HRESULT GetDepthStencilSurface(IDirect3DSurface8** depthStencil) override;
  HRESULT BeginScene() override;
  HRESULT EndScene() override;
  HRESULT Clear(DWORD rectCount, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD stencil) override;
  HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) override;
  HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) override;
  HRESULT SetViewport(const D3DVIEWPORT8* viewport) override;
  HRESULT GetViewport(D3DVIEWPORT8* viewport) override;
  HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override;
  HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) override;
  HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture8* texture) override;
  HRESULT GetTexture(DWORD stage, IDirect3DBaseTexture8** texture) override;
  HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) override;
  HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) override;
  HRESULT SetVertexShader(DWORD fvf) override;
  HRESULT GetVertexShader(DWORD* fvf) override;
  HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices, UINT stride) override;

  // Default-pool resources alive (they forbid Reset).
  void CountDefaultPool(int delta) { defaultPool_ += delta; }

  // Test hook support.
  void SimulateLost() { coop_ = Coop::kLost; }
  void SimulateRegained() {
    if (coop_ == Coop::kLost) coop_ = Coop::kNotReset;
  }
  // These test-hook readers are const: they fill the caller's Frame or CursorState and report
  // success through the returned bool without changing device state.
  bool ReadPresented(d3d8test::Frame& frame) const;
  bool ReadBackBuffer(d3d8test::Frame& frame) const;
  int PresentCount() const { return presentCount_; }
  bool ReadCursor(d3d8test::CursorState& cursor) const;

 private:
  // coop_ starts at kOk, and the test hooks below are the only members shown that move it.
  enum class Coop { kOk, kLost, kNotReset };

  // The destructor is private, so code outside the class can neither delete a device nor create
  // one on the stack, and only the class's own members can end its life.
  ~CpuDevice();
  void CreateSwapChain();
  void ReleaseSwapChain();
  void ResetStates();
  void SetFullViewport();
  void ApplyWindowMode();
  // Returns a RasterState by value, built from the device's current state, so each draw works from
  // one copy taken at call time.
  RasterState CaptureRasterState() const;
  D3DMATRIX CombinedTransform() const;
  // The slot is taken by reference so that the new surface can be stored into whichever surface
  // field the caller passes.
  HRESULT ReplaceSurface(CpuSurface*& slot, CpuSurface* surface);
  HWND PresentWindow(HWND override) const;
  // Called before target's pixels change: a back buffer still holding the presented frame hands
  // it to the presented copy first (by swapping memory when the change overwrites every pixel).
  void BeforeTargetChange(const CpuSurface* target, bool wholeOverwritten);

  // The count starts at 1 because CreateDevice hands the new device to its caller without an
  // AddRef, so that first reference belongs to the caller.
  std::atomic<ULONG> refs_{1};
  std::atomic<int> defaultPool_{0};
  IDirect3D8* direct3d_;
  HWND focusWindow_;
  D3DPRESENT_PARAMETERS params_;
  // The back buffer and automatic depth surface have their own fields beside the bound render
  // target and depth stencil, so binding other surfaces does not lose track of them.
  CpuSurface* backBuffer_ = nullptr;
  CpuSurface* autoDepth_ = nullptr;
  CpuSurface* renderTarget_ = nullptr;
  CpuSurface* depthStencil_ = nullptr;
  // front_ holds the presented copy, except while frontIsBack_ says the frame is still in the back
  // buffer.
  PixelPlane front_;
  bool presented_ = false;
  bool frontIsBack_ = false;  // the presented frame is the back buffer, unchanged since Present
  int presentCount_ = 0;
  bool inScene_ = false;
  Coop coop_ = Coop::kOk;

  // renderStates_ is indexed by render-state type, and stageStates_ by stage and then stage-state
  // type; both start zero-filled.
  DWORD renderStates_[D3DRS_COUNT] = {};
  DWORD stageStates_[D3D8_STAGE_COUNT][D3DTSS_COUNT] = {};
  // Each stage has one texture slot, which is null when no texture is set.
  IDirect3DBaseTexture8* textures_[D3D8_STAGE_COUNT] = {};
  D3DMATRIX world_{}, view_{}, projection_{};
  D3DVIEWPORT8 viewport_{};
  // SetVertexShader takes only a DWORD here, so this field holds a flexible vertex format code
  // rather than a shader handle.
  DWORD fvf_ = 0;

  // These fields hold the cursor image and its hot spot, while hasCursor_ and cursorShown_ both
  // start false.
  PixelPlane cursorImage_;
  bool hasCursor_ = false;
  bool cursorShown_ = false;
  UINT cursorHotX_ = 0, cursorHotY_ = 0;
};

}  // namespace d3d8
