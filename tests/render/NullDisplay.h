// A display that draws nothing and keeps no state: the base of the test doubles, which override
// only what their tests look at.
#pragma once

#include <string>

#include "render/Display.h"
#include "render/pixels/PixelFormat.h"
#include "shell/geometry/Matrix4.h"
#include "shell/geometry/PointF.h"
#include "shell/geometry/Rect.h"

namespace zs::test {

// Every create call returns nullptr, and every setter drops its value. BeginFrame,
// BeginFrameViewport and Init report success. BeginRenderToTexture, CopyBackBufferToSurface and
// SetFullScreen report failure.
class NullDisplay : public Display {
 public:
  DisplayCaps GetCaps() const override { return {}; }
  // Always opaque white, since no SetColor value is stored.
  uint32_t GetColor() const override { return 0xFFFFFFFFu; }
  // A fixed 800 x 600 screen, the same size GetWidth and GetHeight report.
  void GetScreenSize(int& w, int& h) const override { w = 800; h = 600; }
  int GetHeight() const override { return 600; }
  // Reports every format as supported unchanged, so no format is ever substituted.
  int GetSupportedFormat(int format) const override { return format; }
  int GetWidth() const override { return 800; }
  int GetFilter() const override { return 0; }
  // Client coordinates pass through as logical ones, with no scaling or offset.
  PointF ClientToLogical(const PointF& p) const override { return p; }
  int GetBackBufferFormat() const override { return A8R8G8B8; }
  void SetColorRGBA(int) override {}
  void SetColor(int, int, int, int) override {}
  void SetTextureFactor(int, int, int) override {}
  void SetBlendMode(int) override {}
  void SetFilter(int) override {}
  void SetTransform(const Matrix4&) override {}
  void SetViewport(const Rect*) override {}
  void SetCursorImage(Surface*, const Point&) override {}
  bool BeginRenderToTexture(Surface*, const Rect*) override { return false; }
  void EndRenderToTexture() override {}
  void AfterReset() override {}
  void BeforeReset() override {}
  bool BeginFrame(const Rect*) override { return true; }
  bool BeginFrameViewport(const Rect*) override { return true; }
  void EndFrame() override {}
  SurfacePtr CreateSurface(int, int, int, int, bool, bool) override { return nullptr; }
  SurfacePtr CreateTexture(int, int, int) override { return nullptr; }
  SurfacePtr CreateTextureFromView(const PixelView&) override { return nullptr; }
  SurfacePtr CreateDynamicTexture(int, int, int) override { return nullptr; }
  bool CopyBackBufferToSurface(Surface*, const Rect&, const Point&) override { return false; }
  void Clear(int, int, int, int) override {}
  bool SetFullScreen(int, int, bool) override { return false; }
  void DrawTriangles(const Vertex*, int, int, Surface*) override {}
  void FinishFrame() override {}
  void DrawRect(const Rect&) override {}
  bool Init(int, int, bool, bool, bool) override { return true; }
  void DrawLine3(const VectorT3<float>&, const VectorT3<float>&) override {}
  void DrawLine(const Point&, const Point&) override {}
  void SetOverlayText(const std::wstring&) override {}
};

}  // namespace zs::test
