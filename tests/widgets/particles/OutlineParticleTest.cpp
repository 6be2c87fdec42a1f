// Outline tracing and the modifiers that run a particle effect around an actor's silhouette.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "ParticleFixture.h"
#include "framework/Actor.h"
#include "framework/TypeIds.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "render/DisplayDX.h"
#include "render/pixels/PixelFormat.h"
#include "render/surfaces/MemorySurface.h"
#include "tests/framework/DeviceFrame.h"
#include "widgets/particles/DressedModelServices.h"
#include "widgets/particles/OutlineParticleModifier.h"
#include "widgets/particles/OutlineParticleModifier2.h"
#include "widgets/particles/OutlineTracer.h"
#include "widgets/particles/ParticleRect.h"

namespace zs::particletest {
namespace {

using OutlineParticleTest = ParticleTest;

// A transparent A8R8G8B8 image with opaque pixels where inside(x, y) holds.
template <class Inside>
RefPtr<MemorySurface> Shape(int width, int height, Inside inside) {
  // Fills every row through the locked pitch: an opaque colour inside the shape, all zero outside.
  RefPtr<MemorySurface> surface(new MemorySurface(width, height));
  int pitch = 0;
  void* bits = nullptr;
  surface->Lock(kLockWrite, nullptr, pitch, bits);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(bits) + static_cast<ptrdiff_t>(y) * pitch);
    for (int x = 0; x < width; ++x) row[x] = inside(x, y) ? 0xFF3060C0u : 0x00000000u;
  }
  surface->Unlock();
  return surface;
}

// Pixels outside the image count as transparent, so opaque pixels on the border are edge pixels.
// Alpha is byte 3 of each 4-byte pixel, and values of 10 and up count as opaque.
bool Opaque(Surface& surface, int x, int y) {
  if (x < 0 || y < 0 || x >= surface.GetWidth() || y >= surface.GetHeight()) return false;
  int pitch = 0;
  void* bits = nullptr;
  surface.Lock(kLockRead, nullptr, pitch, bits);
  const uint8_t alpha = static_cast<uint8_t*>(bits)[static_cast<ptrdiff_t>(y) * pitch + x * 4 + 3];
  surface.Unlock();
  return alpha >= 10;
}

// An opaque pixel with a transparent neighbour.
bool EdgePixel(Surface& surface, int x, int y) {
  return Opaque(surface, x, y) && (!Opaque(surface, x - 1, y) || !Opaque(surface, x + 1, y) ||
                                   !Opaque(surface, x, y - 1) || !Opaque(surface, x, y + 1));
}

// Within reach (in whole pixels) of an opaque edge pixel.
bool NearEdge(Surface& surface, double x, double y, int reach) {
  // Checks the (2 * reach + 1) square of pixels around the pixel holding the point.
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (EdgePixel(surface, static_cast<int>(std::floor(x)) + dx, static_cast<int>(std::floor(y)) + dy)) return true;
    }
  }
  return false;
}

// Traces the alpha channel (offset 3) of 4-byte pixels against an all-zero border. A failed trace
// is recorded through EXPECT_TRUE, and whatever outlines were made are still returned.
std::vector<Outline> Trace(Surface& surface) {
  int pitch = 0;
  void* bits = nullptr;
  surface.Lock(kLockRead, nullptr, pitch, bits);
  const uint8_t border[4] = {0, 0, 0, 0};
  std::vector<Outline> outlines;
  EXPECT_TRUE(TraceOutlines(static_cast<uint8_t*>(bits), surface.GetWidth(), surface.GetHeight(), 4, border, 3,
                            outlines, 10, pitch));
  surface.Unlock();
  return outlines;
}

TEST_F(OutlineParticleTest, ASmallSquareTracesOneOutlineBetweenItsEdgeAndTheOutside) {
  // A 2 x 2 opaque block at pixels 2 and 3 on both axes.
  auto square = Shape(6, 6, [](int x, int y) { return x >= 2 && x <= 3 && y >= 2 && y <= 3; });
  const std::vector<Outline> outlines = Trace(*square);
  ASSERT_EQ(outlines.size(), 1u);
  EXPECT_GE(outlines[0].size(), 8u);
  for (const OutlinePoint& p : outlines[0]) {
    const double x = p.x * 6.0, y = p.y * 6.0;  // pixel space: pixel centres at n + 0.5
    // The bounds 1.5 and 4.5 are the centres of the transparent ring around the block.
    EXPECT_GE(x, 1.5);
    EXPECT_LE(x, 4.5);
    EXPECT_GE(y, 1.5);
    EXPECT_LE(y, 4.5);
    // On the segment from an opaque pixel's centre to a transparent neighbour's, near the latter.
    const double ix = std::fabs(x - std::round(x - 0.5) - 0.5), iy = std::fabs(y - std::round(y - 0.5) - 0.5);
    EXPECT_TRUE(ix < 1e-9 || iy < 1e-9) << x << "," << y;
    EXPECT_TRUE(NearEdge(*square, x, y, 1)) << x << "," << y;
  }
}

