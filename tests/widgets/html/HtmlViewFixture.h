// Scaffolding for the HTML view tests: a display whose textures are memory surfaces, a running
// web core for each test, and mouse events as the shell's queue builds them.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "framework/RootItem.h"
#include "render/Display.h"
#include "render/MemorySurface.h"
#include "shell/Event.h"
#include "shell/Matrix4.h"
#include "shell/PointF.h"

namespace zs::htmltest {

// Only texture creation and the blend modes set on it mean anything here.
class TextureDisplay : public Display {
 public:
  DisplayCaps GetCaps() const override { return caps; }
  uint32_t GetColor() const override { return 0; }
  void GetScreenSize(int& w, int& h) const override { w = 800; h = 600; }
  int GetHeight() const override { return 600; }
  int GetSupportedFormat(int format) const override { return format; }
  int GetWidth() const override { return 800; }
  int GetFilter() const override { return 0; }
  PointF ClientToLogical(const PointF& point) const override { return point; }
  int GetBackBufferFormat() const override { return 3; }
  void SetColorRGBA(int) override {}
  void SetColor(int, int, int, int) override {}
  void SetTextureFactor(int, int, int) override {}
  void SetBlendMode(int mode) override { blendModes.push_back(mode); }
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
  SurfacePtr CreateSurface(int w, int h, int, int, bool, bool) override { return CreateTexture(w, h, 3); }
  SurfacePtr CreateTexture(int w, int h, int) override { return SurfacePtr(new MemorySurface(w, h)); }
  SurfacePtr CreateTextureFromView(const PixelView&) override { return nullptr; }
  SurfacePtr CreateDynamicTexture(int w, int h, int f) override { return CreateTexture(w, h, f); }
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

  DisplayCaps caps{2048, 2048, false};
  std::vector<int> blendModes;
};

class HtmlViewTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TextureDisplay display_;
  RootItem* root_ = nullptr;  // the actors sit in it, so that their positions count
};

// kind: kEventMouseMotion, kEventButtonDown or kEventButtonUp; a root-space position.
Event MouseAt(int kind, int x, int y, int button = 1);

}  // namespace zs::htmltest
