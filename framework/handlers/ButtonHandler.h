// Turns presses and releases on its owner into clicks and double clicks; posts key-equivalent clicks.
#pragma once

#include "framework/handlers/RollOverHandler.h"

namespace zs {

class ButtonHandler : public RollOverHandler {
 public:
  ButtonHandler();

  bool IsKindOf(int32_t typeId) const override;
  void OnKeyDown(Event& event) override;
  void OnMouseDown(Event& event) override;
  void OnMouseUp(Event& event) override;
};

}  // namespace zs
