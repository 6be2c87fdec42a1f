// A scoring label that shows a style name without its gender word: the first "Female " goes,
// or, when there is none, the first "Male ".
#pragma once

#include <string>

#include "scoring/show/labels/ScoringLabel.h"

class StyleNameLabel : public ScoringLabel {
 public:
  StyleNameLabel();

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void SetText(const std::wstring& text) override;
};
