// Draws a playing movie's current picture with cairo: the stage scaled to the frame's size over
// the background colour, shapes with their fills (solid, gradients, bitmaps) and lines, sprites,
// colour transforms and clipping layers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/flashctl/SwfPlayer.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

class SwfRenderer {
 public:
  SwfRenderer() = default;
  ~SwfRenderer();
  SwfRenderer(const SwfRenderer&) = delete;
  SwfRenderer& operator=(const SwfRenderer&) = delete;

  // Draws into width x height 32-bit pixels (blue lowest, opaque) whose rows run bottom up, as
  // the control's frame bitmaps store them. background is red << 16 | green << 8 | blue.
  void Draw(const SwfPlayer& player, int32_t background, int width, int height, uint8_t* bottomUpPixels);
  // Faults met while drawing since the last call, each only the first time.
  std::vector<std::string> TakeNotes();

 private:
  void DrawClip(cairo_t* cr, const SwfClip& clip, const SwfMatrix& full, const SwfColorTransform& color, int nesting);
  void DrawShape(cairo_t* cr, const SwfShape& shape, const SwfMatrix& full, const SwfColorTransform& color);
  void AddGeometry(cairo_t* cr, const SwfDisplayObject& object, const SwfMatrix& full, int nesting);
  // Sets the fill's paint as the source; false when it cannot be drawn. opacity is what remains
  // to apply of the colour transform (bitmaps under an alpha-only transform).
  bool SetSource(cairo_t* cr, const SwfFillStyle& fill, const SwfColorTransform& color, double* opacity);
  cairo_surface_t* BitmapSurface(uint16_t id);
  void ReleaseBitmaps();
  void Note(const std::string& note);

  std::shared_ptr<const SwfMovie> cachedMovie_;  // keeps the cached bitmaps' pixels alive
  const SwfMovie* movie_ = nullptr;
  std::map<uint16_t, cairo_surface_t*> bitmaps_;
  std::set<std::string> notes_;
  std::set<std::string> reported_;
};
