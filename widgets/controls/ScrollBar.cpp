/*
 * A scroll bar made of six member actors: background track, to-top, up, down and to-bottom buttons
 * and a draggable thumb, each added as a child with a click id and priority of the bar's value
 * plus a fixed offset per part. Layout stacks the buttons from the track's top and bottom and
 * confines the thumb's drag to the gap between them. Clicks on the parts arrive as click events
 * whose id, less the base, names the part, and the thumb then glides to a target. Each cycle maps
 * the thumb's place within its confines to a fraction and scrolls the linked scroll item to it.
 */
#include "widgets/controls/ScrollBar.h"

#include <algorithm>

#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "framework/handlers/DragHandler.h"
#include "framework/handlers/EventManager.h"
#include "framework/modifiers/Mover.h"
#include "shell/ApplicationWin32.h"
#include "shell/Event.h"
#include "shell/EventQueue.h"
#include "shell/system/TextConvert.h"
#include "widgets/controls/ScrollItem.h"

namespace zs {
namespace {

constexpr int32_t kGlideMs = 250;

// Slides its owner in a straight line to the destination, then removes itself.
class ThumbGlide : public Mover {
 public:
  explicit ThumbGlide(const Point& destination) : Mover(kGlideMs, std::wstring(), destination) {}
  // shifted is clamped so the position never passes the destination; source_ and delta_ come from
  // the mover base.
  void Apply(double t, double shifted) override {
    Item* owner = GetOwner();
    if (!owner) return;
    const double f = std::clamp(shifted, 0.0, 1.0);
    owner->SetPosition(Point(source_.x + static_cast<int32_t>(delta_.x * f),
                             source_.y + static_cast<int32_t>(delta_.y * f)));
    // Finishing ends the glide; the position for this step has already been set.
    if (t >= 1.0) Finish();
  }
};

// Falls back to (0, 0) without an application or an event queue.
Point LastPointer() {
  int x = 0, y = 0;
  if (ApplicationWin32* app = GetApplication()) {
    if (EventQueue* queue = app->GetEventQueue()) queue->GetLastPosition(x, y);
  }
  return Point(x, y);
}

}  // namespace

ScrollBar::ScrollBar() : Item(L"Item") {}

ScrollBar::~ScrollBar() {
  // The parts are members: take them off the child list before they go.
  for (Item* part : {static_cast<Item*>(&thumb_), static_cast<Item*>(&up_), static_cast<Item*>(&toBottom_),
                     static_cast<Item*>(&toTop_), static_cast<Item*>(&down_), static_cast<Item*>(&background_)})
    if (part->GetParent() == this) RemoveChild(part);
}

bool ScrollBar::IsKindOf(int32_t typeId) const { return typeId == kTypeScrollBar || Item::IsKindOf(typeId); }

bool ScrollBar::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"background") {
    SetBackground(value);
  } else if (name == L"baseClickID") {
    // Set this before the parts: SetPart reads it when each part is set, so a later change leaves
    // existing parts with their old ids.
    SetBaseClickID(WideCharsToInt(value.c_str()));
  } else if (name == L"btnDown") {
    SetDownButton(value);
  } else if (name == L"btnToBottom") {
    SetToBottomButton(value);
  } else if (name == L"btnToTop") {
    SetToTopButton(value);
  } else if (name == L"btnUp") {
    SetUpButton(value);
  } else if (name == L"scrollItem") {
    // The scroll item is looked up once, when the property is set, so it must already be in the
    // root tree; anything but a scroll item gives null.
    RootItem* root = GetRootItem();
    Item* found = root ? root->FindItem(value) : nullptr;
    SetScrollItem(found && found->IsKindOf(kTypeScrollItem) ? static_cast<ScrollItem*>(found) : nullptr);
  } else if (name == L"thumb") {
    SetThumb(value);
  } else {
    return Item::SetProperty(name, value);
  }
  return true;
}

