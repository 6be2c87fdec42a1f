/*
 * Scans a string one token per Next call: a delimiter alone, or the longest run up to the next
 * delimiter, ending with kMarkupEnd.
 */
#include "widgets/text/MarkupTokenizer.h"

namespace zs {

// The tokenizer keeps a reference to text, which must outlive it.
MarkupTokenizer::MarkupTokenizer(const std::wstring& text, bool tagMode, size_t position)
    : text_(text), tagMode_(tagMode), position_(position) {}

bool MarkupTokenizer::EndsRun(wchar_t c) const {
  return c == L'{' || c == L'}' || (tagMode_ && (c == L'=' || c == L'/'));
}

MarkupToken MarkupTokenizer::Next() {
  MarkupToken token;
  if (position_ >= text_.size()) return token;
  const wchar_t c = text_[position_];
  int single = kMarkupEnd;
  if (c == L'{') single = kMarkupOpen;
  if (c == L'}') single = kMarkupClose;
  if (tagMode_ && c == L'=') single = kMarkupEquals;
  if (tagMode_ && c == L'/') single = kMarkupSlash;
  if (single != kMarkupEnd) {
    token.text.assign(1, c);
    token.kind = single;
    ++position_;
    return token;
  }
  // A run such as "c" in "c=FF" stops before "=" only in tag mode.
  const size_t start = position_;
  while (position_ < text_.size() && !EndsRun(text_[position_])) ++position_;
  token.text = text_.substr(start, position_ - start);
  token.kind = kMarkupText;
  return token;
}

// Each pass removes the first "{" with the next "}" after it: "a{b}c{d" gives "ac{d", and a "}"
// with no "{" before it stays.
std::wstring StripMarkup(const std::wstring& text) {
  std::wstring result = text;
  for (;;) {
    const size_t open = result.find(L'{');
    if (open == std::wstring::npos) break;
    const size_t close = result.find(L'}', open);
    if (close == std::wstring::npos) break;
    result.erase(open, close - open + 1);
  }
  return result;
}

}  // namespace zs
