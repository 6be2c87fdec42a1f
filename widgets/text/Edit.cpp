/*
 * Builds a one-line input on Label: key-down events move the caret or delete forward, character
 * events insert or erase backward, and every edit goes through SetText, which cuts to the limits,
 * then SetCaretPos, which clamps the caret and moves anchor_ to scroll. Focus travels as an
 * EditFocus event naming a clickID_. Cycle blinks the caret while focused, and Draw adds it as a
 * one-pixel bar.
 */
#include "widgets/text/Edit.h"

#include <algorithm>

#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "framework/handlers/EventManager.h"
#include "framework/resources/ResFont.h"
#include "render/Display.h"
#include "render/fonts/Font.h"
#include "shell/Event.h"
#include "shell/system/Clock.h"
#include "shell/system/TextConvert.h"
#include "widgets/controls/Button.h"
#include "widgets/text/Latin1Chars.h"

namespace zs {
namespace {

// Root ticks of the last handled key-down of any edit field; "long ago" at start.
int64_t gLastKeyDown = INT64_MIN / 2;

enum EditKey : int {
  kKeyBackspace = 8,
  kKeyReturn = 13,
  kKeyDelete = 127,
  kKeyPadEnter = 271,
  kKeyRight = 275,
  kKeyLeft = 276,
  kKeyHome = 278,
  kKeyEnd = 279,
};

int32_t Length(const std::wstring& text) { return static_cast<int32_t>(text.size()); }

}  // namespace

// Restores the shared stamp to its start value, so the next key-down of any field passes the
// timeout.
void Edit::ResetKeyDownStamp() { gLastKeyDown = INT64_MIN / 2; }

Edit::Edit() : Label(L"Edit") {
  Edit::SetText(std::wstring());
  SetIsOnIgnoresTrans(true);
  Edit::SetFocus(true);
  // Scroll alignment 4: the label text and the caret both shift left by the width of the first
  // anchor_ characters.
  SetAlign(4, 0);
}

bool Edit::IsKindOf(int32_t typeId) const { return typeId == kTypeEdit || Label::IsKindOf(typeId); }

bool Edit::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"keyDownTimeout") {
    keyDownTimeout_ = WideCharsToInt(value.c_str());
  } else if (name == L"allowedChars") {
    SetAllowedChars(value);
  } else if (name == L"disallowedChars") {
    SetDisallowedChars(value);
  } else if (name == L"maxChars") {
    SetMaxChars(WideCharsToInt(value.c_str()));
  } else if (name == L"maxCharsWidth") {
    SetMaxCharsWidth(WideCharsToInt(value.c_str()));
  } else {
    return Label::SetProperty(name, value);
  }
  return true;
}

Edit* Edit::Clone() const {
  Edit* copy = new Edit(*this);
  CloneTreeInto(*copy);
  return copy;
}

int32_t Edit::GetCaretPos() const { return caretPos_; }
std::wstring Edit::GetAllowedChars() const { return allowedChars_; }
std::wstring Edit::GetDisallowedChars() const { return disallowedChars_; }
bool Edit::IsFocused() const { return focused_; }
void Edit::SetAllowedChars(const std::wstring& characters) { allowedChars_ = characters; }
void Edit::SetDisallowedChars(const std::wstring& characters) { disallowedChars_ = characters; }
void Edit::SetMaxChars(int32_t count) { maxChars_ = count; }
void Edit::SetMaxCharsWidth(int32_t pixels) { maxCharsWidth_ = pixels; }

int32_t Edit::PrefixWidth(int32_t n) const {
  const Font* font = font_ ? font_->GetFont() : nullptr;
  if (!font || n <= 0) return 0;
  return font->Measure(text_.substr(0, static_cast<size_t>(n)), 0).x;
}

int32_t Edit::TextWidth() const { return PrefixWidth(Length(text_)); }

// A limit of -1 disables it. The pixel limit keeps room for one "M": with maxCharsWidth_ 100 and
// an "M" 12 wide, a text 88 wide refuses more.
bool Edit::CanAddChar() {
  if (maxChars_ != -1 && Length(text_) >= maxChars_) return false;
  if (maxCharsWidth_ == -1) return true;
  const Font* font = font_ ? font_->GetFont() : nullptr;
  const int32_t m = font ? font->Measure(L"M", 0).x : 0;
  return TextWidth() < maxCharsWidth_ - m;
}

