#include <gtest/gtest.h>

#include <vector>

#include "FrameworkFixture.h"
#include "framework/ItemTree.h"
#include "framework/TypeIds.h"
#include "framework/handlers/ButtonHandler.h"
#include "framework/handlers/DragHandler.h"
#include "framework/resources/ResAnim.h"
#include "shell/geometry/VectorT3.h"

namespace zs::itemtest {
namespace {

using ActorTest = FrameworkTest;

// The origin is subtracted from the position: 100 - 10 gives the bounds' corner at (90, 90).
TEST_F(ActorTest, OriginPlacesTheImagePointAtThePosition) {
  Actor actor;
  root_->AddChild(&actor);
  actor.SetOrigin(Point(10, 10));
  actor.SetPosition(Point(100, 100));
  EXPECT_EQ(actor.TransformPoint(Point(10, 10), true), Point(100, 100));
  EXPECT_EQ(ConvertPoint(&actor, Point(100, 100), kSpaceRoot, kSpaceItem), Point(10, 10));
  EXPECT_EQ(actor.GetBoundsInRoot().GetPosition(), Point(90, 90));
}

// Whole turns come off, so 725 = 2×360 + 5 gives 5, and -30 is kept as it is. A huge value must
// still end up within [0, 360).
TEST_F(ActorTest, RotationPivotsAboutTheRotationPointAndIsNormalised) {
  Actor actor;
  actor.SetRotation(725);
  EXPECT_DOUBLE_EQ(actor.GetRotation(), 5.0);
  actor.SetRotation(-30);
  EXPECT_DOUBLE_EQ(actor.GetRotation(), -30.0);
  actor.SetRotation(1e300);  // far too many turns to take off one by one
  EXPECT_GE(actor.GetRotation(), 0.0);
  EXPECT_LT(actor.GetRotation(), 360.0);

  actor.SetRotation(90);
  actor.SetRotationPoint(Point(10, 0));
  // The pivot stays where it is; a point 10 right of it turns to 10 below it (clockwise on screen).
  const VectorT3<float> pivot = VectorT3<float>(10, 0, 0).Transform(actor.GetLocalTransform());
  const VectorT3<float> turned = VectorT3<float>(20, 0, 0).Transform(actor.GetLocalTransform());
  EXPECT_NEAR(pivot.x, 10.0f, 1e-4);
  EXPECT_NEAR(pivot.y, 0.0f, 1e-4);
  EXPECT_NEAR(turned.x, 10.0f, 1e-4);
  EXPECT_NEAR(turned.y, 10.0f, 1e-4);
}

struct Anim {
  ResAnim anim;
  std::vector<RefPtr<RecordingSurface>> cels;
};

// The surfaces are stored loop after loop in one list, so loop L, cel C sits at index L × cels +
// C, for example loop 1, cel 2 → 1×4+2 = 6.
void FillAnim(Anim& a, int loops, int cels, int width, int height) {
  std::vector<SurfacePtr> list;
  for (int i = 0; i < loops * cels; ++i) {
    a.cels.emplace_back(new RecordingSurface(L"cel" + std::to_wstring(i), width, height));
    list.push_back(a.cels.back());
  }
  a.anim.SetCels(loops, cels, list, nullptr);
}

TEST_F(ActorTest, CelAndLoopAreClampedAndTheSurfaceGivesTheSize) {
  Anim a;
  FillAnim(a, 2, 4, 64, 32);
  Actor actor;
  actor.SetSize(Point(5, 5));
  actor.SetCel(3);  // no anim yet: nothing
  EXPECT_EQ(actor.GetCel(), 0);
  actor.SetAnim(&a.anim, 0, 0);
  // 99 is clamped to the last cel, 3.
  actor.SetCel(99);
  EXPECT_EQ(actor.GetCel(), 3);
  EXPECT_EQ(actor.GetSurface().Get(), a.cels[3].Get());
  actor.SetCel(-2);
  EXPECT_EQ(actor.GetCel(), 0);
  // Loop 7 is clamped to the last loop, 1. With cel 0, that picks index 1×4+0 = 4.
  actor.SetLoop(7);
  EXPECT_EQ(actor.GetLoop(), 1);
  EXPECT_EQ(actor.GetSurface().Get(), a.cels[4].Get());
  actor.SetAnim(&a.anim, -1, 2);  // -1 keeps the loop
  EXPECT_EQ(actor.GetSurface().Get(), a.cels[6].Get());
  EXPECT_EQ(actor.GetWidth(), 64);
  EXPECT_EQ(actor.GetHeight(), 32);
  EXPECT_EQ(actor.GetLocalBounds(), Rect(0, 0, 64, 32));
}

// Pixel (1,1) is opaque and pixel (2,1) has alpha 0. With the actor at (10, 20), root points (11,
// 21) and (12, 21) land on those two pixels.
TEST_F(ActorTest, TransparentPixelsDoNotTakeClicks) {
  RefPtr<RecordingSurface> image(new RecordingSurface(L"image", 4, 4));
  image->SetPixel(1, 1, 0xFF00FF00u);
  image->SetPixel(2, 1, 0x00FF0000u);
  Actor actor;
  root_->AddChild(&actor);
  actor.SetSurface(image);
  actor.SetPosition(Point(10, 20));
  EXPECT_TRUE(actor.HitTest(Point(11, 21)));
  EXPECT_FALSE(actor.HitTest(Point(12, 21)));
  EXPECT_FALSE(actor.HitTest(Point(30, 30)));  // outside the bounds
  // Ignoring transparency makes every pixel inside the bounds hittable, but nothing outside them.
  actor.SetIsOnIgnoresTrans(true);
  EXPECT_TRUE(actor.HitTest(Point(12, 21)));
  EXPECT_FALSE(actor.HitTest(Point(30, 30)));
}

TEST_F(ActorTest, AlphaZeroHidesTheActorItsChildrenAndItsInput) {
  RefPtr<RecordingSurface> image(new RecordingSurface(L"faded", 8, 8));
  RefPtr<RecordingSurface> childImage(new RecordingSurface(L"fadedChild", 8, 8));
  Actor actor, child;
  root_->AddChild(&actor);
  actor.AddChild(&child);
  actor.SetSurface(image);
  child.SetSurface(childImage);
  actor.SetIsOnIgnoresTrans(true);
  actor.AddHandler(new ButtonHandler());
  // SetAlpha clamps to 0–255 and returns the value it stored.
  EXPECT_EQ(actor.SetAlpha(300), 255);
  EXPECT_EQ(actor.SetAlpha(0), 0);
  EXPECT_FALSE(actor.IsVisible());

  RecordingDisplay display;
  root_->Render(&display);
  EXPECT_TRUE(display.calls.empty());

  // Without alpha 0, the ButtonHandler together with ignoring transparency would take this click
  // at (2, 2).
  Event down = MouseEvent(kEventButtonDown, 2, 2);
  root_->DispatchEvent(down);
  EXPECT_FALSE(actor.IsPressed());
  EXPECT_EQ(down.handled, 0);
}

TEST_F(ActorTest, DrawingMultipliesAlphaAndCarriesTheTransformToChildren) {
  RefPtr<RecordingSurface> image(new RecordingSurface(L"parentImage", 8, 8));
  RefPtr<RecordingSurface> childImage(new RecordingSurface(L"childImage", 4, 4));
  Actor parent, child;
  root_->AddChild(&parent);
  parent.AddChild(&child);
  parent.SetSurface(image);
  child.SetSurface(childImage);
  parent.SetPosition(Point(100, 50));
  parent.SetAlpha(128);
  parent.SetColor(Color(255, 0, 0, 255));
  child.SetPosition(Point(3, 4));
  child.SetScale(2.0);

  RecordingDisplay display;
  root_->Render(&display);
  ASSERT_EQ(display.calls.size(), 2u);
  const DrawCall& p = display.calls[0];
  const DrawCall& c = display.calls[1];
  EXPECT_EQ(p.surface, L"parentImage");
  // The destination stays in local space, and the position travels as the translation row (3, 0)
  // of the transform.
  EXPECT_EQ(p.destination, Rect(0, 0, 8, 8));
  EXPECT_EQ(std::vector<int>({p.r, p.g, p.b, p.a}), std::vector<int>({255, 0, 0, 128}));
  EXPECT_FLOAT_EQ(p.transform.At(3, 0), 100.0f);
  EXPECT_EQ(c.surface, L"childImage");
  EXPECT_EQ(c.a, 128);  // inherits the parent's alpha
  EXPECT_EQ(c.r, 255);  // but not its colour
  EXPECT_FLOAT_EQ(c.transform.At(0, 0), 2.0f);
  // The child's translation composes with its parent's: 100 + 3 = 103 and 50 + 4 = 54, with the
  // child's scale 2 on the diagonal.
  EXPECT_FLOAT_EQ(c.transform.At(3, 0), 103.0f);
  EXPECT_FLOAT_EQ(c.transform.At(3, 1), 54.0f);
}

TEST_F(ActorTest, PropertiesApplyInOrder) {
  Actor actor;
  // "scale" sets both axes, then "scaleX" replaces only X, so the order of properties decides the
  // result.
  EXPECT_TRUE(actor.SetProperty(L"scale", L"3"));
  EXPECT_TRUE(actor.SetProperty(L"scaleX", L"2"));
  EXPECT_DOUBLE_EQ(actor.GetScaleX(), 2.0);
  EXPECT_DOUBLE_EQ(actor.GetScaleY(), 3.0);
  EXPECT_TRUE(actor.SetProperty(L"snapTo", L"10"));
  auto* drag = dynamic_cast<DragHandler*>(actor.GetHandler(kTypeDragHandler));
  ASSERT_NE(drag, nullptr);
  EXPECT_EQ(drag->GetSnapTo(), 10);
  // "confines" reuses the DragHandler that "snapTo" created rather than adding a second one.
  EXPECT_TRUE(actor.SetProperty(L"confines", L"1,2,3,4"));
  EXPECT_EQ(actor.GetHandlers().size(), 1u);
  EXPECT_EQ(drag->GetConfines(), Rect(1, 2, 3, 4));
  // An unparsable colour still reports success.
  EXPECT_TRUE(actor.SetProperty(L"shadowColor", L"junk"));
  actor.SetAnimById(L"noSuchAnim", -1, -1);
  EXPECT_TRUE(LogContains(L"Error: Unable to load: noSuchAnim"));
}

}  // namespace
}  // namespace zs::itemtest
