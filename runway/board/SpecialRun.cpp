/*
 * Tracks one timed special run through its type, end time and two flags that Look turns into
 * banner changes. Begin sets starting_, so the next Look reports kShowBanner and clears both
 * flags. Later Looks report kStartBlinking once with 1 to 10000 ms left, then kEndRun at the end.
 */
#include "runway/board/SpecialRun.h"

void SpecialRun::Reset() {
  type_ = kNone;
  endTime_ = -1;
  ending_ = starting_ = false;
}

bool SpecialRun::IsActive(int32_t type, int32_t now) const { return type_ == type && endTime_ >= now; }

bool SpecialRun::EndRunning(int32_t now) {
  // With endTime_ at -1 the next Look sees a negative time left, e.g. now 5000 gives -5001, and
  // ends the run at once.
  if (endTime_ < now) return false;
  ending_ = true;
  endTime_ = -1;
  return true;
}

void SpecialRun::Begin(int32_t type, int32_t durationMs, int32_t now) {
  type_ = type;
  starting_ = true;
  endTime_ = now + durationMs;
}

SpecialRun::Change SpecialRun::Look(int32_t now) {
  if (starting_) {
    starting_ = ending_ = false;
    return Change::kShowBanner;
  }
  const int32_t left = endTime_ - now;
  if (!ending_) {
    if (left >= 1 && left <= kBlinkMs) {
      ending_ = true;
      return Change::kStartBlinking;
    }
    return Change::kNothing;
  }
  if (left > 0) return Change::kNothing;
  ending_ = false;
  return Change::kEndRun;
}
