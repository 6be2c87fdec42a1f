// A byte colour: red, green, blue, alpha in memory order. Addition and subtraction saturate;
// scaling wraps, as drawing code expects.
#pragma once

#include <algorithm>
#include <cstdint>

namespace zs {

// Holds one colour as four bytes, red, green, blue and alpha, and does arithmetic on each channel
// separately. Each operator builds its result through the int constructor, which keeps the low
// byte, so only + and - clamp to 0..255. The modulate, scale, divide and bitwise operators carry
// this colour's alpha through unchanged, while + and - combine alpha too. The compound operators
// assign the matching binary result.
struct Color {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color() = default;
  // Each value is kept as its low byte.
  constexpr Color(int red, int green, int blue, int alpha)
      : r(static_cast<uint8_t>(red)), g(static_cast<uint8_t>(green)), b(static_cast<uint8_t>(blue)),
        a(static_cast<uint8_t>(alpha)) {}
  // Splits a packed 0xAARRGGBB value: 0x80FF4020 gives red 0xFF, green 0x40, blue 0x20 and alpha
  // 0x80, because the int constructor drops the higher bytes each shift leaves.
  constexpr explicit Color(uint32_t argb)
      : Color(static_cast<int>(argb >> 16), static_cast<int>(argb >> 8), static_cast<int>(argb),
              static_cast<int>(argb >> 24)) {}

  constexpr int GetRed() const { return r; }
  constexpr int GetGreen() const { return g; }
  constexpr int GetBlue() const { return b; }
  constexpr int GetAlpha() const { return a; }
  constexpr void SetRed(int v) { r = static_cast<uint8_t>(v); }
  constexpr void SetGreen(int v) { g = static_cast<uint8_t>(v); }
  constexpr void SetBlue(int v) { b = static_cast<uint8_t>(v); }
  constexpr void SetAlpha(int v) { a = static_cast<uint8_t>(v); }

  // The four bytes read as one little-endian int (red in the low byte).
  constexpr uint32_t GetRaw() const {
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
           static_cast<uint32_t>(a) << 24;
  }
  // The inverse of the uint32 constructor: Color(0x80FF4020).GetARGB() is 0x80FF4020 again, while
  // GetRaw of the same colour is 0x802040FF.
  constexpr uint32_t GetARGB() const {
    return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
  }
  // Same layout as GetRaw with the alpha byte left at zero, so it is not GetARGB without alpha:
  // red 0xFF, green 0x40, blue 0x20 give 0x2040FF.
  constexpr uint32_t GetRGB() const {
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
  }

  constexpr bool operator==(const Color&) const = default;
  // Ignores alpha, unlike ==, which compares all four bytes.
  constexpr bool SameRGB(const Color& o) const { return r == o.r && g == o.g && b == o.b; }

  // Sums in int before clamping: 200 + 100 gives 255 rather than wrapping to 44.
  constexpr Color operator+(const Color& o) const {
    return {std::min(255, r + o.r), std::min(255, g + o.g), std::min(255, b + o.b), std::min(255, a + o.a)};
  }
  constexpr Color operator-(const Color& o) const {
    return {std::max(0, r - o.r), std::max(0, g - o.g), std::max(0, b - o.b), std::max(0, a - o.a)};
  }
  // Modulate: colour channels multiplied as fractions of 255, alpha kept.
  constexpr Color operator*(const Color& o) const { return {r * o.r / 255, g * o.g / 255, b * o.b / 255, a}; }
  // Scale: colour channels multiplied modulo 256, alpha kept; n <= 0 gives all zero.
  constexpr Color operator*(int n) const { return n > 0 ? Color(r * n, g * n, b * n, a) : Color(); }
  // Integer division truncates, so 255 / 2 gives 127; an n of 0 or less yields all zero instead of
  // dividing.
  constexpr Color operator/(int n) const { return n > 0 ? Color(r / n, g / n, b / n, a) : Color(); }
  constexpr Color operator|(const Color& o) const { return {r | o.r, g | o.g, b | o.b, a}; }
  constexpr Color operator&(const Color& o) const { return {r & o.r, g & o.g, b & o.b, a}; }
  constexpr Color operator^(const Color& o) const { return {r ^ o.r, g ^ o.g, b ^ o.b, a}; }
  // After promotion ~r is a negative int, and keeping its low byte gives 255 - r, so 0x40 becomes
  // 0xBF.
  constexpr Color operator~() const { return {~r, ~g, ~b, a}; }

  constexpr Color& operator+=(const Color& o) { return *this = *this + o; }
  constexpr Color& operator-=(const Color& o) { return *this = *this - o; }
  constexpr Color& operator*=(const Color& o) { return *this = *this * o; }
  constexpr Color& operator*=(int n) { return *this = *this * n; }
  constexpr Color& operator/=(int n) { return *this = *this / n; }
  constexpr Color& operator|=(const Color& o) { return *this = *this | o; }
  constexpr Color& operator&=(const Color& o) { return *this = *this & o; }
  constexpr Color& operator^=(const Color& o) { return *this = *this ^ o; }

  constexpr Color Modulate(const Color& o) const { return *this * o; }
  constexpr Color Scale(int n) const { return *this * n; }
};

}  // namespace zs
