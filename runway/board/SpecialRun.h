// The special run of a runway level: model pairs (0), show climax (1) or double time (2), started
// for some seconds by a style entry that enters a dressing room. One run at a time: a new one
// ends the running one first. Its banner shows at the next look, blinks through its last ten
// seconds and is hidden at the first look at or after its end. Times are the runway's own clock.
#pragma once

#include <cstdint>

class SpecialRun {
 public:
  enum Type : int32_t { kModelPairs = 0, kClimax = 1, kDoubleTime = 2, kNone = 3 };
  static constexpr int32_t kBlinkMs = 10000;

  // What the banners do at one look.
  enum class Change { kNothing, kShowBanner, kStartBlinking, kEndRun };

  // Level start: no run.
  void Reset();
  // True while the run of this type has not reached its end time.
  bool IsActive(int32_t type, int32_t now) const;
  // Starting a run, first step: a run that has not reached its end time is marked to end; true
  // when one was (the caller then looks once, which hides its banner).
  bool EndRunning(int32_t now);
  // Second step: the run of this type, its banner to be shown at the next look.
  void Begin(int32_t type, int32_t durationMs, int32_t now);
  // The next change of the banner of GetType(); the caller only looks while its banners exist.
  Change Look(int32_t now);

  int32_t GetType() const { return type_; }
  int32_t GetEndTime() const { return endTime_; }

 private:
  int32_t type_ = kNone;
  int32_t endTime_ = -1;
  bool ending_ = false;
  bool starting_ = false;
};
