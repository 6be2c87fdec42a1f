// Keeps exactly one of its children selected (and pressed); a toggle event selects its sender.
#pragma once

#include <cstdint>
#include <string>

#include "framework/Item.h"
#include "framework/ItemRef.h"

namespace zs {

class RadioGroup : public Item {
 public:
  RadioGroup();

  bool IsKindOf(int32_t typeId) const override;
  bool HandleEvent(Event& event) override;

  virtual Item* GetSelected() const;
  virtual void Select(Item* child);
  virtual void SelectByName(const std::wstring& name);

 private:
  ItemRef<Item> selectedChild_;  // one of the children
};

}  // namespace zs
