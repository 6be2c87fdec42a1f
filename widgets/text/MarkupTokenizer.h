// Splits text with brace markup ("{c=FF0000}red{/c}") into runs, braces, "=" and "/".
#pragma once

#include <cstddef>
#include <string>

namespace zs {

enum MarkupTokenKind : int {
  kMarkupEnd = 0,
  kMarkupText = 1,
  kMarkupOpen = 3,
  kMarkupClose = 4,
  kMarkupEquals = 5,
  kMarkupSlash = 6,
};

struct MarkupToken {
  std::wstring text;
  int kind = kMarkupEnd;
};

class MarkupTokenizer {
 public:
  // In tag mode "=" and "/" are tokens of their own; in text mode they are ordinary characters.
  MarkupTokenizer(const std::wstring& text, bool tagMode, size_t position = 0);

  MarkupToken Next();
  size_t GetPosition() const { return position_; }
  void SetPosition(size_t position) { position_ = position; }

 private:
  bool EndsRun(wchar_t c) const;

  const std::wstring& text_;
  bool tagMode_;
  size_t position_;
};

// The text with every "{...}" removed; an unclosed "{" and what follows it stay.
std::wstring StripMarkup(const std::wstring& text);

}  // namespace zs
