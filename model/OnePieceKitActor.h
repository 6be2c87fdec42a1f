// A garment view of a one-piece garment (a dress, a suit): placed by the "<gender>_onePiece_offset" point.
#pragma once

#include "model/KitViewActor.h"

class OnePieceKitActor : public KitViewActor {
 public:
  OnePieceKitActor();
  ~OnePieceKitActor() override;
};
