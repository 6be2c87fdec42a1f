/*
 * A tiled actor that can be dragged and also answers to the tiled-background type id.
 */
#include "widgets/TiledBackground.h"

#include "framework/DragHandler.h"
#include "framework/TypeIds.h"

namespace zs {

TiledBackground::TiledBackground() { AddHandler(new DragHandler()); }

bool TiledBackground::IsKindOf(int32_t typeId) const {
  return typeId == kTypeTiledBackground || TiledActor::IsKindOf(typeId);
}

}  // namespace zs
