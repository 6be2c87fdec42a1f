/*
 * Tests the item tree's structure and geometry: stable priority sorting deferred to the next
 * update, refused parenting loops and duplicate adds, and arranger notification for new children.
 * It also covers point and rect conversion through deep chains, clip rects combined in root space,
 * defaults, cloning, parent deletion, name resolution, creation IDs made on several threads, and
 * centring. Most items live on the stack and are detached before they go out of scope.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "FrameworkFixture.h"
#include "framework/Actor.h"
#include "framework/ItemTree.h"
#include "framework/TypeIds.h"
#include "framework/handlers/EvtHandler.h"
#include "framework/modifiers/Modifier.h"
#include "framework/modifiers/Mover.h"

namespace zs::itemtest {
namespace {

using ItemTreeTest = FrameworkTest;

// Returns the children by value, so each expectation compares a snapshot rather than the live
// list.
std::vector<Item*> Children(const Item& item) { return item.GetChildren(); }

TEST_F(ItemTreeTest, ChildrenAreSortedStablyByPriorityAtTheNextUpdate) {
  Item parent(L"parent");
  Item a(L"a"), b(L"b"), c(L"c");
  a.SetPriority(5);
  b.SetPriority(1);
  c.SetPriority(5);
  parent.AddChild(&a);
  parent.AddChild(&b);
  parent.AddChild(&c);
  EXPECT_EQ(Children(parent), (std::vector<Item*>{&a, &b, &c}));  // not sorted yet
  // Sorting is stable: a and c share priority 5 and keep their added order behind b at 1.
  parent.Cycle();
  EXPECT_EQ(Children(parent), (std::vector<Item*>{&b, &a, &c}));

  // A priority change re-sorts the siblings at the next update, not at once.
  b.SetPriority(9);
  EXPECT_EQ(Children(parent), (std::vector<Item*>{&b, &a, &c}));
  EXPECT_TRUE(parent.IsChildOrderDirty());
  parent.Cycle();
  // b at priority 9 now sorts last.
  EXPECT_EQ(Children(parent), (std::vector<Item*>{&a, &c, &b}));
  parent.RemoveItem(false);
}

TEST_F(ItemTreeTest, AddChildRefusesLoops) {
  Item top(L"loopTop"), middle(L"loopMiddle"), bottom(L"loopBottom");
  top.AddChild(&middle);
  middle.AddChild(&bottom);
  // Each of these three adds would place an item under itself or under one of its own descendants,
  // and each is refused.
  top.AddChild(&top);
  bottom.AddChild(&top);
  bottom.AddChild(&middle);
  EXPECT_TRUE(top.GetChildren().size() == 1 && bottom.GetChildren().empty());
  EXPECT_EQ(top.GetParent(), nullptr);
  // A refused add is logged, and the tree can still be walked.
  EXPECT_TRUE(LogContains(L"loopTop"));
  EXPECT_EQ(top.FindItem(L"nothing"), nullptr);
  // Adding twice keeps one entry.
  top.AddChild(&middle);
  EXPECT_EQ(top.GetChildren().size(), 1u);
  top.RemoveItem(false);
}

TEST_F(ItemTreeTest, ArrangersPlaceANewChildButNotOneAlreadyThere) {
  struct CountingArranger : Modifier {
    // Reporting the arranger kind is what lets the panel treat this modifier as an arranger.
    bool IsKindOf(int32_t typeId) const override { return typeId == kTypeArranger || Modifier::IsKindOf(typeId); }
    void Apply(double, double) override { ++applied; }
    int applied = 0;
  };
  Item panel(L"arrangedPanel");
  auto* arranger = new CountingArranger();
  panel.AddModifier(arranger, nullptr);
  // Attaching the modifier may already apply it, so counts are measured from this point.
  const int before = arranger->applied;
  Item child(L"arrangedChild");
  panel.AddChild(&child);
  EXPECT_EQ(arranger->applied, before + 1);
  // Re-adding an existing child neither duplicates it nor runs the arranger again.
  panel.AddChild(&child);
  EXPECT_EQ(arranger->applied, before + 1);
  EXPECT_EQ(panel.GetChildren().size(), 1u);
  panel.RemoveItem(false);
}

TEST_F(ItemTreeTest, DeepConversionPassesEveryLevelUpAndThe32NearestDown) {
  std::vector<Item*> chain;
  Item* parent = root_;
  for (int i = 0; i < 40; ++i) {
    Item* item = new Item(L"level" + std::to_wstring(i));
    item->SetPosition(Point(1, 2));
    parent->AddChild(item);
    chain.push_back(item);
    parent = item;
  }
  Item* deepest = chain.back();
  // Forty levels, each offset by (1, 2), put the deepest item's origin at (40, 80) in root space.
  EXPECT_EQ(ConvertPoint(deepest, Point(0, 0), kSpaceItem, kSpaceRoot), Point(40, 80));
  // Going down, only the 32 nearest levels are subtracted: (40 - 32, 80 - 64) = (8, 16).
  EXPECT_EQ(ConvertPoint(deepest, Point(40, 80), kSpaceRoot, kSpaceItem), Point(8, 16));  // 32 levels applied

  Item* shallow = chain[9];
  // Converting to parent space adds this one level's (1, 2).
  EXPECT_EQ(ConvertPoint(shallow, Point(5, 5), kSpaceItem, kSpaceParent), Point(6, 7));
  // chain[9] is ten levels deep, at root (10, 20), so root (25, 25) becomes item (15, 5).
  EXPECT_EQ(ConvertPoint(shallow, Point(25, 25), kSpaceRoot, kSpaceItem), Point(15, 5));
  EXPECT_EQ(ConvertRect(shallow, Rect(0, 0, 7, 8), kSpaceItem, kSpaceRoot), Rect(10, 20, 7, 8));
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) delete *it;
}

TEST_F(ItemTreeTest, VisibleClipRectIsEmptyWithoutClippingAndIntersectsInRootSpace) {
  Item panel(L"panel"), row(L"row"), cell(L"cell");
  root_->AddChild(&panel);
  panel.AddChild(&row);
  row.AddChild(&cell);
  panel.SetPosition(Point(100, 50));
  row.SetPosition(Point(10, 10));
  // Nothing in the chain clips yet, so the visible rect is empty.
  EXPECT_EQ(cell.GetVisibleClipRect(), Rect(0, 0, 0, 0));

  panel.SetClipRect(Rect(0, 0, 200, 100));  // root (100, 50, 200, 100)
  row.SetClipRect(Rect(-20, 50, 400, 400));  // root (90, 110, 400, 400)
  // Intersection in root space: (100, 110) to (299, 149), seen from the cell at root (110, 60).
  EXPECT_EQ(cell.GetVisibleClipRect(), Rect(-10, 50, 200, 40));

  // Points are in root space. (150, 100) lies above the row clip's top at 110, and (320, 120) lies
  // right of the panel clip's last column, 299.
  EXPECT_TRUE(cell.IsPointInClip(Point(150, 120)));
  EXPECT_FALSE(cell.IsPointInClip(Point(150, 100)));  // outside the row's clip
  EXPECT_FALSE(cell.IsPointInClip(Point(320, 120)));  // outside the panel's clip
  panel.RemoveItem(true);
}

TEST_F(ItemTreeTest, ActorsWithoutClipRectClipToTheirBounds) {
  Actor frame(L"frame");
  Item inner(L"inner");
  root_->AddChild(&frame);
  frame.AddChild(&inner);
  frame.SetSize(Point(50, 50));
  frame.SetPosition(Point(10, 10));
  // The actor at (10, 10) with size 50 clips to root x 10 through 59, so x = 70 falls outside.
  EXPECT_TRUE(inner.IsPointInClip(Point(20, 20)));
  EXPECT_FALSE(inner.IsPointInClip(Point(70, 20)));
  frame.RemoveItem(true);
}

TEST_F(ItemTreeTest, NamedAndUnnamedItemsShareDefaults) {
  Item named(L"named");
  Item unnamed;
  for (const Item* item : {&named, &unnamed}) {
    EXPECT_EQ(item->GetClickID(), -1);
    EXPECT_EQ(item->GetSize(), Point(800, 600));
    EXPECT_TRUE(item->IsVisible() && item->IsEnabled());
    // Items not yet in any tree already share the root's event manager.
    EXPECT_EQ(item->GetEventManager(), root_->GetEventManager());
  }
  EXPECT_EQ(unnamed.GetName(), L"Item");
}

// A modifier that cannot copy itself, like the arrangers.
class NoCopyModifier : public Modifier {};

TEST_F(ItemTreeTest, CloneCopiesChildrenAndCopyableModifiersOnly) {
  Item source(L"source");
  Item* first = new Item(L"first");
  Item* second = new Item(L"second");
  source.AddChild(first);
  source.AddChild(second);
  source.AddModifier(new Mover(1000, L"", Point(5, 5)), nullptr);
  source.AddModifier(new NoCopyModifier(), nullptr);
  source.AddHandler(new EvtHandler());
  source.SetPosition(Point(3, 4));
  root_->AddChild(&source);

  // The clone keeps the name and the creation ID but has no parent. Its children are copies
  // reparented to it, and handlers are not copied.
  Item* copy = source.Clone();
  EXPECT_EQ(copy->GetName(), L"source");
  EXPECT_EQ(copy->GetCreationID(), source.GetCreationID());
  EXPECT_EQ(copy->GetParent(), nullptr);
  EXPECT_EQ(copy->GetPosition(), Point(3, 4));
  ASSERT_EQ(copy->GetChildren().size(), 2u);
  EXPECT_EQ(copy->GetChildren()[0]->GetName(), L"first");
  EXPECT_EQ(copy->GetChildren()[0]->GetParent(), copy);
  ASSERT_EQ(copy->GetModifiers().size(), 1u);  // no null slot for the one that cannot copy
  EXPECT_EQ(copy->GetModifiers()[0]->GetOwner(), copy);
  EXPECT_TRUE(copy->GetHandlers().empty());
  copy->Cycle();  // every modifier slot is usable

  // The child list is copied before deleting, because deleting a child may change the clone's live
  // list. The originals first and second are separate objects and are deleted as well.
  for (Item* c : std::vector<Item*>(copy->GetChildren())) delete c;
  delete copy;
  delete first;
  delete second;
}

TEST_F(ItemTreeTest, DeletingAParentLeavesItsChildrenDetached) {
  Item child(L"orphan"), grandchild(L"grandOrphan");
  Item* parent = new Item(L"parent");
  root_->AddChild(parent);
  parent->AddChild(&child);
  child.AddChild(&grandchild);
  // Deleting the parent unlinks it from the root and leaves its stack child without a parent.
  delete parent;
  EXPECT_EQ(child.GetParent(), nullptr);
  EXPECT_TRUE(root_->GetChildren().empty());
  EXPECT_EQ(root_->FindItem(L"orphan"), nullptr);
}

TEST_F(ItemTreeTest, NamesResolveThroughTheTree) {
  Item menu(L"menu"), button(L"button"), deep(L"deep");
  root_->AddChild(&menu);
  menu.AddChild(&button);
  button.AddChild(&deep);
  EXPECT_EQ(button.ResolveName(L"$parent"), L"menu");
  EXPECT_EQ(button.ResolveName(L"$this"), L"button");
  EXPECT_EQ(button.ResolveName(L"$other"), L"$other");
  // Without a parent "$parent" names nothing rather than some item called "$parent".
  Item loose(L"loose");
  EXPECT_EQ(loose.ResolveName(L"$parent"), L"");
  EXPECT_EQ(menu.LookupItem(L"deep"), &deep);
  // A reference resolves to the named item itself. An empty name resolves to null.
  EXPECT_EQ(deep.ResolveValue(L"=(menu)"), &menu);
  EXPECT_EQ(deep.ResolveValue(L"=()"), nullptr);
  // FindChild looks only at direct children, whereas LookupItem found "deep" further down the
  // subtree.
  EXPECT_EQ(menu.FindChild(L"deep"), nullptr);
  menu.RemoveItem(true);
}

TEST_F(ItemTreeTest, CreationIdsStayUniqueAcrossLoaderThreads) {
  std::vector<std::vector<int32_t>> ids(4);
  std::vector<std::thread> threads;
  for (auto& list : ids) {
    threads.emplace_back([&list] {
      // Each iteration builds and destroys a temporary item. 4 x 500 = 2000 distinct IDs means no
      // two threads received the same one.
      for (int i = 0; i < 500; ++i) list.push_back(Item(L"loaded").GetCreationID());
    });
  }
  for (auto& t : threads) t.join();
  std::set<int32_t> unique;
  for (const auto& list : ids) unique.insert(list.begin(), list.end());
  EXPECT_EQ(unique.size(), 2000u);
}

TEST_F(ItemTreeTest, CenterInParentAndHandlersOfKind) {
  Item parent(L"p"), child(L"c");
  parent.SetSize(Point(100, 50));
  child.SetSize(Point(20, 10));
  child.SetPosition(Point(7, 7));
  // Centring without a parent fails and leaves the position unchanged.
  EXPECT_FALSE(child.CenterInParent(true, true));
  parent.AddChild(&child);
  // Only the vertical axis is centred: (50 - 10) / 2 = 20, and x stays at 7.
  EXPECT_TRUE(child.CenterInParent(false, true));
  EXPECT_EQ(child.GetPosition(), Point(7, 20));
  EXPECT_EQ(FindHandlerInAncestors(&child, kTypeClockHandler), nullptr);
  root_->AddChild(&parent);
  // The handler is found only once the ancestor chain reaches the root.
  EXPECT_NE(FindHandlerInAncestors(&child, kTypeClockHandler), nullptr);
  // Only the last character is checked: the made name ends with the text given.
  EXPECT_EQ(MakeUniqueName(L"x").back(), L'x');
  parent.RemoveItem(true);
}

}  // namespace
}  // namespace zs::itemtest
