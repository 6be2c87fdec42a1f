/*
 * Moves the owner along a list of way points. Parsing appends points to a queue, and
 * TakeNextWayPoint pops the front one into the inherited destination_. When a segment's time runs
 * out, Apply takes the next point and restarts the move. Once the queue is empty, the saved
 * way-point text is parsed again while passes remain, and the owner is finally set exactly on the
 * last point.
 */
#include "widgets/movers/PathTo.h"

#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "shell/system/TextConvert.h"
#include "widgets/modifiers/ListText.h"

namespace zs {

PathTo::PathTo() { SetName(L"PathTo"); }

// The base move is given an origin destination, which the first parsed way point replaces at once.
PathTo::PathTo(int32_t duration, const std::wstring& cueTarget, const std::wstring& wayPointsText, int32_t loops)
    : MoveTo(duration, cueTarget, zs::Point(0, 0)), loops_(loops), wayPointsText_(wayPointsText) {
  SetName(L"PathTo");
  ParseWayPoints(wayPointsText);
  TakeNextWayPoint();
}

PathTo::PathTo(XmlData* xml) : MoveTo(xml) {
  if (xml == nullptr) return;
  int loops = 0;
  xml->GetInt(L"loops", loops, 0);
  loops_ = loops;
  xml->GetString(L"wayPoints", wayPointsText_, std::wstring());
  ParseWayPoints(wayPointsText_);
  TakeNextWayPoint();
}

// A path is not a plain move: looking for a MoveTo must not find it.
bool PathTo::IsKindOf(int32_t typeId) const { return typeId == kTypePathTo || Mover::IsKindOf(typeId); }

// New points are appended to any still queued, and wayPointsText_ is left unchanged, so later
// passes replay the earlier text.
bool PathTo::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name != L"wayPoints") return MoveTo::SetProperty(name, value);
  ParseWayPoints(value);
  if (!hasDestination_) TakeNextWayPoint();
  return true;
}

// At most kMaxListEntries points are held in the queue; any further pieces are dropped.
void PathTo::ParseWayPoints(const std::wstring& text) {
  const std::wstring list = NarrowToWide(NarrowListText(text));
  for (const std::wstring& piece : SplitText(list, L";", false)) {
    if (static_cast<size_t>(wayPoints_.GetCount()) >= kMaxListEntries) break;
    wayPoints_.Add(TextToPoint(piece));
  }
}

bool PathTo::TakeNextWayPoint() {
  if (wayPoints_.GetCount() == 0) return false;
  destination_ = wayPoints_[0];
  wayPoints_.RemoveAt(0);
  hasDestination_ = true;
  return true;
}

void PathTo::Apply(double t, double shiftedT) {
  // Without any way point there is nothing to move to: the path ends where the owner stands.
  if (!hasDestination_) {
    Finish();
    return;
  }
  if (t < 1.0) {
    StepTowards(shiftedT);
    return;
  }
  if (TakeNextWayPoint()) {
    Start();
    return;
  }
  // loops_ counts passes. With 2, the first end drops it to 1 and reparses for a second pass, and
  // the next end drops it to 0 and finishes. A value of 0 or 1 gives one pass.
  if (--loops_ > 0) {
    ParseWayPoints(wayPointsText_);
    if (TakeNextWayPoint()) {
      Start();
      return;
    }
  }
  if (Item* owner = GetOwner()) owner->SetPosition(destination_);
  Finish();
}

}  // namespace zs
