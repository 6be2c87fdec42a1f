/*
 * Makes a label act as a toggle: its ButtonHandler reports clicks, each click flips the selection
 * and posts a toggle event followed by the click event, and OnStateChanged shows the state through
 * one of five stored text colours.
 */
#include "widgets/text/ClickableLabel.h"

#include "framework/TypeIds.h"
#include "framework/handlers/ButtonHandler.h"
#include "framework/handlers/EventManager.h"
#include "framework/resources/ResourceManager.h"
#include "shell/system/TextConvert.h"
#include "widgets/controls/Button.h"

namespace zs {

// Every state colour starts opaque black, and OnStateChanged then applies one of them at once.
ClickableLabel::ClickableLabel() : Label(L"ClickableLabel") {
  for (zs::Color& c : stateColors_) c = zs::Color(0, 0, 0, 255);
  SetIsOnIgnoresTrans(true);
  AddHandler(new ButtonHandler());
  OnStateChanged();
}

ClickableLabel::ClickableLabel(const ClickableLabel& other) : Label(other) {
  for (int i = 0; i < kStateCount; ++i) stateColors_[i] = other.stateColors_[i];
  AddHandler(new ButtonHandler());
}

bool ClickableLabel::IsKindOf(int32_t typeId) const {
  return typeId == kTypeClickableLabel || Label::IsKindOf(typeId);
}

bool ClickableLabel::SetProperty(const std::wstring& name, const std::wstring& value) {
  static const std::wstring kPrefix = L"clickStateColor";
  // Any name with the prefix returns true, even without a valid digit, as in "clickStateColor7";
  // other names go to Label.
  if (name.compare(0, kPrefix.size(), kPrefix) != 0) return Label::SetProperty(name, value);
  if (name.size() > kPrefix.size()) {
    const wchar_t digit = name[kPrefix.size()];
    if (digit >= L'0' && digit <= L'4') {
      ResourceManager* resources = GetResourceManager();
      // The value is resolved as a text resource when a manager exists, then parsed as a decimal
      // colour into the state named by the digit.
      const std::wstring text = resources ? resources->ResolveText(value) : value;
      SetStateColor(digit - L'0', TextToColorDecimal(text));
    }
  }
  return true;
}

ClickableLabel* ClickableLabel::Clone() const {
  ClickableLabel* copy = new ClickableLabel(*this);
  CloneTreeInto(*copy);
  return copy;
}

void ClickableLabel::ToggleAndPost(int32_t kind, int32_t button) {
  // The label ends unpressed and counts as hovered only if it became unselected, so by
  // OnStateChanged's order a newly selected label falls through to the selected colour.
  SetSelected(!selected_);
  SetPressed(false);
  SetMouseOver(!selected_);
  PostWidgetEvent(kEventToggle, clickID_, selected_ ? 1 : 0, 0);
  PostWidgetEvent(kind, clickID_, button, 0);
}

void ClickableLabel::OnClick(int32_t button) { ToggleAndPost(kEventButtonClick, button); }
void ClickableLabel::OnDoubleClick(int32_t button) { ToggleAndPost(kEventButtonDoubleClick, button); }

void ClickableLabel::OnStateChanged() {
  // Disabled beats pressed, pressed beats mouse over, which beats selected: a hovered selected
  // label shows the mouse-over colour.
  int32_t index = kNormal;
  if (!enabled_) {
    index = kDisabled;
  } else if (pressed_) {
    index = kPressed;
  } else if (mouseOver_) {
    index = kMouseOver;
  } else if (selected_) {
    index = kSelected;
  }
  SetColor(stateColors_[index]);
}

zs::Color ClickableLabel::GetStateColor(int32_t index) const {
  return index >= 0 && index < kStateCount ? stateColors_[index] : zs::Color(0, 0, 0, 255);
}

void ClickableLabel::SetStateColor(int32_t index, const zs::Color& color) {
  if (index >= 0 && index < kStateCount) stateColors_[index] = color;
}

void ClickableLabel::CopyStyleFrom(const ClickableLabel& other) {
  Label::CopyStyleFrom(other);
  for (int32_t i = 0; i < kStateCount; ++i) SetStateColor(i, other.GetStateColor(i));
}

}  // namespace zs
