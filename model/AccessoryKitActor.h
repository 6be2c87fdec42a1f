// A garment view of a accessory: placed by the "<gender>_accessory_offset" point.
#pragma once

#include "model/KitViewActor.h"

class AccessoryKitActor : public KitViewActor {
 public:
  AccessoryKitActor();
  ~AccessoryKitActor() override;
};
