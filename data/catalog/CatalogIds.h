// The interned ids the catalogue compares against: the two genders and the mark of items made
// from a player's closet designs. Interned during static initialisation; code running in other
// files' static initialisers must intern the texts itself.
#pragma once

#include "data/istring.h"

// "female": also what gender lookups of unknown kit or item names answer.
extern const istring kGenderFemale;
extern const istring kGenderMale;
// "PLAYER_CLOSET_ITEM"
extern const istring kPlayerClosetItem;
