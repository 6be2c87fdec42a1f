// The drawing half of DisplayDX: view and transforms, states, colours, primitives, render to
// texture, back-buffer copies and the cursor image.
#include <cstdint>
#include <cwchar>

#include "platform/win32/WinMessageBox.h"
#include "render/DisplayDX.h"
#include "render/pixels/DeviceFormat.h"
#include "render/surfaces/HWSurfaceDX.h"
#include "render/surfaces/NativeSurfaceDX.h"
#include "shell/geometry/Point.h"
#include "shell/geometry/VectorT3.h"
#include "shell/system/Log.h"

namespace zs {
namespace {

// Copies the 16 floats in order, four per row, so element i lands in row i / 4 and column i % 4;
// element 6, for example, goes to row 1, column 2.
D3DMATRIX ToDevice(const Matrix4& m) {
  D3DMATRIX out;
  for (int i = 0; i < 16; ++i) out.m[i / 4][i % 4] = m.m[i];
  return out;
}

// Only the upper-left 2 x 2 block is checked, so a matrix that only translates counts as neither
// scaling nor rotating.
bool ScalesOrRotates(const Matrix4& m) {
  return m.At(0, 0) != 1.0f || m.At(0, 1) != 0.0f || m.At(1, 0) != 0.0f || m.At(1, 1) != 1.0f;
}

// Returns null both for a null surface and for one that is not backed by a device texture, so
// callers need a single check.
HWSurfaceDX* AsDeviceSurface(Surface* surface) {
  return surface && surface->IsDeviceSurface() ? static_cast<HWSurfaceDX*>(surface) : nullptr;
}

// Vertex order is top-left, top-right, bottom-left, bottom-right, which a triangle strip of two
// primitives turns into the full rectangle; z is always 0.
void Quad(Vertex* v, const Rect& destination, float u0, float v0, float u1, float v1,
          uint32_t color) {
  const float left = static_cast<float>(destination.x);
  const float top = static_cast<float>(destination.y);
  const float right = static_cast<float>(destination.x + destination.width);
  const float bottom = static_cast<float>(destination.y + destination.height);
  v[0] = {left, top, 0.0f, color, u0, v0};
  v[1] = {right, top, 0.0f, color, u1, v0};
  v[2] = {left, bottom, 0.0f, color, u0, v1};
  v[3] = {right, bottom, 0.0f, color, u1, v1};
}

// Takes the pointer by reference and nulls it, so calling it twice, or on a pointer that is
// already null, releases nothing extra.
template <typename T>
void ReleaseRef(T*& object) {
  if (object) object->Release();
  object = nullptr;
}

}  // namespace

// With no device the call does nothing, and viewport_ keeps its old value.
void DisplayDX::SetViewport(const Rect* rect) {
  if (!device_) return;
  viewport_ = rect ? std::optional<Rect>(*rect) : std::nullopt;
  // A null rect means the whole logical screen, and viewport_ records it as empty so that a later
  // restore gives the full screen again.
  const Rect area = rect ? *rect : Rect(0, 0, logicalWidth_, logicalHeight_);
  D3DVIEWPORT8 viewport{static_cast<DWORD>(area.x), static_cast<DWORD>(area.y),
                        static_cast<DWORD>(area.width), static_cast<DWORD>(area.height), 0.0f,
                        1.0f};
  device_->SetViewport(&viewport);
  // For an 800 x 600 area at the origin the view translation is (-400.5, 300.5, 0); the y scale of
  // -1 then turns screen rows into the projection's upward y.
  const float w = static_cast<float>(area.width), h = static_cast<float>(area.height);
  const D3DMATRIX projection = ToDevice(Matrix4::OrthoProjection(w, h, 0.0f, 1.0f));
  device_->SetTransform(D3DTS_PROJECTION, &projection);
  // Coordinates stay absolute whatever the viewport, y grows downwards, and texel centres
  // meet pixel centres.
  const Matrix4 view = Matrix4::Multiply(
      Matrix4::Scaling(VectorT3<float>(1.0f, -1.0f, 1.0f)),
      Matrix4::Translation(VectorT3<float>(-w / 2.0f - static_cast<float>(area.x) - 0.5f,
                                           h / 2.0f + static_cast<float>(area.y) + 0.5f, 0.0f)));
  const D3DMATRIX deviceView = ToDevice(view);
  device_->SetTransform(D3DTS_VIEW, &deviceView);
}

// Sets the world matrix; in auto filter mode it also chooses the sampling used for every later
// draw.
void DisplayDX::SetTransform(const Matrix4& matrix) {
  if (!device_) return;
  // Auto mode samples linearly only under scaling or rotation; a pure translation keeps point
  // sampling, so each texel maps to exactly one pixel.
  if (filter_ == kFilterAuto) {
    const DWORD filter = ScalesOrRotates(matrix) ? D3DTEXF_LINEAR : D3DTEXF_POINT;
    device_->SetTextureStageState(0, D3DTSS_MINFILTER, filter);
    device_->SetTextureStageState(0, D3DTSS_MAGFILTER, filter);
  }
  const D3DMATRIX world = ToDevice(matrix);
  device_->SetTransform(D3DTS_WORLD, &world);
}

// The mode is stored even without a device; any mode other than linear, auto included, sets point
// sampling here until SetTransform picks again.
void DisplayDX::SetFilter(int mode) {
  filter_ = mode;
  if (!device_) return;
  const DWORD filter = mode == kFilterLinear ? D3DTEXF_LINEAR : D3DTEXF_POINT;
  device_->SetTextureStageState(0, D3DTSS_MINFILTER, filter);
  device_->SetTextureStageState(0, D3DTSS_MAGFILTER, filter);
}

// kBlendNone only turns blending off and leaves the earlier blend factors on the device.
void DisplayDX::SetBlendMode(int mode) {
  if (!device_) return;
  if (mode == kBlendNone) {
    device_->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
    return;
  }
  // A mode that is none of the named ones is passed unchanged to the device as both the source and
  // the destination blend factor.
  DWORD source = static_cast<DWORD>(mode), destination = static_cast<DWORD>(mode);
  if (mode == kBlendAlpha) {
    source = D3DBLEND_SRCALPHA;
    destination = D3DBLEND_INVSRCALPHA;
  } else if (mode == kBlendAdd) {
    source = D3DBLEND_ONE;
    destination = D3DBLEND_ONE;
  } else if (mode == kBlendAlphaAdd) {
    source = D3DBLEND_SRCALPHA;
    destination = D3DBLEND_ONE;
  }
  device_->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
  device_->SetRenderState(D3DRS_SRCBLEND, source);
  device_->SetRenderState(D3DRS_DESTBLEND, destination);
}

// Packs the colour as A8R8G8B8, keeping only the low byte of each argument; SetColor(255, 128, 0,
// 255) gives 0xFFFF8000.
void DisplayDX::SetColor(int r, int g, int b, int a) {
  color_ = static_cast<uint32_t>(a & 255) << 24 | static_cast<uint32_t>(r & 255) << 16 |
           static_cast<uint32_t>(g & 255) << 8 | static_cast<uint32_t>(b & 255);
}

// The input has red in its lowest byte and alpha in its highest: 0x80FF0010 gives r 0x10, g 0x00,
// b 0xFF, a 0x80, which is stored as 0x801000FF.
void DisplayDX::SetColorRGBA(int rgba) {
  const uint32_t v = static_cast<uint32_t>(rgba);
  SetColor(static_cast<int>(v & 255), static_cast<int>(v >> 8 & 255),
           static_cast<int>(v >> 16 & 255), static_cast<int>(v >> 24));
}

// Opaque white vertices and a zero texture factor, so stage 1 is disabled and textures draw
// unchanged.
void DisplayDX::ResetColor() {
  SetColor(255, 255, 255, 255);
  SetTextureFactor(0, 0, 0);
}

// Stage 1 adds the texture factor to the colour from stage 0; a factor of zero turns the stage off
// instead of adding nothing.
void DisplayDX::SetTextureFactor(int r, int g, int b) {
  const uint32_t value = static_cast<uint32_t>(r & 255) << 16 |
                         static_cast<uint32_t>(g & 255) << 8 | static_cast<uint32_t>(b & 255);
  if (device_) {
    // The stage-1 setup runs only when the factor turns from zero to non-zero, and the render
    // state is written only when the value changes, which keeps device calls to a minimum.
    if (value != 0) {
      if (textureFactor_ == 0) {
        device_->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_ADD);
        device_->SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_CURRENT);
        device_->SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_TFACTOR);
        device_->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        device_->SetTextureStageState(2, D3DTSS_COLOROP, D3DTOP_DISABLE);
        device_->SetTextureStageState(2, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
      }
      if (value != textureFactor_) device_->SetRenderState(D3DRS_TEXTUREFACTOR, value);
    } else if (textureFactor_ != 0) {
      device_->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
      device_->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    }
  }
  textureFactor_ = value;
}

