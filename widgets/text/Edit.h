// A one-line text input: takes focus by click, accepts typed characters under filters and
// limits, blinks a caret and scrolls its text so that the caret stays visible.
#pragma once

#include <climits>
#include <cstdint>
#include <string>

#include "widgets/text/Label.h"

namespace zs {

class Edit : public Label {
 public:
  Edit();
  Edit(const Edit& other) = default;

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  Edit* Clone() const override;
  void Cycle() override;
  void Draw(const DrawContext& context) override;
  bool HandleEvent(Event& event) override;
  // Cuts the text to the limits, then keeps the caret inside it.
  void SetText(const std::wstring& text) override;

  virtual int32_t GetCaretPos() const;
  virtual std::wstring GetAllowedChars() const;
  virtual std::wstring GetDisallowedChars() const;
  virtual bool IsFocused() const;
  virtual void SetAllowedChars(const std::wstring& characters);
  virtual void SetDisallowedChars(const std::wstring& characters);
  virtual void SetMaxChars(int32_t count);
  virtual void SetMaxCharsWidth(int32_t pixels);
  virtual bool CanAddChar();
  virtual void SetBlinkEnabled(bool enabled);
  virtual bool IsCharAllowed(wchar_t c);
  virtual void SetCaretPos(int32_t index);
  virtual void SetFocus(bool focus);
  virtual void SetCaretVisible(bool visible);

  bool IsCaretVisible() const { return caretVisible_; }
  // Forgets the time of the last handled key-down (shared by every edit field).
  static void ResetKeyDownStamp();

 private:
  // Width of the first n characters at spacing 0 (0 without a font).
  int32_t PrefixWidth(int32_t n) const;
  int32_t TextWidth() const;
  bool HandleKeyDown(Event& event, bool& changed);
  bool HandleCharacter(Event& event, bool& changed);
  void Insert(wchar_t c, bool withSound, bool& changed);

  bool blinkEnabled_ = true;
  bool caretVisible_ = false;
  bool focused_ = false;
  int32_t lastBlink_ = -1;
  int32_t blinkPeriod_ = 500;
  int32_t caretPos_ = 0;
  std::wstring allowedChars_;
  std::wstring disallowedChars_;
  int32_t maxChars_ = INT32_MAX;
  int32_t maxCharsWidth_ = -1;
  int32_t keyDownTimeout_ = 20;
};

}  // namespace zs