// The caret is hidden first, because SetCaretVisible ignores every call once blinking is off.
void Edit::SetBlinkEnabled(bool enabled) {
  SetCaretVisible(enabled);
  blinkEnabled_ = enabled;
}

// A non-empty allow list must hold c, c must be a Latin-1 blank or printable, and the deny list
// must not hold it.
bool Edit::IsCharAllowed(wchar_t c) {
  if (!allowedChars_.empty() && allowedChars_.find(c) == std::wstring::npos) return false;
  if (!IsLatin1Space(c) && !IsLatin1Graph(c)) return false;
  return disallowedChars_.find(c) == std::wstring::npos;
}

void Edit::SetText(const std::wstring& text) {
  std::wstring cut = text;
  if (maxChars_ >= 0 && Length(cut) > maxChars_) cut.resize(static_cast<size_t>(maxChars_));
  Label::SetText(cut);
  // Trailing characters are dropped one by one until the text fits; the width measured is that of
  // the translated text Label::SetText stored.
  if (maxCharsWidth_ != -1) {
    while (!text_.empty() && TextWidth() > maxCharsWidth_) text_.pop_back();
  }
  if (Length(text_) < caretPos_) SetCaretPos(Length(text_));
}

void Edit::SetCaretPos(int32_t index) {
  caretPos_ = std::clamp(index, 0, Length(text_));
  // anchor_ is the first visible character. The loops scroll left until the caret is not before
  // it, then right until the caret lies within GetWidth: with 10-pixel characters, width 100 and
  // caret 15, anchor_ climbs from 0 to 5, where 100 + 50 stops being below 150.
  const int32_t caretX = PrefixWidth(caretPos_);
  while (anchor_ > 0 && caretX < PrefixWidth(anchor_)) --anchor_;
  while (anchor_ < caretPos_ && GetWidth() + PrefixWidth(anchor_) < caretX) ++anchor_;
}

// Focusing only posts the event; focused_ and key acceptance change when HandleEvent receives it.
// Unfocusing acts at once.
void Edit::SetFocus(bool focus) {
  if (focus) {
    PostWidgetEvent(kEventEditFocus, clickID_, 0, 0);
    return;
  }
  focused_ = false;
  SetAcceptsKeyEvents(false);
}

void Edit::SetCaretVisible(bool visible) {
  if (blinkEnabled_ && visible != caretVisible_) caretVisible_ = visible;
}

void Edit::Cycle() {
  if (!focused_) {
    SetCaretVisible(false);
  } else {
    const int32_t now = static_cast<int32_t>(GetTimeMs());
    // The caret flips once more than blinkPeriod_ milliseconds have passed since the last flip; an
    // unfocused field keeps it hidden.
    if (lastBlink_ + blinkPeriod_ < now) {
      lastBlink_ = now;
      SetCaretVisible(!caretVisible_);
    }
  }
  Item::Cycle();
}

// Nothing is inserted or sounded past the limits. The target caret is taken before SetText, and
// SetCaretPos clamps it if a width cut removed the new character.
void Edit::Insert(wchar_t c, bool withSound, bool& changed) {
  if (!CanAddChar()) return;
  if (withSound) PlayWidgetSound(L"sfxKeyClick");
  std::wstring text = text_;
  text.insert(static_cast<size_t>(std::clamp(caretPos_, 0, Length(text))), 1, c);
  const int32_t caret = caretPos_ + 1;
  SetText(text);
  SetCaretPos(caret);
  changed = true;
}

bool Edit::HandleKeyDown(Event& event, bool& changed) {
  // The pace is the root's clock: the field's own may be paused or shifted.
  const RootItem* root = GetRootItem();
  const int64_t now = root ? root->GetTicks() : GetTicks();
  // Key-downs closer than keyDownTimeout_ root ticks, counted across all edit fields, return false
  // unhandled and leave the stamp: with 20, one at tick 110 after one at 100 is dropped.
  if (now - gLastKeyDown < keyDownTimeout_) return false;
  gLastKeyDown = now;
  const int32_t length = Length(text_);
  switch (static_cast<int>(event.GetEventInt(kPropKeyCode))) {
    case kKeyDelete:
      if (caretPos_ < length) {
        std::wstring text = text_;
        text.erase(static_cast<size_t>(caretPos_), 1);
        SetText(text);
        SetCaretPos(caretPos_);
        changed = true;
      }
      break;
    case kKeyRight:
      if (caretPos_ < length) SetCaretPos(caretPos_ + 1);
      break;
    case kKeyLeft:
      if (caretPos_ > 0) SetCaretPos(caretPos_ - 1);
      break;
    case kKeyHome:
      SetCaretPos(0);
      break;
    case kKeyEnd:
      SetCaretPos(length);
      break;
    default:
      return Item::HandleEvent(event);
  }
  event.handled = 1;
  return true;
}

