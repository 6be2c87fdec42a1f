/*
 * Treats every text given to the label as an attribute id and replaces it with that attribute's
 * localized name before the scoring label shows it.
 */
#include "scoring/show/labels/AttributeNameLabel.h"

#include "data/catalog/GameResourceHelpers.h"
#include "data/istring.h"

AttributeNameLabel::AttributeNameLabel() { SetName(L"AttributeNameLabel"); }

bool AttributeNameLabel::SetProperty(const std::wstring& name, const std::wstring& value) {
  return ScoringLabel::SetProperty(name, value);
}

void AttributeNameLabel::SetText(const std::wstring& text) {
  ScoringLabel::SetText(GetLocalizedAttributeName(istring(text)));
}
