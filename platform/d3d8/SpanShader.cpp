#include "platform/d3d8/SpanShader.h"

#include "platform/d3d8/Avx2Kernels.h"
#include "platform/d3d8/Avx512Kernels.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace d3d8 {
namespace {

constexpr int kChunk = 128;
// Widest texel run the vertical pre-pass of bilinear rows handles (a chunk minified 16 times).
constexpr int kMaxRun = kChunk * 16 + 2;

// A chunk's worth of pixels, or one value for every pixel of the chunk.
struct Val {
  const uint32_t* p;
  uint32_t k;
  uint32_t At(int i) const { return p ? p[i] : k; }
};
Val Const(uint32_t k) { return {nullptr, k}; }
Val Array(const uint32_t* p) { return {p, 0}; }

// Exact rounding of x / 255 for x up to 255 * 255, the same in scalar and vector code.
inline uint32_t Div255(uint32_t x) { return ((x + 128) * 257) >> 16; }

inline uint32_t MulPixel(uint32_t a, uint32_t b) {
  uint32_t r = 0;
  for (int s = 0; s < 32; s += 8) r |= Div255(((a >> s) & 255) * ((b >> s) & 255)) << s;
  return r;
}

inline uint32_t AddPixel(uint32_t a, uint32_t b) {
  uint32_t r = 0;
  for (int s = 0; s < 32; s += 8) r |= std::min(255u, ((a >> s) & 255) + ((b >> s) & 255)) << s;
  return r;
}

inline uint32_t ScalePixel(uint32_t a, int shift) {
  uint32_t r = 0;
  for (int s = 0; s < 32; s += 8) r |= std::min(255u, ((a >> s) & 255) << shift) << s;
  return r;
}

// (a * (256 - f) + b * f + 128) / 256 per channel, f in 0..255.
inline uint32_t LerpPixel(uint32_t a, uint32_t b, uint32_t f) {
  uint32_t r = 0;
  for (int s = 0; s < 32; s += 8)
    r |= ((((a >> s) & 255) * (256 - f) + ((b >> s) & 255) * f + 128) >> 8) << s;
  return r;
}

#if defined(__SSE2__)
inline __m128i Div255x8(__m128i x) {
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

inline __m128i Mul4(__m128i a, __m128i b) {
  const __m128i z = _mm_setzero_si128();
  __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(a, z), _mm_unpacklo_epi8(b, z)));
  __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(a, z), _mm_unpackhi_epi8(b, z)));
  return _mm_packus_epi16(lo, hi);
}

