// The live-scoring model with a small inspect button that, in developer mode, opens the model's
// own score inspector. The button follows the developer mode every frame.
#pragma once

#include "model/ConstantlyScoringDressedModelActor.h"
#include "model/ScoringInspector.h"
#include "widgets/controls/Button.h"

namespace Development {

class InspectableDressedModelActor : public ConstantlyScoringDressedModelActor {
 public:
  static constexpr int32_t kInspectClickId = static_cast<int32_t>(0xdecafbadu);

  InspectableDressedModelActor();
  ~InspectableDressedModelActor() override;

  void Cycle() override;
  bool HandleEvent(zs::Event& event) override;

  ScoringInspector& GetInspector() { return inspector_; }
  zs::Button& GetInspectButton() { return inspectButton_; }

 private:
  ScoringInspector inspector_;
  zs::Button inspectButton_;
};

}  // namespace Development