TEST_F(OutlineParticleTest, ImagesWithoutAlphaChannelOrShapesAreRefusedOrEmpty) {
  auto empty = Shape(5, 5, [](int, int) { return false; });
  EXPECT_TRUE(Trace(*empty).empty());
  const uint8_t pixels[4] = {255, 255, 255, 255};
  const uint8_t border[4] = {0, 0, 0, 0};
  std::vector<Outline> outlines;
  // A channel offset of 4 lies outside a 4-byte pixel, so the trace is refused.
  EXPECT_FALSE(TraceOutlines(pixels, 1, 1, 4, border, 4, outlines, 10, 4));  // channel beyond the pixel
  EXPECT_TRUE(TraceOutlines(pixels, 1, 1, 4, border, 3, outlines, 10, 4));
  // A single opaque pixel still yields one outline.
  EXPECT_EQ(outlines.size(), 1u);
}

TEST_F(OutlineParticleTest, SimplifyingDropsCollinearPointsButKeepsThree) {
  // Eight points round the unit square: the four side midpoints are collinear and go, leaving the
  // corners, with (1, 0) second.
  Outline square = {{0, 0}, {0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}};
  SimplifyOutline(square, 0.17444444444444446);
  ASSERT_EQ(square.size(), 4u);
  EXPECT_DOUBLE_EQ(square[1].x, 1.0);
  Outline line = {{0, 0}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 0}};
  SimplifyOutline(line, 0.17444444444444446);
  // Five points on one line shrink only to three, not fewer.
  EXPECT_EQ(line.size(), 3u);
}

class OutlineModifierTest : public ParticleTest {
 protected:
  void SetUp() override {
    ParticleTest::SetUp();
    // Particle system 7400 is the effect every outline modifier below emits.
    Define(R"(<System id="7400"><PoolSize value="20"/><EmitRate base="50"/><EmitSize base="1"/><Particle/></System>)", {7400});
    actor_ = new Actor(L"traced");
    root_->AddChild(actor_);
    actor_->SetPosition(Point(50, 60));
  }
  void TearDown() override {
    actor_->RemoveItem(true);
    delete actor_;
    InstallDressedModelServices({});
    // Resets the dressed-model services so one test's callbacks do not reach the next.
    ParticleTest::TearDown();
  }
  void Frame(uint32_t ms) {
    AdvanceFrame(ms);
    root_->Cycle();
  }
  // Emitters show up as ParticleRect children of the actor, so counting them counts emitters.
  int CountParticleRects() const {
    int count = 0;
    for (Item* child : actor_->GetChildren()) count += child->IsKindOf(kTypeParticleRect) ? 1 : 0;
    return count;
  }

  Actor* actor_ = nullptr;
};

// Scale multiplies the image size; the shapes are tested in unscaled units. The disc, centred at
// (25, 15) with radius 10, spans x 15 to 35.
RefPtr<MemorySurface> TwoShapes(int scale) {
  // A small square, and a larger disc on the right whose outline has more points.
  return Shape(40 * scale, 30 * scale, [scale](int x, int y) {
    const int sx = x / scale, sy = y / scale;
    const bool square = sx >= 3 && sx <= 5 && sy >= 3 && sy <= 5;
    const bool disc = (sx - 25) * (sx - 25) + (sy - 15) * (sy - 15) <= 100;
    return square || disc;
  });
}

