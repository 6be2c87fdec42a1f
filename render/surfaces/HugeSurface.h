// An image larger than the largest device texture, held as a grid of texture tiles.
#pragma once

#include <vector>

#include "render/pixels/PixelView.h"
#include "render/surfaces/MemorySurface.h"
#include "render/surfaces/Surface.h"
#include "shell/geometry/Rect.h"

namespace zs {

class Display;

class HugeSurface : public Surface {
 public:
  // Tiles filled from the view's pixels (empty tiles when the view has none).
  HugeSurface(const PixelView& view, Display& display);
  HugeSurface(int width, int height, int bytesPerPixel, int format, Display& display);

  int GetWidth() const override { return width_; }
  int GetHeight() const override { return height_; }
  int GetFormat() const override { return format_; }
  // One caller at a time: the lock state lives in the surface. Across tiles the pixels go
  // through a staging copy that reaches the tiles only at Unlock.
  bool Lock(unsigned flags, const Rect* rect, int& pitch, void*& bits) override;
  void Unlock() override;
  // Only the destination's position counts: tiles draw at their own size.
  void Draw(Display& display, const Rect* source, const Rect& destination) override;

  struct Tile {
    SurfacePtr surface;
    Rect inTile;   // the used part, in tile coordinates
    Rect inImage;  // the same part in image coordinates
  };
  const std::vector<Tile>& GetTiles() const { return tiles_; }

  // The split of a width x height image into tile rectangles for the given texture limits.
  static std::vector<Rect> SplitTiles(int maxWidth, int maxHeight, bool powerOfTwo, int width,
                                      int height);

 private:
  void Build(const PixelView& view, Display& display);
  // Tiles meeting the rectangle, with the common part in tile and image coordinates.
  std::vector<Tile> TilesMeeting(const Rect& area) const;

  std::vector<Tile> tiles_;
  std::vector<Tile> locked_;
  MemorySurfacePtr staging_;
  int width_ = 0;
  int height_ = 0;
  int bytesPerPixel_ = 4;
  int format_ = 0;
  PixelView stagingView_;
  Rect lockArea_;
  unsigned lockFlags_ = 0;
};

}  // namespace zs
