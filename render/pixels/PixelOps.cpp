/*
 * Converts, blends and re-alphas pixels between any two supported formats. Each format has a Px
 * specialization that widens one pixel into a packed word and narrows a word back, so every
 * operation is written once over words. Templates over source and destination formats become
 * routine tables, and Choose picks one by the runtime format codes. The public functions check
 * view sizes, pick a routine and do nothing when there is none. The single-pixel helpers run
 * ConvertPixels on 1x1 views.
 */
#include "render/pixels/PixelOps.h"

#include <cstring>

#include "render/pixels/PixelFormat.h"
#include "shell/geometry/Color.h"

namespace zs {
namespace {

// Widening: n-bit fields shift up with zero low bits, 1-bit alpha becomes 0 or 255, formats
// without alpha read opaque. Words are r | g << 8 | b << 16 | a << 24.
inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return r | g << 8 | b << 16 | a << 24;
}
inline uint32_t Load16(const uint8_t* p) { return p[0] | static_cast<uint32_t>(p[1]) << 8; }
inline void Store16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

// Only the formats specialized below can be used; A8 and X8R8G8B8 have none, so no operation
// handles them.
template <int F> struct Px;

template <> struct Px<Grey> {
  // The grey level fills all four bytes, alpha included: 0x80 becomes 0x80808080. Grey has no
  // Narrow, so it can only be a source.
  static uint32_t Widen(const uint8_t* p) { return p[0] * 0x01010101u; }
};
template <> struct Px<A8R8G8B8> {
  // Code 3 is stored blue, green, red, alpha in memory, so bytes 2 and 0 swap into the word's red
  // and blue.
  static uint32_t Widen(const uint8_t* p) { return Pack(p[2], p[1], p[0], p[3]); }
  static void Narrow(uint32_t c, uint8_t* p) {
    p[0] = static_cast<uint8_t>(c >> 16);
    p[1] = static_cast<uint8_t>(c >> 8);
    p[2] = static_cast<uint8_t>(c);
    p[3] = static_cast<uint8_t>(c >> 24);
  }
};
template <> struct Px<A8B8G8R8> {
  static uint32_t Widen(const uint8_t* p) { return Pack(p[0], p[1], p[2], p[3]); }
  static void Narrow(uint32_t c, uint8_t* p) {
    p[0] = static_cast<uint8_t>(c);
    p[1] = static_cast<uint8_t>(c >> 8);
    p[2] = static_cast<uint8_t>(c >> 16);
    p[3] = static_cast<uint8_t>(c >> 24);
  }
};
template <> struct Px<R8G8B8> {
  static uint32_t Widen(const uint8_t* p) { return Pack(p[2], p[1], p[0], 255); }
  static void Narrow(uint32_t c, uint8_t* p) {
    p[0] = static_cast<uint8_t>(c >> 16);
    p[1] = static_cast<uint8_t>(c >> 8);
    p[2] = static_cast<uint8_t>(c);
  }
};
template <> struct Px<R5G6B5> {
  static uint32_t Widen(const uint8_t* p) {
    const uint32_t v = Load16(p);
    // Example: 0xF800 widens to red 31 << 3 = 248, green 0, blue 0, alpha 255, giving the word
    // 0xFF0000F8.
    return Pack((v >> 11 & 31) << 3, (v >> 5 & 63) << 2, (v & 31) << 3, 255);
  }
  static void Narrow(uint32_t c, uint8_t* p) {
    // The low bits of each channel are dropped and alpha is discarded; 248 red narrows back to 31,
    // so widen then narrow is exact.
    Store16(p, ((c & 0xFF) >> 3) << 11 | ((c >> 8 & 0xFF) >> 2) << 5 | (c >> 16 & 0xFF) >> 3);
  }
};
template <> struct Px<A4R4G4B4> {
  static uint32_t Widen(const uint8_t* p) {
    const uint32_t v = Load16(p);
    // Alpha is the top nibble: 0xF00F gives alpha 240, red 0, green 0, blue 240.
    return Pack((v >> 8 & 15) << 4, (v >> 4 & 15) << 4, (v & 15) << 4, (v >> 12 & 15) << 4);
  }
  static void Narrow(uint32_t c, uint8_t* p) {
    // c >> 28 keeps the top four bits of alpha.
    Store16(p, (c >> 28) << 12 | ((c & 0xFF) >> 4) << 8 | ((c >> 8 & 0xFF) >> 4) << 4 |
                   (c >> 16 & 0xFF) >> 4);
  }
};
template <> struct Px<R4G4B4A4> {
  static uint32_t Widen(const uint8_t* p) {
    const uint32_t v = Load16(p);
    return Pack((v >> 12 & 15) << 4, (v >> 8 & 15) << 4, (v >> 4 & 15) << 4, (v & 15) << 4);
  }
  static void Narrow(uint32_t c, uint8_t* p) {
    Store16(p, ((c & 0xFF) >> 4) << 12 | ((c >> 8 & 0xFF) >> 4) << 8 |
                   ((c >> 16 & 0xFF) >> 4) << 4 | c >> 28);
  }
};
template <> struct Px<A1R5G5B5> {
  static uint32_t Widen(const uint8_t* p) {
    const uint32_t v = Load16(p);
    // Bit 15 is the alpha bit.
    return Pack((v >> 10 & 31) << 3, (v >> 5 & 31) << 3, (v & 31) << 3, (v >> 15) ? 255 : 0);
  }
  static void Narrow(uint32_t c, uint8_t* p) {
    // c >> 31 is the top bit of alpha, so any alpha from 128 up stays set and anything lower
    // clears it.
    Store16(p, (c >> 31) << 15 | ((c & 0xFF) >> 3) << 10 | ((c >> 8 & 0xFF) >> 3) << 5 |
                   (c >> 16 & 0xFF) >> 3);
  }
};
template <> struct Px<R5G5B5A1> {
  static uint32_t Widen(const uint8_t* p) {
    const uint32_t v = Load16(p);
    // The alpha bit is bit 0 here, with red, green and blue shifted up one place.
    return Pack((v >> 11 & 31) << 3, (v >> 6 & 31) << 3, (v >> 1 & 31) << 3, (v & 1) ? 255 : 0);
  }
  static void Narrow(uint32_t c, uint8_t* p) {
    Store16(p, ((c & 0xFF) >> 3) << 11 | ((c >> 8 & 0xFF) >> 3) << 6 |
                   ((c >> 16 & 0xFF) >> 3) << 1 | c >> 31);
  }
};

using PairRoutine = void (*)(const PixelView&, const PixelView&);
using AlphaRoutine = void (*)(const PixelView&, uint32_t);

// Walks both views row by row, each by its own steps; the caller has checked the sizes.
template <typename Op>
inline void Walk(const PixelView& s, const PixelView& d, Op op) {
  // Rows advance by each view's own pitch, so a negative pitch walks bottom-up storage. Only the
  // source's width and height are used.
  const uint8_t* srcRow = s.bits;
  uint8_t* dstRow = d.bits;
  for (int y = 0; y < s.height; ++y) {
    const uint8_t* sp = srcRow;
    uint8_t* dp = dstRow;
    for (int x = 0; x < s.width; ++x) {
      op(sp, dp);
      sp += s.bytesPerPixel;
      dp += d.bytesPerPixel;
    }
    srcRow += s.pitch;
    dstRow += d.pitch;
  }
}

template <int S, int D>
void ConvertPair(const PixelView& s, const PixelView& d) {
  // Every pair passes through the packed word, so new formats need only a Px specialization, not
  // code for each pair.
  Walk(s, d, [](const uint8_t* sp, uint8_t* dp) { Px<D>::Narrow(Px<S>::Widen(sp), dp); });
}

template <int S, int D>
void BlendPair(const PixelView& s, const PixelView& d) {
  Walk(s, d, [](const uint8_t* sp, uint8_t* dp) {
    // The destination pixel is widened too; for a destination without alpha it reads 255 and the
    // blended alpha is dropped on narrowing.
    Px<D>::Narrow(BlendWord(Px<S>::Widen(sp), Px<D>::Widen(dp)), dp);
  });
}

template <int F>
void AlphaOf(const PixelView& v, uint32_t alpha) {
  Walk(v, v, [alpha](const uint8_t*, uint8_t* p) {
    // Colour bits survive because a widened channel has zero low bits, which narrowing drops
    // again. In formats without alpha, narrowing discards the new alpha, so their pixels are
    // unchanged.
    Px<F>::Narrow((Px<F>::Widen(p) & 0x00FFFFFFu) | alpha << 24, p);
  });
}

// The order must match the columns of RowOf::kRow, since DestinationIndex's result indexes that
// row directly.
constexpr int kDestinations[] = {A8R8G8B8, A8B8G8R8, R8G8B8, R5G6B5, A4R4G4B4, R4G4B4A4,
                                 A1R5G5B5, R5G5B5A1};
// Must equal the number of entries in both kDestinations and kRow.
constexpr int kDestinationCount = 8;

// Index of a destination format in the second choice, or -1 when it has no routine.
int DestinationIndex(int format) {
  for (int i = 0; i < kDestinationCount; ++i)
    if (kDestinations[i] == format) return i;
  return -1;
}

template <int S, template <int, int> class Routine>
struct RowOf {
  // One row of the routine table: the routine from source S to each destination, in kDestinations
  // order.
  static constexpr PairRoutine kRow[kDestinationCount] = {
      Routine<S, A8R8G8B8>::Run, Routine<S, A8B8G8R8>::Run, Routine<S, R8G8B8>::Run,
      Routine<S, R5G6B5>::Run,   Routine<S, A4R4G4B4>::Run, Routine<S, R4G4B4A4>::Run,
      Routine<S, A1R5G5B5>::Run, Routine<S, R5G5B5A1>::Run};
};

// These wrappers give conversion and blending the same shape, so Choose and RowOf take either as a
// template argument.
template <int S, int D> struct ConvertRoutine { static constexpr PairRoutine Run = ConvertPair<S, D>; };
template <int S, int D> struct BlendRoutine { static constexpr PairRoutine Run = BlendPair<S, D>; };

// First choice on the source format, second on the destination; null when either has none.
template <template <int, int> class Routine>
PairRoutine Choose(int source, int destination) {
  // The destination index is checked first; a destination outside kDestinations yields null
  // whatever the source.
  const int d = DestinationIndex(destination);
  if (d < 0) return nullptr;
  // Grey appears as a source only; A8, X8R8G8B8 and unknown codes fall to null.
  switch (source) {
    case Grey: return RowOf<Grey, Routine>::kRow[d];
    case A8R8G8B8: return RowOf<A8R8G8B8, Routine>::kRow[d];
    case A8B8G8R8: return RowOf<A8B8G8R8, Routine>::kRow[d];
    case R8G8B8: return RowOf<R8G8B8, Routine>::kRow[d];
    case R5G6B5: return RowOf<R5G6B5, Routine>::kRow[d];
    case A4R4G4B4: return RowOf<A4R4G4B4, Routine>::kRow[d];
    case R4G4B4A4: return RowOf<R4G4B4A4, Routine>::kRow[d];
    case A1R5G5B5: return RowOf<A1R5G5B5, Routine>::kRow[d];
    case R5G5B5A1: return RowOf<R5G5B5A1, Routine>::kRow[d];
    default: return nullptr;
  }
}

// Grey is missing because it has no Narrow, so its views cannot take a new alpha.
AlphaRoutine ChooseAlpha(int format) {
  switch (format) {
    case A8R8G8B8: return AlphaOf<A8R8G8B8>;
    case A8B8G8R8: return AlphaOf<A8B8G8R8>;
    case R8G8B8: return AlphaOf<R8G8B8>;
    case R5G6B5: return AlphaOf<R5G6B5>;
    case A4R4G4B4: return AlphaOf<A4R4G4B4>;
    case R4G4B4A4: return AlphaOf<R4G4B4A4>;
    case A1R5G5B5: return AlphaOf<A1R5G5B5>;
    case R5G5B5A1: return AlphaOf<R5G5B5A1>;
    default: return nullptr;
  }
}

bool SameSize(const PixelView& a, const PixelView& b) {
  return a.width == b.width && a.height == b.height;
}

}  // namespace

