/*
 * Turns each change of a dressing room's entry into score board steps, keeping the section's
 * style, bonus and remaining count between calls.
 */
#include "runway/board/StyleSection.h"

#include "shell/system/TextConvert.h"

StyleSection::Steps StyleSection::Track(const StyleEntry& old, const StyleEntry& now) {
  Steps steps;
  if (!now.style.empty()) {
    // An entry with a style but no section leaves any running section untouched.
    if (now.section.empty()) return steps;
    style_ = now.section;
    bonus_ = now.sectionNumber1;
    remaining_ = now.sectionNumber2;
    steps.setMessage = steps.showMessage = true;
    return steps;
  }
  if (style_.empty()) return steps;
  if (old.style == style_) {
    // E.g. with 2 remaining, the first scored model leaves 1 and a new message, the second leaves
    // 0, hides it and pays, and a third leaves -1 and pays without hiding.
    --remaining_;
    if (remaining_ > 0) {
      steps.setMessage = true;
    } else {
      // Past the count the section keeps paying for each further model of its style.
      steps.hideMessage = remaining_ == 0;
      steps.awardBonus = true;
    }
    return steps;
  }
  if (remaining_ > 0) steps.hideMessage = steps.showMissed = true;
  style_ = istring();
  return steps;
}

std::wstring StyleSection::MessageText(const std::wstring& shownStyle) const {
  return zs::IntToText(remaining_) + L" " + shownStyle + L" models";
}

std::wstring StyleSection::BonusText() const { return L"Style Bonus! +" + zs::IntToText(bonus_); }
