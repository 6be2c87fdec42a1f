// The game's button: its hit area may come from another item (its mask), found by name.
#pragma once

#include <string>

#include "widgets/Button.h"

namespace zs {

class FixedButton : public Button {
 public:
  FixedButton();
  FixedButton(const FixedButton& other) = default;

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  FixedButton* Clone() const override;
  void Draw(const DrawContext& context) override;
  bool HandleEvent(Event& event) override;
  bool HitTest(const zs::Point& rootPoint) override;

  Item* GetMask() const { return mask_; }

 private:
  bool pressedInside_ = false;
  Item* mask_ = nullptr;
  std::wstring maskName_;
};

}  // namespace zs
