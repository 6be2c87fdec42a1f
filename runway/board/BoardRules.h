// The score board's fixed rules, apart from its items: the clock's text, which send-all button
// shows, and which scored models the level keeps as its best.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "levels/player/ModelRecord.h"

namespace BoardRules {

// Whole seconds left, truncated; "0" once the clock is at or below 0.
std::wstring ClockText(int32_t clockMs);

// The three send-all buttons: 0 "send_all_2_2_button", 1 "send_all_2_3_button", 2
// "send_all_3_3_button".
struct SendAllLook {
  bool visible[3] = {false, false, false};
  bool enabled[3] = {false, false, false};
};
// For a level of 2 rooms the 2-of-2 button, enabled when both are ready; for 3 rooms the 2-of-3
// button (enabled with 2 ready) or, with 3 ready, the 3-of-3 one; none for any other count.
SendAllLook SendAllButtons(int roomCount, int readyCount);

constexpr size_t kBestModels = 3;
// Keeps the level's three best models, lowest first. A total above the lowest of three held
// replaces it; with fewer held it is added. fill dresses the record (whose score is already the
// total) from the scored model. True when the model was kept.
bool KeepBestModel(std::vector<ModelRecord>& best, int32_t total, const std::function<void(ModelRecord&)>& fill);

}  // namespace BoardRules