inline __m128i Load4(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store4(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
#endif

void MulArrays(const uint32_t* a, const uint32_t* b, uint32_t* out, int n) {
  int i = avx2::Available() ? avx2::MulArrays(a, b, out, n) : 0;
#if defined(__SSE2__)
  for (; i + 4 <= n; i += 4) Store4(out + i, Mul4(Load4(a + i), Load4(b + i)));
#endif
  for (; i < n; ++i) out[i] = MulPixel(a[i], b[i]);
}

void MulConst(const uint32_t* a, uint32_t k, uint32_t* out, int n) {
  int i = avx2::Available() ? avx2::MulConst(a, k, out, n) : 0;
#if defined(__SSE2__)
  const __m128i kv = _mm_set1_epi32(static_cast<int>(k));
  for (; i + 4 <= n; i += 4) Store4(out + i, Mul4(Load4(a + i), kv));
#endif
  for (; i < n; ++i) out[i] = MulPixel(a[i], k);
}

void AddArrays(const uint32_t* a, Val b, uint32_t* out, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i kv = _mm_set1_epi32(static_cast<int>(b.k));
  for (; i + 4 <= n; i += 4) Store4(out + i, _mm_adds_epu8(Load4(a + i), b.p ? Load4(b.p + i) : kv));
#endif
  for (; i < n; ++i) out[i] = AddPixel(a[i], b.At(i));
}

// One texture stage operation; the result may point at an input when no work is needed.
Val Apply(DWORD op, Val a, Val b, uint32_t* out, int n) {
  switch (op) {
    case D3DTOP_SELECTARG1:
      return a;
    case D3DTOP_SELECTARG2:
      return b;
    case D3DTOP_MODULATE:
      if (!a.p && a.k == 0xFFFFFFFFu) return b;
      if (!b.p && b.k == 0xFFFFFFFFu) return a;
      if (!a.p && !b.p) return Const(MulPixel(a.k, b.k));
      if (!a.p) std::swap(a, b);
      if (b.p)
        MulArrays(a.p, b.p, out, n);
      else
        MulConst(a.p, b.k, out, n);
      return Array(out);
    case D3DTOP_ADD:
      if (!a.p && a.k == 0) return b;
      if (!b.p && b.k == 0) return a;
      if (!a.p && !b.p) return Const(AddPixel(a.k, b.k));
      if (!a.p) std::swap(a, b);
      AddArrays(a.p, b, out, n);
      return Array(out);
    case D3DTOP_MODULATE2X:
    case D3DTOP_MODULATE4X: {
      const int shift = op == D3DTOP_MODULATE2X ? 1 : 2;
      if (!a.p && !b.p) return Const(ScalePixel(MulPixel(a.k, b.k), shift));
      for (int i = 0; i < n; ++i) out[i] = ScalePixel(MulPixel(a.At(i), b.At(i)), shift);
      return Array(out);
    }
    default:
      // Operations this device does not offer give the first argument.
      return a;
  }
}

// Colour channels from c, alpha from a.
Val Merge(Val c, Val a, uint32_t* out, int n) {
  if (!c.p && !a.p) return Const((c.k & 0x00FFFFFFu) | (a.k & 0xFF000000u));
  // One loop per case, so each is a plain vector loop.
  if (c.p && a.p) {
    for (int i = 0; i < n; ++i) out[i] = (c.p[i] & 0x00FFFFFFu) | (a.p[i] & 0xFF000000u);
  } else if (c.p) {
    const uint32_t alpha = a.k & 0xFF000000u;
    for (int i = 0; i < n; ++i) out[i] = (c.p[i] & 0x00FFFFFFu) | alpha;
  } else {
    const uint32_t color = c.k & 0x00FFFFFFu;
    for (int i = 0; i < n; ++i) out[i] = color | (a.p[i] & 0xFF000000u);
  }
  return Array(out);
}

inline int Address(int64_t i, int size, DWORD mode) {
  if (mode == D3DTADDRESS_WRAP) {
    int64_t m = i % size;
    return static_cast<int>(m < 0 ? m + size : m);
  }
  // Clamp; border and mirror addressing are not used by the game and clamp too.
  return static_cast<int>(i < 0 ? 0 : (i >= size ? size - 1 : i));
}

inline int64_t ToFixed(double v) {
  constexpr double kLimit = 1.0e9;  // keeps the 16.16 values far from overflow
  const double scaled = std::clamp(v, -kLimit, kLimit) * 65536.0;
  return static_cast<int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
}

struct TexelWalk {
  int64_t u, v, du, dv;  // 16.16 texel coordinates of the first pixel and steps per pixel
};

// Point taps of pixels i0 .. i1 - 1 one at a time, each addressed on its own.
void PointPixels(const StageState& st, const TexelWalk& w, int i0, int i1, uint32_t* out) {
  const PixelPlane& t = *st.texture;
  int64_t u = w.u + w.du * i0, v = w.v + w.dv * i0;
  for (int i = i0; i < i1; ++i, u += w.du, v += w.dv)
    out[i] = t.Row(Address(v >> 16, t.height, st.addressV))[Address(u >> 16, t.width, st.addressU)];
}

void LinearPixels(const StageState& st, const TexelWalk& w, int i0, int i1, uint32_t* out);

inline int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((b - 1 - a) / b); }  // b > 0

// Narrows pixels [first, end) to those whose texel index (c + d * i) >> 16 lies in lo .. hi.
void Narrow(int64_t c, int64_t d, int64_t lo, int64_t hi, int64_t& first, int64_t& end) {
  const int64_t low = lo * 65536, high = (hi + 1) * 65536;  // low <= c + d * i < high
  if (d > 0) {
    first = std::max(first, -FloorDiv(c - low, d));
    end = std::min(end, -FloorDiv(c - high, d));
  } else if (d < 0) {
    first = std::max(first, FloorDiv(c - high, -d) + 1);
    end = std::min(end, FloorDiv(c - low, -d) + 1);
  } else if (c < low || c >= high) {
    end = first;
  }
}

// A chunk crossing the texture at an angle (rotated sprites): the pixels whose taps all lie
// inside it go through the AVX2 gathers, the rest one by one.
Val SampleAngled(const StageState& st, const TexelWalk& w, int n, uint32_t* out, bool linear) {
  const PixelPlane& t = *st.texture;
  const int reach = linear ? 1 : 0;  // bilinear also reads the next texel across and down
  int64_t first = 0, end = n;
  Narrow(w.u, w.du, 0, t.width - 1 - reach, first, end);
  Narrow(w.v, w.dv, 0, t.height - 1 - reach, first, end);
  int done = 0;
  if (end - first >= 8) {
    const auto u = static_cast<int32_t>(w.u + w.du * first), v = static_cast<int32_t>(w.v + w.dv * first);
    const auto du = static_cast<int32_t>(w.du), dv = static_cast<int32_t>(w.dv);
    const int count = static_cast<int>(end - first);
    done = linear ? avx2::Bilinear2D(t.pixels.data(), t.pitch, u, v, du, dv, out + first, count)
                  : avx2::Gather2D(t.pixels.data(), t.pitch, u, v, du, dv, out + first, count);
  } else {
    first = 0;
  }
  const auto rest = [&](int i0, int i1) {
    if (linear)
      LinearPixels(st, w, i0, i1, out);
    else
      PointPixels(st, w, i0, i1, out);
  };
  rest(0, static_cast<int>(first));
  rest(static_cast<int>(first) + done, n);
  return Array(out);
}

Val SamplePoint(const StageState& st, const TexelWalk& w, int n, uint32_t* out, bool fast) {
  const PixelPlane& t = *st.texture;
  if (w.dv == 0) {
    const uint32_t* row = t.Row(Address(w.v >> 16, t.height, st.addressV));
    const int64_t first = w.u >> 16, last = (w.u + w.du * (n - 1)) >> 16;
    if (std::min(first, last) >= 0 && std::max(first, last) < t.width) {
      if (w.du == 65536) return Array(row + first);  // texel-exact run: read the texture in place
      const int readable = fast ? t.width : 0;
      const auto u = static_cast<int32_t>(w.u), du = static_cast<int32_t>(w.du);
      int i = avx512::Available() ? avx512::GatherRow(row, readable, u, du, out, n)
              : avx2::Available() ? avx2::GatherRow(row, readable, u, du, out, n)
                                  : 0;
      for (int64_t ui = w.u + w.du * i; i < n; ++i, ui += w.du) out[i] = row[ui >> 16];
      return Array(out);
    }
    int64_t u = w.u;
    for (int i = 0; i < n; ++i, u += w.du) out[i] = row[Address(u >> 16, t.width, st.addressU)];
    return Array(out);
  }
  if (fast && avx2::Available()) return SampleAngled(st, w, n, out, false);
  PointPixels(st, w, 0, n, out);
  return Array(out);
}

inline uint32_t Bilerp(uint32_t t00, uint32_t t10, uint32_t t01, uint32_t t11, uint32_t fx, uint32_t fy) {
#if defined(__SSE2__)
  const __m128i z = _mm_setzero_si128();
  const __m128i r0 = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, static_cast<int>(t10), static_cast<int>(t00)), z);
  const __m128i r1 = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, static_cast<int>(t11), static_cast<int>(t01)), z);
  const __m128i round = _mm_set1_epi16(128);
  __m128i c = _mm_add_epi16(_mm_mullo_epi16(r0, _mm_set1_epi16(static_cast<short>(256 - fy))),
                            _mm_mullo_epi16(r1, _mm_set1_epi16(static_cast<short>(fy))));
  c = _mm_srli_epi16(_mm_add_epi16(c, round), 8);
  __m128i h = _mm_add_epi16(_mm_mullo_epi16(c, _mm_set1_epi16(static_cast<short>(256 - fx))),
                            _mm_mullo_epi16(_mm_srli_si128(c, 8), _mm_set1_epi16(static_cast<short>(fx))));
  h = _mm_srli_epi16(_mm_add_epi16(h, round), 8);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(h, z)));
