/*
 * Implements the image button: state changes pick the cel, and one roll-over button at a time,
 * held in a file-wide pointer, shows cel 2. Clicks arrive through OnClick or OnDoubleClick, which
 * run the toggle step, play the click sound and post an event carrying clickID_ through the root
 * item. Pointer motion and presses reach HandleEvent, which may take the roll-over look or play
 * the press sound before passing the event on. Whenever the shown cel or loop changes, the last
 * pointer position is replayed so hover states catch up.
 */
#include "widgets/controls/Button.h"

#include "framework/RootItem.h"
#include "framework/SoundSystem.h"
#include "framework/TypeIds.h"
#include "framework/handlers/ButtonHandler.h"
#include "framework/handlers/EventManager.h"
#include "platform/win32/threads/WinThread.h"
#include "shell/ApplicationWin32.h"
#include "shell/Event.h"
#include "shell/EventQueue.h"
#include "shell/system/TextConvert.h"

namespace zs {
namespace {
// Shared by every button; the destructor clears it, and so does OnStateChanged when its holder
// leaves cel 2, so a destroyed button is not kept here.
Button* gRollOverButton = nullptr;
}  // namespace

void PlayWidgetSound(const std::wstring& id) {
  if (!id.empty()) PlaySystemSound(id);
}

void PostWidgetEvent(int32_t kind, intptr_t code, intptr_t data1, intptr_t data2) {
  if (RootItem* root = GetRootItem()) root->PostEvent(kind, code, data1, data2);
}

void RefreshHoverStates() {
  ApplicationWin32* app = GetApplication();
  // Only the application's main thread posts; calls from other threads do nothing.
  if (!app || static_cast<DWORD>(app->GetMainThreadId()) != GetCurrentThreadId()) return;
  if (EventQueue* queue = app->GetEventQueue()) queue->PostMotionAtLastPosition();
}

Button::Button() : Button(L"Button") {}

Button::Button(const std::wstring& name) : Actor(name) {
  AddHandler(new ButtonHandler());
  // A new button may already lie under the pointer, so hover states are refreshed at once.
  RefreshHoverStates();
}

// Sounds, toggle flag, double-click setting and key equivalents are copied; the roll-over status
// is not.
Button::Button(const Button& other)
    : Actor(other),
      ButtonKeys(other),
      clickSound_(other.clickSound_),
      mouseDownClickSound_(other.mouseDownClickSound_),
      rolloverSound_(other.rolloverSound_),
      toggle_(other.toggle_),
      doubleClickEvents_(other.doubleClickEvents_) {
  for (int i = 0; i < 3; ++i) keyEquivalents_[i] = other.keyEquivalents_[i];
  handlers_.clear();  // the copy gets handlers of its own
  AddHandler(new ButtonHandler());
}

Button::~Button() {
  if (gRollOverButton == this) gRollOverButton = nullptr;
}

Button* Button::GetRollOverButton() { return gRollOverButton; }

bool Button::IsKindOf(int32_t typeId) const { return typeId == kTypeButton || Actor::IsKindOf(typeId); }

bool Button::SetProperty(const std::wstring& name, const std::wstring& value) {
  // Checked before the actor's properties; the value is ignored and the key only turns
  // double-click events off, so a double click then counts as a plain click.
  if (name == L"send_only_buttonclick") {
    SetSendOnlyButtonClick(false);  // the value is not read: the key alone turns double clicks off
    return true;
  }
  // The actor's own properties take precedence over the button names below.
  if (Actor::SetProperty(name, value)) return true;
  if (name == L"toggle") {
    SetToggle(TextToBool(value));
  } else if (name == L"clickSound") {
    SetClickSound(value);
  } else if (name == L"mouseDownClickSound") {
    SetMouseDownClickSound(value);
  } else if (name == L"rolloverSound") {
    SetRolloverSound(value);
  } else if (name == L"keyEquivalents") {
    // The text is read as a rectangle; its x, y and width become the three keys and its height is
    // unused.
    const Rect keys = TextToRect(value);
    SetKeyEquivalents(keys.x, keys.y, keys.width);
  } else {
    return false;
  }
  return true;
}

Button* Button::Clone() const {
  Button* copy = new Button(*this);
  CloneTreeInto(*copy);
  return copy;
}

void Button::ToggleByClick() {
  if (!toggle_) return;
  SetSelected(!selected_);
  SetPressed(false);
  // A newly selected toggle drops the hover look and a deselected one takes it.
  SetMouseOver(!selected_);
  // Data1 is 1 for selected and 0 for not; a radio group matches the code against its children's
  // click ids.
  PostWidgetEvent(kEventToggle, clickID_, selected_ ? 1 : 0, 0);
}

void Button::OnClick(int32_t button) {
  ToggleByClick();
  PlayWidgetSound(clickSound_);
  PostWidgetEvent(kEventButtonClick, clickID_, button, 0);
}

void Button::OnDoubleClick(int32_t button) {
  if (!doubleClickEvents_) {
    // Without double-click events a double click is a plain click; the qualified call runs this
    // class's OnClick even in a subclass.
    Button::OnClick(button);
    return;
  }
  ToggleByClick();
  PlayWidgetSound(clickSound_);
  PostWidgetEvent(kEventButtonDoubleClick, clickID_, button, 0);
}

void Button::Draw(const DrawContext& context) { Actor::Draw(context); }

bool Button::CanTakeLook(const Point& rootPoint) {
  return enabled_ && !pressed_ && (toggle_ || !selected_) && HitTest(rootPoint);
}

bool Button::HandleEvent(Event& event) {
  if (event.handled) return false;
  if (event.GetEventType() == kEventMouseMotion) {
    // Motion takes the roll-over look only while no other button holds it.
    if (!gRollOverButton && CanTakeLook(GetEventMousePoint(event))) {
      gRollOverButton = this;
      SetCel(2);
    }
  } else if (event.GetEventType() == kEventButtonDown) {
    if (CanTakeLook(GetEventMousePoint(event))) PlayWidgetSound(mouseDownClickSound_);
  }
  // Every event goes on to the item handlers, whether or not it changed the look.
  return Item::HandleEvent(event);
}

void Button::OnStateChanged() {
  const int32_t oldCel = cel_, oldLoop = loop_;
  // Disabled wins over pressed, pressed over roll-over, and roll-over over normal.
  if (!enabled_) {
    SetCel(3);
  } else if (pressed_) {
    SetCel(1);
  } else if (mouseOver_ && (toggle_ || !selected_)) {
    // The previous roll-over button goes back to cel 0 so that only one shows cel 2.
    if (gRollOverButton) gRollOverButton->SetCel(0);
    gRollOverButton = this;
    SetCel(2);
    PlayWidgetSound(rolloverSound_);
  } else {
    SetCel(0);
  }
  // Any other look releases the shared roll-over pointer if this button held it.
  if (cel_ != 2 && gRollOverButton == this) gRollOverButton = nullptr;
  // Only loops 0 and 1 follow the selection; loops 2 and up are left alone.
  if (toggle_ && loop_ < 2) SetLoop(selected_ ? 1 : 0);
  // Hover states are refreshed only when the visible look changed, not on every call.
  if (cel_ != oldCel || loop_ != oldLoop) RefreshHoverStates();
}

std::wstring Button::GetClickSound() const { return clickSound_; }
std::wstring Button::GetRolloverSound() const { return rolloverSound_; }
bool Button::IsToggle() const { return toggle_; }

int32_t Button::GetKeyEquivalent(int32_t index) const {
  // Indices outside 0..2 answer 0.
  return index >= 0 && index < 3 ? keyEquivalents_[index] : 0;
}

void Button::SetMouseDownClickSound(const std::wstring& id) { mouseDownClickSound_ = id; }
void Button::SetClickSound(const std::wstring& id) { clickSound_ = id; }
void Button::SetRolloverSound(const std::wstring& id) { rolloverSound_ = id; }
void Button::SetToggle(bool toggle) { toggle_ = toggle; }

void Button::SetKeyEquivalents(int32_t key0, int32_t key1, int32_t key2) {
  keyEquivalents_[0] = key0;
  keyEquivalents_[1] = key1;
  keyEquivalents_[2] = key2;
  // Any non-zero key turns key events on; all zeros leave that setting as it was.
  if (key0 != 0 || key1 != 0 || key2 != 0) SetAcceptsKeyEvents(true);
}

void Button::SetSendOnlyButtonClick(bool doubleClickEvents) { doubleClickEvents_ = doubleClickEvents; }

}  // namespace zs
