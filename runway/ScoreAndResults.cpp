/*
 * Keeps the level's clock, score, queued style entries and accessory points, reading the level
 * through the current runway mode. Reset fills the clock and the queue, which NextStyleEntry
 * drains and ModelsRemaining counts.
 */
#include "runway/ScoreAndResults.h"

#include "runway/RunwayMode.h"

void ScoreAndResults::Reset() {
  levelScore_ = 0;
  accessoryPoints_ = 0;
  bestModels_.Clear();
  pendingEntries_.clear();
  levelClockMs_ = 0;
  // Without a current runway the clock stays 0 and no entries are queued.
  if (RunwayMode* runway = RunwayMode::GetCurrent()) {
    const RunwayLevel& level = runway->GetLevel();
    levelClockMs_ = level.StartTimeMs();
    for (int i = 0; i < level.StyleEntryCount(); ++i) pendingEntries_.push_back(level.GetStyleEntry(i));
  }
  signatureOutfits_.Reset();
}

void ScoreAndResults::AttachTo(zs::Item* content) { signatureOutfits_.AttachTo(content); }

bool ScoreAndResults::HandleEvent(int32_t kind, zs::Point point) {
  signatureOutfits_.HandleEvent(kind, point);
  return false;
}

void ScoreAndResults::TickClock(int32_t ms) { levelClockMs_ -= ms; }

void ScoreAndResults::ShowClock() {}

void ScoreAndResults::RefreshPanel() {}

int ScoreAndResults::ModelsRemaining() const {
  int occupied = 0;
  if (RunwayMode* runway = RunwayMode::GetCurrent()) occupied = runway->GetDressingRooms().CountOccupied();
  // Example: 3 occupied rooms and 2 queued entries give 5.
  return occupied + static_cast<int>(pendingEntries_.size());
}

StyleEntry ScoreAndResults::NextStyleEntry() {
  if (pendingEntries_.empty()) return StyleEntry();
  StyleEntry entry = pendingEntries_.front();
  pendingEntries_.pop_front();
  return entry;
}

bool ScoreAndResults::IsSpecialRunActive(int) const { return false; }

void ScoreAndResults::StartDazzle() {}

void ScoreAndResults::EndDazzle() {}

void ScoreAndResults::AddAccessoryPoints(int32_t score) {
  if (score < 1) return;
  accessoryPoints_ += score;
  RunwayMode* runway = RunwayMode::GetCurrent();
  const RunwayLevelData* level = runway ? runway->GetLevel().Data() : nullptr;
  const int32_t step = level ? level->accessoryAppearPt : 0;
  // With no level data or a step of 0 or less, points only accumulate; this also keeps the loop
  // below from running forever.
  if (step <= 0) return;
  // Example: step 100, 30 kept, score 250 makes 280, adding two accessories and keeping 80.
  while (accessoryPoints_ >= step) {
    accessoryPoints_ -= step;
    runway->GetRacks().AddAccessory();
  }
}