void DisplayDX::SetDrawPrimitiveHandler(DrawPrimitiveHandler* handler) { handler_ = handler; }

// The count is in primitives, not vertices, and the stride is always sizeof(Vertex).
void DisplayDX::DrawPrimitive(D3DPRIMITIVETYPE type, UINT count, const Vertex* vertices) {
  if (!device_) return;
  // With a handler set, the handler does the drawing and triangles_ is not increased for that
  // draw.
  if (handler_) {
    handler_->Draw(device_, type, count, vertices, sizeof(Vertex));
    return;
  }
  triangles_ += static_cast<int>(count);
  device_->DrawPrimitiveUP(type, count, vertices, sizeof(Vertex));
}

// The second argument is ignored; vertices must hold 3 * triangleCount entries, since they are
// drawn as a triangle list.
void DisplayDX::DrawTriangles(const Vertex* vertices, int, int triangleCount, Surface* surface) {
  HWSurfaceDX* deviceSurface = AsDeviceSurface(surface);
  if (!deviceSurface || !device_ || triangleCount <= 0) return;
  device_->SetTexture(0, deviceSurface->GetTexture());
  DrawPrimitive(D3DPT_TRIANGLELIST, static_cast<UINT>(triangleCount), vertices);
}

// The source rect is in texels and is scaled into 0..1 texture coordinates; the quad takes the
// current colour_.
void DisplayDX::DrawSurfaceQuad(IDirect3DTexture8* texture, int textureWidth, int textureHeight,
                                const Rect& source, const Rect& destination) {
  if (!device_ || textureWidth <= 0 || textureHeight <= 0) return;
  const float tw = static_cast<float>(textureWidth), th = static_cast<float>(textureHeight);
  Vertex quad[4];
  // Example: source (32, 0, 32, 32) in a 256 x 128 texture gives u 0.125 to 0.25 and v 0 to 0.25.
  Quad(quad, destination, static_cast<float>(source.x) / tw, static_cast<float>(source.y) / th,
       static_cast<float>(source.x + source.width) / tw,
       static_cast<float>(source.y + source.height) / th, color_);
  device_->SetTexture(0, texture);
  DrawPrimitive(D3DPT_TRIANGLESTRIP, 2, quad);
}

