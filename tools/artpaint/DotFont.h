// A 5 x 7 dot font for words painted into art at build time (button labels, style names):
// capitals, digits and a few signs; small letters are drawn as capitals. Painted with soft
// edges at any dot size.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "tools/artpaint/PngPaint.h"

namespace artpaint {

// The rows of a character, top first, the leftmost dot in bit 4; blank for a character it lacks.
inline const uint8_t* DotGlyph(char c) {
  static const uint8_t kLetters[26][7] = {
      {14, 17, 17, 31, 17, 17, 17}, {30, 17, 17, 30, 17, 17, 30}, {14, 17, 16, 16, 16, 17, 14},
      {30, 17, 17, 17, 17, 17, 30}, {31, 16, 16, 30, 16, 16, 31}, {31, 16, 16, 30, 16, 16, 16},
      {14, 17, 16, 23, 17, 17, 15}, {17, 17, 17, 31, 17, 17, 17}, {14, 4, 4, 4, 4, 4, 14},
      {7, 2, 2, 2, 2, 18, 12},      {17, 18, 20, 24, 20, 18, 17}, {16, 16, 16, 16, 16, 16, 31},
      {17, 27, 21, 21, 17, 17, 17}, {17, 17, 25, 21, 19, 17, 17}, {14, 17, 17, 17, 17, 17, 14},
      {30, 17, 17, 30, 16, 16, 16}, {14, 17, 17, 17, 21, 18, 13}, {30, 17, 17, 30, 20, 18, 17},
      {15, 16, 16, 14, 1, 1, 30},   {31, 4, 4, 4, 4, 4, 4},       {17, 17, 17, 17, 17, 17, 14},
      {17, 17, 17, 17, 17, 10, 4},  {17, 17, 17, 21, 21, 21, 10}, {17, 17, 10, 4, 10, 17, 17},
      {17, 17, 10, 4, 4, 4, 4},     {31, 1, 2, 4, 8, 16, 31}};
  static const uint8_t kDigits[10][7] = {
      {14, 17, 19, 21, 25, 17, 14}, {4, 12, 4, 4, 4, 4, 14},   {14, 17, 1, 2, 4, 8, 31},
      {31, 2, 4, 2, 1, 17, 14},     {2, 6, 10, 18, 31, 2, 2},  {31, 16, 30, 1, 1, 17, 14},
      {6, 8, 16, 30, 17, 17, 14},   {31, 1, 2, 4, 8, 8, 8},    {14, 17, 17, 14, 17, 17, 14},
      {14, 17, 17, 15, 1, 2, 12}};
  static const uint8_t kBang[7] = {4, 4, 4, 4, 4, 0, 4};
  static const uint8_t kDash[7] = {0, 0, 0, 31, 0, 0, 0};
  static const uint8_t kDot[7] = {0, 0, 0, 0, 0, 12, 12};
  static const uint8_t kBlank[7] = {0, 0, 0, 0, 0, 0, 0};
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return kLetters[c - 'A'];
  if (c >= '0' && c <= '9') return kDigits[c - '0'];
  if (c == '!') return kBang;
  if (c == '-') return kDash;
  if (c == '.') return kDot;
  return kBlank;
}

// The size in pixels of a text written with dots of the given size.
inline double DotTextWidth(const std::string& text, double dot) {
  return text.empty() ? 0.0 : (static_cast<double>(text.size()) * 6.0 - 1.0) * dot;
}
inline double DotTextHeight(double dot) { return 7.0 * dot; }

// How much of pixel (x, y) the text covers (0..1), its top-left corner at (left, top): four by
// four samples a pixel, so that dots of any size get soft edges.
inline double DotTextCoverage(const std::string& text, double dot, double left, double top, int x, int y) {
  int hits = 0;
  for (int sy = 0; sy < 4; ++sy) {
    for (int sx = 0; sx < 4; ++sx) {
      const double u = (x + (sx + 0.5) / 4.0 - left) / dot, v = (y + (sy + 0.5) / 4.0 - top) / dot;
      if (u < 0 || v < 0 || v >= 7) continue;
      const size_t letter = static_cast<size_t>(u / 6.0);
      const int column = static_cast<int>(u) % 6, row = static_cast<int>(v);
      if (letter >= text.size() || column >= 5) continue;
      hits += (DotGlyph(text[letter])[row] >> (4 - column)) & 1;
    }
  }
  return hits / 16.0;
}

// The base painting with the text in ink written in the middle of each cel of celWidth x height
// (one cel when celWidth is the whole width), dots as big as fit up to maxDot.
inline Painter WithCentredText(Painter base, int celWidth, int height, const std::string& text, double maxDot, Rgba ink) {
  const double dot = std::min({maxDot, (celWidth * 0.86) / std::max(1.0, DotTextWidth(text, 1.0)), height * 0.6 / 7.0});
  const double left = (celWidth - DotTextWidth(text, dot)) / 2.0, top = (height - DotTextHeight(dot)) / 2.0;
  return [=](int x, int y) {
    Rgba c = base(x, y);
    const double cover = DotTextCoverage(text, dot, left, top, x % celWidth, y % height);
    if (cover <= 0.0 || c.a == 0) return c;
    return Rgba{Mix(c.r, ink.r, cover), Mix(c.g, ink.g, cover), Mix(c.b, ink.b, cover), c.a};
  };
}

// An ink that reads on the colour: white on a dark one, a dark plum on a light one.
inline Rgba InkFor(Rgba back) {
  const double light = (0.2126 * back.r + 0.7152 * back.g + 0.0722 * back.b) / 255.0;
  return light < 0.5 ? Rgba{255, 255, 255, 255} : Rgba{50, 15, 40, 255};
}

}  // namespace artpaint
