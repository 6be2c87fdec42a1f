// Makes the demo screen answer its button: each click the button posts tints the button the
// other way and counts the click in a text line, so a click is seen to reach the right item.
#pragma once

#include <functional>

#include "framework/handlers/EvtHandler.h"

class DemoClickHandler : public zs::EvtHandler {
 public:
  // The click id the demo screen gives its button.
  static constexpr int kDemoButtonClickId = 1;
  // The names the demo screen gives the button and the text line.
  static constexpr const wchar_t* kButtonName = L"demoButton";
  static constexpr const wchar_t* kCountLabelName = L"clickCount";

  bool HandleEvent(zs::Event& event) override;

  int GetClickCount() const { return clicks_; }
  // Called on each click of the button, after the count.
  void SetOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }

 private:
  int clicks_ = 0;
  std::function<void()> onClick_;
};
