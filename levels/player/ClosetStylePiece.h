// One garment of a closet style the player designed in the clothing editor, and the style
// itself: its pieces 0 (top), 1 (bottom) and 2 (shoes). Copied by value.
#pragma once

#include <array>
#include <string>

struct ClosetStylePiece {
  std::wstring shapeKit;  // the kit's name; empty = no garment for this piece
  std::wstring baseColor;
  int patternIdx = 0;  // set by whoever fills the piece
  std::wstring patternColor;
  std::wstring accentColor;
  // The run-time clothing item last made from this piece.
  std::wstring generatedName;

  bool operator==(const ClosetStylePiece&) const = default;
};

using ClosetStyle = std::array<ClosetStylePiece, 3>;
