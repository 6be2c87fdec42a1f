// A display double for surface tests: textures are memory surfaces that record their draws.
#pragma once

#include <string>
#include <vector>

#include "render/Display.h"
#include "render/MemorySurface.h"
#include "render/PixelFormat.h"
#include "shell/Matrix4.h"
#include "shell/PointF.h"
#include "shell/Rect.h"

namespace zs::test {

struct DrawCall {
  int surfaceId;
  Rect source;
  Rect destination;
};

class FakeDisplay;

class FakeTexture : public MemorySurface {
 public:
  FakeTexture(FakeDisplay& display, int width, int height, int format);
  bool IsDeviceSurface() const override { return true; }
  bool Lock(unsigned flags, const Rect* rect, int& pitch, void*& bits) override {
    ++locks;
    lastLockFlags = flags;
    return MemorySurface::Lock(flags, rect, pitch, bits);
  }
  void Draw(Display& display, const Rect* source, const Rect& destination) override;
  std::wstring name;
  void SetName(const std::wstring& n) override { name = n; }
  int locks = 0;
  unsigned lastLockFlags = 0;

 private:
  FakeDisplay& display_;
};

class FakeDisplay : public Display {
 public:
  DisplayCaps caps;
  std::vector<DrawCall> draws;
  std::vector<RefPtr<FakeTexture>> created;

  DisplayCaps GetCaps() const override { return caps; }
  uint32_t GetColor() const override { return 0xFFFFFFFFu; }
  void GetScreenSize(int& w, int& h) const override { w = h = 0; }
  int GetHeight() const override { return 600; }
  int GetSupportedFormat(int format) const override { return format; }
  int GetWidth() const override { return 800; }
  int GetFilter() const override { return 0; }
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
  SurfacePtr CreateSurface(int w, int h, int format, int, bool, bool) override {
    return CreateTexture(w, h, format);
  }
  SurfacePtr CreateTexture(int w, int h, int format) override {
    RefPtr<FakeTexture> texture(new FakeTexture(*this, w, h, format));
    created.push_back(texture);
    return texture;
  }
  SurfacePtr CreateTextureFromView(const PixelView& view) override {
    RefPtr<FakeTexture> texture(new FakeTexture(*this, view.width, view.height, view.format));
    CopyPixelsSameFormat(view, texture->GetPixelView());
    created.push_back(texture);
    return texture;
  }
  SurfacePtr CreateDynamicTexture(int w, int h, int format) override {
    return CreateTexture(w, h, format);
  }
  bool CopyBackBufferToSurface(Surface*, const Rect&, const Point&) override { return false; }
  void Clear(int, int, int, int) override {}
  bool SetFullScreen(int, int, bool) override { return true; }
  void DrawTriangles(const Vertex*, int, int, Surface*) override {}
  void FinishFrame() override {}
  void DrawRect(const Rect&) override {}
  bool Init(int, int, bool, bool, bool) override { return true; }
  void DrawLine3(const VectorT3<float>&, const VectorT3<float>&) override {}
  void DrawLine(const Point&, const Point&) override {}
  void SetOverlayText(const std::wstring&) override {}
};

inline FakeTexture::FakeTexture(FakeDisplay& display, int width, int height, int format)
    : display_(display) {
  Init(width, height, BytesPerPixel(format), format);
}

inline void FakeTexture::Draw(Display&, const Rect* source, const Rect& destination) {
  display_.draws.push_back(
      {GetId(), source ? *source : Rect(0, 0, GetWidth(), GetHeight()), destination});
}

}  // namespace zs::test
