/*
 * Counts scored models of one style in a row; a score of 0 or less resets both.
 */
#include "runway/board/StyleChain.h"

void StyleChain::Update(const std::wstring& style, int32_t score) {
  if (score <= 0) {
    style_.clear();
    length_ = 0;
  } else if (style == style_) {
    ++length_;
  } else {
    style_ = style;
    length_ = 1;
  }
}
