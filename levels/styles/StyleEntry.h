// One style card of a runway level's style board: the style a model must wear, the model's
// gender, the card's power-up, the special-run values and the style section. A plain value,
// copied freely; queues of cards are double-ended queues.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "data/istring.h"

namespace zs {
class XmlData;
}

struct StyleEntry {
  // What a dressing room holds before it receives a card (a female model, no style).
  StyleEntry();

  istring style;
  int32_t powerUp = -1;  // index in PowerUpNames, -1 for none
  // Lower-cased "gender"; the empty id when a read card gives none (the runway then refuses
  // every garment for the model).
  istring gender;
  int32_t pairs = 0;
  int32_t climax = 0;
  int32_t doubleTime = 0;
  istring section;
  int32_t sectionNumber1 = 0;
  int32_t sectionNumber2 = 0;
};

using StyleEntryQueue = std::deque<StyleEntry>;

// Reads a "StyleEntry" element. A style name the style guide does not define gets the gender
// prefix ("Male " for a male card, "Female " otherwise), so the style guide loads first.
StyleEntry ReadStyleEntry(zs::XmlData& element, bool& showCard, bool& playHint, int& damagedClothing);

// The male id when the lower-cased text begins with "male", else the female id when it begins
// with "female", else the default.
istring GenderFromName(const std::wstring& text, const istring& defaultGender);

// The index of the first of the table's first count entries that equals the text exactly
// (letter case included); -1 when none does.
int32_t IndexInStringTable(const std::wstring& text, const wchar_t* const* table, int count);
