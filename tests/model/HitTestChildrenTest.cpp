// Clicks on a composite actor through the root's real dispatch: only visible, opaque children
// count, and a click is both a signal and a posted button click.
#include <gtest/gtest.h>

#include <vector>

#include "framework/handlers/ButtonHandler.h"
#include "framework/handlers/EventManager.h"
#include "model/HitTestChildrenActor.h"
#include "render/surfaces/MemorySurface.h"
#include "tests/model/ModelFixture.h"

namespace modeltest {
namespace {

using zs::Event;
using zs::Point;
using zs::itemtest::MouseEvent;

// Fixture with one composite at root point (100, 100) holding 10 x 10 children side by side. The
// hidden child is at x 0, the transparent one at 20, the opaque one at 40, and a nested composite
// at 60 has its own opaque child. Every click is recorded twice: as a signal from the composite,
// and as the event the root's collector receives.
class HitTestChildrenTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // The collector is attached before any click, so it sees every event the root delivers during
    // a cycle.
    collector_ = new zs::itemtest::EventCollector();
    root_->AddHandler(collector_);
    composite_.SetPosition(Point(100, 100));
    composite_.AddHandler(new zs::ButtonHandler());
    // Click id 7 is the value later checked in P0 of the posted events.
    composite_.SetClickID(7);
    // The hidden child is fully opaque white, so only its visibility keeps it from being hit.
    Place(hidden_, 0, 0xFFFFFFFFu);
    hidden_.SetVisible(false);
    // Alpha byte 0x00: every pixel is transparent even though the child is visible.
    Place(clear_, 20, 0x00FFFFFFu);
    Place(solid_, 40, 0xFF00FF00u);
    // A composite inside the composite is hit through its own visible children.
    nested_.SetPosition(Point(60, 0));
    // inner_ sits at x 0 inside nested_ at x 60, so it covers composite x 60..69, which is root x
    // 160..169.
    Place(inner_, 0, 0xFF0000FFu, &nested_);
    composite_.AddChild(&nested_);
    root_->AddChild(&composite_);
    composite_.ConnectClick([this](zs::Item* item, int32_t button) { signals_.push_back({item, button}); });
  }
  void TearDown() override {
    // The composite is a fixture member, so it is detached from the root before the base teardown
    // runs.
    root_->RemoveChild(&composite_);
    ModelTest::TearDown();
  }
  // A 10 x 10 image child of one colour at x.
  void Place(zs::Actor& child, int x, uint32_t argb, zs::Item* parent = nullptr) {
    zs::SurfacePtr surface(new zs::MemorySurface(10, 10));
    zs::test::FillSurface(*surface, 10, 10, argb);
    child.SetSurface(surface);
    // Positions are relative to the parent and y is 0, so root y 105 is row 5 of each child.
    child.SetPosition(Point(x, 0));
    (parent ? parent : &composite_)->AddChild(&child);
  }
  // Press and release at a root point, then a cycle delivers what was posted.
  void ClickAt(int x, int y, int kindOfRelease = zs::kEventButtonUp) {
    Event down = MouseEvent(zs::kEventButtonDown, x, y);
    root_->DispatchEvent(down);
    // A custom release kind lets the double-click test reuse the same press.
    Event up = MouseEvent(kindOfRelease, x, y);
    root_->DispatchEvent(up);
    root_->Cycle();
  }
  // Keeps the collected events of one type, in the order they arrived.
  std::vector<Event> Posted(int kind) const {
    std::vector<Event> of;
    for (const Event& e : collector_->events) {
      if (e.GetEventType() == kind) of.push_back(e);
    }
    return of;
  }

  struct Signal {
    zs::Item* item;
    int32_t button;
  };
  zs::itemtest::EventCollector* collector_ = nullptr;  // owned by the root
  HitTestChildrenActor composite_;
  zs::Actor hidden_, clear_, solid_, inner_;
  HitTestChildrenActor nested_;
  std::vector<Signal> signals_;
};

