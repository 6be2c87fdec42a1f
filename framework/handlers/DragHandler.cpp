/*
 * Lets the user drag the owner item. A press inside the owner records the point. The first move
 * while still pressed attaches a MoveWithCursor modifier that keeps the owner under the pointer.
 * The release snaps the position, then detaches and deletes that modifier. Start and end are
 * announced as posted drag events carrying the owner's address and click id. Confines, screen
 * confinement and snapping can be set through text properties.
 */
#include "framework/handlers/DragHandler.h"

#include "framework/LogicalScreen.h"
#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "framework/handlers/EventManager.h"
#include "framework/handlers/MoveWithCursor.h"
#include "shell/Event.h"
#include "shell/system/TextConvert.h"

namespace zs {

namespace {

// Rounds v to the nearest step of the grid that starts at base (integer division truncates).
int32_t Snap(int32_t v, int32_t base, int32_t step) { return base + ((v + step / 2 - base + 1) / step) * step; }

}  // namespace

// The default confines cover the logical screen as it is at construction. BeginDrag replaces them
// when confineToScreen is set.
DragHandler::DragHandler()
    : confines_(0, 0, GetLogicalWidth(), GetLogicalHeight()), pressPoint_(0, 0) {}

DragHandler::~DragHandler() = default;

bool DragHandler::IsKindOf(int32_t typeId) const { return typeId == kTypeDragHandler || ButtonHandler::IsKindOf(typeId); }

bool DragHandler::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"confines") {
    SetConfines(TextToRect(value));
  } else if (name == L"confineToScreen") {
    SetConfineToScreen(TextToBool(value));
  } else if (name == L"snapTo") {
    SetSnapTo(TextToInt(value));
  } else {
    // Other names fall through to Item::SetProperty.
    return Item::SetProperty(name, value);
  }
  return true;
}

void DragHandler::OnClick(int32_t) {}

void DragHandler::OnMouseDown(Event& event) {
  Item* owner = GetOwner();
  // Disabled owners and events that another handler has already taken are ignored.
  if (!owner || !owner->IsEnabled() || event.handled) return;
  const zs::Point p = GetEventMousePoint(event);
  if (owner->HitTest(p)) {
    // A second press on an owner that is already pressed is left unhandled and does not move the
    // recorded press point.
    if (owner->IsPressed()) return;
    owner->SetPressed(true);
    // OnMouseMove later hit-tests this point to decide whether the drag may start.
    pressPoint_ = p;
    event.handled = 1;
  } else {
    owner->SetPressed(false);
  }
}

void DragHandler::OnMouseMove(Event& event) {
  // Roll-over tracking runs first, so the mouse-over flag stays right during a drag.
  RollOverHandler::OnMouseMove(event);
  Item* owner = GetOwner();
  if (!owner) return;
  if (!mover_) {
    if (!owner->IsEnabled() || event.handled) return;
    // The threshold is kept for callers that read it; the first motion after the press starts
    // the drag, so a drag follows the pointer from its first move.
    if (!owner->IsPressed() || !owner->HitTest(pressPoint_)) return;
    BeginDrag(event);
  }
  // While dragging, every move is consumed, so handlers after this one do not react to the pointer
  // under the dragged item.
  event.handled = 1;
}

void DragHandler::OnMouseUp(Event& event) {
  Item* owner = GetOwner();
  if (!owner || !owner->IsEnabled()) return;
  // EndDrag also runs for a press that never moved. With no mover it only posts the drag-ended
  // event.
  if (owner->IsPressed()) EndDrag(event);
  owner->SetPressed(false);
}

zs::Rect DragHandler::GetConfines() const { return confines_; }
bool DragHandler::GetConfineToScreen() const { return confineToScreen_; }
int32_t DragHandler::GetSnapTo() const { return snapTo_; }
void DragHandler::SetConfines(const zs::Rect& confines) { confines_ = confines; }
void DragHandler::SetConfineToScreen(bool confine) { confineToScreen_ = confine; }
void DragHandler::SetSnapTo(int32_t snapTo) { snapTo_ = snapTo; }
void DragHandler::SetDragThreshold(int32_t threshold) { dragThreshold_ = threshold; }

void DragHandler::BeginDrag(Event&) {
  Item* owner = GetOwner();
  if (!owner) return;
  if (confineToScreen_) {
    // With screen confinement the limits are recomputed at each drag so the whole owner stays on
    // screen. For example, on an 800 by 600 logical screen a 100 by 50 owner is limited to x
    // 0..700 and y 0..550.
    confines_ = zs::Rect(0, 0, GetLogicalWidth() - owner->GetWidth(), GetLogicalHeight() - owner->GetHeight());
  }
  auto* mover = new MoveWithCursor(confines_);
  mover_ = mover;
  // The owner item takes the mover as a modifier. mover_ holds only a weak reference, so the owner
  // may delete the mover first.
  owner->AddModifier(mover, nullptr);
  PostDragEvent(kEventDragStarted);
}

void DragHandler::EndDrag(Event&) {
  Item* owner = GetOwner();
  // mover_ reads null when the owner already deleted it (StopModifiers, RemoveItem...).
  if (mover_ && owner) {
    // Snapping applies to the final position. With confines x 10 and a step of 20, x 47 gives (47
    // + 10 - 10 + 1) / 20 = 2 and becomes 50, while x 37 gives 1 and becomes 30.
    if (snapTo_ > 1) {
      const zs::Point p = owner->GetPosition();
      owner->SetPosition(zs::Point(Snap(p.x, confines_.x, snapTo_), Snap(p.y, confines_.y, snapTo_)));
    }
    MoveWithCursor* mover = mover_.Get();
    // The reference is cleared before deletion, so IsDragging reads false and nothing reaches the
    // freed mover.
    mover_ = nullptr;
    if (Item* holder = mover->GetParent()) holder->RemoveModifier(mover);
    delete mover;
  }
  PostDragEvent(kEventDragEnded);
}

void DragHandler::PostDragEvent(int32_t kind) {
  Item* owner = GetOwner();
  RootItem* root = GetRootItem();
  if (!root || !owner) return;
  // The code slot repeats the kind. The owner's address and click id travel in the two data slots.
  root->PostEvent(kind, kind, reinterpret_cast<intptr_t>(owner), owner->GetClickID());
}

}  // namespace zs
