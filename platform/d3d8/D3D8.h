// The Direct3D-8-shaped object, device, texture and surface interfaces of our own CPU device.
// Objects are reference counted COM-style: a creator hands out one reference, Release frees.
#pragma once

#include "platform/d3d8/D3D8Types.h"

// Forward declarations let the interfaces below name each other before they are defined.
struct IDirect3D8;
struct IDirect3DDevice8;
struct IDirect3DSurface8;

// Reference counting shared by every object of the layer; there is no virtual destructor so
// that the last Release is the only way an object goes.
struct IDirect3DUnknown8 {
  // Returns the new count.
  virtual ULONG AddRef() = 0;
  // Returns the count left; in the implementations an object deletes itself when it reaches zero.
  virtual ULONG Release() = 0;

 protected:
  // The destructor is protected and non-virtual, so deleting through an interface pointer does not
  // compile.
  ~IDirect3DUnknown8() = default;
};

struct IDirect3DResource8 : IDirect3DUnknown8 {
  // Hands out a new device reference, which the caller must release.
  virtual HRESULT GetDevice(IDirect3DDevice8** device) = 0;
  virtual D3DRESOURCETYPE GetType() = 0;

 protected:
  ~IDirect3DResource8() = default;
};

// The texture type that SetTexture and GetTexture pass around.
struct IDirect3DBaseTexture8 : IDirect3DResource8 {
  // Number of levels in the chain; level 0 is the largest.
  virtual DWORD GetLevelCount() = 0;

 protected:
  ~IDirect3DBaseTexture8() = default;
};

struct IDirect3DTexture8 : IDirect3DBaseTexture8 {
  // Levels count from 0; in the CPU texture a level past the end fails with D3DERR_INVALIDCALL.
  virtual HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) = 0;
  // The surface returned carries a reference that the caller must release.
  virtual HRESULT GetSurfaceLevel(UINT level, IDirect3DSurface8** surface) = 0;
  // Locks one level under the same rules as a surface lock.
  virtual HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) = 0;
  virtual HRESULT UnlockRect(UINT level) = 0;

 protected:
  ~IDirect3DTexture8() = default;
};

// Unlike a texture, a surface here has no GetType and does not derive from the resource interface.
struct IDirect3DSurface8 : IDirect3DUnknown8 {
  virtual HRESULT GetDevice(IDirect3DDevice8** device) = 0;
  virtual HRESULT GetDesc(D3DSURFACE_DESC* desc) = 0;
  // A null rect means the whole surface; only one lock may be open at a time, and UnlockRect must
  // close it.
  virtual HRESULT LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) = 0;
  virtual HRESULT UnlockRect() = 0;

 protected:
  ~IDirect3DSurface8() = default;
};