#else
  return LerpPixel(LerpPixel(t00, t01, fy), LerpPixel(t10, t11, fy), fx);
#endif
}

// Blends two texel rows into one (the vertical half of bilinear filtering).
void LerpRows(const uint32_t* r0, const uint32_t* r1, uint32_t f, uint32_t* out, int n) {
  int i = avx512::Available() ? avx512::LerpRows(r0, r1, f, out, n)
          : avx2::Available() ? avx2::LerpRows(r0, r1, f, out, n)
                              : 0;
#if defined(__SSE2__)
  const __m128i z = _mm_setzero_si128(), round = _mm_set1_epi16(128);
  const __m128i w0 = _mm_set1_epi16(static_cast<short>(256 - f)), w1 = _mm_set1_epi16(static_cast<short>(f));
  for (; i + 4 <= n; i += 4) {
    const __m128i a = Load4(r0 + i), b = Load4(r1 + i);
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, z), w0), _mm_mullo_epi16(_mm_unpacklo_epi8(b, z), w1));
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, z), w0), _mm_mullo_epi16(_mm_unpackhi_epi8(b, z), w1));
    lo = _mm_srli_epi16(_mm_add_epi16(lo, round), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(hi, round), 8);
    Store4(out + i, _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) out[i] = LerpPixel(r0[i], r1[i], f);
}

// Horizontal half of bilinear filtering along one texel row (all taps inside the row).
void LerpAlongRow(const uint32_t* row, int readable, int64_t u, int64_t du, int n, uint32_t* out) {
  // In range, the 16.16 coordinates fit 32 bits (textures are at most 4096 texels wide).
  int i = 0;
  if (avx2::Available()) {
    // The sixteen-pixel loop does what it can, the eight-pixel one goes on from there.
    const auto du32 = static_cast<int32_t>(du);
    if (avx512::Available()) i = avx512::LerpAlongRow(row, readable, static_cast<int32_t>(u), du32, out, n);
    i += avx2::LerpAlongRow(row, readable, static_cast<int32_t>(u + du * i), du32, out + i, n - i);
  }
  u += du * i;
#if defined(__SSE2__)
  // Two pixels per step: both texel pairs and both weights share one register each.
  const __m128i z = _mm_setzero_si128(), round = _mm_set1_epi16(128), full = _mm_set1_epi16(256);
  for (; i + 2 <= n; i += 2, u += 2 * du) {
    const int64_t u1 = u + du;
    const __m128i p0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + (u >> 16)));
    const __m128i p1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + (u1 >> 16)));
    const __m128i ab = _mm_unpacklo_epi32(p0, p1);  // a0 a1 b0 b1
    const __m128i f = _mm_set_epi32(0, 0, static_cast<int>((u1 >> 8) & 255), static_cast<int>((u >> 8) & 255));
    __m128i w1 = _mm_unpacklo_epi32(f, f);  // f0 f0 f1 f1 as 32-bit lanes
    w1 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(w1, 0xA0), 0xA0);
    const __m128i w0 = _mm_sub_epi16(full, w1);
    __m128i r = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(ab, z), w0), _mm_mullo_epi16(_mm_unpackhi_epi8(ab, z), w1));
    r = _mm_srli_epi16(_mm_add_epi16(r, round), 8);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(r, z));
  }
