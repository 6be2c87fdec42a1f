// What the game flow, the menus and the level outro ask of the running runway level. The runway
// library (built above this one) implements it; at most one runway is alive at a time and
// GetRunwayMode answers it, or null when none is alive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/istring.h"
#include "levels/styles/StyleEntry.h"

class GameMode;
class ModelHolder;
class ModelRecord;

class RunwayAccess {
 public:
  // The runway's own states on top of the game-mode phases.
  enum RunwayState : int32_t {
    kStarted = 100,  // the open script has ended: the main flow is cued, then play starts
    kPlaying = 101,
    kToScoring = 102,
    kToScoringScriptDone = 103,
    kScoring = 104,
    kFromScoring = 105,
    kBackFromScoring = 106,
  };
  static constexpr int32_t kSignatureOutfitCount = 3;

  // The runway as a game mode: its state, items ("fadeBackground_rw"), clock handler and pause.
  virtual GameMode& AsMode() = 0;

  // Pauses or resumes the runway's own clock (nested: each pause needs its resume).
  virtual void Pause(bool pause) = 0;
  // True while the runway's clock handler has a pause count above 0.
  virtual bool IsPaused() const = 0;
  // Shows or hides the untaken garments of a rack (the in-game menu uses racks 0, 1 and 2).
  virtual void SetRackItemsVisible(int rack, bool visible) = 0;

  // The ways out of a level.
  virtual void EndLevel() = 0;
  virtual void QuitToLevelSelection(bool scoringShowRunning) = 0;
  virtual void ExitToMainMenu() = 0;
  // The runway's close phase: does nothing while the close is held for the level outro.
  virtual void OnClose() = 0;
  // The two close holds: set by EndLevel and by sending models to scoring; the level outro
  // clears both before it calls OnClose.
  virtual bool IsEndingToOutro() const = 0;
  virtual void SetEndingToOutro(bool on) = 0;
  virtual bool AreModelsSent() const = 0;
  virtual void SetModelsSent(bool on) = 0;

  // The level: its resource name ("1 1"), score, stars and style board.
  virtual std::wstring GetLevelName() const = 0;
  virtual int32_t GetLevelScore() const = 0;
  // Stars 0 to 5 that a level score earns in this level.
  virtual int LevelStarsForScore(int32_t score) const = 0;
  // More than 2 stars for the level score.
  virtual bool IsLevelPassed() const = 0;
  virtual int StyleEntryCount() const = 0;
  // A copy of style-board entry i; the empty entry for an index outside the board.
  virtual StyleEntry GetStyleEntry(int index) const = 0;

  // The level's best scored models, in the holder's order.
  virtual const ModelHolder& GetModelHolder() const = 0;
  // Signature outfit 0 to 2: its record and gender; and whether any of the runway's signature
  // outfit pieces is visible.
  virtual ModelRecord GetSignatureOutfit(int index) const = 0;
  virtual istring GetSignatureOutfitGender(int index) const = 0;
  virtual bool AnySignatureOutfitVisible() const = 0;

  // A model description of the gender among the level's drawn ones, else a random one of it.
  virtual std::wstring PickModelDescription(const istring& gender) const = 0;
  // Styles whose card the menu still has to show; the menu shows and removes the first.
  virtual std::vector<std::wstring>& StyleCardQueue() = 0;

 protected:
  RunwayAccess() = default;
  ~RunwayAccess() = default;
  RunwayAccess(const RunwayAccess&) = default;
  RunwayAccess& operator=(const RunwayAccess&) = default;
};

// The live runway, or null when none is alive.
RunwayAccess* GetRunwayMode();
// For the runway itself: a new runway takes the pointer; one going clears it only while it still
// names that runway.
void SetCurrentRunway(RunwayAccess* runway);
void ClearCurrentRunway(const RunwayAccess* runway);

// The style name without a leading "Female " or, failing that, "Male " (letter case counting).
std::wstring StripStyleGenderPrefix(const std::wstring& style);
