/*
 * A modifier that sets its owner's position from the pointer on every cycle, clamped to a
 * confining rectangle. Start records the pointer's offset from the owner's position, so the owner
 * keeps the same grip instead of jumping to the pointer. Apply subtracts that offset from the
 * pointer, converted into parent space. Confines and offset can come from XML or from text
 * properties.
 */
#include "framework/handlers/MoveWithCursor.h"

#include <algorithm>

#include "framework/Actor.h"
#include "framework/ItemTree.h"
#include "framework/LogicalScreen.h"
#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "shell/system/TextConvert.h"

namespace zs {

MoveWithCursor::MoveWithCursor() : MoveWithCursor(zs::Rect(0, 0, GetLogicalWidth(), GetLogicalHeight())) {}

MoveWithCursor::MoveWithCursor(const zs::Rect& confines) : confines_(confines), offset_(0, 0) {
  SetName(L"MoveWithCursor");
}

MoveWithCursor::MoveWithCursor(XmlData* xml)
    : Mover(xml), confines_(0, 0, GetLogicalWidth(), GetLogicalHeight()), offset_(0, 0) {
  if (xml == nullptr) return;
  bool useOffset = true;
  xml->GetBool(L"useOffset", useOffset, true);
  useOffset_ = useOffset ? 1 : 0;
  std::wstring confines;
  // The default text is the current confines, so a missing attribute leaves them unchanged after
  // the round trip through SetProperty.
  xml->GetString(L"confines", confines, RectToText(confines_));
  SetProperty(L"confines", confines);
}

bool MoveWithCursor::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"confines") {
    confines_ = TextToRect(value);
  } else if (name == L"offset") {
    SetOffset(TextToPoint(value));
  } else {
    return Mover::SetProperty(name, value);
  }
  return true;
}

MoveWithCursor::MoveWithCursor(const MoveWithCursor& other)
    : Mover(other), confines_(other.confines_), offset_(other.offset_), useOffset_(other.useOffset_) {}

MoveWithCursor::~MoveWithCursor() = default;

bool MoveWithCursor::IsKindOf(int32_t typeId) const {
  return typeId == kTypeMoveWithCursor || Mover::IsKindOf(typeId);
}

zs::Point MoveWithCursor::CursorInParent() const {
  // The pointer is read in root space and converted to the owner's parent space, the space in
  // which its position is compared and set.
  return ConvertPoint(GetOwner(), GetMousePosition(), kSpaceRoot, kSpaceParent);
}

void MoveWithCursor::Start() {
  Mover::Start();
  Item* owner = GetOwner();
  // For example, a pointer at (120, 80) over an owner at (100, 50) gives an offset of (20, 30).
  // With no owner or with useOffset 0, the offset is zero and the owner's position equals the
  // clamped pointer.
  offset_ = (useOffset_ && owner) ? CursorInParent() - owner->GetPosition() : zs::Point(0, 0);
}

// Both progress values are ignored, so the position depends only on the pointer and never on
// elapsed time.
void MoveWithCursor::Apply(double, double) {
  Item* owner = GetOwner();
  if (!owner) return;
  zs::Point p = CursorInParent() - offset_;
  // Both edges are reachable: the far limit is x + width, not the inclusive right edge.
  p.x = std::clamp(p.x, confines_.x, std::max(confines_.x, confines_.x + confines_.width));
  // On both axes, std::max keeps the upper bound no lower than the lower one, as std::clamp
  // requires. A negative height therefore pins y at confines_.y.
  p.y = std::clamp(p.y, confines_.y, std::max(confines_.y, confines_.y + confines_.height));
  owner->SetPosition(p);
  // Actor owners are told after each placement that the cursor moved them.
  if (Actor* actor = dynamic_cast<Actor*>(owner)) actor->OnMovedByCursor(true);
}

zs::Rect MoveWithCursor::GetConfines() const { return confines_; }
void MoveWithCursor::SetConfines(const zs::Rect& confines) { confines_ = confines; }
void MoveWithCursor::SetOffset(const zs::Point& offset) { offset_ = offset; }
void MoveWithCursor::SetUseOffset(int32_t useOffset) { useOffset_ = useOffset; }

}  // namespace zs
