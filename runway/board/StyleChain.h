// The style chain of a runway level: how many models of one style in a row came back from the
// scoring show with points. The show reads its length for the chain bonus, the dressing rooms
// show the chain's style with a cycling, sparkling banner.
#pragma once

#include <cstdint>
#include <string>

class StyleChain {
 public:
  // A score above 0 of the chain's style (exact text) lengthens the chain; of another style it
  // starts a new chain of 1; a score of 0 or less breaks the chain (no style, length 0).
  void Update(const std::wstring& style, int32_t score);
  // Level start: no style; the length is left as it is (0 for a new board).
  void ForgetStyle() { style_.clear(); }

  const std::wstring& GetStyle() const { return style_; }
  int32_t GetLength() const { return length_; }

 private:
  std::wstring style_;
  int32_t length_ = 0;
};
