/*
 * Interns the catalogue's gender ids and closet-item mark during static initialisation.
 */
#include "data/catalog/CatalogIds.h"

const istring kGenderFemale(L"female");
const istring kGenderMale(L"male");
const istring kPlayerClosetItem(L"PLAYER_CLOSET_ITEM");