// Rectangles and lines draw the diffuse colour alone; the stage states are put back after.
void DisplayDX::DrawUntextured(D3DPRIMITIVETYPE type, UINT count, const Vertex* vertices) {
  if (!device_) return;
  // The stage-0 colour and alpha operations and the stage-1 colour operation are read first, so
  // that the texture-factor and texturing setup survives the draw.
  DWORD colorOp = 0, colorArg = 0, alphaOp = 0, alphaArg = 0, stage1Op = 0;
  device_->GetTextureStageState(0, D3DTSS_COLOROP, &colorOp);
  device_->GetTextureStageState(0, D3DTSS_COLORARG1, &colorArg);
  device_->GetTextureStageState(0, D3DTSS_ALPHAOP, &alphaOp);
  device_->GetTextureStageState(0, D3DTSS_ALPHAARG1, &alphaArg);
  device_->GetTextureStageState(1, D3DTSS_COLOROP, &stage1Op);
  device_->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  device_->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
  device_->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
  device_->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
  device_->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
  // The texture binding is not put back afterwards; the textured draws in this file each bind
  // their own texture first.
  device_->SetTexture(0, nullptr);
  DrawPrimitive(type, count, vertices);
  device_->SetTextureStageState(0, D3DTSS_COLOROP, colorOp);
  device_->SetTextureStageState(0, D3DTSS_COLORARG1, colorArg);
  device_->SetTextureStageState(0, D3DTSS_ALPHAOP, alphaOp);
  device_->SetTextureStageState(0, D3DTSS_ALPHAARG1, alphaArg);
  device_->SetTextureStageState(1, D3DTSS_COLOROP, stage1Op);
}

