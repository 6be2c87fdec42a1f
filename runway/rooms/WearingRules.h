// What putting a garment on a model replaces, which worn piece the pointer's height names, and
// how a click chooses between overlapping worn pieces: the dressing rooms' fixed rules, apart from
// the rooms' pictures.
#pragma once

#include <vector>

namespace WearingRules {

constexpr int kTypes = 15;  // clothing types 0 to 14
constexpr int kTop = 1;
constexpr int kBottom = 2;
constexpr int kShoes = 3;
constexpr int kOnePiece = 4;
constexpr int kStockings = 10;
constexpr int kHeadpiece = 11;
constexpr int kHair = 12;
constexpr int kHat = 14;
// A click this far below a room's top edge or less asks for the style card.
constexpr int kBannerHeight = 50;

// The worn types that go back to their racks before a garment of the type is put on, in order:
// a top or bottom replaces a one-piece, a one-piece both, and head wear every head wear.
std::vector<int> ReturnedBy(int type);
// The worn piece hovering at a height of the room reports: top (or else one-piece) from 46 to
// 200, bottom (or else one-piece) from 201 to 330, shoes from 331; 0 for none. worn[t] tells
// whether type t is worn (types 1 to 4 are read).
int PieceAtHeight(int y, const bool (&worn)[kTypes]);
// Added to a hit piece's drawing priority: bottoms over tops, stockings over both, shoes over
// stockings and any other accessory over everything.
int HitBonus(int type);

}  // namespace WearingRules
