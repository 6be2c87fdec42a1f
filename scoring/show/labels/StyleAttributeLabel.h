// An attribute label of the style panel: it can be highlighted and told to throb, each by a
// script of the show that waits in its first state until the label sends it on after a delay.
#pragma once

#include <cstdint>
#include <string>

#include "scoring/show/labels/AttributeNameLabel.h"

namespace zs {
class Item;
}

class StyleAttributeLabel : public AttributeNameLabel {
 public:
  static constexpr const wchar_t* kHighlightScript = L"xml/scripts/ScoringMode2.xml:highlight_attribute_label_animation";
  static constexpr const wchar_t* kThrobActiveScript =
      L"xml/scripts/ScoringMode2.xml:throb_active_attribute_label_animation";
  static constexpr const wchar_t* kThrobInactiveScript =
      L"xml/scripts/ScoringMode2.xml:throb_inactive_attribute_label_animation";

  StyleAttributeLabel() = default;

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  // The label's animations finish by themselves; their cues mean nothing to it.
  void Cue(zs::Base* sender, int32_t kind, intptr_t data) override;

  // Runs the script on the label and sends its machine to state 1 after the delay. With reuse,
  // a machine of that script still in the label is returned instead and nothing restarts.
  zs::Item* RunAnimation(const std::wstring& scriptId, int32_t delayMs, bool reuse);
  void Highlight(int32_t delayMs);
  // The active or the inactive throb, by the highlighted flag.
  void Throb(int32_t delayMs);

  void SetHighlighted(bool highlighted) { highlighted_ = highlighted; }
  bool IsHighlighted() const { return highlighted_; }

 private:
  bool highlighted_ = false;
};