#endif
  for (; i < n; ++i, u += du) {
    const int64_t x = u >> 16;
    out[i] = LerpPixel(row[x], row[x + 1], static_cast<uint32_t>(u >> 8) & 255);
  }
}

// Bilinear taps of pixels i0 .. i1 - 1 one at a time, each tap addressed on its own.
void LinearPixels(const StageState& st, const TexelWalk& w, int i0, int i1, uint32_t* out) {
  const PixelPlane& t = *st.texture;
  int64_t u = w.u + w.du * i0, v = w.v + w.dv * i0;
  for (int i = i0; i < i1; ++i, u += w.du, v += w.dv) {
    const int64_t x = u >> 16, y = v >> 16;
    const uint32_t* r0 = t.Row(Address(y, t.height, st.addressV));
    const uint32_t* r1 = t.Row(Address(y + 1, t.height, st.addressV));
    const int x0 = Address(x, t.width, st.addressU), x1 = Address(x + 1, t.width, st.addressU);
    out[i] = Bilerp(r0[x0], r0[x1], r1[x0], r1[x1], static_cast<uint32_t>(u >> 8) & 255,
                    static_cast<uint32_t>(v >> 8) & 255);
  }
}

// n pixels along texel rows r0 / r1 whose taps all lie inside the rows; false when the run of
// texels is too wide for the vertical pre-pass.
bool LinearRun(const uint32_t* r0, const uint32_t* r1, int width, uint32_t fy, int64_t u, int64_t du, int n,
               uint32_t* out, bool fast) {
  if (fast && fy != 0 && r0 != r1 && (du > 16 * 65536 || du < -16 * 65536) && avx2::Available()) {
    // Minified past what the rows' pre-pass holds: blend only the taps. Below that, blending the
    // whole run of rows measured faster than gathering the taps (the runway's models).
    const int done = avx2::Bilinear2D(r0, static_cast<int>(r1 - r0), static_cast<int32_t>(u),
                                      static_cast<int32_t>(fy << 8), static_cast<int32_t>(du), 0, out, n);
    u += du * done;
    n -= done;
    out += done;
    if (n == 0) return true;
  }
  const int64_t first = u >> 16, last = (u + du * (n - 1)) >> 16;
  const int64_t lo = std::min(first, last), hi = std::max(first, last) + 1;
  if (hi - lo + 1 > kMaxRun) return false;
  if (fy == 0 || r0 == r1) {
    LerpAlongRow(r0, fast ? width : 0, u, du, n, out);
  } else if (fast && du == 65536 && (u & 0xFF00) == 0) {
    // Pixels at texel centres across: the horizontal taps weigh nothing, the rows' blend is all.
    LerpRows(r0 + lo, r1 + lo, fy, out, n);
  } else {
    alignas(16) uint32_t run[kMaxRun];
    LerpRows(r0 + lo, r1 + lo, fy, run, static_cast<int>(hi - lo + 1));
    LerpAlongRow(run, fast ? static_cast<int>(hi - lo + 1) : 0, u - (lo << 16), du, n, out);
  }
  return true;
}

Val SampleLinear(const StageState& st, TexelWalk w, int n, uint32_t* out, bool fast) {
  const PixelPlane& t = *st.texture;
  // Texel centres sit at half texels: shift so that integer parts name the left/top tap.
  w.u -= 32768;
  w.v -= 32768;
  // Every pixel at a texel centre: the other taps weigh nothing, so point sampling gives the
  // same texels (and a texel-exact row is read in place).
  if (fast && (w.du & 0xFFFF) == 0 && (w.dv & 0xFFFF) == 0 && (w.u & 0xFF00) == 0 && (w.v & 0xFF00) == 0)
    return SamplePoint(st, w, n, out, fast);
  if (w.dv == 0) {
    const int64_t y = w.v >> 16;
    const uint32_t fy = static_cast<uint32_t>(w.v >> 8) & 255;
    const uint32_t* r0 = t.Row(Address(y, t.height, st.addressV));
    const uint32_t* r1 = t.Row(Address(y + 1, t.height, st.addressV));
    const int64_t first = w.u >> 16, last = (w.u + w.du * (n - 1)) >> 16;
    if (std::min(first, last) >= 0 && std::max(first, last) + 1 < t.width) {
      if (LinearRun(r0, r1, t.width, fy, w.u, w.du, n, out, fast)) return Array(out);
    } else if (fast && w.du > 0) {
      // Taps beyond the row's ends (a quad reaching the texture's edge) are addressed one by
      // one; the pixels between, [i0, i1), take the run.
      const int64_t limit = static_cast<int64_t>(t.width - 1) << 16;  // u below it keeps x + 1 inside
      const int64_t i0 = std::min<int64_t>(w.u >= 0 ? 0 : (w.du - 1 - w.u) / w.du, n);
      const int64_t i1 = std::clamp<int64_t>(w.u >= limit ? 0 : (limit - w.u + w.du - 1) / w.du, i0, n);
      if (i1 > i0 && LinearRun(r0, r1, t.width, fy, w.u + w.du * i0, w.du, static_cast<int>(i1 - i0), out + i0, fast)) {
        LinearPixels(st, w, 0, static_cast<int>(i0), out);
        LinearPixels(st, w, static_cast<int>(i1), n, out);
        return Array(out);
      }
    }
  } else if (fast && avx2::Available()) {
    return SampleAngled(st, w, n, out, true);
  }
  LinearPixels(st, w, 0, n, out);
  return Array(out);
}