// The texture coordinates are unused because the draw is untextured.
void DisplayDX::DrawRect(const Rect& rect) {
  Vertex quad[4];
  Quad(quad, rect, 0.0f, 0.0f, 1.0f, 1.0f, color_);
  DrawUntextured(D3DPT_TRIANGLESTRIP, 2, quad);
}

void DisplayDX::DrawLine3(const VectorT3<float>& from, const VectorT3<float>& to) {
  const Vertex line[2] = {{from.x, from.y, from.z, color_, 0.0f, 0.0f},
                          {to.x, to.y, to.z, color_, 0.0f, 0.0f}};
  DrawUntextured(D3DPT_LINELIST, 1, line);
}

void DisplayDX::DrawLine(const Point& from, const Point& to) {
  DrawLine3(VectorT3<float>(static_cast<float>(from.x), static_cast<float>(from.y), 0.0f),
            VectorT3<float>(static_cast<float>(to.x), static_cast<float>(to.y), 0.0f));
}

// The colour is packed in the same A8R8G8B8 layout as SetColor.
void DisplayDX::Clear(int r, int g, int b, int a) {
  if (!device_) return;
  const D3DCOLOR color = static_cast<uint32_t>(a & 255) << 24 |
                         static_cast<uint32_t>(r & 255) << 16 |
                         static_cast<uint32_t>(g & 255) << 8 | static_cast<uint32_t>(b & 255);
  // The depth buffer is cleared, to 1.0, only when a depth format exists; clearing a depth buffer
  // that does not exist would make the device call fail.
  const DWORD flags = D3DCLEAR_TARGET | (depthFormat_ != D3DFMT_UNKNOWN ? D3DCLEAR_ZBUFFER : 0);
  device_->Clear(0, nullptr, flags, color, 1.0f, 0);
}

// ---- Render to texture and copies ----------------------------------------------------------

bool DisplayDX::SetTextureAsRenderTarget(IDirect3DTexture8* texture) {
  // Renders into mip level 0 and keeps the device's current depth-stencil surface, or none if
  // there is none.
  if (!device_ || !texture) return false;
  IDirect3DSurface8* level = nullptr;
  if (texture->GetSurfaceLevel(0, &level) != D3D_OK) return false;
  IDirect3DSurface8* depth = nullptr;
  if (device_->GetDepthStencilSurface(&depth) != D3D_OK) depth = nullptr;
  const bool accepted = device_->SetRenderTarget(level, depth) == D3D_OK;
  // The Get calls add references that this function owns; after a successful SetRenderTarget the
  // device keeps its own, so both are released either way.
  ReleaseRef(depth);
  ReleaseRef(level);
  return accepted;
}

