/*
 * After the base mouse-up handling, a clickable label that is still pressed but unselected is
 * released.
 */
#include "widgets/text/ClickableLabelHandler.h"

#include "framework/TypeIds.h"

namespace zs {

void ClickableLabelHandler::OnMouseUp(Event& event) {
  ButtonHandler::OnMouseUp(event);
  Item* owner = GetOwner();
  if (owner && owner->IsKindOf(kTypeClickableLabel) && owner->IsPressed() && !owner->IsSelected())
    owner->SetPressed(false);
}

}  // namespace zs