int32_t ScrollBar::GetBaseClickID() const { return baseClickID_; }
ScrollItem* ScrollBar::GetScrollItem() const { return scrollItem_.Get(); }
Button* ScrollBar::GetToBottomButton() { return &toBottom_; }
void ScrollBar::SetBaseClickID(int32_t id) { baseClickID_ = id; }
void ScrollBar::SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
void ScrollBar::SetScrollItem(ScrollItem* item) { scrollItem_ = item; }

// Both ids derive from the part's offset; a part already added is not added twice.
void ScrollBar::SetPart(Actor& part, const std::wstring& animId, int32_t offset) {
  part.SetAnimById(animId, -1, -1);
  part.SetClickID(baseClickID_ + offset);
  part.SetPriority(priority_ + offset);
  if (part.GetParent() != this) AddChild(&part);
}

void ScrollBar::SetBackground(const std::wstring& animId) {
  SetPart(background_, animId, kTrack);
  Layout();
}

void ScrollBar::SetDownButton(const std::wstring& animId) {
  SetPart(down_, animId, kDown);
  Layout();
}

void ScrollBar::SetToTopButton(const std::wstring& animId) {
  // An empty id leaves the to-top button unset, so Layout reserves no room for it.
  if (animId.empty()) return;
  SetPart(toTop_, animId, kToTop);
  Layout();
}

void ScrollBar::SetToBottomButton(const std::wstring& animId) {
  if (animId.empty()) return;
  SetPart(toBottom_, animId, kToBottom);
  Layout();
}

void ScrollBar::SetUpButton(const std::wstring& animId) {
  if (animId.empty()) return;
  SetPart(up_, animId, kUp);
}

void ScrollBar::SetThumb(const std::wstring& animId) {
  SetPart(thumb_, animId, kThumb);
  Layout();
}

void ScrollBar::SetParts(const std::wstring& up, const std::wstring& down, const std::wstring& toBottom,
                         const std::wstring& toTop, const std::wstring& thumb, const std::wstring& background) {
  SetUpButton(up);
  SetDownButton(down);
  SetToBottomButton(toBottom);
  SetToTopButton(toTop);
  SetThumb(thumb);
  SetBackground(background);
}

void ScrollBar::Layout() {
  background_.SetPosition(Point(0, 0));
  int32_t y = 0;
  if (toTop_.GetSurface()) {
    toTop_.SetPosition(Point(0, 0));
    // The up button sits below the to-top one; y ends as the first row free for the thumb.
    y = toTop_.GetHeight();
  }
  if (up_.GetSurface()) {
    up_.SetPosition(Point(0, y));
    y += up_.GetHeight();
  }
  int32_t bottom = background_.GetHeight();
  if (toBottom_.GetSurface()) {
    bottom -= toBottom_.GetHeight();
    toBottom_.SetPosition(Point(0, bottom));
  }
  if (down_.GetSurface()) {
    bottom -= down_.GetHeight();
    down_.SetPosition(Point(0, bottom));
  }
  if (thumb_.GetSurface()) {
    const int32_t x = (background_.GetWidth() - thumb_.GetWidth()) / 2;
    thumb_.SetPosition(Point(x, y));
    // Example: a 200-high track with four 20-high buttons and a 30-high thumb gives confines (x,
    // 40, 0, 90): no width, and a height equal to the thumb's travel.
    thumb_.GetDragHandler()->SetConfines(Rect(x, y, 0, bottom - y - thumb_.GetHeight()));
  }
}

zs::Rect ScrollBar::ThumbConfines() const { return thumb_.GetDragHandler()->GetConfines(); }

void ScrollBar::ClampThumbPosition(zs::Point& out, int32_t delta) const {
  const Rect k = ThumbConfines();
  out = thumb_.GetPosition();
  // Confines without extent have their far edge before the near one: the near edge wins.
  if (horizontal_) {
    // Example: a thumb at y 100 with delta 20 moves to 120, or to the confines' far edge if that
    // is nearer.
    out.x = std::max(k.x, std::min(out.x + delta, k.GetRight()));
  } else {
    out.y = std::max(k.y, std::min(out.y + delta, k.GetBottom()));
  }
}

