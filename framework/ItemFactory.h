// Creates items by the type name of an XML element ("itemType"). Each layer derives its own
// factory, knows a few names and passes the others to its base; the game installs the most
// derived one as the process-wide factory.
#pragma once

#include "framework/Base.h"

namespace zs {

class Item;
class XmlData;

class ItemFactory : public Base {
 public:
  ItemFactory() = default;

  bool IsKindOf(int32_t typeId) const override;

  // A new item owned by the caller; null without "itemType" (silently) or for a name no
  // factory of the chain knows (logged).
  virtual Item* Create(XmlData* xml);
};

// The process-wide item factory, set by the game's configuration; null before and after.
ItemFactory* GetItemFactory();
void SetItemFactory(ItemFactory* factory);

}  // namespace zs
