// Moves a scroll item by dragging its thumb, by the step buttons and by clicks on its track.
#pragma once

#include <cstdint>
#include <string>

#include "framework/Actor.h"
#include "framework/ItemRef.h"
#include "widgets/controls/Button.h"
#include "widgets/controls/ScrollThumb.h"

namespace zs {

class ScrollItem;

class ScrollBar : public Item {
 public:
  // Offsets of the parts' click ids and priorities from the bar's.
  enum Part : int32_t { kTrack = 0, kToTop = 1, kUp = 2, kToBottom = 3, kDown = 4, kThumb = 5 };

  ScrollBar();
  ~ScrollBar() override;

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void Cycle() override;
  bool HandleEvent(Event& event) override;
  bool HitTest(const zs::Point& rootPoint) override;

  virtual int32_t GetBaseClickID() const;
  virtual ScrollItem* GetScrollItem() const;
  virtual Button* GetToBottomButton();
  virtual void SetBaseClickID(int32_t id);
  virtual void SetBackground(const std::wstring& animId);
  virtual void SetDownButton(const std::wstring& animId);
  virtual void SetParts(const std::wstring& up, const std::wstring& down, const std::wstring& toBottom,
                        const std::wstring& toTop, const std::wstring& thumb, const std::wstring& background);
  virtual void SetHorizontal(bool horizontal);
  virtual void SetScrollItem(ScrollItem* item);
  virtual void SetToTopButton(const std::wstring& animId);
  virtual void SetToBottomButton(const std::wstring& animId);
  virtual void SetThumb(const std::wstring& animId);
  virtual void SetUpButton(const std::wstring& animId);
  virtual bool IsNearEnd() const;
  virtual void Layout();
  virtual void ClampThumbPosition(zs::Point& out, int32_t delta) const;

  ScrollThumb& GetThumb() { return thumb_; }
  Actor& GetBackground() { return background_; }
  Button& GetUpButton() { return up_; }
  Button& GetDownButton() { return down_; }
  Button& GetToTopButton() { return toTop_; }

 private:
  void SetPart(Actor& part, const std::wstring& animId, int32_t offset);
  zs::Rect ThumbConfines() const;
  // Where a click on a part sends the thumb; false for offsets that are not parts.
  bool TargetFor(int32_t offset, zs::Point& target) const;

  Actor background_;
  Button down_;
  Button toTop_;
  Button toBottom_;
  Button up_;
  int32_t baseClickID_ = 20000;
  bool horizontal_ = false;
  ItemRef<ScrollItem> scrollItem_;  // the list it scrolls, owned elsewhere
  ScrollThumb thumb_;
};

}  // namespace zs
