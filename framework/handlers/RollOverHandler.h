// Tracks the pointer entering and leaving its owner and sets the owner's mouse-over flag.
#pragma once

#include "framework/handlers/EvtHandler.h"

namespace zs {

class RollOverHandler : public EvtHandler {
 public:
  RollOverHandler(int32_t rollOverValue = 0, int32_t rollOverKind = 0);

  bool IsKindOf(int32_t typeId) const override;
  void OnMouseEnter(Event& event) override;
  void OnMouseLeave(Event& event) override;
  void OnMouseMove(Event& event) override;

  virtual void SetRollOverValue(int32_t value);
  virtual void SetRollOverKind(int32_t kind);

  bool IsInside() const { return inside_; }

 private:
  int32_t rollOverValue_;
  int32_t rollOverKind_;
  bool inside_ = false;
};

}  // namespace zs
