// The level's clock and score: the clock counting down from the level's start time, the level
// score, the special runs (0 model pairs, 1 climax, 2 double time), the style chain, the level's
// best scored models and the score panel; owns the signature outfits.
#pragma once

#include <cstdint>

#include "levels/ModelHolder.h"
#include "levels/StyleEntry.h"
#include "runway/RunwayManagerEvent.h"
#include "runway/SignatureOutfits.h"
#include "shell/Point.h"

namespace zs {
class Item;
}

class ScoreAndResults : public RunwayManagerEvent {
 public:
  // Level start: the clock at the level's start time, score 0, the style board queued.
  void Reset();
  void AttachTo(zs::Item* content);
  // Offers the event to the signature outfits; the board itself takes nothing.
  bool HandleEvent(int32_t kind, zs::Point point) override;
  void TickClock(int32_t ms);
  void ShowClock();
  void RefreshPanel();
  // Models in the rooms plus style entries not yet begun.
  int ModelsRemaining() const;
  // The next style-board entry for an empty dressing room (the empty entry when none is left).
  StyleEntry NextStyleEntry();
  bool IsSpecialRunActive(int type) const;
  void StartDazzle();
  void EndDazzle();

  // A scored model's points count towards the level's extra accessories: one more on the
  // accessory rack per "accessoryAppearPt" points, the remainder kept for the next.
  void AddAccessoryPoints(int32_t score);
  int32_t GetAccessoryPoints() const { return accessoryPoints_; }

  int32_t GetLevelClockMs() const { return levelClockMs_; }
  int32_t GetLevelScore() const { return levelScore_; }
  // The level's best scored models.
  const ModelHolder& GetBestModels() const { return bestModels_; }
  SignatureOutfits& GetSignatureOutfits() { return signatureOutfits_; }
  const SignatureOutfits& GetSignatureOutfits() const { return signatureOutfits_; }

 private:
  int32_t levelClockMs_ = 0;
  int32_t levelScore_ = 0;
  int32_t accessoryPoints_ = 0;
  StyleEntryQueue pendingEntries_;
  ModelHolder bestModels_;
  SignatureOutfits signatureOutfits_;
};
