/*
 * Tests ItemRef, a reference to an item that reads null in every copy once the item is deleted,
 * including copies of a base-type reference. Such a reference can still be relinked or cleared
 * afterwards. The tests also show that a clone gets its own tracking and that the deferred-delete
 * queue skips an item already deleted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FrameworkFixture.h"
#include "framework/ItemRef.h"

namespace zs::itemtest {
namespace {

using ItemRefTest = FrameworkTest;

TEST_F(ItemRefTest, ReadsTheItemUntilItIsDeletedThenNullInEveryCopy) {
  ItemRef<Item> empty;
  EXPECT_EQ(empty.Get(), nullptr);
  EXPECT_FALSE(empty);

  auto* item = new Actor(L"linked");
  ItemRef<Actor> ref = item;
  ItemRef<Actor> copy = ref;
  ItemRef<Item> asItem = item;
  EXPECT_EQ(ref.Get(), item);
  EXPECT_EQ(copy->GetName(), L"linked");
  // Is compares against the item the reference holds, so after the delete it fails even for the
  // same address.
  EXPECT_TRUE(asItem.Is(item));

  delete item;
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(copy.Get(), nullptr);
  EXPECT_FALSE(asItem);
  EXPECT_FALSE(asItem.Is(item));

  // Relinking and clearing work on a reference whose item is gone.
  Actor other(L"other");
  ref = &other;
  EXPECT_EQ(ref.Get(), &other);
  ref = nullptr;
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(ItemRefTest, AClonedItemHasALifeOfItsOwn) {
  auto original = std::make_unique<Actor>(L"original");
  ItemRef<Item> toOriginal = original.get();
  std::unique_ptr<Item> clone(original->Clone());
  ItemRef<Item> toClone = clone.get();
  original.reset();
  EXPECT_EQ(toOriginal.Get(), nullptr);
  EXPECT_EQ(toClone.Get(), clone.get());
}

TEST_F(ItemRefTest, AQueuedItemDeletedBeforeItsTurnIsNotDeletedAgain) {
  struct Tracked : Item {
    explicit Tracked(int* deaths) : Item(L"tracked"), deaths_(deaths) {}
    ~Tracked() override { ++*deaths_; }
    int* deaths_;
  };
  int deaths = 0;
  auto* early = new Tracked(&deaths);
  auto* late = new Tracked(&deaths);
  root_->AddChild(early);
  root_->AddChild(late);
  early->DeleteLater();
  late->DeleteLater();
  // The direct delete leaves a queued entry that the update must skip. Two deaths, not three,
  // means neither item was destroyed twice.
  delete early;  // its owner went first
  root_->Cycle();
  EXPECT_EQ(deaths, 2);
  EXPECT_TRUE(root_->GetChildren().empty());
}

}  // namespace
}  // namespace zs::itemtest
