// The widget layer's item factory: knows the widget type names and passes the rest to the
// framework's factory.
#pragma once

#include "framework/ItemFactory.h"

namespace zs {

class BlocksItemFactory : public ItemFactory {
 public:
  BlocksItemFactory();

  bool IsKindOf(int32_t typeId) const override;
  Item* Create(XmlData* xml) override;
};

}  // namespace zs
