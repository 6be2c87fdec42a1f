// A score panel whose "score" child (a counting score actor) counts to the panel's Score once
// the panel is Ready; until then the counter stands still.
#pragma once

#include <cstdint>
#include <string>

#include "scoring/show/ShowProperty.h"
#include "scoring/show/panels/ScoringPanel.h"

class AnimatingScoreActor;

class AnimatedScoreDisplayPanel : public ScoringPanel {
 public:
  AnimatedScoreDisplayPanel();

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void Cycle() override;

  SHOW_PROPERTY(int32_t, Score, score_)
  SHOW_PROPERTY(bool, Ready, ready_)
  // Score 0, and the counter shows 0 at once without counting.
  virtual void ResetPanel();

 protected:
  AnimatingScoreActor* FindCounter();
  // What the counter shows, or the fallback when the panel has none.
  int32_t ShownScore(int32_t fallback);

 private:
  zs::ObservableValue<int32_t> score_{0};
  zs::ObservableValue<bool> ready_{false};
  // Set by every change of Score and at construction: the counter is told at the next ready frame.
  bool scoreChanged_ = true;
};
