// A scoring label given attribute ids that shows their localized names ("attr." + id in the
// string table, else the id itself).
#pragma once

#include <string>

#include "scoring/show/labels/ScoringLabel.h"

class AttributeNameLabel : public ScoringLabel {
 public:
  AttributeNameLabel();

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void SetText(const std::wstring& text) override;
};
