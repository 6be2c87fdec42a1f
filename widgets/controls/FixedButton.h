// The game's button: its hit area may come from another item (its mask), found by name.
#pragma once

#include <string>

#include "framework/ItemRef.h"
#include "widgets/controls/Button.h"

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

  Item* GetMask() const { return mask_.Get(); }

 private:
  bool pressedInside_ = false;
  ItemRef<Item> mask_;  // looked up again by name once the mask is deleted
  std::wstring maskName_;
};

}  // namespace zs
