// A garment view of a bottom: placed by the "<gender>_bottom_offset" point.
#pragma once

#include "model/KitViewActor.h"

class BottomKitActor : public KitViewActor {
 public:
  BottomKitActor();
  ~BottomKitActor() override;
};