uint32_t BlendWord(uint32_t s, uint32_t d) {
  // Two channels per multiply; unsigned wrap-around keeps each 16-bit lane's low byte exact.
  constexpr uint32_t m = 0x00FF00FFu;
  // Example: source red 255 with alpha 128 over opaque black gives red (255 * 128 >> 8) = 127 and
  // alpha 255 + ((128 - 255) * 128 >> 8) = 191, i.e. 0xBF00007F.
  const uint32_t alpha = s >> 24;
  const uint32_t rb = ((((s & m) - (d & m)) * alpha) >> 8) + (d & m);
  const uint32_t ga = (((((s >> 8) & m) - ((d >> 8) & m)) * alpha) >> 8) + ((d >> 8) & m);
  // Red and blue come from the low byte of each lane of rb; green and alpha are shifted back up
  // from ga.
  return (rb & m) | ((ga << 8) & ~m);
}

void ConvertPixels(const PixelView& source, const PixelView& destination) {
  if (!SameSize(source, destination)) return;
  // Null routine means no conversion, and the destination is left untouched.
  if (PairRoutine routine = Choose<ConvertRoutine>(source.format, destination.format))
    routine(source, destination);
}

void CopyPixels(const PixelView& source, const PixelView& destination) {
  // Same-format copies go through plain memory moves rather than per-pixel conversion.
  if (source.format == destination.format)
    CopyPixelsSameFormat(source, destination);
  else
    ConvertPixels(source, destination);
}