// Traced in composite space: x 105 → 5 lands on the hidden child, 125 → 25 on the clear one, 145 →
// 45 on the solid one, and 165 → 65 is 5 inside inner_. 185 → 85 lies past the last child, which
// ends at 69.
TEST_F(HitTestChildrenTest, OnlyTheOpaquePixelsOfVisibleChildrenAreHits) {
  struct Case {
    int x;
    bool hit;
    const char* what;
  } const cases[] = {
      {105, false, "a hidden child's opaque pixel"},
      {125, false, "a visible child's transparent pixel"},
      {145, true, "a visible child's opaque pixel"},
      {165, true, "an opaque pixel of a visible child of a nested composite"},
      {185, false, "outside every child"},
  };
  for (const Case& c : cases) {
    // Both records are reset per case so each count covers one click only.
    collector_->events.clear();
    signals_.clear();
    // The direct hit test and the dispatched click use the same root point, so the two must agree.
    EXPECT_EQ(composite_.HitTest(Point(c.x, 105)), c.hit) << c.what;
    ClickAt(c.x, 105);
    EXPECT_EQ(Posted(zs::kEventButtonClick).size(), c.hit ? 1u : 0u) << c.what;
    EXPECT_EQ(signals_.size(), c.hit ? 1u : 0u) << c.what;
  }
  nested_.SetVisible(false);  // a hidden composite hides its whole subtree
  // The point still lies over inner_, which is itself still visible.
  EXPECT_FALSE(composite_.HitTest(Point(165, 105)));
}

TEST_F(HitTestChildrenTest, AClickFiresTheSignalAndPostsItsIdEvenWithoutOne) {
  // -1 stands for "without an id"; it is posted in P0 just like 7.
  for (const int id : {7, -1}) {
    collector_->events.clear();
    signals_.clear();
    composite_.SetClickID(id);
    ClickAt(145, 105);
    ASSERT_EQ(signals_.size(), 1u) << id;
    EXPECT_EQ(signals_[0].item, &composite_);
    // The press and release give button 1, which also appears in P1.
    EXPECT_EQ(signals_[0].button, 1);
    const std::vector<Event> clicks = Posted(zs::kEventButtonClick);
    ASSERT_EQ(clicks.size(), 1u) << id;
    EXPECT_EQ(clicks[0].GetEventInt(zs::kPropFrameworkP0), id);
    EXPECT_EQ(clicks[0].GetEventInt(zs::kPropFrameworkP1), 1);
  }
}

// The slot deletes the actor while its click is handled. The click with id 9 must still be posted
// and then delivered at the next cycle.
TEST_F(HitTestChildrenTest, ASlotThatDeletesTheActorStillGetsItsClickPosted) {
  auto* doomed = new HitTestChildrenActor();
  doomed->SetClickID(9);
  root_->AddChild(doomed);
  doomed->ConnectClick([](zs::Item* item, int32_t) { delete item; });
  // OnClick is called directly, which bypasses hit testing and the button handler; doomed has no
  // surface at all.
  doomed->OnClick(1);
  root_->Cycle();
  const std::vector<Event> clicks = Posted(zs::kEventButtonClick);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].GetEventInt(zs::kPropFrameworkP0), 9);
}

TEST_F(HitTestChildrenTest, ADoubleClickPostsKind25AndFiresNoSignal) {
  // The release is sent as a double click. Only a double-click event carrying id 7 is expected,
  // with no plain click and no signal.
  ClickAt(145, 105, zs::kEventDoubleClick);
  EXPECT_TRUE(signals_.empty());
  EXPECT_TRUE(Posted(zs::kEventButtonClick).empty());
  const std::vector<Event> doubles = Posted(zs::kEventButtonDoubleClick);
  ASSERT_EQ(doubles.size(), 1u);
  EXPECT_EQ(doubles[0].GetEventInt(zs::kPropFrameworkP0), 7);
}

}  // namespace
}  // namespace modeltest
