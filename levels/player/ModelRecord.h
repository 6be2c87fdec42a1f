// One kept look of a dressed model and the score it earned: its model description, hair, face
// and the clothing item it wore in each clothing type. Kept in the player's gallery of models
// and as a level's saved outfit, both stored in the progress file as the text form below.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class ModelRecord {
 public:
  static constexpr int kItemTypes = 15;  // clothing types 0 to 14

  // The score, the description, the item of each type ("empty" for none), the hair and the
  // face, each followed by ",". A "," or "\" inside a field is written after a "\", so every
  // text reads back as it was.
  std::wstring ToString() const;
  // Empties the record, then reads the fields by position, empty ones included, so whatever
  // ToString wrote reads back; missing fields stay empty (the score 0). A "\" before a
  // character other than "," or "\" is kept as it stands.
  void FromString(const std::wstring& text);
  // Score 0, every text empty.
  void Clear() { *this = ModelRecord(); }

  bool operator==(const ModelRecord&) const = default;

  std::wstring modelDescription;
  std::wstring hair;
  std::wstring face;
  std::array<std::wstring, kItemTypes> items;  // by clothing type; empty = none
  int32_t score = 0;
};