void BlendPixels(const PixelView& source, const PixelView& destination) {
  if (!SameSize(source, destination)) return;
  if (PairRoutine routine = Choose<BlendRoutine>(source.format, destination.format))
    routine(source, destination);
}

void SetPixelAlpha(const PixelView& view, int alpha) {
  // Only the low byte of alpha is used: 300 becomes 44.
  if (AlphaRoutine routine = ChooseAlpha(view.format))
    routine(view, static_cast<uint32_t>(alpha) & 0xFFu);
}

Color ReadPixelColor(const void* pixel, int format) {
  // The zeros stay when the format has no conversion, which gives the (0, 0, 0, 0) colour.
  uint8_t result[4] = {0, 0, 0, 0};
  // Steps of 0 are harmless because a 1x1 view never advances.
  ConvertPixels(PixelView(1, 1, 0, 0, format, const_cast<void*>(pixel)),
                PixelView(1, 1, 4, 4, A8B8G8R8, result));
  return Color(result[0], result[1], result[2], result[3]);
}

uint32_t WidenPixel(const uint8_t* pixel, int format) {
  uint8_t result[4] = {0, 0, 0, 0};
  ConvertPixels(PixelView(1, 1, 0, 0, format, const_cast<uint8_t*>(pixel)),
                PixelView(1, 1, 4, 4, A8B8G8R8, result));
  // Byte 0 holds red in A8B8G8R8, so packing the bytes in order gives r | g << 8 | b << 16 | a <<
  // 24.
  return Pack(result[0], result[1], result[2], result[3]);
}

void NarrowPixel(uint32_t rgba, uint8_t* pixel, int format) {
  // The bytes are laid out in A8B8G8R8 memory order, matching the word's channel order.
  uint8_t word[4] = {static_cast<uint8_t>(rgba), static_cast<uint8_t>(rgba >> 8),
                     static_cast<uint8_t>(rgba >> 16), static_cast<uint8_t>(rgba >> 24)};
  ConvertPixels(PixelView(1, 1, 4, 4, A8B8G8R8, word), PixelView(1, 1, 0, 0, format, pixel));
}

}  // namespace zs
