// Base of the input handlers attached to items: routes input kinds to overridable hooks.
#pragma once

#include "framework/Item.h"

namespace zs {

class EvtHandler : public Item {
 public:
  EvtHandler();

  bool IsKindOf(int32_t typeId) const override;
  bool HandleEvent(Event& event) override;

  virtual void OnKeyDown(Event& event);
  virtual void OnMouseDown(Event& event);
  virtual void OnMouseUp(Event& event);
  virtual void OnMouseEnter(Event& event);
  virtual void OnMouseLeave(Event& event);
  virtual void OnMouseMove(Event& event);
  // The owner and all its ancestors are visible and enabled (true without an owner).
  virtual bool IsOwnerActive() const;
};

}  // namespace zs
