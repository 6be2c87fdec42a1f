#include "scoring/show/labels/StyleNameLabel.h"

namespace {

// Removes the first occurrence of the word; false when the text has none.
bool EraseFirst(std::wstring& text, const std::wstring& word) {
  const size_t at = text.find(word);
  if (at == std::wstring::npos) return false;
  text.erase(at, word.size());
  return true;
}

}  // namespace

StyleNameLabel::StyleNameLabel() { SetName(L"StyleNameLabel"); }

bool StyleNameLabel::SetProperty(const std::wstring& name, const std::wstring& value) {
  return ScoringLabel::SetProperty(name, value);
}

void StyleNameLabel::SetText(const std::wstring& text) {
  std::wstring shown = text;
  if (!EraseFirst(shown, L"Female ")) EraseFirst(shown, L"Male ");
  ScoringLabel::SetText(shown);
}
