// A SWF colour transform: each channel becomes channel * mult + add, clamped to 0..255; colours
// are straight (not premultiplied) RGBA.
#pragma once

#include <algorithm>
#include <cstdint>

struct SwfRgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const SwfRgba&) const = default;
};

struct SwfColorTransform {
  double mr = 1, mg = 1, mb = 1, ma = 1;
  double ar = 0, ag = 0, ab = 0, aa = 0;

  // This transform applied first, then outer.
  SwfColorTransform Within(const SwfColorTransform& outer) const {
    return {mr * outer.mr, mg * outer.mg, mb * outer.mb, ma * outer.ma,
            ar * outer.mr + outer.ar, ag * outer.mg + outer.ag, ab * outer.mb + outer.ab, aa * outer.ma + outer.aa};
  }
  SwfRgba Apply(SwfRgba c) const {
    return {Channel(c.r, mr, ar), Channel(c.g, mg, ag), Channel(c.b, mb, ab), Channel(c.a, ma, aa)};
  }
  bool IsIdentity() const { return IsAlphaOnly() && ma == 1; }
  // Only the alpha is scaled: drawing with a uniform opacity gives the same picture.
  bool IsAlphaOnly() const { return mr == 1 && mg == 1 && mb == 1 && ar == 0 && ag == 0 && ab == 0 && aa == 0; }
  double Opacity() const { return std::clamp(ma, 0.0, 1.0); }

 private:
  static uint8_t Channel(uint8_t value, double mult, double add) {
    return static_cast<uint8_t>(std::clamp(value * mult + add, 0.0, 255.0));
  }
};