bool DisplayDX::BeginRenderToTexture(Surface* surface, const Rect* viewport) {
  // Cleared before any early return, so even a failed begin leaves the pass marked as open.
  rttPassClosed_ = false;
  if (!IsDeviceUsable()) return false;
  // Inside a frame the pass shares the frame's scene; outside it begins (and ends) its own.
  rttOwnsScene_ = !sceneOpen_;
  if (!BeginScene()) return false;
  IDirect3DSurface8* target = nullptr;
  IDirect3DSurface8* depth = nullptr;
  device_->GetRenderTarget(&target);
  if (device_->GetDepthStencilSurface(&depth) != D3D_OK) depth = nullptr;
  HWSurfaceDX* deviceSurface = AsDeviceSurface(surface);
  if (!deviceSurface || !deviceSurface->SetAsRenderTarget()) {
    ReleaseRef(target);
    ReleaseRef(depth);
    if (rttOwnsScene_) EndScene();
    return false;
  }
  // References saved by an earlier begin without a matching end are released before they are
  // replaced; the new ones are held until EndRenderToTexture.
  ReleaseRef(rttSavedTarget_);
  ReleaseRef(rttSavedDepth_);
  rttSavedTarget_ = target;
  rttSavedDepth_ = depth;
  rttSavedViewport_ = viewport_;
  SetViewport(viewport);
  return true;
}

void DisplayDX::EndRenderToTexture() {
  if (!device_) return;
  // Restores the saved target and depth only when a begin succeeded; the scene is ended only if
  // this pass began it.
  if (rttSavedTarget_) device_->SetRenderTarget(rttSavedTarget_, rttSavedDepth_);
  ReleaseRef(rttSavedTarget_);
  ReleaseRef(rttSavedDepth_);
  if (rttOwnsScene_) EndScene();
  rttOwnsScene_ = false;
  rttPassClosed_ = true;
  // The frame goes on clipped as it was before the pass.
  const std::optional<Rect> restored = rttSavedViewport_;
  rttSavedViewport_.reset();
  SetViewport(restored ? &*restored : nullptr);
}

// Copies from whatever the current render target is, which during a render-to-texture pass is that
// texture and not the back buffer.
bool DisplayDX::CopyBackBufferToSurface(Surface* surface, const Rect& source,
                                        const Point& destination) {
  HWSurfaceDX* deviceSurface = AsDeviceSurface(surface);
  if (!deviceSurface || !device_ || !deviceSurface->GetTexture()) return false;
  IDirect3DSurface8* target = nullptr;
  IDirect3DSurface8* level = nullptr;
  bool copied = false;
  if (device_->GetRenderTarget(&target) == D3D_OK &&
      deviceSurface->GetTexture()->GetSurfaceLevel(0, &level) == D3D_OK) {
    // Rect width and height become RECT right and bottom: (10, 20, 100, 50) gives {10, 20, 110,
    // 70}.
    const RECT area{source.x, source.y, source.x + source.width, source.y + source.height};
    const POINT at{destination.x, destination.y};
    copied = device_->CopyRects(target, &area, 1, level, &at) == D3D_OK;
  }
  ReleaseRef(level);
  ReleaseRef(target);
  return copied;
}

// ---- Cursor --------------------------------------------------------------------------------

void DisplayDX::ReleaseCursor() { ReleaseRef(cursorSurface_); }

// The previous cursor surface is released first, so any failure below leaves no cursor surface
// held.
void DisplayDX::SetCursorImage(Surface* surface, const Point& hotSpot) {
  ReleaseCursor();
  HWSurfaceDX* deviceSurface = AsDeviceSurface(surface);
  if (!deviceSurface || !device_ || !deviceSurface->GetTexture()) return;
  IDirect3DSurface8* level = nullptr;
  if (deviceSurface->GetTexture()->GetSurfaceLevel(0, &level) != D3D_OK) return;
  D3DSURFACE_DESC desc{};
  level->GetDesc(&desc);
  // Only a 32 x 32 level in the managed pool is accepted; anything else is refused and its
  // reference dropped.
  if (desc.Pool != D3DPOOL_MANAGED || desc.Width != 32 || desc.Height != 32) {
    ReleaseRef(level);
    return;
  }
  // The surface reference from GetSurfaceLevel is kept in cursorSurface_, together with the hot
  // spot, until ReleaseCursor.
  device_->SetCursorProperties(static_cast<UINT>(hotSpot.x), static_cast<UINT>(hotSpot.y), level);
  cursorSurface_ = level;
  cursorHotX_ = hotSpot.x;
  cursorHotY_ = hotSpot.y;
}

