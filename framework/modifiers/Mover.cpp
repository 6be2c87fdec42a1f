/*
 * Implements the moving modifier's setup and teardown: the destination comes from the constructor
 * or the XML "dest" point, Start records the owner's current position as the source along with the
 * offset still to travel, and Finish detaches and deletes the modifier.
 */
#include "framework/modifiers/Mover.h"

#include <sstream>

#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"

namespace zs {

Mover::Mover() : source_(0, 0), destination_(0, 0), delta_(0, 0) { SetName(L"Mover"); }

Mover::Mover(int32_t duration, const std::wstring& cueTarget, const zs::Point& destination)
    : Modifier(duration, cueTarget), source_(0, 0), destination_(destination), delta_(0, 0) {
  SetName(L"Mover");
}

Mover::Mover(XmlData* xml) : Modifier(xml), source_(0, 0), destination_(0, 0), delta_(0, 0) {
  if (xml != nullptr) xml->GetPoint(L"dest", destination_, zs::Point(0, 0));
}

bool Mover::IsKindOf(int32_t typeId) const { return typeId == kTypeMover || Modifier::IsKindOf(typeId); }

std::wstring Mover::ToString() const {
  std::wostringstream out;
  out << Modifier::ToString() << L"+(Mover " << L" src=" << source_.x << L"," << source_.y << L" dst="
      << destination_.x << L"," << destination_.y << L")";
  return out.str();
}

Mover* Mover::Clone() const { return new Mover(*this); }

void Mover::Start() {
  Modifier::Start();
  // Without an owner the source keeps its earlier value; for example, an owner at (10, 20) and a
  // destination of (50, 20) give a delta of (40, 0).
  if (Item* owner = GetOwner()) source_ = owner->GetPosition();
  delta_ = destination_ - source_;
}

void Mover::Finish() {
  Modifier::Finish();
  if (Item* parent = GetParent()) parent->RemoveModifier(this);
  // After this the object is gone, so callers of Finish must not touch it again.
  delete this;
}

zs::Point Mover::GetDestination() const { return destination_; }
void Mover::SetDestination(const zs::Point& destination) { destination_ = destination; }

}  // namespace zs
