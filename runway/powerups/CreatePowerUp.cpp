/*
 * Maps a power-up type id to a newly made power-up bound to the runway pointer given, and hands
 * ownership to the caller. Each listed id makes its own class, and the runway pointer is passed
 * through unchanged, so a null runway makes a power-up that can still report its picture.
 */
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

std::unique_ptr<PowerUpInterface> CreatePowerUp(int typeId, RunwayMode* runway) {
  switch (typeId) {
    case PowerUpInterface::kDazzle:
      return std::make_unique<DazzlePowerUp>(runway);
    case PowerUpInterface::kShuffleAll:
      return std::make_unique<ShuffleAllPowerUp>(runway);
    case PowerUpInterface::kShuffleTops:
      return std::make_unique<ShuffleTopsPowerUp>(runway);
    case PowerUpInterface::kShuffleBottoms:
      return std::make_unique<ShuffleBottomsPowerUp>(runway);
    case PowerUpInterface::kShuffleShoes:
      return std::make_unique<ShuffleShoesPowerUp>(runway);
    case PowerUpInterface::kMatchPieces:
      return std::make_unique<MatchPiecesPowerUp>(runway);
    case PowerUpInterface::kSwapStyle:
      return std::make_unique<SwapStylePowerUp>(runway);
    case PowerUpInterface::kSuperModel:
      return std::make_unique<SuperModelPowerUp>(runway);
    case PowerUpInterface::kHighlight:
      return std::make_unique<HighlightPowerUp>(runway);
    // Any id not listed, such as -1 or 9 and above, falls through to null; PowerUpSlots::Add
    // checks for that and adds nothing.
    default:
      return nullptr;
  }
}