// Narrows a chunk of an axis-aligned run to [first, end), the pixels from the first to the last
// whose taps may hold any alpha: texels of zero alpha times a flat colour keep the destination
// under a source-alpha blend, and sprites, text and garments have wide such margins. False when
// no tap holds any alpha. Runs whose taps leave the texture are left whole to the samplers'
// addressing.
bool NarrowToVisible(const StageState& st, TexelWalk w, bool linear, int n, int& first, int& end) {
  first = 0;
  end = n;
  const PixelPlane& t = *st.texture;
  if (!st.alphaSpans || w.dv != 0 || w.du <= 0) return true;
  if (linear) {
    // As the bilinear sampler shifts: integer parts name the left and top taps.
    w.u -= 32768;
    w.v -= 32768;
  }
  const int64_t reach = linear ? 1 : 0;
  const int64_t left = w.u >> 16, right = ((w.u + w.du * (n - 1)) >> 16) + reach;
  if (left < 0 || right >= t.width) return true;
  const int64_t y = w.v >> 16;
  const AlphaSpan top = st.alphaSpans[Address(y, t.height, st.addressV)];
  const AlphaSpan bottom = linear ? st.alphaSpans[Address(y + 1, t.height, st.addressV)] : top;
  const int64_t lo = std::max<int64_t>(left, std::min(top.first, bottom.first));
  const int64_t hi = std::min<int64_t>(right, std::max(top.last, bottom.last));
  if (lo > hi) return false;
  // Pixel i taps columns x_i .. x_i + reach, x_i = (u + du * i) >> 16: it is kept from the first
  // pixel whose last tap reaches lo to the last whose first tap is at most hi.
  const auto ceilDiv = [](int64_t a, int64_t b) { return -FloorDiv(-a, b); };
  first = static_cast<int>(std::clamp<int64_t>(ceilDiv((lo - reach) * 65536 - w.u, w.du), 0, n));
  end = static_cast<int>(std::clamp<int64_t>(ceilDiv((hi + 1) * 65536 - w.u, w.du), first, n));
  return first < end;
}

void FillGouraud(const SpanSetup& s, int y, int x0, int n, uint32_t* out) {
  const AttributePlane* planes[4] = {&s.b, &s.g, &s.r, &s.a};
  int64_t value[4], step[4];
  for (int c = 0; c < 4; ++c) {
    value[c] = ToFixed(planes[c]->At(x0, y));
    step[c] = ToFixed(planes[c]->dx);
  }
  for (int i = 0; i < n; ++i) {
    uint32_t px = 0;
    for (int c = 0; c < 4; ++c) {
      const int64_t v = std::clamp<int64_t>((value[c] + 32768) >> 16, 0, 255);
      px |= static_cast<uint32_t>(v) << (8 * c);
      value[c] += step[c];
    }
    out[i] = px;
  }
}

bool UsesTexture(const StageState& st) {
  auto is = [](DWORD arg) { return (arg & D3DTA_SELECTMASK) == D3DTA_TEXTURE; };
  bool color = (st.colorOp != D3DTOP_SELECTARG2 && is(st.colorArg1)) ||
               (st.colorOp != D3DTOP_SELECTARG1 && is(st.colorArg2));
  bool alpha = st.alphaOp != D3DTOP_DISABLE &&
               ((st.alphaOp != D3DTOP_SELECTARG2 && is(st.alphaArg1)) ||
                (st.alphaOp != D3DTOP_SELECTARG1 && is(st.alphaArg2)));
  return color || alpha;
}

bool AlphaPasses(DWORD func, uint32_t a, uint32_t ref) {
  switch (func) {
    case D3DCMP_NEVER: return false;
    case D3DCMP_LESS: return a < ref;
    case D3DCMP_EQUAL: return a == ref;
    case D3DCMP_LESSEQUAL: return a <= ref;
    case D3DCMP_GREATER: return a > ref;
    case D3DCMP_NOTEQUAL: return a != ref;
    case D3DCMP_GREATEREQUAL: return a >= ref;
    default: return true;
  }
}

// ---- Blending: dst = src * srcFactor + dst * destFactor, saturated, per channel.

