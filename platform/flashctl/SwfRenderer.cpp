/*
 * Draws a movie's current frame into a caller's bottom-up 32-bit buffer with cairo. Draw wraps the
 * pixels in a surface, paints the background and walks the root display list through DrawClip.
 * DrawClip recurses into sprites, turns clipping layers into cairo clips and hands shapes to
 * DrawShape. DrawShape fills and then strokes each style layer, with SetSource building the solid,
 * gradient or bitmap paint. Bitmap surfaces are cached per id across frames and point straight
 * into the movie's pixels, so the cache is kept only while cachedMovie_ holds that same movie.
 * Faults become notes, each handed out once through TakeNotes.
 */
#include "platform/flashctl/SwfRenderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {

// Gradients are drawn in a square of this half size (twips) that their matrix places. The
// rasteriser's fixed point overflows on gradient coordinates that large, so patterns are made in
// a square of half size 1 and the matrix takes the scale.
constexpr double kGradientHalf = 16384.0;
// Sprites inside clipping layers are followed no deeper than clips themselves nest.
constexpr int kMaxClipNesting = 16;

// Loads the object's full matrix as cairo's current transformation; cairo transforms each point as
// it is added, so later matrix changes leave paths already built where they are.
void SetMatrix(cairo_t* cr, const SwfMatrix& m) {
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_set_matrix(cr, &matrix);
}

// The pattern matrix maps user space (shape twips) into the pattern's own space.
bool SetPatternMatrix(cairo_pattern_t* pattern, const SwfMatrix& m) {
  // The fill's matrix places the pattern in the shape, so it is inverted here. A matrix IsDrawable
  // rejects, or a singular one, returns false and the caller skips that fill.
  if (!m.IsDrawable()) return false;
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, m.tx, m.ty);
  if (cairo_matrix_invert(&matrix) != CAIRO_STATUS_SUCCESS) return false;
  cairo_pattern_set_matrix(pattern, &matrix);
  return true;
}

void AddPath(cairo_t* cr, const SwfPath& path) {
  // x and y follow the end of the previous command, the start point the quadratic conversion
  // needs.
  double x = 0, y = 0;
  for (const SwfPathCommand& command : path) {
    switch (command.kind) {
      case SwfPathCommand::Kind::Move:
        cairo_move_to(cr, command.x, command.y);
        break;
      case SwfPathCommand::Kind::Line:
        cairo_line_to(cr, command.x, command.y);
        break;
      // With start P0, control C and end P1, the cubic's controls are P0 + 2/3(C − P0) and P1 +
      // 2/3(C − P1); from (0,0) through control (30,0) to (30,30) they come out as (20,0) and
      // (30,10).
      case SwfPathCommand::Kind::Curve:
        // The quadratic edge as the cubic it equals.
        cairo_curve_to(cr, x + 2.0 / 3.0 * (command.cx - x), y + 2.0 / 3.0 * (command.cy - y),
                       command.x + 2.0 / 3.0 * (command.cx - command.x), command.y + 2.0 / 3.0 * (command.cy - command.y),
                       command.x, command.y);
        break;
    }
    x = command.x;
    y = command.y;
  }
}

void SetColor(cairo_t* cr, SwfRgba color) {
  // Channels 0..255 become cairo's 0..1 range, e.g. 128 gives about 0.502.
  cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

// Spread values other than Reflect and Repeat pad, holding the end colours past the gradient's
// ends.
cairo_extend_t Extend(SwfGradient::Spread spread) {
  switch (spread) {
    case SwfGradient::Spread::Reflect: return CAIRO_EXTEND_REFLECT;
    case SwfGradient::Spread::Repeat: return CAIRO_EXTEND_REPEAT;
    default: return CAIRO_EXTEND_PAD;
  }
}

// A copy of the bitmap with a colour transform applied to its straight colours.
cairo_surface_t* TransformedCopy(cairo_surface_t* source, const SwfColorTransform& color) {
  const int width = cairo_image_surface_get_width(source);
  const int height = cairo_image_surface_get_height(source);
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // A surface that could not be made is returned as it is, still in its error state.
  if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) return copy;
  // Flushed before its memory is written directly, and marked dirty afterwards, as cairo requires
  // for direct access to image data.
  cairo_surface_flush(copy);
  const int fromStride = cairo_image_surface_get_stride(source), toStride = cairo_image_surface_get_stride(copy);
  const uint8_t* from = cairo_image_surface_get_data(source);
  uint8_t* to = cairo_image_surface_get_data(copy);
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const uint32_t*>(from + static_cast<ptrdiff_t>(y) * fromStride);
    auto* out = reinterpret_cast<uint32_t*>(to + static_cast<ptrdiff_t>(y) * toStride);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = in[x];
      const uint32_t a = p >> 24;
      // Cairo stores ARGB32 premultiplied, so each channel is divided back to straight colour
      // before the transform and multiplied again after; at alpha 128 a stored 64 becomes 64 × 255
      // / 128 = 127. Zero alpha gives 0, and the min keeps a channel above its alpha from passing
      // 255.
      auto straight = [a](uint32_t c) { return static_cast<uint8_t>(a == 0 ? 0 : std::min<uint32_t>(255, c * 255 / a)); };
      const SwfRgba c = color.Apply({straight((p >> 16) & 255), straight((p >> 8) & 255), straight(p & 255),
                                     static_cast<uint8_t>(a)});
      out[x] = (uint32_t{c.a} << 24) | ((uint32_t{c.r} * c.a / 255) << 16) | ((uint32_t{c.g} * c.a / 255) << 8) |
               (uint32_t{c.b} * c.a / 255);
    }
  }
  cairo_surface_mark_dirty(copy);
  return copy;
}

}  // namespace