// ---- Textures ------------------------------------------------------------------------------

SurfacePtr DisplayDX::CreateSurface(int width, int height, int format, int mipLevels,
                                    bool managed, bool renderTarget) {
  // mipLevels goes straight to the device; the texture sits in the managed pool, or in the default
  // pool when managed is false.
  if (!device_ || width <= 0 || height <= 0) return nullptr;
  const D3DFORMAT asked = ToDeviceFormat(format);
  IDirect3DTexture8* texture = nullptr;
  if (device_->CreateTexture(width, height, static_cast<UINT>(mipLevels),
                             renderTarget ? D3DUSAGE_RENDERTARGET : 0, asked,
                             managed ? D3DPOOL_MANAGED : D3DPOOL_DEFAULT, &texture) != D3D_OK)
    return nullptr;
  RefPtr<NativeSurfaceDX> surface(new NativeSurfaceDX(texture, *this));
  wchar_t line[256];
  std::swprintf(line, 256,
                L"created native DX surface: width = %d height = %d d3dformat: %d, d3dformat "
                L"from desc: %d",
                width, height, static_cast<int>(asked),
                static_cast<int>(surface->GetDesc().Format));
  LogLine(std::wstring(line) + L"\n");
  // The line is always logged; when the format the device actually gave differs from the one asked
  // for, it is also shown in a message box.
  if (surface->GetDesc().Format != asked) MessageBoxW(nullptr, line, L"texture format", 0);
  return surface;
}

// A single mip level in the managed pool, with no extra usage flags.
SurfacePtr DisplayDX::CreateTexture(int width, int height, int format) {
  if (!device_ || width <= 0 || height <= 0) return nullptr;
  IDirect3DTexture8* texture = nullptr;
  if (device_->CreateTexture(width, height, 1, 0, ToDeviceFormat(format), D3DPOOL_MANAGED,
                             &texture) != D3D_OK)
    return nullptr;
  return SurfacePtr(new NativeSurfaceDX(texture, *this));
}

// Fails only if the texture cannot be created; it is built at the view's size and format so the
// rows can be copied byte for byte.
SurfacePtr DisplayDX::CreateTextureFromView(const PixelView& view) {
  SurfacePtr surface = CreateTexture(view.width, view.height, view.format);
  if (!surface) return nullptr;
  int pitch = 0;
  void* bits = nullptr;
  // Copying through the locked pitch lets the texture's rows be wider than the view's; if the lock
  // fails, the texture is still returned, without the pixels.
  if (surface->Lock(kLockWrite, nullptr, pitch, bits)) {
    CopyPixelsSameFormat(view, PixelView(surface->GetWidth(), surface->GetHeight(),
                                         view.bytesPerPixel, pitch, view.format, bits));
    surface->Unlock();
  }
  return surface;
}

// Dynamic usage needs the default pool; it is logged and checked against the requested format in
// the same way as CreateSurface.
SurfacePtr DisplayDX::CreateDynamicTexture(int width, int height, int format) {
  if (!device_ || width <= 0 || height <= 0) return nullptr;
  const D3DFORMAT asked = ToDeviceFormat(format);
  IDirect3DTexture8* texture = nullptr;
  if (device_->CreateTexture(width, height, 1, D3DUSAGE_DYNAMIC, asked, D3DPOOL_DEFAULT,
                             &texture) != D3D_OK)
    return nullptr;
  RefPtr<NativeSurfaceDX> surface(new NativeSurfaceDX(texture, *this));
  wchar_t line[128];
  std::swprintf(line, 128, L"created dynamic surface: d3dformat: %d, d3dformat from desc: %d",
                static_cast<int>(asked), static_cast<int>(surface->GetDesc().Format));
  LogLine(std::wstring(line) + L"\n");
  if (surface->GetDesc().Format != asked) MessageBoxW(nullptr, line, L"texture format", 0);
  return surface;
}

}  // namespace zs
