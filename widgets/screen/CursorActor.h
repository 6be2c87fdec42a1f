// An image that follows the pointer in place of the system cursor, hidden while the pointer is
// outside the window.
#pragma once

#include "framework/Actor.h"

namespace zs {

class CursorActor : public Actor {
 public:
  CursorActor();

  bool IsKindOf(int32_t typeId) const override;
  bool HandleEvent(Event& event) override;
  // The system cursor hides while the actor is in a tree and shows again when it leaves.
  void OnAddedToParent() override;
  void OnRemovedFromParent() override;
};

}  // namespace zs