void BlendCopy(uint32_t* d, Val s, int n) {
  if (s.p)
    std::memmove(d, s.p, static_cast<size_t>(n) * 4);
  else
    std::fill(d, d + n, s.k);
}

void BlendSrcAlpha(uint32_t* d, const uint32_t* s, int n) {
  int i = avx512::Available() ? avx512::BlendSrcAlpha(d, s, n) : avx2::Available() ? avx2::BlendSrcAlpha(d, s, n) : 0;
#if defined(__SSE2__)
  const __m128i z = _mm_setzero_si128(), full = _mm_set1_epi16(255);
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = Load4(s + i);
    const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(sv, 24), _mm_set1_epi32(255)));
    if (opaque == 0xFFFF) {
      Store4(d + i, sv);
      continue;
    }
    const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(sv, 24), z));
    if (clear == 0xFFFF) continue;
    const __m128i dv = Load4(d + i);
    __m128i slo = _mm_unpacklo_epi8(sv, z), shi = _mm_unpackhi_epi8(sv, z);
    __m128i alo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(slo, 0xFF), 0xFF);
    __m128i ahi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(shi, 0xFF), 0xFF);
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(slo, alo),
                               _mm_mullo_epi16(_mm_unpacklo_epi8(dv, z), _mm_sub_epi16(full, alo)));
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(shi, ahi),
                               _mm_mullo_epi16(_mm_unpackhi_epi8(dv, z), _mm_sub_epi16(full, ahi)));
    Store4(d + i, _mm_packus_epi16(Div255x8(lo), Div255x8(hi)));
  }
#endif
  for (; i < n; ++i) {
    const uint32_t a = s[i] >> 24;
    if (a == 255) {
      d[i] = s[i];
    } else if (a != 0) {
      uint32_t r = 0;
      for (int c = 0; c < 32; c += 8)
        r |= Div255(((s[i] >> c) & 255) * a + ((d[i] >> c) & 255) * (255 - a)) << c;
      d[i] = r;
    }
  }
}

void BlendAdd(uint32_t* d, const uint32_t* s, int n) {
  AddArrays(d, Array(s), d, n);
}

void BlendSrcAlphaAdd(uint32_t* d, const uint32_t* s, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i z = _mm_setzero_si128();
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = Load4(s + i);
    __m128i slo = _mm_unpacklo_epi8(sv, z), shi = _mm_unpackhi_epi8(sv, z);
    __m128i alo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(slo, 0xFF), 0xFF);
    __m128i ahi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(shi, 0xFF), 0xFF);
    __m128i w = _mm_packus_epi16(Div255x8(_mm_mullo_epi16(slo, alo)), Div255x8(_mm_mullo_epi16(shi, ahi)));
    Store4(d + i, _mm_adds_epu8(Load4(d + i), w));
  }
#endif
  for (; i < n; ++i) {
    const uint32_t a = s[i] >> 24;
    uint32_t w = 0;
    for (int c = 0; c < 32; c += 8) w |= Div255(((s[i] >> c) & 255) * a) << c;
    d[i] = AddPixel(d[i], w);
  }
}

inline uint32_t FactorChannel(DWORD f, uint32_t s, uint32_t d, int c) {
  const uint32_t sc = (s >> c) & 255, dc = (d >> c) & 255, sa = s >> 24, da = d >> 24;
  switch (f) {
    case D3DBLEND_ZERO: return 0;
    case D3DBLEND_ONE: return 255;
    case D3DBLEND_SRCCOLOR: return sc;
    case D3DBLEND_INVSRCCOLOR: return 255 - sc;
    case D3DBLEND_SRCALPHA: return sa;
    case D3DBLEND_INVSRCALPHA: return 255 - sa;
    case D3DBLEND_DESTALPHA: return da;
    case D3DBLEND_INVDESTALPHA: return 255 - da;
    case D3DBLEND_DESTCOLOR: return dc;
    case D3DBLEND_INVDESTCOLOR: return 255 - dc;
    case D3DBLEND_SRCALPHASAT: return c == 24 ? 255 : std::min(sa, 255 - da);
    default: return 0;
  }
}

void BlendGeneric(uint32_t* d, const uint32_t* s, int n, DWORD srcBlend, DWORD destBlend) {
  // The "both" factors set the destination factor from the source alpha.
  if (srcBlend == D3DBLEND_BOTHSRCALPHA) {
    srcBlend = D3DBLEND_SRCALPHA;
    destBlend = D3DBLEND_INVSRCALPHA;
  } else if (srcBlend == D3DBLEND_BOTHINVSRCALPHA) {
    srcBlend = D3DBLEND_INVSRCALPHA;
    destBlend = D3DBLEND_SRCALPHA;
  }
  for (int i = 0; i < n; ++i) {
    uint32_t r = 0;
    for (int c = 0; c < 32; c += 8) {
      const uint32_t sc = (s[i] >> c) & 255, dc = (d[i] >> c) & 255;
      const uint32_t v = Div255(sc * FactorChannel(srcBlend, s[i], d[i], c)) +
                         Div255(dc * FactorChannel(destBlend, s[i], d[i], c));
      r |= std::min(255u, v) << c;
    }
    d[i] = r;
  }
}

