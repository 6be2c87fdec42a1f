/*
 * Deletes the held item with the holder, unless Release cleared it.
 */
#include "framework/OwnedItem.h"

#include "framework/Item.h"

namespace zs {

OwnedItem::~OwnedItem() { delete item_; }

}  // namespace zs
