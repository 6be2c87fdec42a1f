/*
 * A garment view that takes its placement offset from the one-piece category.
 */
#include "model/OnePieceKitActor.h"

OnePieceKitActor::OnePieceKitActor() { SetOffsetCategory(L"onePiece"); }

OnePieceKitActor::~OnePieceKitActor() = default;
