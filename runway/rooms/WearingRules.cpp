/*
 * Table-like rules for clothing types. They list which worn types a new garment sends back, name
 * the worn piece at a height inside a room, and give the hit bonus that orders overlapping pieces
 * when clicked.
 */
#include "runway/rooms/WearingRules.h"

namespace WearingRules {

std::vector<int> ReturnedBy(int type) {
  switch (type) {
    case kTop:
    case kBottom:
      return {kOnePiece};
    case kOnePiece:
      return {kTop, kBottom};
    case kHeadpiece:
    case kHair:
    case kHat:
      // Head wear lists its own type too, so a second hat sends the first one back.
      return {kHeadpiece, kHair, kHat};
    default:
      return {};
  }
}

int PieceAtHeight(int y, const bool (&worn)[kTypes]) {
  // Heights run downward from the room's top, so each band is tested in turn and the first match
  // wins.
  if (y <= 45) return 0;
  if (y <= 200) return worn[kTop] ? kTop : worn[kOnePiece] ? kOnePiece : 0;
  if (y <= 330) return worn[kBottom] ? kBottom : worn[kOnePiece] ? kOnePiece : 0;
  return worn[kShoes] ? kShoes : 0;
}

int HitBonus(int type) {
  switch (type) {
    case kTop:
    case kOnePiece:
      return 0;
    case kBottom:
      return 10000;
    case kStockings:
      return 15000;
    case kShoes:
      return 20000;
    default:
      // Every type not named here, including head wear, gets the top bonus.
      return 30000;
  }
}

}  // namespace WearingRules
