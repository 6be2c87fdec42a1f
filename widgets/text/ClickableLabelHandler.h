// A button handler for clickable labels in lists: a release leaves an unselected label unpressed.
#pragma once

#include "framework/handlers/ButtonHandler.h"

namespace zs {

class ClickableLabelHandler : public ButtonHandler {
 public:
  void OnMouseUp(Event& event) override;
};

}  // namespace zs
