/*
 * A tiled actor that can be dragged: the constructor adds a drag handler, and its type id extends
 * the tiled actor's.
 */
#include "widgets/screen/TiledBackground.h"

#include "framework/TypeIds.h"
#include "framework/handlers/DragHandler.h"

namespace zs {

TiledBackground::TiledBackground() { AddHandler(new DragHandler()); }

bool TiledBackground::IsKindOf(int32_t typeId) const {
  return typeId == kTypeTiledBackground || TiledActor::IsKindOf(typeId);
}

}  // namespace zs