SwfRenderer::~SwfRenderer() { ReleaseBitmaps(); }

void SwfRenderer::ReleaseBitmaps() {
  // Surfaces are destroyed before the movie reference is dropped, since they point into its pixel
  // arrays.
  for (auto& [id, surface] : bitmaps_) cairo_surface_destroy(surface);
  bitmaps_.clear();
  cachedMovie_.reset();
}

void SwfRenderer::Note(const std::string& note) {
  // A note already handed out is dropped, and the set merges repeats within one frame, so each
  // text reaches TakeNotes' caller once in the renderer's life.
  if (!reported_.count(note)) notes_.insert(note);
}

std::vector<std::string> SwfRenderer::TakeNotes() {
  // Moving the pending notes into reported_ makes later Note calls with the same text do nothing.
  std::vector<std::string> fresh(notes_.begin(), notes_.end());
  reported_.insert(notes_.begin(), notes_.end());
  notes_.clear();
  return fresh;
}

void SwfRenderer::Draw(const SwfPlayer& player, int32_t background, int width, int height, uint8_t* pixels) {
  // Compared by shared pointer; a different movie invalidates every cached surface, whose pixels
  // belonged to the old one.
  if (cachedMovie_ != player.SharedMovie()) {
    ReleaseBitmaps();
    cachedMovie_ = player.SharedMovie();
  }
  // The raw pointer the helpers use for shape and bitmap lookups during this call.
  movie_ = &player.Movie();
  // The stride is width × 4, so the caller's rows must be packed with no padding.
  cairo_surface_t* target = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cr = cairo_create(target);
  // SOURCE replaces whatever the buffer held, alpha included, with the background; OVER then
  // blends everything drawn on top.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgb(cr, ((background >> 16) & 255) / 255.0, ((background >> 8) & 255) / 255.0,
                       (background & 255) / 255.0);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // Stage twips to pixels, turned upside down: the rows are stored bottom up.
  const SwfHeader& header = movie_->Header();
  // Worked: a stage 11000 twips wide drawn 550 pixels wide gives sx = 0.05. With stageY 0,
  // stageHeight 8000 and height 400, stage y 0 lands on cairo row 400 and y 8000 on row 0.
  const double sx = static_cast<double>(width) / header.stageWidth;
  const double sy = static_cast<double>(height) / header.stageHeight;
  const SwfMatrix stage{sx, 0, 0, -sy, -header.stageX * sx, height + header.stageY * sy};
  DrawClip(cr, player.Root(), stage, SwfColorTransform{}, 0);
  // Cairo errors stick to the context, so one check after the whole frame catches a failure
  // anywhere in it.
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    Note(std::string("drawing failed: ") + cairo_status_to_string(cairo_status(cr)));
  cairo_destroy(cr);
  // Flushing first makes sure all drawing has reached the caller's memory before the surface
  // wrapping it goes away.
  cairo_surface_flush(target);
  cairo_surface_destroy(target);
}

