// The show's copy of a sent model: dressed and placed like the room's model it came from, it
// keeps the outfit being judged and scores it once it becomes the show's current model.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/catalog/Outfit.h"
#include "data/istring.h"
#include "framework/ItemRef.h"
#include "model/InspectableDressedModelActor.h"
#include "scoring/rules/ModelScoringResult.h"

class RunwayMode;
class DressedModelActor;

class ScoringDressedModel : public Development::InspectableDressedModelActor {
 public:
  ScoringDressedModel() = default;
  ~ScoringDressedModel() override = default;

  void Cycle() override;

  // Copies style, outfit, look, place and scale of the room's model.
  void InitFrom(DressedModelActor& source, const istring& style, int roomIndex);
  // Scores the outfit and runs it through the show's multipliers and bonuses; the show item
  // holds the award icon ("PowerUpIcon").
  void ScoreModelStep(RunwayMode* runway, zs::Item* show);
  // A multiplier constant from the data, cut toward zero and kept within 0..kMaxMultiplier (a
  // larger float has no int); not a number gives 1.
  static constexpr int kMaxMultiplier = 1000;
  static int WholeMultiplierOf(float value);

  const std::shared_ptr<ModelScoringResult>& GetResult() const { return result_; }
  const Outfit& GetJudgedOutfit() const { return outfit_; }
  int GetRoomIndex() const { return roomIndex_; }
  int GetModelChainCount() const { return modelChainCount_; }
  void SetModelChainCount(int count) { modelChainCount_ = count; }
  // The judged outfit has a one-piece.
  bool WearsOnePiece() const { return onePiece_; }

 private:
  zs::ItemRef<DressedModelActor> source_;
  Outfit outfit_;
  std::shared_ptr<ModelScoringResult> result_;
  int roomIndex_ = 0;
  int modelChainCount_ = -1;
  bool onePiece_ = false;
};
