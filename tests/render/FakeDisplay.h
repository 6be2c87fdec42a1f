// A display double for surface tests: textures are memory surfaces that record their draws.
#pragma once

#include <string>
#include <vector>

#include "render/pixels/PixelFormat.h"
#include "render/surfaces/MemorySurface.h"
#include "shell/geometry/Rect.h"
#include "tests/render/NullDisplay.h"

namespace zs::test {

// One Draw of a FakeTexture: its surface id, the source rectangle (the whole texture when Draw got
// none) and the destination as given.
struct DrawCall {
  int surfaceId;
  Rect source;
  Rect destination;
};

class FakeDisplay;

// A memory surface that claims to be a device surface, counts Lock calls and keeps the flags of
// the last one, and records each Draw in its display instead of drawing.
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
  // Draw appends to this display's draws, so the display must outlive the texture.
  FakeDisplay& display_;
};

// Each texture-making call ends in a FakeTexture kept in created; that reference keeps textures
// alive after the code under test drops them, so the test can inspect them.
class FakeDisplay : public NullDisplay {
 public:
  DisplayCaps caps;
  std::vector<DrawCall> draws;
  std::vector<RefPtr<FakeTexture>> created;

  DisplayCaps GetCaps() const override { return caps; }
  // Reports a 0 x 0 screen, unlike NullDisplay's 800 x 600.
  void GetScreenSize(int& w, int& h) const override { w = h = 0; }
  SurfacePtr CreateSurface(int w, int h, int format, int, bool, bool) override {
    return CreateTexture(w, h, format);
  }
  SurfacePtr CreateTexture(int w, int h, int format) override {
    RefPtr<FakeTexture> texture(new FakeTexture(*this, w, h, format));
    created.push_back(texture);
    return texture;
  }
  SurfacePtr CreateTextureFromView(const PixelView& view) override {
    // The texture takes the view's own format, so the same-format copy that follows always has
    // matching formats.
    RefPtr<FakeTexture> texture(new FakeTexture(*this, view.width, view.height, view.format));
    CopyPixelsSameFormat(view, texture->GetPixelView());
    created.push_back(texture);
    return texture;
  }
  SurfacePtr CreateDynamicTexture(int w, int h, int format) override {
    return CreateTexture(w, h, format);
  }
  bool SetFullScreen(int, int, bool) override { return true; }
};

inline FakeTexture::FakeTexture(FakeDisplay& display, int width, int height, int format)
    : display_(display) {
  // The bytes per pixel come from the format, so a texture's pitch follows its format.
  Init(width, height, BytesPerPixel(format), format);
}

inline void FakeTexture::Draw(Display&, const Rect* source, const Rect& destination) {
  display_.draws.push_back(
      {GetId(), source ? *source : Rect(0, 0, GetWidth(), GetHeight()), destination});
}

}  // namespace zs::test