TEST_F(OutlineModifierTest, BothModifiersKeepTheirEmitterOnTheLongestOutlinesEdge) {
  auto image = TwoShapes(1);
  actor_->SetSurface(image);
  auto* jumping = new OutlineParticleModifier(7400);
  auto* travelling = new OutlineParticleModifier2(7400);
  actor_->AddModifier(jumping, nullptr);
  actor_->AddModifier(travelling, nullptr);
  ASSERT_TRUE(jumping->IsReady());
  ASSERT_TRUE(travelling->IsReady());
  // The square and the disc trace as two outlines.
  EXPECT_EQ(jumping->GetOutlines().size(), 2u);
  EXPECT_TRUE(jumping->IsKindOf(kTypeOutlineParticleModifier));
  EXPECT_FALSE(jumping->IsKindOf(kTypeOutlineParticleModifier2));
  EXPECT_TRUE(travelling->IsKindOf(kTypeOutlineParticleModifier2));
  EXPECT_EQ(actor_->GetModifier(kTypeOutlineParticleModifier), jumping);
  // One emitter for each of the two modifiers.
  EXPECT_EQ(CountParticleRects(), 2);
  Point last = travelling->GetEmitter()->GetPosition();
  int moved = 0;
  for (int i = 0; i < 40; ++i) {
    Frame(30);
    for (OutlineEmitterModifier* m : {static_cast<OutlineEmitterModifier*>(jumping), static_cast<OutlineEmitterModifier*>(travelling)}) {
      const Point p = m->GetEmitter()->GetPosition();  // in the actor's own space
      EXPECT_TRUE(NearEdge(*image, p.x, p.y, 1)) << i << ": " << p.x << "," << p.y;
      // Anything past x 12 is beyond the square (x 3 to 5), so the emitter stays on the disc, the
      // longer outline.
      EXPECT_GT(p.x, 12) << "on the disc, not the square";
    }
    const Point now = travelling->GetEmitter()->GetPosition();
    moved += now == last ? 0 : 1;
    last = now;
  }
  // The travelling emitter changes position in most of the 40 frames.
  EXPECT_GT(moved, 20);
  EXPECT_EQ(jumping->GetEmitter()->GetParent(), actor_);
  EXPECT_EQ(jumping->GetEmitter()->GetPriority(), 20000);
}

TEST_F(OutlineModifierTest, TheTravellingEmitterGoesRoundInTheTimeItsLengthTakes) {
  auto image = Shape(100, 100, [](int x, int y) { return x >= 20 && x < 80 && y >= 20 && y < 80; });
  actor_->SetSurface(image);
  auto* travelling = new OutlineParticleModifier2(7400);
  actor_->AddModifier(travelling, nullptr);
  ASSERT_TRUE(travelling->IsReady());
  Frame(10);
  const Point start = travelling->GetEmitter()->GetPosition();
  // The outline's 0..1 space is crossed in 1200 ms; a lap of the square takes its length of that.
  const Outline& outline = travelling->GetOutlines()[0];
  double length = 0.0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const OutlinePoint& a = outline[i];
    const OutlinePoint& b = outline[(i + 1) % outline.size()];
    length += std::hypot(b.x - a.x, b.y - a.y);
  }
  // Rounds the lap to whole ms. The 60-pixel square in a 100-pixel image has a perimeter near 2.4
  // in outline units, or about 2880 ms.
  const int lap = static_cast<int>(length * 1200.0 + 0.5);
  EXPECT_GT(lap, 2500);
  Frame(static_cast<uint32_t>(lap / 2));
  const Point half = travelling->GetEmitter()->GetPosition();
  EXPECT_GT(std::abs(half.x - start.x) + std::abs(half.y - start.y), 50);
  // Integer division can drop a few ms from the second half, hence the tolerance of 3 on the
  // return.
  for (int step = 0; step < 10; ++step) Frame(static_cast<uint32_t>(lap - lap / 2) / 10);
  const Point back = travelling->GetEmitter()->GetPosition();
  EXPECT_LE(std::abs(back.x - start.x) + std::abs(back.y - start.y), 3);
}

TEST_F(OutlineModifierTest, ATransparentImageRetriesEveryFrameWithOneEmitter) {
  // A fully transparent image gives no outline to trace.
  actor_->SetSurface(Shape(10, 10, [](int, int) { return false; }));
  auto* modifier = new OutlineParticleModifier(7400);
  actor_->AddModifier(modifier, nullptr);
  for (int i = 0; i < 3; ++i) {
    Frame(16);
    EXPECT_FALSE(modifier->IsReady());
    EXPECT_EQ(CountParticleRects(), 1);
    // Until it is ready, the emitter waits at the actor's origin, and no extra emitters pile up.
    EXPECT_EQ(modifier->GetEmitter()->GetPosition(), Point(0, 0));
  }
  // The owner's looks change: the next retry finds the outline.
  actor_->SetSurface(Shape(10, 10, [](int x, int y) { return x > 2 && y > 2 && x < 7 && y < 7; }));
  Frame(16);
  EXPECT_TRUE(modifier->IsReady());
  modifier->Finish();  // takes itself off and deletes itself
  EXPECT_EQ(actor_->GetModifier(kTypeOutlineParticleModifier), nullptr);
}

