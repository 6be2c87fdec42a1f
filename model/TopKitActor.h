// A garment view of a top: placed by the "<gender>_top_offset" point.
#pragma once

#include "model/KitViewActor.h"

class TopKitActor : public KitViewActor {
 public:
  TopKitActor();
  ~TopKitActor() override;
};
