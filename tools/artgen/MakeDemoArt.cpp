// zs_make_demo_art <folder>: draws the demo images into <folder>/images: a PNG with soft alpha
// edges (demo_badge.png), an opaque JPEG backdrop (demo_backdrop.jpg) and the white particle
// sprites of images/particles (dot, star, and a four-frame twinkle strip). Nothing is copied
// from elsewhere: every pixel comes from the formulas below.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/d3dx/DecodedImage.h"
#include "tools/artpaint/JpegPaint.h"

namespace {

uint32_t Argb(int a, int r, int g, int b) {
  return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
         static_cast<uint32_t>(b);
}

// A round badge: a warm disc with a ring and a soft, antialiased edge on transparency.
std::vector<uint32_t> Badge(int size) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  const float c = size / 2.0f, radius = size / 2.0f - 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
      const float edge = std::clamp(radius - d, 0.0f, 1.0f);
      const bool ring = std::fabs(d - radius * 0.8f) < radius * 0.05f;
      const int shade = static_cast<int>(200 - 80 * d / radius);
      pixels[static_cast<size_t>(y) * size + x] =
          ring ? Argb(static_cast<int>(255 * edge), 255, 240, 200)
               : Argb(static_cast<int>(255 * edge), 230, shade / 2 + 40, shade / 3 + 80);
    }
  return pixels;
}

// White sprites whose shape lives in alpha, so particles tint them freely.
uint32_t White(float alpha) { return Argb(static_cast<int>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f), 255, 255, 255); }

// A soft round dot fading out from the centre.
std::vector<uint32_t> Dot(int size) {
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
  const float c = size / 2.0f, radius = size / 2.0f - 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float falloff = std::max(0.0f, 1.0f - std::hypot(x + 0.5f - c, y + 0.5f - c) / radius);
      pixels[static_cast<size_t>(y) * size + x] = White(falloff * falloff);
    }
  return pixels;
}

// A four-armed star of the given arm length, drawn into a size x size cell at (left, 0) of a strip.
void DrawStar(std::vector<uint32_t>& pixels, int stripWidth, int left, int size, float arm) {
  const float c = size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = std::fabs(x + 0.5f - c), dy = std::fabs(y + 0.5f - c);
      const float along = std::max(dx, dy), across = std::min(dx, dy);
      const float ray = across < 1.0f ? std::max(0.0f, 1.0f - along / arm) * (1.0f - 0.5f * across) : 0.0f;
      const float core = std::max(0.0f, 1.0f - (dx + dy) / 3.0f);
      pixels[static_cast<size_t>(y) * stripWidth + left + x] = White(std::max(ray, core));
    }
}

bool WritePng(const std::filesystem::path& path, int width, int height, const std::vector<uint32_t>& pixels) {
  std::vector<uint8_t> png;
  if (!d3dx::EncodePng(width, height, reinterpret_cast<const uint8_t*>(pixels.data()), width * 4, png)) return false;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

bool WriteParticleSprites(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  constexpr int kCell = 16;
  std::vector<uint32_t> star(kCell * kCell);
  DrawStar(star, kCell, 0, kCell, 8.0f);
  constexpr float kTwinkleArms[] = {4.0f, 7.0f, 8.5f, 7.0f};
  constexpr int kFrames = 4;
  std::vector<uint32_t> twinkle(kCell * kFrames * kCell);
  for (int frame = 0; frame < kFrames; ++frame) DrawStar(twinkle, kCell * kFrames, frame * kCell, kCell, kTwinkleArms[frame]);
  return WritePng(folder / "dot.png", kCell, kCell, Dot(kCell)) && WritePng(folder / "star.png", kCell, kCell, star) &&
         WritePng(folder / "twinkle.png", kCell * kFrames, kCell, twinkle);
}

// A dusky diagonal-striped backdrop with no transparency.
bool WriteJpegBackdrop(const std::filesystem::path& path, int width, int height) {
  return artpaint::WriteJpeg(path, width, height, [=](int x, int y) {
    const float stripe = 0.5f + 0.5f * std::sin((x + y) * 0.05f);
    return artpaint::Rgba{static_cast<uint8_t>(40 + 60 * y / height), static_cast<uint8_t>(30 + 40 * stripe),
                          static_cast<uint8_t>(90 + 100 * x / width), 255};
  }, 90);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zs_make_demo_art <folder>\n");
    return 2;
  }
  const std::filesystem::path images = std::filesystem::path(argv[1]) / "images";
  std::filesystem::create_directories(images);
  const int size = 128;
  if (!WritePng(images / "demo_badge.png", size, size, Badge(size))) return 1;
  if (!WriteParticleSprites(images / "particles")) return 1;
  return WriteJpegBackdrop(images / "demo_backdrop.jpg", 800, 600) ? 0 : 1;
}
