// A stand-in for the Direct3D display until it exists: it makes the game's window (class
// "ZuvoShell", the application's window procedure) at the logical size and shows frames as one
// clear colour. Drawing operations are accepted and do nothing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win32/WinTypes.h"
#include "render/Display.h"
#include "shell/PointF.h"

namespace zs {

// A Display backed by one Win32 window. Size, colours, filter and overlay text are stored; every
// surface, texture and render-target request gives nullptr or false.
class MinimalDisplay : public Display {
 public:
  // Registers the window class only; no window exists until Init.
  MinimalDisplay();
  ~MinimalDisplay() override;
  // Not copyable: the object owns its window handle, and the window's user data points at it.
  MinimalDisplay(const MinimalDisplay&) = delete;
  MinimalDisplay& operator=(const MinimalDisplay&) = delete;

  // Null until Init succeeds.
  HWND GetWindow() const { return window_; }
  // Always false, whatever SetFullScreen or Init were asked.
  bool IsFullScreen() const { return false; }
  void SetDebugOverlay(bool on) { debugOverlay_ = on; }
  // Set by SetOverlayText and not drawn.
  const std::wstring& GetOverlayText() const { return overlayText_; }
  // The colour the last finished frame showed (ARGB).
  uint32_t GetShownColor() const { return shownColor_; }

  // Default-constructed capabilities.
  DisplayCaps GetCaps() const override { return DisplayCaps{}; }
  uint32_t GetColor() const override { return color_; }
  void GetScreenSize(int& width, int& height) const override;
  // The logical size, 800 by 600 until Init or SetFullScreen changes it.
  int GetHeight() const override { return height_; }
  int GetSupportedFormat(int) const override { return 0; }
  int GetWidth() const override { return width_; }
  int GetFilter() const override { return filter_; }
  // Logical coordinates are the client coordinates unchanged.
  PointF ClientToLogical(const PointF& point) const override { return point; }
  int GetBackBufferFormat() const override { return 0; }
  void SetColorRGBA(int rgba) override;
  void SetColor(int r, int g, int b, int a) override;
  void SetTextureFactor(int, int, int) override {}
  void SetBlendMode(int) override {}
  void SetFilter(int mode) override { filter_ = mode; }
  void SetTransform(const Matrix4&) override {}
  void SetViewport(const Rect*) override {}
  void SetCursorImage(Surface*, const Point&) override {}
  bool BeginRenderToTexture(Surface*, const Rect*) override { return false; }
  void EndRenderToTexture() override {}
  void AfterReset() override {}
  void BeforeReset() override {}
  // A frame can begin only once the window exists; BeginFrameViewport follows the same rule.
  bool BeginFrame(const Rect*) override { return window_ != nullptr; }
  bool BeginFrameViewport(const Rect*) override { return window_ != nullptr; }
  void EndFrame() override {}
  // Surfaces and textures of every kind come back as nullptr.
  SurfacePtr CreateSurface(int, int, int, int, bool, bool) override { return nullptr; }
  SurfacePtr CreateTexture(int, int, int) override { return nullptr; }
  SurfacePtr CreateTextureFromView(const PixelView&) override { return nullptr; }
  SurfacePtr CreateDynamicTexture(int, int, int) override { return nullptr; }
  // Always false: there is no back buffer to copy.
  bool CopyBackBufferToSurface(Surface*, const Rect&, const Point&) override { return false; }
  void Clear(int r, int g, int b, int a) override;
  // Windowed only: a full-screen request ends windowed (and says so through IsFullScreen).
  bool SetFullScreen(int width, int height, bool fullScreen) override;
  void DrawTriangles(const Vertex*, int, int, Surface*) override {}
  void FinishFrame() override;
  void DrawRect(const Rect&) override {}
  // Only width and height are used; the other flags are ignored.
  bool Init(int width, int height, bool fullScreen, bool stretch, bool depthBuffer) override;
  void DrawLine3(const VectorT3<float>&, const VectorT3<float>&) override {}
  void DrawLine(const Point&, const Point&) override {}
  void SetOverlayText(const std::wstring& text) override { overlayText_ = text; }

 private:
  void CenterOnMonitor();

  HWND window_ = nullptr;
  int width_ = 800;
  int height_ = 600;
  int filter_ = 0;
  // Opaque white until SetColor or SetColorRGBA.
  uint32_t color_ = 0xFFFFFFFFu;
  // Opaque black until Clear.
  uint32_t clearColor_ = 0xFF000000u;
  // 0 until the first FinishFrame with a window.
  uint32_t shownColor_ = 0;
  bool debugOverlay_ = false;
  std::wstring overlayText_;
};

}  // namespace zs
