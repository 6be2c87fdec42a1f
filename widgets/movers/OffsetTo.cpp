/*
 * Keeps the owner at target_'s position plus offset_ on each Apply, ignoring progress; its Apply
 * never calls Finish. The followed item comes from the constructor or SetTarget. When the object
 * is built from XML, it comes from looking up the cue target's name in the root item.
 */
#include "widgets/movers/OffsetTo.h"

#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "shell/system/TextConvert.h"

namespace zs {

OffsetTo::OffsetTo() { SetName(L"OffsetTo"); }

OffsetTo::OffsetTo(const std::wstring& cueTarget, Item* target, const zs::Point& offset)
    : MoveTo(1000, cueTarget, zs::Point(0, 0)), target_(target), offset_(offset) {
  SetName(L"OffsetTo");
}

OffsetTo::OffsetTo(XmlData* xml) : MoveTo(xml) {
  if (xml == nullptr) return;
  xml->GetPoint(L"offset", offset_, zs::Point(0, 0));
  RootItem* root = GetRootItem();
  const std::wstring followed = GetCueTarget();
  // The lookup happens once, here; an item that does not exist yet leaves target_ empty until
  // SetTarget is called.
  if (root && !followed.empty()) target_ = root->FindItem(followed);
}

bool OffsetTo::IsKindOf(int32_t typeId) const { return typeId == kTypeOffsetTo || Mover::IsKindOf(typeId); }

bool OffsetTo::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name != L"offset") return MoveTo::SetProperty(name, value);
  SetOffset(TextToPoint(value));
  return true;
}

// Follows whatever the time; with nothing to follow it leaves the owner where it is.
void OffsetTo::Apply(double, double) {
  Item* owner = GetOwner();
  Item* target = target_.Get();
  // A target at (40, 10) with offset (5, -5) puts the owner at (45, 5).
  if (owner && target) owner->SetPosition(target->GetPosition() + offset_);
}

void OffsetTo::SetOffset(const zs::Point& offset) { offset_ = offset; }
void OffsetTo::SetTarget(Item* target) { target_ = target; }

}  // namespace zs
