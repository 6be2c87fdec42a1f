/*
 * Tests how the root's update and render passes walk the item tree. An exception from one child is
 * logged without stopping its siblings, invisible items are updated but not drawn, and a suspended
 * root does neither. Clipping parents cull children, equal priorities keep insertion order, a
 * modifier added during an update runs at once, and children receive their parent's accumulated
 * origin. Items live on the stack under the fixture's root and render into a RecordingDisplay,
 * which only records.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/modifiers/Modifier.h"

namespace zs::itemtest {
namespace {

using ItemCycleDrawTest = FrameworkTest;

// Counts its updates and drawings; throws from either on request.
class Probe : public Item {
 public:
  explicit Probe(const std::wstring& name) : Item(name) { SetSize(Point(10, 10)); }
  // The counter is bumped before the throw, so a throwing probe still shows that it was reached.
  void Cycle() override {
    ++cycles;
    if (throwInCycle) throw std::runtime_error("cycle");
    Item::Cycle();
  }
  void Draw(const DrawContext& context) override {
    ++draws;
    if (throwInDraw) throw std::runtime_error("draw");
    Item::Draw(context);
  }
  int cycles = 0;
  int draws = 0;
  bool throwInCycle = false;
  bool throwInDraw = false;
};

TEST_F(ItemCycleDrawTest, AThrowingChildIsLoggedWithBothNamesAndSiblingsRun) {
  Item panel(L"throwPanel");
  Probe before(L"before"), bad(L"throwingChild"), after(L"after");
  root_->AddChild(&panel);
  for (Probe* p : {&before, &bad, &after}) panel.AddChild(p);
  bad.throwInCycle = true;
  bad.throwInDraw = true;
  RecordingDisplay display;

  // Two frames show that the throwing child is retried each frame rather than dropped after its
  // first failure.
  for (int frame = 0; frame < 2; ++frame) {
    root_->Cycle();
    root_->Render(&display);
  }
  EXPECT_EQ(after.cycles, 2);
  EXPECT_EQ(after.draws, 2);
  EXPECT_EQ(bad.cycles, 2);  // tried again every frame
  EXPECT_TRUE(LogContains(L"Exception!! throwingChild::Cycle() * child of throwPanel *"));
  EXPECT_TRUE(LogContains(L"Exception!! throwingChild::Draw() * child of throwPanel *"));
  // Detaches the panel from the root before the stack items go out of scope.
  panel.RemoveItem(true);
}

TEST_F(ItemCycleDrawTest, InvisibleChildrenAreCycledButNotDrawn) {
  Probe hidden(L"hidden"), shown(L"shown");
  root_->AddChild(&hidden);
  root_->AddChild(&shown);
  hidden.SetVisible(false);
  RecordingDisplay display;
  root_->Cycle();
  root_->Render(&display);
  EXPECT_EQ(hidden.cycles, 1);
  EXPECT_EQ(hidden.draws, 0);
  EXPECT_EQ(shown.draws, 1);
}

TEST_F(ItemCycleDrawTest, SuspendedRootNeitherUpdatesNorDraws) {
  Probe child(L"sleeper");
  root_->AddChild(&child);
  root_->SetSuspended(true);
  RecordingDisplay display;
  root_->Cycle();
  root_->Render(&display);
  EXPECT_EQ(child.cycles + child.draws, 0);
}

struct CullCase {
  Rect clip;
  Point childPosition;
  double rotation;
  bool drawn;
};

TEST_F(ItemCycleDrawTest, ClippingParentsCullChildrenByTheirUnrotatedBox) {
  // The row is 20 x 20. At (95, 95) it spans to (115, 115) and overlaps the 100 x 100 clip, while
  // at (150, 50) it starts past the right edge. At (105, 10) the unrotated box lies right of the
  // clip, so the 90-degree rotation does not bring it back.
  const CullCase cases[] = {
      {Rect(0, 0, 100, 100), Point(50, 50), 0.0, true},
      {Rect(0, 0, 100, 100), Point(150, 50), 0.0, false},
      {Rect(0, 0, 100, 100), Point(95, 95), 0.0, true},    // overlaps a corner
      {Rect(0, 0, 0, 0), Point(10, 10), 0.0, false},       // empty clip: nothing passes
      {Rect(0, 0, 100, 100), Point(105, 10), 90.0, false},  // rotated into view, still culled
  };
  for (const CullCase& c : cases) {
    // Fresh items are built for each case and removed at its end, so no clip or position carries
    // over.
    Item list(L"list");
    Actor row(L"row");
    Probe cell(L"cell");
    root_->AddChild(&list);
    list.AddChild(&row);
    row.AddChild(&cell);
    row.SetSize(Point(20, 20));
    row.SetPosition(c.childPosition);
    row.SetRotation(c.rotation);
    list.SetClipChildren(true);
    list.SetClipRect(c.clip);
    RecordingDisplay display;
    root_->Render(&display);
    // The cell under the row is probed, so a culled row is seen through its whole subtree being
    // skipped.
    EXPECT_EQ(cell.draws == 1, c.drawn) << "child at " << c.childPosition.x << "," << c.childPosition.y;
    list.RemoveItem(true);
  }
}

TEST_F(ItemCycleDrawTest, ChildrenOfEqualPriorityDrawInTheOrderAdded) {
  std::vector<std::wstring> order;
  struct Named : Item {
    Named(const std::wstring& n, std::vector<std::wstring>* o) : Item(n), out(o) {}
    void Draw(const DrawContext& c) override {
      out->push_back(GetName());
      Item::Draw(c);
    }
    std::vector<std::wstring>* out;
  };
  Named a(L"a", &order), b(L"b", &order), c(L"c", &order);
  // A lower priority draws earlier, so b comes first, while a and c share the default and keep the
  // order they were added.
  b.SetPriority(-1);
  for (Named* n : {&a, &b, &c}) root_->AddChild(n);
  RecordingDisplay display;
  root_->Render(&display);
  EXPECT_EQ(order, (std::vector<std::wstring>{L"b", L"a", L"c"}));
}

// Adds a second modifier to its owner the first time it runs.
class Spawner : public Modifier {
 public:
  explicit Spawner(Modifier* next) : next_(next) {}
  void Apply(double, double) override {
    // std::exchange clears next_ before the add, so the Counter is attached only once even if the
    // Spawner runs again.
    if (next_) GetOwner()->AddModifier(std::exchange(next_, nullptr), nullptr);
  }
  Modifier* next_;
};

class Counter : public Modifier {
 public:
  explicit Counter(int* count) : count_(count) {}
  void Apply(double, double) override { ++*count_; }
  int* count_;
};

TEST_F(ItemCycleDrawTest, AModifierAddedDuringTheUpdateRunsInTheSameFrame) {
  int count = 0;
  Item owner(L"owner");
  root_->AddChild(&owner);
  owner.AddModifier(new Spawner(new Counter(&count)), nullptr);
  root_->Cycle();
  // A single update runs both the Spawner and the Counter it added, so the count is already 1.
  EXPECT_EQ(count, 1);
}

TEST_F(ItemCycleDrawTest, DrawingHandsChildrenTheParentsOrigin) {
  Item outer(L"outer"), inner(L"inner");
  root_->AddChild(&outer);
  outer.AddChild(&inner);
  // Origins add up down the tree: inner sits at (30 + 5, 40 + 6). The transform's translation row
  // holds the same numbers.
  outer.SetPosition(Point(30, 40));
  inner.SetPosition(Point(5, 6));
  RecordingDisplay display;
  root_->Render(&display);
  // After drawing, an item holds the context it handed to its children.
  EXPECT_EQ(outer.GetDrawContext().origin, Point(30, 40));
  EXPECT_EQ(inner.GetDrawContext().origin, Point(35, 46));
  EXPECT_FLOAT_EQ(inner.GetDrawContext().transform.At(3, 0), 35.0f);
  EXPECT_FLOAT_EQ(inner.GetDrawContext().transform.At(3, 1), 46.0f);
  outer.RemoveItem(true);
}

}  // namespace
}  // namespace zs::itemtest
