// Lets an item own another item among its owned objects: deleting the holder deletes the item.
#pragma once

#include "framework/OwnedObject.h"

namespace zs {

class Item;

class OwnedItem : public OwnedObject {
 public:
  explicit OwnedItem(Item* item) : item_(item) {}
  ~OwnedItem() override;
  OwnedItem(const OwnedItem&) = delete;
  OwnedItem& operator=(const OwnedItem&) = delete;

  Item* GetItem() const { return item_; }
  // Gives the item up without deleting it.
  void Release() { item_ = nullptr; }

 private:
  Item* item_;
};

}  // namespace zs
