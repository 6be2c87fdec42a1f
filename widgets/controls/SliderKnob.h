// A button dragged along one axis inside its drag confines, reporting a value from 0 to 1.
#pragma once

#include <cstdint>

#include "widgets/controls/Button.h"

namespace zs {

class DragHandler;

class SliderKnob : public Button {
 public:
  SliderKnob();

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  SliderKnob* Clone() const override;
  // Takes the value from the knob's position and posts it; finished false means mid-drag.
  void OnMovedByCursor(bool finished) override;

  virtual float GetValue() const;
  virtual void SetHorizontal(bool horizontal);
  virtual void SetValue(float value, bool notify);
  virtual void NotifyValue();

  DragHandler* GetDragHandler() const { return drag_; }
  bool IsHorizontal() const { return horizontal_; }

 private:
  bool horizontal_ = true;
  float value_ = 0.0f;
  DragHandler* drag_ = nullptr;  // in the handler list, deleted with it
};

}  // namespace zs