bool Edit::HandleCharacter(Event& event, bool& changed) {
  const int key = static_cast<int>(event.GetEventInt(kPropKeyCode));
  if (key == kKeyBackspace) {
    if (caretPos_ > 0) {
      std::wstring text = text_;
      text.erase(static_cast<size_t>(caretPos_ - 1), 1);
      const int32_t caret = caretPos_ - 1;
      SetText(text);
      SetCaretPos(caret);
      changed = true;
    }
    event.handled = 1;
    return true;
  }
  // Return, keypad Enter, values beyond Unicode and control characters are left to Item.
  if (key == kKeyReturn || key == kKeyPadEnter) return Item::HandleEvent(event);
  const EventParam typed = event.GetEventInt(kPropCharOrKey);
  if (typed < 0 || typed > 0x10FFFF) return Item::HandleEvent(event);
  const wchar_t c = static_cast<wchar_t>(typed);
  if (IsLatin1Control(c)) return Item::HandleEvent(event);
  // Printable characters go in with a click sound; other allowed blanks such as tab or no-break
  // space become a plain blank without one. Refused characters are still marked handled.
  if (IsCharAllowed(c)) {
    if (IsLatin1Graph(c)) {
      Insert(c, true, changed);
    } else if (IsLatin1Space(c)) {
      Insert(L' ', false, changed);
    }
  }
  event.handled = 1;
  return true;
}

bool Edit::HandleEvent(Event& event) {
  if (!enabled_) return false;
  bool changed = false;
  bool taken = false;
  switch (event.GetEventType()) {
    case kEventKeyDown:
      taken = HandleKeyDown(event, changed);
      break;
    case kEventCharacter:
      taken = HandleCharacter(event, changed);
      break;
    case kEventButtonUp:
      // An unhandled release inside the field requests focus and ends the event here.
      if (!event.handled && HitTest(GetEventMousePoint(event))) {
        SetFocus(true);
        event.handled = 1;
        return true;
      }
      return Item::HandleEvent(event);
    case kEventEditFocus:
      // A field takes focus only when the posted id equals its own clickID_, so fields that
      // receive the event with another id lose focus.
      focused_ = event.GetEventInt(kPropFrameworkP0) == clickID_;
      SetAcceptsKeyEvents(focused_);
      return Item::HandleEvent(event);
    default:
      return Item::HandleEvent(event);
  }
  if (changed) PostWidgetEvent(kEventEditChanged, clickID_, 0, 0);
  return taken;
}

void Edit::Draw(const DrawContext& context) {
  Label::Draw(context);
  const Font* font = font_ ? font_->GetFont() : nullptr;
  Display* display = context.display;
  if (!caretVisible_ || !font || !display) return;
  const int32_t caretX = PrefixWidth(caretPos_);
  int32_t x = 0;
  // Left places the caret at its prefix width, centre adds half the free width, and scroll
  // subtracts the anchor's prefix width as the text does.
  switch (align_) {
    case 1:
      x = caretX;
      break;
    case 2:
      x = caretX + (GetWidth() - TextWidth()) / 2;
      break;
    case 3:
      x = GetWidth() - 1;
      break;
    case 4:
      x = caretX - PrefixWidth(anchor_);
      break;
    default:
      break;
  }
  const int32_t height = font->Measure(text_.substr(0, static_cast<size_t>(caretPos_)), 0).y;
  display->SetTransform(Matrix4::Multiply(GetLocalTransform(), context.transform));
  display->SetBlendMode(blendMode_);
  // Three 0..255 alphas multiply, so the product divides by 255 squared: 255, 128 and 255 give
  // 128.
  display->SetColor(color_.r, color_.g, color_.b, color_.a * alpha_ * context.alpha / 65025);
  display->DrawRect(Rect(x, 0, 1, height));
}

}  // namespace zs
