/*
 * Implements the free tree helpers. They convert points and rectangles between root, parent and
 * item space by walking parent links and applying each item's TransformPoint. They also find a
 * handler up the ancestor chain, sum subtree and ancestor bounds, give the culling test for a
 * clipping parent, and make numbered unique names. The geometric helpers take translation and
 * scale from the local transform and nothing else.
 */
#include "framework/ItemTree.h"

#include <atomic>
#include <string>

#include "framework/Actor.h"
#include "framework/Item.h"
#include "framework/RootItem.h"
#include "framework/handlers/EvtHandler.h"

namespace zs {

namespace {

// Root space always uses the global root whatever the item is; an unknown space gives null, and
// ConvertPointBetween then returns the point unchanged.
const Item* ItemForSpace(const Item* item, int32_t space) {
  switch (space) {
    case kSpaceRoot:
      return GetRootItem();
    case kSpaceParent:
      return item ? item->GetParent() : nullptr;
    case kSpaceItem:
      return item;
    default:
      return nullptr;
  }
}

// Unique-name counter; loader threads build widgets too.
std::atomic<int32_t> gUniqueNameCounter{0};

}  // namespace

zs::Point ConvertPointBetween(const zs::Point& point, const Item* from, const Item* to, bool upward) {
  if (!from || !to) return point;
  zs::Point p = point;
  if (upward) {
    // Stops on reaching to or running out of parents, so a to that is not an ancestor leaves the
    // point in the top item's parent space.
    for (const Item* it = from; it && it != to; it = it->GetParent()) p = it->TransformPoint(p, true);
    return p;
  }
  const Item* chain[kMaxConvertDepth];
  int32_t count = 0;
  // Records the chain from the target up to, but not including, from; only the 32 levels nearest
  // the target fit, and deeper chains lose their outermost levels.
  for (const Item* it = to; it && it != from && count < kMaxConvertDepth; it = it->GetParent()) chain[count++] = it;
  // Applied outermost first: from root to grandchild C under B, the chain is [C, B], so B's
  // transform runs before C's.
  for (int32_t i = count - 1; i >= 0; --i) p = chain[i]->TransformPoint(p, false);
  return p;
}

zs::Point ConvertPoint(const Item* item, const zs::Point& point, int32_t fromSpace, int32_t toSpace) {
  const Item* from = ItemForSpace(item, fromSpace);
  const Item* to = ItemForSpace(item, toSpace);
  if (from == to) return point;
  // A lower space number is nearer the root, so item (2) to root (0) walks upward.
  return ConvertPointBetween(point, from, to, toSpace < fromSpace);
}

zs::Rect ConvertRect(const Item* item, const zs::Rect& rect, int32_t fromSpace, int32_t toSpace) {
  // Only the corner moves; the size is kept, so scaling along the way does not resize the
  // rectangle.
  const zs::Point corner = ConvertPoint(item, zs::Point(rect.x, rect.y), fromSpace, toSpace);
  return zs::Rect(corner.x, corner.y, rect.width, rect.height);
}

EvtHandler* FindHandlerInAncestors(const Item* item, int32_t typeId) {
  for (const Item* it = item; it; it = it->GetParent()) {
    if (EvtHandler* h = it->GetHandler(typeId)) return h;
  }
  return nullptr;
}

zs::Rect GetSubtreeBounds(const Item* item, bool includeHidden) {
  zs::Rect acc = item->GetLocalBounds();
  for (const Item* child : item->GetChildren()) {
    // includeHidden covers only the direct children: the recursion passes false, so hidden
    // grandchildren are always skipped.
    if (!includeHidden && !child->IsVisible()) continue;
    const zs::Rect b = GetSubtreeBounds(child, false);
    // Empty child rectangles are skipped so they cannot stretch the union toward the origin.
    if (b.IsEmpty()) continue;
    if (acc.IsEmpty()) {
      acc = b;
    } else {
      acc.Union(b);
    }
  }
  const Matrix4 m = item->GetLocalTransform();
  acc.x += static_cast<int32_t>(m.m[12]);
  acc.y += static_cast<int32_t>(m.m[13]);
  acc.width = static_cast<int32_t>(static_cast<float>(acc.width) * m.m[0]);
  acc.height = static_cast<int32_t>(static_cast<float>(acc.height) * m.m[5]);
  return acc;
}

std::wstring MakeUniqueName(const std::wstring& text) {
  // Relaxed ordering is enough because only uniqueness matters: with the counter at 0,
  // MakeUniqueName("btn") gives "1btn" and the next call "2btn".
  const int32_t n = gUniqueNameCounter.fetch_add(1, std::memory_order_relaxed) + 1;
  return std::to_wstring(n) + text;
}

zs::Rect BoundsUpTo(const Item* item, bool stopAtActor) {
  zs::Rect r = item->GetLocalBounds();
  for (const Item* it = item; it; it = it->GetParent()) {
    // The item itself always counts, even if it is an actor; the walk breaks before the first
    // actor ancestor adds its offset.
    if (stopAtActor && it != item && it->IsActor()) break;
    if (const Actor* actor = dynamic_cast<const Actor*>(it)) {
      const zs::Point o = actor->GetScaledOrigin();
      r.x -= o.x;
      r.y -= o.y;
    }
    r.x += it->GetX();
    r.y += it->GetY();
  }
  return r;
}

// The child's transform is combined with the parent's, and the box is built from that offset and
// scale; a non-empty intersection with the clip means the child is kept.
bool IsChildInClip(const Item& child, const Matrix4& parentTransform, const zs::Rect& clipRect) {
  const zs::Rect local = child.GetLocalBounds();
  const Matrix4 m = Matrix4::Multiply(child.GetLocalTransform(), parentTransform);
  zs::Rect box(static_cast<int32_t>(m.m[12]), static_cast<int32_t>(m.m[13]),
               static_cast<int32_t>(static_cast<float>(local.width) * m.m[0]),
               static_cast<int32_t>(static_cast<float>(local.height) * m.m[5]));
  box.Intersect(clipRect);
  return !box.IsEmpty();
}

}  // namespace zs
