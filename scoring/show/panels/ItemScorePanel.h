// The score panel of one clothing range: besides the counting score it shows its "glow" child
// while Glowing, and (with SyncPriorityWithScore) sorts itself by the score it shows, the
// higher the score the further back.
#pragma once

#include <string>

#include "scoring/show/panels/AnimatedScoreDisplayPanel.h"

class ItemScorePanel : public AnimatedScoreDisplayPanel {
 public:
  ItemScorePanel();

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void Cycle() override;

  SHOW_PROPERTY(bool, Glowing, glowing_)
  SHOW_PROPERTY(bool, Canceled, canceled_)
  SHOW_PROPERTY(bool, Missing, missing_)
  SHOW_PROPERTY(bool, SyncPriorityWithScore, syncPriorityWithScore_)

 private:
  zs::ObservableValue<bool> glowing_{false};
  zs::ObservableValue<bool> canceled_{false};
  zs::ObservableValue<bool> missing_{false};
  zs::ObservableValue<bool> syncPriorityWithScore_{true};
  bool glowChanged_ = true;
};
