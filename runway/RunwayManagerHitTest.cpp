/*
 * Hit-tests a screen point against the stored rect after mapping it into the optional space item's
 * space.
 */
#include "runway/RunwayManagerHitTest.h"

bool RunwayManagerHitTest::HitTest(zs::Point point) const { return rect_.Contains(ToSpace(point)); }

zs::Point RunwayManagerHitTest::ToSpace(zs::Point point) const {
  const zs::Item* space = spaceItem_.Get();
  return space ? space->TransformPoint(point, false) : point;
}
