// A garment view of a pair of shoes: placed by the "<gender>_shoes_offset" point.
#pragma once

#include "model/KitViewActor.h"

class ShoesKitActor : public KitViewActor {
 public:
  ShoesKitActor();
  ~ShoesKitActor() override;
};