struct IDirect3DDevice8 : IDirect3DUnknown8 {
  // Reports whether the device can draw now or has been lost.
  virtual HRESULT TestCooperativeLevel() = 0;
  virtual HRESULT GetDirect3D(IDirect3D8** direct3d) = 0;
  virtual HRESULT GetDeviceCaps(D3DCAPS8* caps) = 0;
  virtual HRESULT GetDisplayMode(D3DDISPLAYMODE* mode) = 0;
  virtual HRESULT SetCursorProperties(UINT hotSpotX, UINT hotSpotY, IDirect3DSurface8* image) = 0;
  virtual void SetCursorPosition(int x, int y, DWORD flags) = 0;
  virtual BOOL ShowCursor(BOOL show) = 0;
  virtual HRESULT Reset(D3DPRESENT_PARAMETERS* params) = 0;
  // dirtyRegion is passed untyped.
  virtual HRESULT Present(const RECT* sourceRect, const RECT* destRect, HWND destWindowOverride,
                          const void* dirtyRegion) = 0;
  virtual HRESULT GetBackBuffer(UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface8** surface) = 0;
  virtual HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                                D3DPOOL pool, IDirect3DTexture8** texture) = 0;
  virtual HRESULT CreateRenderTarget(UINT width, UINT height, D3DFORMAT format,
                                     D3DMULTISAMPLE_TYPE multiSample, BOOL lockable,
                                     IDirect3DSurface8** surface) = 0;
  virtual HRESULT CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format,
                                            D3DMULTISAMPLE_TYPE multiSample,
                                            IDirect3DSurface8** surface) = 0;
  virtual HRESULT CreateImageSurface(UINT width, UINT height, D3DFORMAT format,
                                     IDirect3DSurface8** surface) = 0;
  // Copies rectangles from source to dest; destPoints gives the destination corner of each
  // rectangle.
  virtual HRESULT CopyRects(IDirect3DSurface8* source, const RECT* sourceRects, UINT rectCount,
                            IDirect3DSurface8* dest, const POINT* destPoints) = 0;
  virtual HRESULT SetRenderTarget(IDirect3DSurface8* renderTarget, IDirect3DSurface8* depthStencil) = 0;
  virtual HRESULT GetRenderTarget(IDirect3DSurface8** renderTarget) = 0;
  virtual HRESULT GetDepthStencilSurface(IDirect3DSurface8** depthStencil) = 0;
  // Drawing calls are bracketed by BeginScene and EndScene.
  virtual HRESULT BeginScene() = 0;
  virtual HRESULT EndScene() = 0;
  virtual HRESULT Clear(DWORD rectCount, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z,
                        DWORD stencil) = 0;
  virtual HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) = 0;
  virtual HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) = 0;
  virtual HRESULT SetViewport(const D3DVIEWPORT8* viewport) = 0;
  virtual HRESULT GetViewport(D3DVIEWPORT8* viewport) = 0;
  virtual HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) = 0;
  virtual HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) = 0;
  // Texture stages count from 0.
  virtual HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture8* texture) = 0;
  virtual HRESULT GetTexture(DWORD stage, IDirect3DBaseTexture8** texture) = 0;
  virtual HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) = 0;
  virtual HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) = 0;
  // Fixed-function vertex format (D3DFVF_ bits), as a Direct3D 8 device takes it.
  virtual HRESULT SetVertexShader(DWORD fvf) = 0;
  virtual HRESULT GetVertexShader(DWORD* fvf) = 0;
  // Draws from caller memory: each vertex starts stride bytes after the one before it, in the
  // layout last set by SetVertexShader; primitiveCount counts primitives, not vertices.
  virtual HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices,
                                  UINT stride) = 0;

 protected:
  ~IDirect3DDevice8() = default;
};

// The object Direct3DCreate8 returns; it lists adapters and their modes and creates devices.
struct IDirect3D8 : IDirect3DUnknown8 {
  virtual UINT GetAdapterCount() = 0;
  // The mode the adapter shows now.
  virtual HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode) = 0;
  virtual UINT GetAdapterModeCount(UINT adapter) = 0;
  // index runs from 0 to GetAdapterModeCount - 1.
  virtual HRESULT EnumAdapterModes(UINT adapter, UINT index, D3DDISPLAYMODE* mode) = 0;
  // The monitor an adapter drives: adapter 0 drives the window layer's first display.
  virtual HMONITOR GetAdapterMonitor(UINT adapter) = 0;
  virtual HRESULT CheckDeviceType(UINT adapter, D3DDEVTYPE type, D3DFORMAT displayFormat,
                                  D3DFORMAT backBufferFormat, BOOL windowed) = 0;
  virtual HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS8* caps) = 0;
  // On success *device holds one reference for the caller.
  virtual HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focusWindow, DWORD behaviorFlags,
                               D3DPRESENT_PARAMETERS* params, IDirect3DDevice8** device) = 0;

 protected:
  ~IDirect3D8() = default;
};

// Creates the Direct3D object; null when the SDK version is not the one this layer speaks.
IDirect3D8* Direct3DCreate8(UINT sdkVersion);