enum class BlendKind { kCopy, kNone, kSrcAlpha, kAdd, kSrcAlphaAdd, kGeneric };

BlendKind ClassifyBlend(const RasterState& st) {
  if (!st.blend) return BlendKind::kCopy;
  const DWORD s = st.srcBlend, d = st.destBlend;
  if (s == D3DBLEND_BOTHSRCALPHA || (s == D3DBLEND_SRCALPHA && d == D3DBLEND_INVSRCALPHA)) return BlendKind::kSrcAlpha;
  if (s == D3DBLEND_ONE && d == D3DBLEND_ONE) return BlendKind::kAdd;
  if (s == D3DBLEND_SRCALPHA && d == D3DBLEND_ONE) return BlendKind::kSrcAlphaAdd;
  if (s == D3DBLEND_ONE && d == D3DBLEND_ZERO) return BlendKind::kCopy;
  if (s == D3DBLEND_ZERO && d == D3DBLEND_ONE) return BlendKind::kNone;
  return BlendKind::kGeneric;
}

void Blend(const RasterState& st, BlendKind kind, uint32_t* d, Val s, int n, uint32_t* scratch) {
  if (kind == BlendKind::kCopy) return BlendCopy(d, s, n);
  if (kind == BlendKind::kNone) return;
  if (!s.p) {
    if (kind == BlendKind::kSrcAlpha && (s.k >> 24) == 255) return BlendCopy(d, s, n);
    if (kind == BlendKind::kSrcAlpha && (s.k >> 24) == 0) return;
    std::fill(scratch, scratch + n, s.k);
    s = Array(scratch);
  }
  switch (kind) {
    case BlendKind::kSrcAlpha: return BlendSrcAlpha(d, s.p, n);
    case BlendKind::kAdd: return BlendAdd(d, s.p, n);
    case BlendKind::kSrcAlphaAdd: return BlendSrcAlphaAdd(d, s.p, n);
    default: return BlendGeneric(d, s.p, n, st.srcBlend, st.destBlend);
  }
}

// Texels times one colour, blended by their alpha, in one pass where AVX2 allows.
void ModulateBlendSrcAlpha(uint32_t* d, const uint32_t* s, uint32_t k, int n, uint32_t* scratch) {
  const int i = avx512::Available()  ? avx512::ModulateBlendSrcAlpha(d, s, k, n)
                : avx2::Available() ? avx2::ModulateBlendSrcAlpha(d, s, k, n)
                                    : 0;
  if (i == n) return;
  MulConst(s + i, k, scratch, n - i);
  BlendSrcAlpha(d + i, scratch, n - i);
}

// The alpha test and the blend of one chunk of shaded pixels into dst.
void Output(const RasterState& st, BlendKind kind, bool alphaTest, bool fast, uint32_t* dst, Val current, int n,
            uint32_t* scratch) {
  if (!alphaTest) return Blend(st, kind, dst, current, n, scratch);
  if (fast && st.alphaFunc == D3DCMP_GREATEREQUAL && current.p) {
    // The display's test: a quick scan finds chunks where every pixel passes.
    uint32_t lowest = 255;
    for (int i = 0; i < n; ++i) lowest = std::min(lowest, current.p[i] >> 24);
    if (lowest >= st.alphaRef) return Blend(st, kind, dst, current, n, scratch);
  }
  bool anyRejected = false;
  bool pass[kChunk];
  for (int i = 0; i < n; ++i) {
    pass[i] = AlphaPasses(st.alphaFunc, current.At(i) >> 24, st.alphaRef);
    anyRejected |= !pass[i];
  }
  alignas(16) uint32_t saved[kChunk];
  if (anyRejected) std::memcpy(saved, dst, static_cast<size_t>(n) * 4);
  Blend(st, kind, dst, current, n, scratch);
  if (anyRejected)
    for (int i = 0; i < n; ++i)
      if (!pass[i]) dst[i] = saved[i];
}

std::atomic<bool> fastPathsDisabled{false};

}  // namespace

void SetFastPathsDisabled(bool disabled) { fastPathsDisabled = disabled; }

SpanShader::SpanShader(const RasterState& state) : state_(state) {
  const BlendKind kind = ClassifyBlend(state);
  blendKind_ = static_cast<int>(kind);
  fastPaths_ = !fastPathsDisabled.load(std::memory_order_relaxed);
  if (fastPaths_ && state.stageCount == 1 && state.stages[0].texture) {
    const StageState& st = state.stages[0];
    auto textureAndDiffuse = [](DWORD a1, DWORD a2) {
      return (a1 == D3DTA_TEXTURE && a2 == D3DTA_DIFFUSE) || (a1 == D3DTA_DIFFUSE && a2 == D3DTA_TEXTURE);
    };
    textureTimesColor_ = st.colorOp == D3DTOP_MODULATE && st.alphaOp == D3DTOP_MODULATE &&
                         textureAndDiffuse(st.colorArg1, st.colorArg2) && textureAndDiffuse(st.alphaArg1, st.alphaArg2);
  }
  if (!state.alphaTest || state.alphaFunc == D3DCMP_ALWAYS) return;
  // Rejecting only alpha 0 changes nothing when the blend weighs the source by its alpha and
  // keeps the destination: skip the per-pixel test then.
  const bool onlyZeroRejected = (state.alphaFunc == D3DCMP_GREATEREQUAL && state.alphaRef <= 1) ||
                                (state.alphaFunc == D3DCMP_GREATER && state.alphaRef == 0) ||
                                (state.alphaFunc == D3DCMP_NOTEQUAL && state.alphaRef == 0);
  const bool zeroIsNoop = kind == BlendKind::kSrcAlpha || kind == BlendKind::kSrcAlphaAdd || kind == BlendKind::kNone;
  alphaTestNeeded_ = !(onlyZeroRejected && zeroIsNoop);
}