void SwfRenderer::DrawClip(cairo_t* cr, const SwfClip& clip, const SwfMatrix& full, const SwfColorTransform& color,
                           int nesting) {
  // Clip depths still in force, innermost last; each entry matches one cairo_save.
  std::vector<uint16_t> clipEnds;
  for (const auto& [depth, object] : clip.DisplayList()) {
    // A mask at depth 3 with clip depth 6 bounds depths 4 to 6; when depth 7 arrives, its saved
    // state is restored. Only the last entry is tested, so a mask inside another is expected to
    // end no later than the outer one.
    while (!clipEnds.empty() && depth > clipEnds.back()) {
      cairo_restore(cr);
      clipEnds.pop_back();
    }
    // Composed under the parent's matrix, giving a transform from the object's own twips straight
    // to device pixels.
    const SwfMatrix objectFull = object.matrix.Within(full);
    if (object.clipDepth > 0) {
      // The mask's shapes, all filled, bound what the depths up to its clip depth show.
      cairo_save(cr);
      cairo_new_path(cr);
      AddGeometry(cr, object, objectFull, 0);
      // The mask path's points are already in device space, so resetting the matrix leaves the
      // clip where the mask was drawn.
      cairo_identity_matrix(cr);
      // Nonzero winding makes overlapping mask shapes add together instead of cancelling as
      // even-odd would.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      cairo_clip(cr);
      clipEnds.push_back(object.clipDepth);
      continue;
    }
    // Colour transforms compose down the tree like the matrices.
    const SwfColorTransform objectColor = object.colorTransform.Within(color);
    if (object.clip) {
      DrawClip(cr, *object.clip, objectFull, objectColor, nesting + 1);
    } else if (const SwfShape* shape = movie_->Shape(object.character)) {
      DrawShape(cr, *shape, objectFull, objectColor);
    }
  }
  // Restores the saves of masks still open when the list ends, handing the context back as it came
  // in.
  for (size_t i = 0; i < clipEnds.size(); ++i) cairo_restore(cr);
}

// Builds the union of a mask's fill paths: a shape's, or those of a sprite's non-mask children,
// recursively to kMaxClipNesting levels. Each shape sets its own matrix before adding points, so
// shapes under different matrices share one path.
void SwfRenderer::AddGeometry(cairo_t* cr, const SwfDisplayObject& object, const SwfMatrix& full, int nesting) {
  if (object.clip) {
    if (nesting >= kMaxClipNesting) return;
    for (const auto& [depth, child] : object.clip->DisplayList()) {
      if (child.clipDepth == 0) AddGeometry(cr, child, child.matrix.Within(full), nesting + 1);
    }
    return;
  }
  const SwfShape* shape = movie_->Shape(object.character);
  // A missing character or an undrawable matrix adds nothing to the mask.
  if (shape == nullptr || !full.IsDrawable()) return;
  SetMatrix(cr, full);
  for (const SwfShapeLayer& layer : shape->layers) {
    for (const SwfPath& path : layer.fillPaths) AddPath(cr, path);
  }
}

void SwfRenderer::DrawShape(cairo_t* cr, const SwfShape& shape, const SwfMatrix& full, const SwfColorTransform& color) {
  if (!full.IsDrawable()) return;
  // Lines keep at least a pixel's width, however small the shape is drawn.
  const double scale = std::sqrt(std::fabs(full.Determinant()));
  // scale is the square root of the area factor, the matrix's mean scale: a uniform 0.05 gives
  // 0.05, so a 20-twip line strokes 1 pixel wide and a 10-twip line is raised to 1.
  for (const SwfShapeLayer& layer : shape.layers) {
    for (size_t i = 0; i < layer.fills.size(); ++i) {
      // An empty path means no edge in this layer uses the style.
      if (layer.fillPaths[i].empty()) continue;
      // Set again for each style because stroking below leaves the identity matrix in place.
      SetMatrix(cr, full);
      double opacity = 1;
      if (!SetSource(cr, layer.fills[i], color, &opacity)) continue;
      cairo_new_path(cr);
      AddPath(cr, layer.fillPaths[i]);
      cairo_set_fill_rule(cr, shape.windingRule ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
      // Under an alpha-only transform the bitmap is painted through a clip of the outline, scaled
      // by the opacity; the restore drops the clip again.
      if (opacity < 1) {
        cairo_save(cr);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, opacity);
        cairo_restore(cr);
      } else {
        cairo_fill(cr);
      }
    }
    for (size_t i = 0; i < layer.lines.size(); ++i) {
      if (layer.linePaths[i].empty()) continue;
      const SwfLineStyle& line = layer.lines[i];
      SetMatrix(cr, full);
      double opacity = 1;
      if (line.fill) {
        if (!SetSource(cr, *line.fill, color, &opacity)) continue;
      } else {
        // Plain line colours go through the colour transform directly.
        SetColor(cr, color.Apply(line.color));
      }
      cairo_new_path(cr);
      AddPath(cr, layer.linePaths[i]);
      // The path was fixed under the full matrix; switching to identity makes the width device
      // pixels and keeps a skewed or uneven matrix from stretching the pen.
      cairo_identity_matrix(cr);
      cairo_set_line_width(cr, std::max(1.0, line.width * scale));
      cairo_set_line_cap(cr, line.cap == SwfLineStyle::Cap::None     ? CAIRO_LINE_CAP_BUTT
                             : line.cap == SwfLineStyle::Cap::Square ? CAIRO_LINE_CAP_SQUARE
                                                                     : CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, line.join == SwfLineStyle::Join::Bevel   ? CAIRO_LINE_JOIN_BEVEL
                              : line.join == SwfLineStyle::Join::Miter ? CAIRO_LINE_JOIN_MITER
                                                                       : CAIRO_LINE_JOIN_ROUND);
      cairo_set_miter_limit(cr, line.miterLimit);
      cairo_stroke(cr);
    }
  }
}

