// Shared test scaffolding: a live root item, a frame clock the test moves by hand, a display
// that records what the actors ask of it, and small event and surface builders.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Actor.h"
#include "framework/Item.h"
#include "framework/RootItem.h"
#include "render/Display.h"
#include "render/MemorySurface.h"
#include "shell/Event.h"
#include "shell/GameTimeFilter.h"
#include "shell/Matrix4.h"

namespace zs::itemtest {

// Every clock reading returns the current frame time the test sets.
class FrameTimeFilter : public GameTimeFilter {
 public:
  uint32_t Filter(uint32_t) override { return frame; }
  uint32_t frame = 1000;
};

struct DrawCall {
  std::wstring surface;
  int r, g, b, a;
  Matrix4 transform;
  Rect destination;
};

// A display that only remembers the state set on it and the surfaces drawn through it.
class RecordingDisplay : public Display {
 public:
  DisplayCaps GetCaps() const override { return {}; }
  uint32_t GetColor() const override { return static_cast<uint32_t>(a) << 24 | r << 16 | g << 8 | b; }
  void GetScreenSize(int& w, int& h) const override { w = 800; h = 600; }
  int GetHeight() const override { return 600; }
  int GetSupportedFormat(int format) const override { return format; }
  int GetWidth() const override { return 800; }
  int GetFilter() const override { return 0; }
  PointF ClientToLogical(const PointF& point) const override;
  int GetBackBufferFormat() const override { return 3; }
  void SetColorRGBA(int) override {}
  void SetColor(int cr, int cg, int cb, int ca) override { r = cr; g = cg; b = cb; a = ca; }
  void SetTextureFactor(int, int, int) override {}
  void SetBlendMode(int mode) override { blendMode = mode; }
  void SetFilter(int) override {}
  void SetTransform(const Matrix4& matrix) override { transform = matrix; }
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

  int r = 0, g = 0, b = 0, a = 0;
  int blendMode = -1;
  Matrix4 transform;
  std::vector<DrawCall> calls;
};

// A 32-bit memory surface that records its draws on a RecordingDisplay.
class RecordingSurface : public MemorySurface {
 public:
  RecordingSurface(const std::wstring& name, int width, int height) : MemorySurface(width, height), name_(name) {}
  void Draw(Display& display, const Rect* source, const Rect& destination) override;
  // Writes one A8R8G8B8 pixel.
  void SetPixel(int x, int y, uint32_t argb);

 private:
  std::wstring name_;
};

// A root item installed as the process-wide one and running, and a frame clock held by the test.
class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Advances the frame clock to the given time.
  void SetFrameTime(uint32_t ms) { filter_->frame = ms; }
  // Whether one of the log's kept lines holds the text (tests use names unique to them).
  bool LogContains(const std::wstring& text) const;

  RootItem* root_ = nullptr;
  FrameTimeFilter* filter_ = nullptr;
};

// Mouse events as the shell's queue builds them (root-space positions).
Event MouseEvent(int kind, int x, int y, int button = 1);
Event KeyDownEvent(int keyCode);
// Sets the pointer position that cursor-following modifiers read from the application's queue.
void MovePointer(int x, int y);

}  // namespace zs::itemtest
