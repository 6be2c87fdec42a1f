/*
 * A knob that slides along one axis. Its value maps linearly onto the drag confines: SetValue
 * places the knob from a value, and OnMovedByCursor reads the value back from the position and
 * posts it as a slider-change event. The constructor swaps the button's own handler for a drag
 * handler, so the knob is dragged rather than clicked.
 */
#include "widgets/controls/SliderKnob.h"

#include "framework/SoundSystem.h"
#include "framework/TypeIds.h"
#include "framework/handlers/DragHandler.h"
#include "framework/handlers/EventManager.h"
#include "shell/system/TextConvert.h"

namespace zs {

// The removed button handler is no longer in the handler list, so it is deleted here; drag_ is
// then owned by the list.
SliderKnob::SliderKnob() : Button(L"Button") {
  if (EvtHandler* buttonHandler = GetHandler(kTypeButtonHandler)) {
    RemoveHandler(buttonHandler);
    delete buttonHandler;
  }
  drag_ = new DragHandler();
  AddHandler(drag_);
}

// Falls through to Actor::IsKindOf, skipping Button's.
bool SliderKnob::IsKindOf(int32_t typeId) const { return typeId == kTypeSliderKnob || Actor::IsKindOf(typeId); }

bool SliderKnob::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"horizontal") {
    SetHorizontal(TextToBool(value));
    return true;
  }
  return Button::SetProperty(name, value);
}

// The caller owns the copy. Drag confines and snap are copied into the copy's own new handler, and
// children follow through CloneTreeInto.
SliderKnob* SliderKnob::Clone() const {
  SliderKnob* copy = new SliderKnob();
  copy->SetName(GetName());
  copy->horizontal_ = horizontal_;
  copy->value_ = value_;
  copy->drag_->SetConfines(drag_->GetConfines());
  copy->drag_->SetSnapTo(drag_->GetSnapTo());
  copy->SetClickSound(clickSound_);
  copy->SetClickID(clickID_);
  copy->SetAnim(anim_, loop_, cel_);
  copy->SetPosition(GetPosition());
  CloneTreeInto(*copy);
  return copy;
}

float SliderKnob::GetValue() const { return value_; }
void SliderKnob::SetHorizontal(bool horizontal) { horizontal_ = horizontal; }

// Horizontal example: confines x 10 and width 200, snap 8, value 0.5 give x = 100 + 4 + 10 = 114.
// Vertically, value 0 sits at the bottom.
void SliderKnob::SetValue(float value, bool notify) {
  // The knob's sound goes to the sound system as it is, the empty id included.
  if (notify && value != value_) PlaySystemSound(GetClickSound());
  value_ = value;
  const Rect k = drag_->GetConfines();
  const int32_t s = drag_->GetSnapTo();
  Point p = GetPosition();
  if (horizontal_) {
    p.x = static_cast<int32_t>(value * static_cast<float>(k.width)) + s / 2 + k.x;
  } else {
    p.y = k.GetBottom() - static_cast<int32_t>(value * static_cast<float>(k.height)) - s / 2;
  }
  SetPosition(p);
  // Passing notify on as finished marks a programmatic change as complete when notify is true.
  OnMovedByCursor(notify);
}

void SliderKnob::OnMovedByCursor(bool finished) {
  const Rect k = drag_->GetConfines();
  const Point p = GetPosition();
  // Confines without extent along the axis say nothing about the value: it stays as it was.
  if (horizontal_ && k.width != 0) {
    // Example: x 110 with confines x 10 and width 200 gives 0.5; vertically the top gives 1.
    value_ = static_cast<float>(p.x - k.x) / static_cast<float>(k.width);
  } else if (!horizontal_ && k.height != 0) {
    value_ = 1.0f - static_cast<float>(p.y - k.y) / static_cast<float>(k.height);
  }
  // Sends the value in thousandths, truncated, so 0.5 goes as 500; the last field is 0 when
  // finished and -1 mid-drag.
  PostWidgetEvent(kEventSliderChanged, clickID_, static_cast<int32_t>(value_ * 1000.0f), finished ? 0 : -1);
}

// Reposts the value at the current position as a finished change.
void SliderKnob::NotifyValue() { OnMovedByCursor(true); }

}  // namespace zs