bool ScrollBar::IsNearEnd() const {
  const Rect k = ThumbConfines();
  const Point p = thumb_.GetPosition();
  // The 67% is taken of the far edge's coordinate, not of the travel measured from the near edge.
  return horizontal_ ? p.x > 0.67 * k.GetRight() : p.y > 0.67 * k.GetBottom();
}

void ScrollBar::Cycle() {
  if (ScrollItem* list = scrollItem_.Get()) {
    const Rect k = ThumbConfines();
    const Point p = thumb_.GetPosition();
    // Example: confines starting at y 40 with height 90 and the thumb at y 85 give fy 0.5; a zero
    // extent gives 0.
    const double fx = k.width != 0 ? static_cast<double>(p.x - k.x) / k.width : 0.0;
    const double fy = k.height != 0 ? static_cast<double>(p.y - k.y) / k.height : 0.0;
    list->ScrollToFraction(fx, fy);
  }
  // Base cycling runs after the list has been scrolled.
  Item::Cycle();
}

bool ScrollBar::TargetFor(int32_t offset, zs::Point& target) const {
  const Rect k = ThumbConfines();
  switch (offset) {
    case kTrack: {
      // Track, up and down targets need the scroll item, which HandleEvent checks before calling.
      const int32_t page = scrollItem_.Get()->GetPageSize();
      // A track click moves one page, its direction set by which side of the pointer the thumb's
      // root position lies; vertically, a thumb above the pointer moves down.
      const Point mouse = LastPointer();
      const Point thumb = thumb_.GetBoundsInRoot().GetPosition();
      if (horizontal_) {
        ClampThumbPosition(target, thumb.x < mouse.x ? -page : page);
      } else {
        ClampThumbPosition(target, thumb.y < mouse.y ? page : -page);
      }
      return true;
    }
    case kToTop:
      target = k.GetPosition();
      return true;
    case kUp:
      ClampThumbPosition(target, -scrollItem_.Get()->GetLineSize());
      return true;
    case kToBottom:
      // To-bottom goes to the far corner of the confines, the near corner plus the extent.
      target = Point(k.x + k.width, k.y + k.height);
      return true;
    case kDown:
      ClampThumbPosition(target, scrollItem_.Get()->GetLineSize());
      return true;
    // The thumb's own offset and any unknown id give no target.
    default:
      return false;
  }
}

bool ScrollBar::HandleEvent(Event& event) {
  const int kind = event.GetEventType();
  // Other events, and clicks while no scroll item or thumb image is set, go to the base handler.
  if ((kind != kEventButtonClick && kind != kEventButtonDoubleClick) || !scrollItem_ || !thumb_.GetSurface())
    return Item::HandleEvent(event);
  const int32_t offset = static_cast<int32_t>(event.GetEventInt(kPropFrameworkP0)) - baseClickID_;
  Point target;
  // A click without a target is neither marked handled nor passed on.
  if (!TargetFor(offset, target)) return false;
  // Each click adds a new glide modifier to the thumb.
  thumb_.AddModifier(new ThumbGlide(target), nullptr);
  event.handled = 1;
  return true;
}

bool ScrollBar::HitTest(const zs::Point& rootPoint) {
  for (Item* part : {static_cast<Item*>(&background_), static_cast<Item*>(&toTop_), static_cast<Item*>(&up_),
                     static_cast<Item*>(&toBottom_), static_cast<Item*>(&down_), static_cast<Item*>(&thumb_)}) {
    // Only parts that have been added count; the bar's own area between them does not.
    if (part->GetParent() && part->HitTest(rootPoint)) return true;
  }
  return false;
}

}  // namespace zs