void SpanShader::Shade(const SpanSetup& setup, int y, int x0, int x1) const {
  alignas(16) uint32_t diffuse[kChunk];
  alignas(16) uint32_t texels[2][kChunk];
  alignas(16) uint32_t colors[2][kChunk];
  alignas(16) uint32_t alphas[2][kChunk];
  uint32_t* row = state_.target->Row(y);
  const BlendKind kind = static_cast<BlendKind>(blendKind_);

  if (textureTimesColor_ && setup.flatColor) {
    // The sprite, text and panel case: texels times one colour, then the test and the blend.
    const StageState& st = state_.stages[0];
    const PixelPlane& t = *st.texture;
    const uint32_t color = setup.color;
    const bool fused = !alphaTestNeeded_ && kind == BlendKind::kSrcAlpha;
    const bool clearKeepsDest = kind == BlendKind::kSrcAlpha || kind == BlendKind::kSrcAlphaAdd;
    for (int x = x0; x < x1; x += kChunk) {
      int n = std::min(kChunk, x1 - x);
      TexelWalk walk{ToFixed(setup.u.At(x, y) * t.width), ToFixed(setup.v.At(x, y) * t.height),
                     ToFixed(setup.u.dx * t.width), ToFixed(setup.v.dx * t.height)};
      int first = 0;
      if (clearKeepsDest) {
        int end = n;
        if (!NarrowToVisible(st, walk, setup.linear[0], n, first, end)) continue;
        // Every sampler takes pixel i at u + i * du, so the narrowed run keeps each pixel's taps.
        walk.u += walk.du * first;
        walk.v += walk.dv * first;
        n = end - first;
      }
      const Val tex = setup.linear[0] ? SampleLinear(st, walk, n, texels[0], true)
                                     : SamplePoint(st, walk, n, texels[0], true);
      uint32_t* dst = row + x + first;
      if (color != 0xFFFFFFFFu && fused) {
        ModulateBlendSrcAlpha(dst, tex.p, color, n, colors[0]);
        continue;
      }
      Output(state_, kind, alphaTestNeeded_, true, dst, Apply(D3DTOP_MODULATE, tex, Const(color), colors[0], n), n,
             alphas[0]);
    }
    return;
  }

  for (int x = x0; x < x1; x += kChunk) {
    const int n = std::min(kChunk, x1 - x);
    Val diff = Const(setup.color);
    if (!setup.flatColor) {
      FillGouraud(setup, y, x, n, diffuse);
      diff = Array(diffuse);
    }
    Val current = diff;
    for (int s = 0; s < state_.stageCount; ++s) {
      const StageState& st = state_.stages[s];
      Val tex = Const(0xFF000000u);
      if (st.texture && UsesTexture(st)) {
        const PixelPlane& t = *st.texture;
        const TexelWalk walk{ToFixed(setup.u.At(x, y) * t.width), ToFixed(setup.v.At(x, y) * t.height),
                             ToFixed(setup.u.dx * t.width), ToFixed(setup.v.dx * t.height)};
        tex = setup.linear[s] ? SampleLinear(st, walk, n, texels[s & 1], fastPaths_)
                              : SamplePoint(st, walk, n, texels[s & 1], fastPaths_);
      }
      auto arg = [&](DWORD a) {
        switch (a & D3DTA_SELECTMASK) {
          case D3DTA_DIFFUSE: return diff;
          case D3DTA_CURRENT: return current;
          case D3DTA_TEXTURE: return tex;
          case D3DTA_TFACTOR: return Const(state_.textureFactor);
          default: return Const(0);
        }
      };
      const Val c = Apply(st.colorOp, arg(st.colorArg1), arg(st.colorArg2), colors[s & 1], n);
      if (st.alphaOp == st.colorOp && st.alphaArg1 == st.colorArg1 && st.alphaArg2 == st.colorArg2) {
        current = c;
      } else {
        const Val a = st.alphaOp == D3DTOP_DISABLE
                          ? current
                          : Apply(st.alphaOp, arg(st.alphaArg1), arg(st.alphaArg2), alphas[s & 1], n);
        current = Merge(c, a, colors[s & 1], n);
      }
    }
    Output(state_, kind, alphaTestNeeded_, fastPaths_, row + x, current, n, alphas[0]);
  }
}

}  // namespace d3d8
