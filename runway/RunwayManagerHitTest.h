// The base of the runway objects that answer the mouse inside an area of the screen (a rack, the
// closet panel, a dressing room): the area, and optionally the item whose space the area is
// given in, so that a point of the screen is first brought into that item's space.
#pragma once

#include "framework/ItemRef.h"
#include "runway/RunwayManagerEvent.h"
#include "shell/geometry/Point.h"
#include "shell/geometry/Rect.h"

class RunwayManagerHitTest : public RunwayManagerEvent {
 public:
  // True when the area holds the point, after bringing it into the space item's space.
  bool HitTest(zs::Point point) const;
  // The point in the space item's space (unchanged without one, or once it is gone).
  zs::Point ToSpace(zs::Point point) const;

  const zs::Rect& GetRect() const { return rect_; }
  void SetRect(const zs::Rect& rect) { rect_ = rect; }
  zs::Item* GetSpaceItem() const { return spaceItem_.Get(); }
  void SetSpaceItem(zs::Item* item) { spaceItem_ = item; }

 protected:
  RunwayManagerHitTest() = default;
  RunwayManagerHitTest(const RunwayManagerHitTest&) = default;
  RunwayManagerHitTest& operator=(const RunwayManagerHitTest&) = default;
  ~RunwayManagerHitTest() = default;

 private:
  // Nothing hits until the owner sets the area.
  zs::Rect rect_{0, 0, 0, 0};
  zs::ItemRef<zs::Item> spaceItem_;
};
