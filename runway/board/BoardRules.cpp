/*
 * Pure board rules with no screen items: the clock text, which send-all button shows, and a ranked
 * list of the best scored models.
 */
#include "runway/board/BoardRules.h"

#include <algorithm>

#include "shell/system/TextConvert.h"

namespace BoardRules {

// Integer division truncates, so 1999 ms shows "1"; -2500 ms becomes -2, which max clamps to "0".
std::wstring ClockText(int32_t clockMs) { return zs::IntToText(std::max(0, clockMs / 1000)); }

SendAllLook SendAllButtons(int roomCount, int readyCount) {
  SendAllLook look;
  if (roomCount == 2) {
    look.visible[0] = true;
    look.enabled[0] = readyCount == 2;
  } else if (roomCount == 3) {
    // With 3 rooms and 1 ready, button 1 shows but is disabled; with 3 ready, button 2 shows and
    // is enabled.
    const int shown = readyCount == 3 ? 2 : 1;
    look.visible[shown] = true;
    look.enabled[shown] = readyCount >= 2;
  }
  return look;
}

bool KeepBestModel(std::vector<ModelRecord>& best, int32_t total, const std::function<void(ModelRecord&)>& fill) {
  ModelRecord* record = nullptr;
  if (best.size() >= kBestModels) {
    // A tie with the lowest kept score does not replace it.
    if (best.front().score >= total) return false;
    record = &best.front();
  } else {
    record = &best.emplace_back();
  }
  record->Clear();
  record->score = total;
  if (fill) fill(*record);
  // The score is written again after fill, so the total survives even if fill overwrote the score.
  record->score = total;
  std::stable_sort(best.begin(), best.end(), [](const ModelRecord& a, const ModelRecord& b) { return a.score < b.score; });
  return true;
}

}  // namespace BoardRules
