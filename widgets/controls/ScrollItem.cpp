/*
 * Keeps content that scrolls inside its parent's area. ScrollToFraction measures the children,
 * turns two fractions into an offset within the scrollable range, and moves the item there.
 * GetClipRect undoes that offset. Draw limits drawing to the parent's rectangle for the duration
 * of the item's own draw.
 */
#include "widgets/controls/ScrollItem.h"

#include <algorithm>

#include "framework/TypeIds.h"
#include "render/Display.h"
#include "shell/system/TextConvert.h"

namespace zs {

ScrollItem::ScrollItem() : Item(L"ScrollItem") {}

bool ScrollItem::IsKindOf(int32_t typeId) const { return typeId == kTypeScrollItem || Item::IsKindOf(typeId); }

// Shifts the base clip by the opposite of the offset: an offset of (0, -140) moves the rectangle
// 140 down.
zs::Rect ScrollItem::GetClipRect() const {
  zs::Rect r = Item::GetClipRect();
  r.x -= scrollOffset_.x;
  r.y -= scrollOffset_.y;
  return r;
}

// Both keys return true whatever WideCharsToInt makes of the text; every other name is left to
// Item.
bool ScrollItem::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"lineSize") {
    SetLineSize(WideCharsToInt(value.c_str()));
  } else if (name == L"pageSize") {
    SetPageSize(WideCharsToInt(value.c_str()));
  } else {
    return Item::SetProperty(name, value);
  }
  return true;
}

// Line and page sizes are stored as given, in pixels, with no range check.
int32_t ScrollItem::GetLineSize() const { return lineSize_; }
int32_t ScrollItem::GetPageSize() const { return pageSize_; }
void ScrollItem::SetLineSize(int32_t pixels) { lineSize_ = pixels; }
void ScrollItem::SetPageSize(int32_t pixels) { pageSize_ = pixels; }

// The measurement starts from an empty rectangle at the item's own root position, so the bounds
// always include that corner as well as the children.
void ScrollItem::ComputeContentBounds() {
  const zs::Rect own = GetBoundsInRoot();
  contentBounds_ = GetChildrenBounds(zs::Rect(own.x, own.y, 0, 0), true);
}

// Re-measures on each call; an item with no parent never scrolls.
bool ScrollItem::CanScrollVertically() {
  if (!parent_) return false;
  ComputeContentBounds();
  return parent_->GetHeight() < contentBounds_.height;
}

// Both checks use the bounds from the last measurement and do not measure again.
bool ScrollItem::NeedsHorizontalScroll() const { return GetClipRect().width < contentBounds_.width; }
bool ScrollItem::NeedsVerticalScroll() const { return GetClipRect().height < contentBounds_.height; }

// Example: content 500 high in a parent 200 high gives maxY 300; fy 0.5 gives 150, and a parent
// clip at y 10 gives an offset y of -140. Fractions are used as given, and the product is
// truncated.
void ScrollItem::ScrollToFraction(double fx, double fy) {
  if (!parent_) return;
  ComputeContentBounds();
  const int32_t maxX = std::max(0, contentBounds_.width - parent_->GetWidth());
  const int32_t maxY = std::max(0, contentBounds_.height - parent_->GetHeight());
  const zs::Rect clip = parent_->GetClipRect();
  scrollOffset_ = zs::Point(clip.x - static_cast<int32_t>(maxX * fx), clip.y - static_cast<int32_t>(maxY * fy));
  SetPosition(scrollOffset_);
}

// The viewport is the parent's root rectangle, so children drawn outside the parent are cut off;
// it is reset afterwards so later drawing is not limited.
void ScrollItem::Draw(const DrawContext& context) {
  Display* display = context.display;
  if (display && parent_) {
    const zs::Rect area = parent_->GetBoundsInRoot();
    display->SetViewport(&area);
  }
  Item::Draw(context);
  if (display && parent_) display->SetViewport(nullptr);
}

}  // namespace zs
