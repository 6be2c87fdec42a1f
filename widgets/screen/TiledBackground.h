// A tiled frame that can be dragged around.
#pragma once

#include "widgets/screen/TiledActor.h"

namespace zs {

class TiledBackground : public TiledActor {
 public:
  TiledBackground();

  bool IsKindOf(int32_t typeId) const override;
};

}  // namespace zs
