/*
 * Holds an image too large for one device texture as a set of texture tiles cut by SplitTiles.
 * Build makes the tiles and fills them from the view. Lock and Unlock form a pair that shares the
 * lock area, flags and locked tiles stored in members: one tile is locked directly, several go
 * through a staging memory surface. Draw sends each tile meeting the source rectangle to its place
 * at the destination.
 */
#include "render/surfaces/HugeSurface.h"

#include <algorithm>

#include "render/Display.h"
#include "shell/system/Log.h"

namespace zs {
namespace {

// The largest power of two not above the size, with 64 as the floor, so sizes below 64 still get a
// 64 tile.
int FitPowerOfTwo(int size) {
  size = std::max(size, 64);
  int power = 1;
  while (power * 2 <= size) power *= 2;
  return power;
}

void Split(int maxWidth, int maxHeight, bool powerOfTwo, int x, int y, int w, int h,
           std::vector<Rect>& out) {
  // A negative remainder means the previous tile already reached past this edge.
  if (w < 0 || h < 0) return;
  // Example: 300 x 200 with a 256 limit and powers of two gives a first tile of 256 x 128; the
  // 44-wide strip on the right then gets 64-wide tiles that reach past the image.
  int tileWidth = std::min(maxWidth, w);
  int tileHeight = std::min(maxHeight, h);
  if (powerOfTwo) {
    tileWidth = FitPowerOfTwo(tileWidth);
    tileHeight = FitPowerOfTwo(tileHeight);
  }
  out.emplace_back(x, y, tileWidth, tileHeight);
  // Stop once the tile covers the remaining width and height.
  if (tileWidth >= w && tileHeight >= h) return;
  // When the tile spans the full height only the right remainder is left, and when it spans the
  // full width only the part below.
  if (tileHeight == h) {
    Split(maxWidth, maxHeight, powerOfTwo, x + tileWidth, y, w - tileWidth, h, out);
  } else if (tileWidth == w) {
    Split(maxWidth, maxHeight, powerOfTwo, x, y + tileHeight, w, h - tileHeight, out);
  } else if (h >= w) {
    Split(maxWidth, maxHeight, powerOfTwo, x + tileWidth, y, w - tileWidth, tileHeight, out);
    Split(maxWidth, maxHeight, powerOfTwo, x, y + tileHeight, w, h - tileHeight, out);
  } else {
    Split(maxWidth, maxHeight, powerOfTwo, x + tileWidth, y, w - tileWidth, h, out);
    Split(maxWidth, maxHeight, powerOfTwo, x, y + tileHeight, tileWidth, h - tileHeight, out);
  }
}

Rect Common(Rect a, const Rect& b) {
  a.Intersect(b);
  return a;
}

}  // namespace

std::vector<Rect> HugeSurface::SplitTiles(int maxWidth, int maxHeight, bool powerOfTwo,
                                          int width, int height) {
  std::vector<Rect> tiles;
  // A device that reports no texture size cannot hold any tile; avoid endless splitting.
  if (maxWidth < 1 || maxHeight < 1) return tiles;
  Split(maxWidth, maxHeight, powerOfTwo, 0, 0, width, height, tiles);
  return tiles;
}

HugeSurface::HugeSurface(const PixelView& view, Display& display)
    : width_(view.width), height_(view.height), bytesPerPixel_(view.bytesPerPixel),
      format_(view.format) {
  Build(view, display);
}

HugeSurface::HugeSurface(int width, int height, int bytesPerPixel, int format, Display& display)
    : width_(width), height_(height), bytesPerPixel_(bytesPerPixel), format_(format) {
  Build(PixelView(width, height, bytesPerPixel, 0, format, nullptr), display);
}

void HugeSurface::Build(const PixelView& view, Display& display) {
  // Sizes come from image headers: an absurd one would ask for thousands of textures.
  const int64_t bytes = int64_t{width_} * height_ * std::max(bytesPerPixel_, 1);
  // Negative sizes and sizes over the memory surface limits leave an empty surface of 0 x 0 with
  // no tiles.
  if (width_ < 0 || height_ < 0 || width_ > MemorySurface::kMaxSide ||
      height_ > MemorySurface::kMaxSide || bytes > MemorySurface::kMaxBytes) {
    LogLine(L"HugeSurface: refused size " + std::to_wstring(width_) + L" x " +
            std::to_wstring(height_) + L"\n");
    width_ = height_ = 0;
    return;
  }
  const DisplayCaps caps = display.GetCaps();
  const Rect image(0, 0, width_, height_);
  for (const Rect& r : SplitTiles(caps.maxTextureWidth, caps.maxTextureHeight, caps.powerOfTwo,
                                  width_, height_)) {
    // Tiles reaching past the image cannot take a sub-view of the image, which would read outside
    // the pixels.
    const bool pastImage = r.x + r.width > width_ || r.y + r.height > height_;
    SurfacePtr tile = (!view.bits || pastImage)
                          ? display.CreateTexture(r.width, r.height, view.format)
                          : display.CreateTextureFromView(
                                MakeSubPixelView(view, r.x, r.y, r.width, r.height));
    // A tile that cannot be created is skipped, leaving that part of the image without pixels.
    if (!tile) {
      LogLine(L"HugeSurface: no texture for a tile of " + std::to_wstring(r.width) + L" x " +
              std::to_wstring(r.height) + L"\n");
      continue;
    }
    tile->SetName(L"part of HugeSurface");
    const Rect covered = Common(r, image);
    // Tiles past the image are made empty, then only the part inside the image is copied into
    // their top-left corner.
    if (view.bits && pastImage && !covered.IsEmpty()) {
      const Rect target(0, 0, covered.width, covered.height);
      const PixelView into = LockPixelView(*tile, &target, false, true);
      CopyPixelsSameFormat(
          MakeSubPixelView(view, covered.x, covered.y, covered.width, covered.height), into);
      tile->Unlock();
    }
    // Every tile's used part starts at its own origin, which TilesMeeting relies on when it
    // converts image coordinates to tile ones.
    tiles_.push_back({tile, Rect(0, 0, covered.width, covered.height), covered});
  }
}

std::vector<HugeSurface::Tile> HugeSurface::TilesMeeting(const Rect& area) const {
  std::vector<Tile> met;
  for (const Tile& tile : tiles_) {
    const Rect inImage = Common(tile.inImage, area);
    if (inImage.IsEmpty()) continue;
    // The common part is moved into tile coordinates by subtracting the tile's image origin.
    const Rect inTile(inImage.x - tile.inImage.x, inImage.y - tile.inImage.y, inImage.width,
                      inImage.height);
    met.push_back({tile.surface, inTile, inImage});
  }
  return met;
}

bool HugeSurface::Lock(unsigned flags, const Rect* rect, int& pitch, void*& bits) {
  pitch = 0;
  bits = nullptr;
  // The lock area and flags are kept for Unlock, which needs them to write the staging copy back.
  lockArea_ = rect ? *rect : Rect(0, 0, width_, height_);
  lockFlags_ = flags;
  locked_ = TilesMeeting(lockArea_);
  if (locked_.empty()) return false;
  // A single tile locks directly, so the caller writes the texture's own memory.
  if (locked_.size() == 1) return locked_[0].surface->Lock(flags, &locked_[0].inTile, pitch, bits);

  // The staging surface is made once and reused by later locks.
  if (!staging_) staging_ = new MemorySurface();
  if (!staging_->Init(lockArea_.width, lockArea_.height, bytesPerPixel_, format_)) {
    locked_.clear();
    return false;
  }
  stagingView_ = staging_->GetPixelView();
  // Without the read flag the staging pixels are not filled from the tiles.
  if (flags & kLockRead) {
    for (const Tile& tile : locked_) {
      const PixelView from = LockPixelView(*tile.surface, &tile.inTile, true, false);
      // Each tile's part lands in the staging copy at its offset from the lock area's origin.
      CopyPixelsSameFormat(from, MakeSubPixelView(stagingView_, tile.inImage.x - lockArea_.x,
                                                  tile.inImage.y - lockArea_.y,
                                                  tile.inImage.width, tile.inImage.height));
      tile.surface->Unlock();
    }
  }
  pitch = stagingView_.pitch;
  bits = stagingView_.bits;
  return bits != nullptr;
}

void HugeSurface::Unlock() {
  // A direct single-tile lock only needs its tile unlocked.
  if (locked_.size() == 1) {
    locked_[0].surface->Unlock();
  } else if (locked_.size() > 1 && (lockFlags_ & kLockWrite)) {
    for (const Tile& tile : locked_) {
      const PixelView into = LockPixelView(*tile.surface, &tile.inTile, false, true);
      CopyPixelsSameFormat(MakeSubPixelView(stagingView_, tile.inImage.x - lockArea_.x,
                                            tile.inImage.y - lockArea_.y, tile.inImage.width,
                                            tile.inImage.height),
                           into);
      tile.surface->Unlock();
    }
  }
  locked_.clear();
  lockFlags_ = 0;
}

void HugeSurface::Draw(Display& display, const Rect* source, const Rect& destination) {
  const Rect area = source ? *source : Rect(0, 0, width_, height_);
  for (const Tile& tile : TilesMeeting(area)) {
    // Each tile draws at the destination origin plus its offset inside the source area, at its own
    // size.
    const Rect at(destination.x + tile.inImage.x - area.x, destination.y + tile.inImage.y - area.y,
                  tile.inImage.width, tile.inImage.height);
    tile.surface->Draw(display, &tile.inTile, at);
  }
}

}  // namespace zs
