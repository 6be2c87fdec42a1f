// The demo movie: a gradient sky, a bitmap badge, a star sprite that turns and fades on its own
// timeline, stripes seen through a round clipping layer as they slide across, and a stop on the
// root's last frame. Its places and colours are here for the tests that look at it.
#pragma once

#include <cstdint>
#include <vector>

namespace demomovie {

constexpr int kWidth = 320, kHeight = 240;  // stage pixels
constexpr uint16_t kRate256 = 12 * 256;
constexpr int kFrames = 48;
constexpr int kSpriteFrames = 24;
// The sky runs from top to bottom between these colours.
constexpr uint32_t kSkyTop = 0xFF2A1457, kSkyBottom = 0xFFF28DB2;
// The badge: a bitmap drawn twice its size with its top left here, and a spot of its solid middle.
constexpr int kBadgeX = 16, kBadgeY = 16, kBadgeSide = 32;
constexpr uint32_t kBadgeMiddle = 0xFFFFD23F;
// The star turns about this point.
constexpr int kStarX = 160, kStarY = 120;
// The round window the stripes show through.
constexpr int kWindowX = 260, kWindowY = 180, kWindowRadius = 40;

std::vector<uint8_t> MakeDemoMovie();

}  // namespace demomovie
