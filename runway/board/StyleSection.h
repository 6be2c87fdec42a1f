// A style section of a runway level: a style entry may ask for a number of models of one style
// to be scored in a row for a bonus. The section starts when such an entry's model walks in,
// counts down with each scored model of its style and pays its bonus when the count is reached
// (and again for every further model of the style); a scored model of another style ends it,
// with a "missed" message while the count was not yet reached.
#pragma once

#include <cstdint>
#include <string>

#include "data/istring.h"
#include "levels/styles/StyleEntry.h"

class StyleSection {
 public:
  static constexpr const wchar_t* kMissedText = L"MISSED style bonus!";

  // What the score board shows for one change of a dressing room's entry, in this order: the
  // message's text, the message script, the hiding script, then the bonus or the missed text.
  struct Steps {
    bool setMessage = false;   // the message label shows MessageText
    bool showMessage = false;  // the message script runs (a section started)
    bool hideMessage = false;  // the hiding script runs
    bool awardBonus = false;   // the bonus is paid and its label shows BonusText
    bool showMissed = false;   // the bonus label shows kMissedText
  };

  // A dressing room's entry changes from old to now: a model with a section entry walks in (the
  // section starts over), or a room is emptied after its model was scored (old is the scored
  // model's entry).
  Steps Track(const StyleEntry& old, const StyleEntry& now);

  // "<remaining> <style> models", the style as the caller shows it (without its gender prefix).
  std::wstring MessageText(const std::wstring& shownStyle) const;
  // "Style Bonus! +<bonus>".
  std::wstring BonusText() const;

  const istring& GetStyle() const { return style_; }
  int32_t GetBonus() const { return bonus_; }
  int32_t GetRemaining() const { return remaining_; }

 private:
  istring style_;
  int32_t bonus_ = 0;
  int32_t remaining_ = 0;
};