TEST_F(OutlineModifierTest, RemovingTheModifierTakesItsEmitterAway) {
  actor_->SetSurface(TwoShapes(1));
  actor_->AddModifier(new OutlineParticleModifier2(7400), nullptr);
  EXPECT_EQ(CountParticleRects(), 1);
  actor_->RemoveModifiersOfKind(kTypeOutlineParticleModifier2);
  EXPECT_EQ(CountParticleRects(), 0);
}

TEST_F(OutlineModifierTest, ADressedModelIsTracedFromItsHalfSizeSnapshot) {
  auto full = TwoShapes(2);
  int snapshots = 0;
  // Marks only this actor as dressed. The snapshot callback checks the half-size request and
  // returns the 1x image while the actor shows the 2x one.
  InstallDressedModelServices(
      {[this](const Item& item) { return &item == actor_; },
       [&snapshots](Actor&, double scale, double rotation, double wf, double hf) -> SurfacePtr {
         EXPECT_EQ(scale, 0.5);
         EXPECT_EQ(rotation, 0.0);
         EXPECT_EQ(wf, 1.0);
         EXPECT_EQ(hf, 1.0);
         ++snapshots;
         return SurfacePtr(TwoShapes(1));
       }});
  actor_->SetSurface(full);
  auto* modifier = new OutlineParticleModifier(7400);
  actor_->AddModifier(modifier, nullptr);
  ASSERT_TRUE(modifier->IsReady());
  // A single snapshot serves the whole trace.
  EXPECT_EQ(snapshots, 1);
  for (int i = 0; i < 10; ++i) {
    Frame(16);
    const Point p = modifier->GetEmitter()->GetPosition();
    // A tolerance of 2 allows for mapping the half-size trace back to double size.
    EXPECT_TRUE(NearEdge(*full, p.x, p.y, 2)) << p.x << "," << p.y;  // back in the full-size space
  }
}

// Actors show device textures: the trace reads them through the same lock.
TEST_F(OutlineModifierTest, ADeviceTextureIsTracedLikeAnImageInMemory) {
  DisplayDX display;
  ASSERT_TRUE(test::InitTestDevice(display));
  auto image = TwoShapes(1);
  SurfacePtr texture = display.CreateTexture(image->GetWidth(), image->GetHeight(), A8R8G8B8);
  ASSERT_TRUE(texture);
  int fromPitch = 0, toPitch = 0;
  void* from = nullptr;
  void* to = nullptr;
  image->Lock(kLockRead, nullptr, fromPitch, from);
  texture->Lock(kLockWrite, nullptr, toPitch, to);
  ASSERT_TRUE(from && to);
  // Copies row by row, since the memory image and the texture may have different pitches.
  for (int y = 0; y < image->GetHeight(); ++y) {
    std::memcpy(static_cast<uint8_t*>(to) + static_cast<ptrdiff_t>(y) * toPitch,
                static_cast<uint8_t*>(from) + static_cast<ptrdiff_t>(y) * fromPitch, static_cast<size_t>(image->GetWidth()) * 4);
  }
  texture->Unlock();
  image->Unlock();
  actor_->SetSurface(texture);
  auto* modifier = new OutlineParticleModifier(7400);
  actor_->AddModifier(modifier, nullptr);
  ASSERT_TRUE(modifier->IsReady());
  Frame(16);
  const Point p = modifier->GetEmitter()->GetPosition();
  EXPECT_TRUE(NearEdge(*image, p.x, p.y, 1)) << p.x << "," << p.y;
  // Drops the actor's reference to the texture before display leaves scope.
  actor_->SetSurface(nullptr);
}

// Narrower pixels have no alpha byte where the tracer reads it: nothing is traced, nothing is overread.
TEST_F(OutlineModifierTest, ImagesOfNarrowerPixelsAreNotTraced) {
  RefPtr<MemorySurface> narrow(new MemorySurface());
  // 8 x 8 pixels of 2 bytes each in R5G6B5.
  ASSERT_TRUE(narrow->Init(8, 8, 2, R5G6B5));
  actor_->SetSurface(narrow);
  auto* modifier = new OutlineParticleModifier2(7400);
  actor_->AddModifier(modifier, nullptr);
  EXPECT_FALSE(modifier->IsReady());
  // The refusal is reported in the log, not by failing.
  EXPECT_TRUE(LogContains(L"Outline particles: the owner's image is not 32-bit"));
}

}  // namespace
}  // namespace zs::particletest
