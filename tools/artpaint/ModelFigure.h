// The demo models' figure, shared by the tools that draw the models, their garments and the
// mannequin busts the racks hang garments on, so that all of them line up.
//
// A model is drawn on a 200 x 600 canvas; a dressing room shows it at three quarters of that size,
// in the middle of the 145-pixel room with her feet on its platform. The figure's shapes are
// written in design units (DesignX, DesignY turn canvas pixels into them). Each garment type has a
// canvas of its own, placed on the model by the category offsets of config/Globals.xml
// ("female_top_offset", ...); those canvases are laid out so that at the racks' scales and offsets
// the garment hangs in the middle of its slot, on a bust drawn from the same figure. The numbers
// of GarmentBox must match those offsets.
#pragma once

#include <algorithm>
#include <cmath>

namespace artpaint::figure {

constexpr int kModelWidth = 200;
constexpr int kModelHeight = 600;
// The figure's middle in canvas pixels and in design units, and canvas pixels per design unit.
constexpr double kPixelCentre = 100.0;
constexpr double kCentre = 78.0;
constexpr double kScale = 1.3125;

inline double DesignX(double px) { return (px - kPixelCentre) / kScale + kCentre; }
inline double DesignY(double py) { return py / kScale; }

inline double Lerp(double a, double b, double t) { return a + (b - a) * std::clamp(t, 0.0, 1.0); }

inline bool InEllipse(double x, double y, double cx, double cy, double rx, double ry) {
  const double dx = (x - cx) / rx, dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

// Heights of the figure's landmarks, in canvas pixels.
constexpr double kHeadY = 34, kChinY = 61, kShoulderY = 82, kWaistY = 150, kHipY = 196, kCrotchY = 214;
constexpr double kAnkleY = 408, kSoleY = 426, kWristY = 226;

inline double ShoulderHalf(bool female) { return female ? 33 : 40; }
inline double NeckHalf(bool female) { return female ? 7.5 : 10; }
inline double LegCentre(bool female) { return female ? 14 : 17; }

// Half the torso's width at a height (shoulders, waist, hips).
inline double TorsoHalfWidth(bool female, double y) {
  const double shoulders = ShoulderHalf(female), waist = female ? 22 : 32, hips = female ? 34 : 31;
  if (y < kShoulderY) return Lerp(NeckHalf(female) + 12, shoulders, (y - (kShoulderY - 10)) / 10);
  if (y < kWaistY) return Lerp(shoulders, waist, (y - kShoulderY) / (kWaistY - kShoulderY));
  if (y < kHipY) return Lerp(waist, hips, (y - kWaistY) / (kHipY - kWaistY));
  return hips;
}

// Half a leg's width at a height, from the thigh down to the ankle.
inline double LegHalfWidth(bool female, double y) {
  return Lerp(female ? 15 : 16, female ? 6 : 7.5, (y - kCrotchY) / (kAnkleY - kCrotchY));
}

// Distance of a point from the middle of the nearer leg.
inline double FromLeg(bool female, double x) { return std::abs(std::abs(x - kCentre) - LegCentre(female)); }

// The middle of an arm at a height (it hangs a little outwards), and its half width.
inline double ArmCentre(bool female, double y) { return ShoulderHalf(female) + 6 + (y - kShoulderY) * 0.09; }
inline double ArmHalfWidth(bool female, double y) {
  return Lerp(female ? 8 : 9.5, female ? 5 : 6, (y - kShoulderY) / (kWristY - kShoulderY));
}

inline bool Head(bool female, double x, double y) { return InEllipse(x, y, kCentre, kHeadY, female ? 20 : 22, 27); }
inline bool Neck(bool female, double x, double y) {
  return y >= kChinY - 8 && y < kShoulderY && std::abs(x - kCentre) < NeckHalf(female);
}
inline bool Torso(bool female, double x, double y) {
  return y >= kShoulderY - 10 && y < kCrotchY + 4 && std::abs(x - kCentre) < TorsoHalfWidth(female, y);
}
inline bool Legs(bool female, double x, double y) {
  return y >= kHipY && y < kAnkleY + 4 && FromLeg(female, x) < LegHalfWidth(female, y);
}
inline bool Arms(bool female, double x, double y) {
  if (y < kShoulderY - 4 || y >= kWristY) return false;
  return std::abs(std::abs(x - kCentre) - ArmCentre(female, y)) < ArmHalfWidth(female, y);
}
inline bool Hands(bool female, double x, double y) {
  return InEllipse(std::abs(x - kCentre), y, ArmCentre(female, kWristY), kWristY + 8, female ? 6 : 7, 10);
}
// Bare feet, turned a little outwards.
inline bool Feet(bool female, double x, double y) {
  return InEllipse(std::abs(x - kCentre), y, LegCentre(female) + 3, kSoleY - 8, female ? 9 : 11, 8);
}

inline bool Body(bool female, double x, double y) {
  return Head(female, x, y) || Neck(female, x, y) || Torso(female, x, y) || Arms(female, x, y) ||
         Hands(female, x, y) || Legs(female, x, y) || Feet(female, x, y);
}

// Clothing types as the catalogue numbers them.
enum Type { kTop = 1, kBottom = 2, kShoes = 3, kSuit = 4 };

struct Box {
  int x, y, w, h;
};

// Where a garment type's canvas lies on the model, in canvas pixels (its top-left corner is the
// category offset).
inline Box GarmentBox(bool female, int type) {
  constexpr int kRight = 190;
  Box box{0, 0, kModelWidth, kModelHeight};
  switch (type) {
    case kTop: box = female ? Box{-45, 77, 0, 233} : Box{-9, 70, 0, 240}; break;
    case kBottom: box = female ? Box{-20, 239, 0, 321} : Box{-9, 199, 0, 361}; break;
    case kShoes: box = female ? Box{30, 425, 0, 175} : Box{20, 436, 0, 164}; break;
    case kSuit: box = female ? Box{-50, 27, 0, 533} : Box{-43, 14, 0, 546}; break;
    default: return box;
  }
  box.w = kRight - box.x;
  return box;
}

// How the racks show a garment and its bust, by gender and type: the garment view's scale and
// offset, the bust's offset and its scale as a factor of the garment's.
inline double RackGarmentScale(bool female) { return female ? 0.4 : 0.35; }
inline void RackGarmentOffset(bool female, int type, double& x, double& y) {
  static const double kFemale[5][2] = {{0, 0}, {-30, 5}, {-20, 5}, {0, -5}, {0, 0}};
  static const double kMale[5][2] = {{0, 0}, {-10, -5}, {-10, -10}, {0, 5}, {10, 0}};
  const int t = std::clamp(type, 0, 4);
  x = female ? kFemale[t][0] : kMale[t][0];
  y = female ? kFemale[t][1] : kMale[t][1];
}
inline void RackBustOffset(bool female, int type, double& x, double& y) {
  static const double kFemale[5][2] = {{0, 0}, {-21, 10}, {3, 11}, {5, 4}, {10, 25}};
  static const double kMale[5][2] = {{0, 0}, {4, 1}, {7, 12}, {3, 6}, {25, 25}};
  const int t = std::clamp(type, 0, 4);
  x = female ? kFemale[t][0] : kMale[t][0];
  y = female ? kFemale[t][1] : kMale[t][1];
}
inline double RackBustFactor(bool female, int type) {
  if (type == kSuit) return female ? 1.8 : 2.16;
  return female ? 2.0 : 2.4;
}

// The model's canvas pixel a bust picture's top-left pixel stands over on the rack.
inline void BustOrigin(bool female, int type, double& x, double& y) {
  double gx = 0, gy = 0, bx = 0, by = 0;
  RackGarmentOffset(female, type, gx, gy);
  RackBustOffset(female, type, bx, by);
  const double scale = RackGarmentScale(female);
  const Box box = GarmentBox(female, type);
  x = box.x + (bx - gx) / scale;
  y = box.y + (by - gy) / scale;
}

// The mannequin a bust shows, in design units: no head and no arms, a stub of neck; the
// pants bust is hips and legs, the shoes bust two feet on posts.
inline bool Mannequin(bool female, int type, double x, double y) {
  const bool neck = y >= kChinY && Neck(female, x, y);
  const bool torso = Torso(female, x, y) && std::abs(x - kCentre) < TorsoHalfWidth(female, y) - 2;
  const bool legs = Legs(female, x, y);
  switch (type) {
    case kTop: return neck || (torso && y < kCrotchY);
    case kBottom: return (torso && y >= kHipY - 20) || (legs && y < kAnkleY);
    case kShoes: return (legs && y >= kAnkleY - 70) || Feet(female, x, y);
    default: return neck || torso || legs;
  }
}

}  // namespace artpaint::figure
