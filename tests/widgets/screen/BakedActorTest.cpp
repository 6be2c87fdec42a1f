// The render-to-surface actor on the CPU device: the cache holds the children as they were baked.
#include <gtest/gtest.h>

#include "render/pixels/PixelFormat.h"
#include "tests/widgets/screen/ScreensFixture.h"
#include "widgets/screen/BakedActor.h"
#include "widgets/screen/ColorRect.h"

namespace zs::screentest {
namespace {

using BakedActorTest = ScreensTest;

// Reads one pixel by locking a 1×1 rectangle. It returns a fixed marker value when the lock fails
// or gives no bits, and it unlocks in either case.
uint32_t PixelOf(Surface& surface, int x, int y) {
  const Rect one(x, y, 1, 1);
  int pitch = 0;
  void* bits = nullptr;
  uint32_t argb = 0xDEADBEEFu;
  if (surface.Lock(kLockRead, &one, pitch, bits) && bits) argb = *static_cast<const uint32_t*>(bits);
  surface.Unlock();
  return argb;
}

TEST_F(BakedActorTest, BakesItsChildrenAndRebakesIntoTheSameSurfaceWithoutTheOldImage) {
  DisplayDX display;
  ASSERT_TRUE(test::InitTestDevice(display));
  BakedActor baked;
  baked.SetSize(Point(40, 20));
  baked.SetPosition(Point(300, 200));  // where it stands does not move its image
  ColorRect part;
  part.SetSize(Point(20, 10));
  part.SetColor(Color(255, 0, 0, 255));
  baked.AddChild(&part);
  root_->AddChild(&baked);
  d3d8test::Frame frame;
  ASSERT_TRUE(RenderFrame(*root_, display, frame, 0xFF000000u));  // remembers the display

  // The bake draws the children into the cache using the display remembered from the rendered
  // frame.
  baked.Bake();
  SurfacePtr cache = baked.GetSurface();
  ASSERT_TRUE(cache);
  EXPECT_TRUE(cache->IsDeviceSurface());
  EXPECT_EQ(cache->GetWidth(), 40);
  EXPECT_EQ(cache->GetHeight(), 20);
  // The cache uses the actor's own coordinates: the 20×10 red part sits at its top-left even
  // though the actor stands at (300, 200).
  EXPECT_EQ(PixelOf(*cache, 5, 5), 0xFFFF0000u);
  // Pixels outside the children stay fully transparent.
  EXPECT_EQ(PixelOf(*cache, 30, 15) >> 24, 0u);

  part.SetPosition(Point(20, 10));
  part.SetColor(Color(0, 0, 255, 255));
  baked.Bake();
  // A rebake reuses the same surface object instead of allocating a new one.
  EXPECT_EQ(baked.GetSurface().Get(), cache.Get());
  // The old red image is cleared first; the part now covers 20..39 by 10..19.
  EXPECT_EQ(PixelOf(*cache, 5, 5) >> 24, 0u);
  EXPECT_EQ(PixelOf(*cache, 25, 15), 0xFF0000FFu);

  // Baking inside a frame leaves the frame's scene open for the rest of the frame.
  baked.RemoveChild(&part);
  ASSERT_TRUE(display.BeginFrame(nullptr));
  display.Clear(0, 0, 0, 255);
  baked.Bake();
  root_->Render(&display);
  display.FinishFrame();
  ASSERT_TRUE(d3d8test::ReadPresentedFrame(frame, display.GetDevice()));
  // With no children, the rebake leaves the cache transparent, so the black clear shows through at
  // the actor's place.
  EXPECT_TRUE(Near(frame.At(300, 200), 0x000000)) << std::hex << frame.At(300, 200);  // rebaked empty
  root_->RemoveChild(&baked);
}

TEST_F(BakedActorTest, RenderIntoSurfaceRefusesMismatchedSizesAndRoundsTheTargetUp) {
  DisplayDX display;
  ASSERT_TRUE(test::InitTestDevice(display));
  ColorRect rect;
  rect.SetSize(Point(100, 60));
  SurfacePtr surface = display.CreateTexture(100, 60, A8R8G8B8);
  ASSERT_TRUE(surface);
  // The source and target rectangles must match in size: 100 against 90 is refused.
  EXPECT_FALSE(BakedActor::RenderIntoSurface(&display, &rect, Rect(0, 0, 100, 60), surface.Get(), Rect(0, 0, 90, 60)));
  // Matching sizes alone are not enough: a 50-wide pair is refused for this 100-wide actor.
  EXPECT_FALSE(BakedActor::RenderIntoSurface(&display, &rect, Rect(0, 0, 50, 60), surface.Get(), Rect(0, 0, 50, 60)));
  EXPECT_TRUE(BakedActor::RenderIntoSurface(&display, &rect, Rect(0, 0, 100, 60), surface.Get(), Rect(0, 0, 100, 60)));
  const struct {
    int value, expected;
  } sizes[] = {{100, 128}, {60, 64}, {64, 64}, {1, 1}, {0, 1}, {513, 1024}};
  // Exact powers stay as they are, 0 becomes 1, and 513 rounds up to 1024.
  for (const auto& s : sizes) EXPECT_EQ(BakedActor::NextPowerOfTwo(s.value), s.expected) << s.value;
}

TEST_F(BakedActorTest, WithoutAnyDisplayABakeDoesNothing) {
  BakedActor baked;  // never drawn, and the application has no display in this test
  baked.SetSize(Point(32, 32));
  baked.Bake();
  // With no display anywhere, no cache surface is made.
  EXPECT_FALSE(baked.GetSurface());
}

}  // namespace
}  // namespace zs::screentest
