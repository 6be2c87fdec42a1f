/*
 * Keeps the panel's Score away from its counting child until the panel is Ready. A score change
 * only raises a flag, and the first ready frame that finds the "score" child passes the score on,
 * so a score set early is counted once the panel is ready.
 */
#include "scoring/show/panels/AnimatedScoreDisplayPanel.h"

#include "scoring/show/panels/AnimatingScoreActor.h"

AnimatedScoreDisplayPanel::AnimatedScoreDisplayPanel() {
  SetName(L"AnimatedScoreDisplayPanel");
  ConnectScore([this](const int32_t&, const int32_t&) { scoreChanged_ = true; });
}

bool AnimatedScoreDisplayPanel::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"score" || name == L"_Score") SetScore(zs::TextToInt(value));
  if (name == L"ready" || name == L"_Ready") SetReady(zs::TextToBool(value));
  return ScoringPanel::SetProperty(name, value);
}

AnimatingScoreActor* AnimatedScoreDisplayPanel::FindCounter() { return FindPart<AnimatingScoreActor>(L"score"); }

int32_t AnimatedScoreDisplayPanel::ShownScore(int32_t fallback) {
  AnimatingScoreActor* counter = FindCounter();
  return counter ? counter->GetDisplayScore() : fallback;
}

void AnimatedScoreDisplayPanel::Cycle() {
  ScoringPanel::Cycle();
  if (!GetReady()) return;
  if (!scoreChanged_) return;
  // Without a counter the flag stays set, and the score is passed on once a counter appears.
  if (AnimatingScoreActor* counter = FindCounter()) {
    counter->SetScore(GetScore());
    scoreChanged_ = false;
  }
}

void AnimatedScoreDisplayPanel::ResetPanel() {
  SetScore(0);
  if (AnimatingScoreActor* counter = FindCounter()) {
    counter->SetDisplayScore(GetScore());
    counter->SetScore(GetScore());
  }
}
