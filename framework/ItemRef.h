// A weak link to an item this object does not own: it reads null once the item is deleted.
//
// Use it for every pointer to an item that something else owns (a button's mask, a scroll
// bar's list, a followed target, the root's delete queue):
//
//   ItemRef<ScrollItem> list_;          // member
//   list_ = someList;                   // link (or ItemRef<ScrollItem>(someList))
//   if (ScrollItem* list = list_.Get()) list->ScrollToFraction(x, y);   // read once per use
//
// Read Get() into a local once and use the local: an item deleted later in the same call
// (by a command it runs, say) makes the next Get() null, never a dangling pointer.
// Copies are cheap (one shared counter). Links are made and read on the main thread, like the
// tree itself; a loader thread may link items it is still building.
#pragma once

#include <memory>

#include "framework/Item.h"

namespace zs {

template <typename T>
class ItemRef {
 public:
  ItemRef() = default;
  ItemRef(std::nullptr_t) {}  // NOLINT: reads as "no item"
  ItemRef(T* item) { Set(item); }  // NOLINT: linking is as plain as assigning a pointer

  ItemRef& operator=(T* item) {
    Set(item);
    return *this;
  }
  ItemRef& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }

  // The item, or null when none was linked or it has been deleted since.
  T* Get() const { return life_ && life_->item ? item_ : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // True while the link names this very item (never true for a deleted one).
  bool Is(const Item* item) const { return item != nullptr && Get() == item; }

  void Reset() {
    item_ = nullptr;
    life_.reset();
  }

 private:
  void Set(T* item) {
    item_ = item;
    if (item == nullptr) {
      life_.reset();
    } else {
      life_ = static_cast<const Item*>(item)->GetLife();
    }
  }

  T* item_ = nullptr;
  std::shared_ptr<const Item::Life> life_;
};

// Deletes the item a link names, unless something else (a script's DeleteItem) already has; the
// item leaves its parent as it goes, and the link is cleared.
template <typename T>
void DeleteLinked(ItemRef<T>& link) {
  T* item = link.Get();
  link = nullptr;
  delete item;
}

}  // namespace zs
