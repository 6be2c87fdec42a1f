// Moves its owner through a list of way points, one segment per duration, for a number of passes.
#pragma once

#include "widgets/FastVector.h"
#include "widgets/movers/MoveTo.h"

namespace zs {

class XmlData;

class PathTo : public MoveTo {
 public:
  PathTo();
  PathTo(int32_t duration, const std::wstring& cueTarget, const std::wstring& wayPointsText, int32_t loops);
  // Also "loops" and "wayPoints".
  explicit PathTo(XmlData* xml);

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void Apply(double t, double shiftedT) override;

  // Appends the points of a text such as "10,20;30,40".
  virtual void ParseWayPoints(const std::wstring& text);

  int GetWayPointCount() const { return wayPoints_.GetCount(); }

 protected:
  // The first remaining point becomes the destination; false when none remains.
  bool TakeNextWayPoint();

  int32_t loops_ = 0;
  FastVector<zs::Point> wayPoints_;
  std::wstring wayPointsText_;
  // False while no way point was ever taken: such a path has nowhere to go.
  bool hasDestination_ = false;
};

}  // namespace zs
