// The widget layer's modifier factory: the widget modifiers and easing curves by name; other
// names go to the framework's factory.
#pragma once

#include "framework/modifiers/ModifierFactory.h"

namespace zs {

class BlocksModifierFactory : public ModifierFactory {
 public:
  BlocksModifierFactory() = default;

  bool IsKindOf(int32_t typeId) const override;
  Modifier* Create(XmlData* xml) override;
  TimeShift* CreateTimeShift(const std::wstring& name) override;
};

}  // namespace zs
