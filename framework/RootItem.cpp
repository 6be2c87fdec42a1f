/*
 * Implements the tree's top item: it owns the event manager given to the tree, runs the per-frame
 * cycle, drains a queue of deferred deletions, queues and dispatches posted events, and draws its
 * visible children. Cycle advances the tree first, then deletes queued items, then dispatches
 * posted events. Suspension skips the first two steps and drawing, and makes DispatchEvent refuse
 * events, so events drained while suspended are dropped. Events of type 7 are recorded so that a
 * later one can become a double click.
 */
#include "framework/RootItem.h"

#include <algorithm>

#include "framework/clocks/ClockHandler.h"
#include "render/Display.h"
#include "shell/EventQueue.h"
#include "shell/system/Clock.h"
#include "shell/system/DebugStream.h"

namespace zs {

namespace {
RootItem* gRootItem = nullptr;
}  // namespace

RootItem* GetRootItem() { return gRootItem; }
void SetRootItem(RootItem* root) { gRootItem = root; }

RootItem::RootItem() : Actor(L"RootItem") {
  Item::SetEventManager(&eventManager_);
  AddHandler(new ClockHandler());
}

RootItem::~RootItem() {
  // Items queued in the last frame before the game stopped have nobody else to free them.
  while (!deleteQueue_.empty()) {
    // The queue holds weak links, so an item already deleted elsewhere reads null and deleting
    // null does nothing; the entry is removed before the delete so a destructor that queues more
    // items finds a consistent queue.
    Item* item = deleteQueue_.front().Get();
    deleteQueue_.erase(deleteQueue_.begin());
    delete item;
  }
  // Items cannot reach a root that is gone.
  if (gRootItem == this) gRootItem = nullptr;
}

void RootItem::Cycle() {
  if (!suspended_) {
    Item::Cycle();
    // An item's destructor may queue more items; they go in this same pass.
    while (!deleteQueue_.empty()) {
      Item* item = deleteQueue_.front().Get();
      deleteQueue_.erase(deleteQueue_.begin());
      delete item;
    }
  }
  ProcessEvents();
}

std::wstring RootItem::TranslateText(const std::wstring& text) { return text; }

bool RootItem::DispatchEvent(Event& event) {
  if (suspended_) return false;
  event.handled = 0;
  // Events of type 7 are either checked for a double click or only stored with their time; either
  // way the stored copy feeds the next check.
  if (event.GetEventType() == 7) {
    if (event.source) event.source->PostMotionAtButtonUp(event);
    if (doubleClickEnabled_) SynthesiseDoubleClick(event);
    else {
      lastButtonUp_ = event;
      lastButtonUpTime_ = static_cast<int32_t>(GetTimeMs());
    }
  }
  return Item::DispatchEvent(event);
}

void RootItem::SynthesiseDoubleClick(Event& event) {
  const int32_t now = static_cast<int32_t>(GetTimeMs());
  // The subtraction is done unsigned so it survives the millisecond clock wrapping: a stored time
  // of -6 and a current time of 10 give 16.
  const bool inTime = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(lastButtonUpTime_)) <
                      doubleClickTime_;
  const bool near = GetEventMousePoint(event).IsNear(GetEventMousePoint(lastButtonUp_), 4);
  const bool sameButton = event.GetEventInt(kPropButton) == lastButtonUp_.GetEventInt(kPropButton);
  // The stored event needs a non-zero type, and the new one must be in time, passed by IsNear with
  // a tolerance of 4, and from the same button; it is stored afterwards, already converted if it
  // matched.
  if (lastButtonUp_.GetEventType() != 0 && inTime && near && sameButton) event.SetEventType(kEventDoubleClick);
  lastButtonUp_ = event;
  lastButtonUpTime_ = now;
}

void RootItem::RefreshEventManager() { Item::SetEventManager(&eventManager_); }

bool RootItem::IsSuspended() const { return suspended_; }
void RootItem::SetSuspended(bool suspended) { suspended_ = suspended; }
void RootItem::SetDoubleClickEnabled(bool enabled) { doubleClickEnabled_ = enabled; }

// Null is ignored, and an item already queued is not queued again, so it is deleted only once; a
// deleted item never matches Is.
void RootItem::QueueDelete(Item* item) {
  if (!item) return;
  for (const ItemRef<Item>& queued : deleteQueue_) {
    if (queued.Is(item)) return;
  }
  deleteQueue_.push_back(item);
}

void RootItem::Render(Display* display) {
  if (suspended_) return;
  // Sorting first makes the draw order follow the current priorities.
  if (childOrderDirty_) SortChildren();
  DrawContext context;
  context.display = display;
  // Children draw with the root's own alpha as the starting alpha.
  context.alpha = GetAlpha();
  for (size_t i = 0; i < children_.size(); ++i) {
    Item* child = children_[i];
    if (!child->IsVisible()) continue;
    // As inside the tree, one failing screen costs its own drawing, not the frame.
    try {
      child->Draw(context);
    } catch (...) {
      DebugStream() << L"Exception!! " << child->GetName() << L"::Draw() * child of " << GetName() << L" *";
    }
  }
}

// Always returns true; empty texts leave their string slots unset. The event waits for
// ProcessEvents at the end of the next Cycle.
bool RootItem::PostEvent(int32_t type, intptr_t code, intptr_t data1, intptr_t data2, const std::wstring& text0,
                         const std::wstring& text1, const std::wstring& text2) {
  Event event;
  event.SetEventType(type);
  event.SetEventInt(kPropFrameworkP0, code);
  event.SetEventInt(kPropFrameworkP1, data1);
  event.SetEventInt(kPropFrameworkP2, data2);
  const std::wstring* texts[3] = {&text0, &text1, &text2};
  for (int i = 0; i < 3; ++i) {
    if (!texts[i]->empty()) event.SetEventString(i, *texts[i]);
  }
  events_.push_back(event);
  return true;
}

void RootItem::ProcessEvents() {
  while (!events_.empty()) {
    // The event is dispatched as a copy while still at the front; events posted during dispatch go
    // to the back and are handled in the same drain.
    Event event = events_.front();
    DispatchEvent(event);
    events_.pop_front();
  }
}

}  // namespace zs
