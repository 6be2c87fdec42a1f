// Scaffolding for the HTML view tests: a display whose textures are memory surfaces, a running
// web core for each test, and mouse events as the shell's queue builds them.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "framework/RootItem.h"
#include "render/pixels/PixelFormat.h"
#include "render/surfaces/MemorySurface.h"
#include "shell/Event.h"
#include "tests/render/NullDisplay.h"

namespace zs::htmltest {

// Only texture creation and the blend modes set on it mean anything here.
class TextureDisplay : public test::NullDisplay {
 public:
  DisplayCaps GetCaps() const override { return caps; }
  uint32_t GetColor() const override { return 0; }
  void SetBlendMode(int mode) override { blendModes.push_back(mode); }
  SurfacePtr CreateSurface(int w, int h, int, int, bool, bool) override { return CreateTexture(w, h, A8R8G8B8); }
  SurfacePtr CreateTexture(int w, int h, int) override { return SurfacePtr(new MemorySurface(w, h)); }
  SurfacePtr CreateDynamicTexture(int w, int h, int f) override { return CreateTexture(w, h, f); }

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
