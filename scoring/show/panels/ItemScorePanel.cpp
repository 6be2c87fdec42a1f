/*
 * Adds to the animated score panel a "glow" child shown while Glowing, passed on like the score. A
 * change raises a flag, and the first ready frame that finds the child applies it. Canceled and
 * Missing are only stored.
 */
#include "scoring/show/panels/ItemScorePanel.h"

ItemScorePanel::ItemScorePanel() {
  SetName(L"ItemScorePanel");
  ConnectGlowing([this](const bool&, const bool&) { glowChanged_ = true; });
}

bool ItemScorePanel::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"glowing" || name == L"_Glowing") SetGlowing(zs::TextToBool(value));
  if (name == L"canceled" || name == L"_Canceled") SetCanceled(zs::TextToBool(value));
  if (name == L"missing" || name == L"_Missing") SetMissing(zs::TextToBool(value));
  if (name == L"syncPriorityWithScore" || name == L"_SyncPriorityWithScore") {
    SetSyncPriorityWithScore(zs::TextToBool(value));
  }
  return AnimatedScoreDisplayPanel::SetProperty(name, value);
}

void ItemScorePanel::Cycle() {
  AnimatedScoreDisplayPanel::Cycle();
  if (!GetReady()) return;
  if (glowChanged_) {
    if (zs::Item* glow = FindPart<zs::Actor>(L"glow")) {
      glow->SetVisible(GetGlowing());
      glowChanged_ = false;
    }
  }
  // Priority is the negated shown score, so showing 1200 gives -1200. Without a counter, the
  // panel's own Score is used.
  if (GetSyncPriorityWithScore()) SetPriority(-ShownScore(GetScore()));
}
