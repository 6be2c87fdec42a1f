#include "runway/powerups/CreatePowerUp.h"

#include "runway/powerups/DazzlePowerUp.h"
#include "runway/powerups/HighlightPowerUp.h"
#include "runway/powerups/MatchPiecesPowerUp.h"
#include "runway/powerups/ShuffleAllPowerUp.h"
#include "runway/powerups/ShuffleBottomsPowerUp.h"
#include "runway/powerups/ShuffleShoesPowerUp.h"
#include "runway/powerups/ShuffleTopsPowerUp.h"
#include "runway/powerups/SuperModelPowerUp.h"
#include "runway/powerups/SwapStylePowerUp.h"

std::unique_ptr<PowerUpInterface> CreatePowerUp(int typeId) {
  switch (typeId) {
    case PowerUpInterface::kDazzle:
      return std::make_unique<DazzlePowerUp>();
    case PowerUpInterface::kShuffleAll:
      return std::make_unique<ShuffleAllPowerUp>();
    case PowerUpInterface::kShuffleTops:
      return std::make_unique<ShuffleTopsPowerUp>();
    case PowerUpInterface::kShuffleBottoms:
      return std::make_unique<ShuffleBottomsPowerUp>();
    case PowerUpInterface::kShuffleShoes:
      return std::make_unique<ShuffleShoesPowerUp>();
    case PowerUpInterface::kMatchPieces:
      return std::make_unique<MatchPiecesPowerUp>();
    case PowerUpInterface::kSwapStyle:
      return std::make_unique<SwapStylePowerUp>();
    case PowerUpInterface::kSuperModel:
      return std::make_unique<SuperModelPowerUp>();
    case PowerUpInterface::kHighlight:
      return std::make_unique<HighlightPowerUp>();
    default:
      return nullptr;
  }
}