bool SwfRenderer::SetSource(cairo_t* cr, const SwfFillStyle& fill, const SwfColorTransform& color, double* opacity) {
  *opacity = 1;
  switch (fill.kind) {
    case SwfFillStyle::Kind::Solid:
      SetColor(cr, color.Apply(fill.color));
      return true;
    case SwfFillStyle::Kind::Linear:
    case SwfFillStyle::Kind::Radial:
    case SwfFillStyle::Kind::FocalRadial: {
      // Gradients are built in a unit square: linear runs from x = −1 to 1; radial runs from a
      // zero-radius circle at (focal, 0) out to the unit circle at the origin, so focal 0 gives a
      // plain radial gradient.
      cairo_pattern_t* pattern = fill.kind == SwfFillStyle::Kind::Linear
                                     ? cairo_pattern_create_linear(-1, 0, 1, 0)
                                     : cairo_pattern_create_radial(fill.gradient.focal, 0, 0, 0, 0, 1);
      for (const SwfGradient::Stop& stop : fill.gradient.stops) {
        const SwfRgba c = color.Apply(stop.color);
        // Ratio 0..255 becomes an offset 0..1, e.g. 128 gives about 0.502.
        cairo_pattern_add_color_stop_rgba(pattern, stop.ratio / 255.0, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
      }
      cairo_pattern_set_extend(pattern, Extend(fill.gradient.spread));
      // Scaling the linear part by kGradientHalf turns the unit square into the ±16384-twip square
      // the fill matrix expects; the offset is left as it is.
      SwfMatrix square = fill.matrix;
      square.a *= kGradientHalf;
      square.b *= kGradientHalf;
      square.c *= kGradientHalf;
      square.d *= kGradientHalf;
      const bool placed = SetPatternMatrix(pattern, square);
      if (placed) cairo_set_source(cr, pattern);
      // The context keeps its own reference after cairo_set_source, so this one is released
      // whether or not the pattern was placed.
      cairo_pattern_destroy(pattern);
      return placed;
    }
    case SwfFillStyle::Kind::Bitmap: {
      cairo_surface_t* surface = BitmapSurface(fill.bitmapId);
      if (surface == nullptr) return false;
      cairo_surface_t* transformed = nullptr;
      if (!color.IsIdentity()) {
        // An alpha-only transform leaves the pixels alone and returns the factor for DrawShape to
        // paint with; any other non-identity transform draws from a transformed copy.
        if (color.IsAlphaOnly()) *opacity = color.Opacity();
        else surface = transformed = TransformedCopy(surface, color);
      }
      cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
      cairo_pattern_set_extend(pattern, fill.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
      cairo_pattern_set_filter(pattern, fill.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
      // Bitmap fills place the bitmap's pixels in twips; a scale of 20 shows one pixel a pixel.
      const bool placed = SetPatternMatrix(pattern, fill.matrix);
      if (placed) cairo_set_source(cr, pattern);
      cairo_pattern_destroy(pattern);
      // The copy lives on through the pattern's reference, and through the source after that.
      if (transformed) cairo_surface_destroy(transformed);
      return placed;
    }
  }
  return false;
}

cairo_surface_t* SwfRenderer::BitmapSurface(uint16_t id) {
  auto it = bitmaps_.find(id);
  // Surfaces found here are reused across frames until the movie changes.
  if (it != bitmaps_.end()) return it->second;
  const SwfBitmap* bitmap = movie_->Bitmap(id);
  if (bitmap == nullptr) {
    Note("bitmap " + std::to_string(id) + " is missing");
    return nullptr;
  }
  // The movie keeps the pixels for as long as the cache holds the surface.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap->pixels.data()));
  // Wraps the movie's pixel vector in place rather than copying it; the stride width × 4 assumes
  // packed rows.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, bitmap->width, bitmap->height, bitmap->width * 4);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    Note("bitmap " + std::to_string(id) + " cannot be drawn");
    return nullptr;
  }
  // Failures are not cached, so a missing bitmap is looked up again each time while its note
  // appears only once.
  bitmaps_[id] = surface;
  return surface;
}
