/*
 * Builds a small demo SWF movie and returns its bytes: a vertical gradient sky, a bitmap badge
 * drawn at twice its size, a star sprite that turns and fades on its own timeline, and a striped
 * shape seen through a round window, which slides across the frames. Each shape, bitmap and sprite
 * is defined under an Id value before any Place call refers to it. The placements then stack the
 * pieces at depths 1 to 5. The last frame adds Stop, so the movie plays once and holds.
 */
#include "tools/swfgen/DemoMovie.h"

#include <cmath>

#include "tools/swfgen/SwfTags.h"

namespace demomovie {
namespace {

enum Id : uint16_t { kSky = 1, kBadgeBitmap, kBadge, kStar, kStarSprite, kWindow, kStripes };

// A round badge: a golden disc with a darker rim, transparent outside.
std::vector<uint32_t> BadgePixels() {
  std::vector<uint32_t> pixels(kBadgeSide * kBadgeSide);
  const double middle = (kBadgeSide - 1) / 2.0;
  for (int y = 0; y < kBadgeSide; ++y) {
    for (int x = 0; x < kBadgeSide; ++x) {
      const double d = std::hypot(x - middle, y - middle);
      // Pixels farther than 15.5 from the centre are fully transparent, those between 12 and 15.5
      // get the rim colour, and the rest get kBadgeMiddle.
      pixels[y * kBadgeSide + x] = d > 15.5 ? 0x00000000 : d > 12 ? 0xFFB0531C : kBadgeMiddle;
    }
  }
  return pixels;
}

SwfShapeSpec Star() {
  SwfShapeSpec star;
  SwfFillSpec fill;
  fill.kind = SwfFillSpec::Kind::Radial;
  fill.stops = {{0, 0xFFFFFFFF}, {90, 0xFFFFE066}, {255, 0xFFFF5C8A}};
  fill.matrix = SwfXform::GradientBox(-50, -50, 100, 100);
  star.fills.push_back(fill);
  star.lines.push_back({2, 0xFF7A1F5C});
  SwfOutline outline;
  outline.line = 1;
  // Ten points, 36 degrees apart, alternate between radius 50 and 20, starting straight up at -90
  // degrees, which gives a five-pointed star.
  for (int i = 0; i < 10; ++i) {
    const double angle = -M_PI / 2 + i * M_PI / 5;
    const double radius = i % 2 == 0 ? 50 : 20;
    outline.points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  star.outlines.push_back(outline);
  return star;
}

// Diagonal-free stripes: a repeating linear gradient with hard steps, wider than the window.
SwfShapeSpec Stripes() {
  SwfShapeSpec stripes = SwfShapeSpec::Rect(0, 0, 200, 100, 0);
  SwfFillSpec& fill = stripes.fills[0];
  fill.kind = SwfFillSpec::Kind::Linear;
  fill.stops = {{0, 0xFF3FD0C9}, {127, 0xFF3FD0C9}, {128, 0xFFFFFFFF}, {255, 0xFFFFFFFF}};
  fill.spread = 2;  // repeat
  fill.matrix = SwfXform::GradientBox(0, 0, 20, 100);
  return stripes;
}

SwfTags StarTimeline() {
  SwfTags timeline;
  for (int i = 0; i < kSpriteFrames; ++i) {
    // A full turn per loop; the star fades to a third and back.
    const double phase = static_cast<double>(i) / kSpriteFrames;
    SwfColorSpec fade;
    // At phase 0 this gives alpha 1; at phase 0.5, cos is -1, so alpha is 1 - 2/3 = 1/3.
    fade.ma = 1 - (1 - std::cos(phase * 2 * M_PI)) / 3;
    const SwfXform turn = SwfXform::Rotate(phase * 360, 0, 0);
    if (i == 0) timeline.Place(1, kStar, turn, &fade);
    else timeline.Move(1, turn, &fade);
    timeline.ShowFrame();
  }
  return timeline;
}

}  // namespace

std::vector<uint8_t> MakeDemoMovie() {
  SwfTags tags;
  tags.Background(0x000000);
  SwfShapeSpec sky = SwfShapeSpec::Rect(0, 0, kWidth, kHeight, 0);
  sky.fills[0].kind = SwfFillSpec::Kind::Linear;
  sky.fills[0].stops = {{0, kSkyTop}, {255, kSkyBottom}};
  // The gradient square turned a quarter so that it runs downwards over the stage.
  const double scale = kHeight * 20 / 32768.0;
  // Scales the 32768-unit gradient square to the stage height in twips (20 per pixel), turns it,
  // and centres it on the stage.
  sky.fills[0].matrix = {0, scale, -scale, 0, kWidth / 2.0, kHeight / 2.0};
  tags.Shape(kSky, sky);
  tags.Bitmap(kBadgeBitmap, kBadgeSide, kBadgeSide, BadgePixels());
  SwfShapeSpec badge = SwfShapeSpec::Rect(kBadgeX, kBadgeY, kBadgeSide * 2, kBadgeSide * 2, 0);
  badge.fills[0] = {SwfFillSpec::Kind::Bitmap, 0, {}, 0, SwfXform::BitmapAt(kBadgeX, kBadgeY, 2), kBadgeBitmap, false};
  tags.Shape(kBadge, badge);
  tags.Shape(kStar, Star());
  tags.Sprite(kStarSprite, StarTimeline());
  SwfFillSpec windowFill = SwfFillSpec::Solid(0xFF000000);
  tags.Shape(kWindow, SwfShapeSpec::Ellipse(kWindowX, kWindowY, kWindowRadius, kWindowRadius, windowFill));
  tags.Shape(kStripes, Stripes());

  tags.Place(1, kSky);
  tags.Place(2, kBadge);
  // The final 4 matches the depth the stripes take on the next line.
  tags.Place(3, kWindow, {}, nullptr, 4);
  tags.Place(4, kStripes, SwfXform::Translate(kWindowX - 140, kWindowY - 50));
  tags.Place(5, kStarSprite, SwfXform::Translate(kStarX, kStarY));
  for (int frame = 0; frame < kFrames; ++frame) {
    // The stripes slide right two stripes' width over the movie.
    if (frame > 0) tags.Move(4, SwfXform::Translate(kWindowX - 140 + frame * 40.0 / kFrames, kWindowY - 50));
    if (frame == kFrames - 1) tags.Stop();
    tags.ShowFrame();
  }
  return MakeMovie('C', kWidth, kHeight, kRate256, tags);
}

}  // namespace demomovie
