// Content that scrolls inside its parent's area: positioned by fractions, cut to the parent.
#pragma once

#include <cstdint>

#include "framework/Item.h"

namespace zs {

// Scrolls by its own position: ScrollToFraction sets both the position and the offset that
// GetClipRect subtracts.
class ScrollItem : public Item {
 public:
  ScrollItem();

  bool IsKindOf(int32_t typeId) const override;
  zs::Rect GetClipRect() const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void Draw(const DrawContext& context) override;

  virtual int32_t GetLineSize() const;
  virtual int32_t GetPageSize() const;
  virtual void SetLineSize(int32_t pixels);
  virtual void SetPageSize(int32_t pixels);
  virtual bool CanScrollVertically();
  virtual void ComputeContentBounds();
  virtual bool NeedsHorizontalScroll() const;
  virtual bool NeedsVerticalScroll() const;
  virtual void ScrollToFraction(double fx, double fy);

  zs::Rect GetContentBounds() const { return contentBounds_; }
  zs::Point GetScrollOffset() const { return scrollOffset_; }

 private:
  // Root-space bounds of the item's corner and its children, valid as of the last
  // ComputeContentBounds.
  zs::Rect contentBounds_;
  int32_t lineSize_ = 30;
  // The position that ScrollToFraction last gave the item, relative to the parent's clip origin.
  zs::Point scrollOffset_;
  int32_t pageSize_ = 200;
};

}  // namespace zs
