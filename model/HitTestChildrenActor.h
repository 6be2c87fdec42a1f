// A composite actor (a model, a garment) that is clicked as one item: it is hit wherever one of
// its visible children is, and a click fires its click signal and posts a button click with its
// click id, as a button does.
#pragma once

#include <memory>

#include <boost/signals2/signal.hpp>

#include "model/OutlineableActor.h"

class HitTestChildrenActor : public OutlineableActor {
 public:
  using ClickSignal = boost::signals2::signal<void(zs::Item* clicked, int32_t button)>;

  HitTestChildrenActor();
  ~HitTestChildrenActor() override;
  HitTestChildrenActor(const HitTestChildrenActor&) = delete;
  HitTestChildrenActor& operator=(const HitTestChildrenActor&) = delete;

  bool HitTest(const zs::Point& rootPoint) override;
  // Fires the click signal, then posts kind 24 (code = click id, even -1; data = the button).
  // A slot may delete the actor.
  void OnClick(int32_t button) override;
  // Posts kind 25 only: the click signal stays quiet.
  void OnDoubleClick(int32_t button) override;

  boost::signals2::connection ConnectClick(const ClickSignal::slot_type& slot);

 private:
  // Shared so that an emission keeps the signal alive when a slot deletes the actor.
  std::shared_ptr<ClickSignal> clicked_ = std::make_shared<ClickSignal>();
};
