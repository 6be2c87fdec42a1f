// An image button whose cel follows its state (0 normal, 1 pressed, 2 roll-over, 3 disabled);
// a toggle button shows loop 1 while selected. Clicks, key equivalents and sounds.
#pragma once

#include <cstdint>
#include <string>

#include "framework/Actor.h"
#include "framework/handlers/ButtonKeys.h"

namespace zs {

class Button : public Actor, public ButtonKeys {
 public:
  Button();
  explicit Button(const std::wstring& name);
  Button(const Button& other);
  ~Button() override;

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  Button* Clone() const override;
  void OnClick(int32_t button) override;
  void OnDoubleClick(int32_t button) override;
  void Draw(const DrawContext& context) override;
  bool HandleEvent(Event& event) override;
  void OnStateChanged() override;

  virtual std::wstring GetClickSound() const;
  virtual std::wstring GetRolloverSound() const;
  bool IsToggle() const override;
  int32_t GetKeyEquivalent(int32_t index) const override;
  virtual void SetMouseDownClickSound(const std::wstring& id);
  virtual void SetClickSound(const std::wstring& id);
  virtual void SetRolloverSound(const std::wstring& id);
  virtual void SetToggle(bool toggle);
  virtual void SetKeyEquivalents(int32_t key0, int32_t key1, int32_t key2);
  virtual void SetSendOnlyButtonClick(bool doubleClickEvents);

  std::wstring GetMouseDownClickSound() const { return mouseDownClickSound_; }
  bool GetDoubleClickEvents() const { return doubleClickEvents_; }
  // The button that currently shows the roll-over look, or null.
  static Button* GetRollOverButton();

 protected:
  // Enabled, not pressed, under the point, and a toggle or not selected.
  bool CanTakeLook(const Point& rootPoint);
  // The toggle step of a click: flips selected, releases, and posts the toggle event.
  void ToggleByClick();

  std::wstring clickSound_;
  std::wstring mouseDownClickSound_;
  std::wstring rolloverSound_;
  bool toggle_ = false;
  int32_t keyEquivalents_[3] = {0, 0, 0};
  bool doubleClickEvents_ = true;
};

// Plays a widget sound; an empty id plays nothing.
void PlayWidgetSound(const std::wstring& id);
// Posts through the process-wide root item, when there is one.
void PostWidgetEvent(int32_t kind, intptr_t code, intptr_t data1, intptr_t data2);
// Asks the application's event queue to repeat the last pointer position (main thread only),
// so that hover states follow a change of look.
void RefreshHoverStates();

}  // namespace zs
