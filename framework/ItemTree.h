// Functions over the item tree: coordinate conversion between item spaces, bounds, lookups.
#pragma once

#include <cstdint>
#include <string>

#include "shell/geometry/Matrix4.h"
#include "shell/geometry/Point.h"
#include "shell/geometry/Rect.h"

namespace zs {

class EvtHandler;
class Item;

// Coordinate spaces named relative to an item.
enum ItemSpace : int32_t { kSpaceRoot = 0, kSpaceParent = 1, kSpaceItem = 2 };

// A downward conversion applies at most this many levels (the target and its nearest ancestors).
constexpr int32_t kMaxConvertDepth = 32;

zs::Point ConvertPointBetween(const zs::Point& point, const Item* from, const Item* to, bool upward);
zs::Point ConvertPoint(const Item* item, const zs::Point& point, int32_t fromSpace, int32_t toSpace);
zs::Rect ConvertRect(const Item* item, const zs::Rect& rect, int32_t fromSpace, int32_t toSpace);
EvtHandler* FindHandlerInAncestors(const Item* item, int32_t typeId);
zs::Rect GetSubtreeBounds(const Item* item, bool includeHidden);
std::wstring MakeUniqueName(const std::wstring& text);

// Local bounds moved up the parent chain by positions and actor origins; with stopAtActor the
// walk ends below the first actor ancestor.
zs::Rect BoundsUpTo(const Item* item, bool stopAtActor);
// The culling estimate of a clipping parent: the child's unrotated box against the clip rectangle.
bool IsChildInClip(const Item& child, const Matrix4& parentTransform, const zs::Rect& clipRect);

}  // namespace zs
