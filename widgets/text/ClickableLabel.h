// A label that behaves as a toggle button and shows its state by its text colour.
#pragma once

#include <cstdint>

#include "widgets/text/Label.h"

namespace zs {

class ClickableLabel : public Label {
 public:
  // State colour indices.
  enum : int32_t { kNormal = 0, kDisabled = 1, kMouseOver = 2, kPressed = 3, kSelected = 4, kStateCount = 5 };

  ClickableLabel();
  ClickableLabel(const ClickableLabel& other);

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  ClickableLabel* Clone() const override;
  void OnClick(int32_t button) override;
  void OnDoubleClick(int32_t button) override;
  void OnStateChanged() override;

  virtual zs::Color GetStateColor(int32_t index) const;
  virtual void SetStateColor(int32_t index, const zs::Color& color);
  virtual void CopyStyleFrom(const ClickableLabel& other);
  using Label::CopyStyleFrom;

 private:
  void ToggleAndPost(int32_t kind, int32_t button);

  zs::Color stateColors_[kStateCount];
};

}  // namespace zs
