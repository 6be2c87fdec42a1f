/*
 * Runs the rasterizer's per-pixel loops eight 32-bit ARGB pixels at a time with AVX2: source-alpha
 * blending, per-channel multiplies, linear interpolation between rows and along a row, and texel
 * gathers along a row or across a 2D texture. Each function is compiled for AVX2 on its own
 * through the target attribute, so the rest of the program builds without it, and Available must
 * return true before any of them is called. Every kernel returns how many pixels from the start it
 * wrote. Some finish a short tail through lane masks and return the full count; the others stop at
 * the last whole block and leave the remainder to the caller. Builds outside x86-64 GCC-style
 * compilers get versions that report unavailable and do zero pixels.
 */
#include "platform/d3d8/Avx2Kernels.h"

#include <atomic>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// Defined only where the target attribute and immintrin.h exist; its presence selects the real
// kernels over the zero-pixel versions at the end of the file.
#define ZS_AVX2 __attribute__((target("avx2")))
#endif

namespace d3d8::avx2 {
namespace {
// Atomic so SetDisabled and Available may run on different threads without a data race; relaxed
// loads suffice because nothing else is published through the flag.
std::atomic<bool> disabled{false};
}

void SetDisabled(bool value) { disabled = value; }

#if defined(ZS_AVX2)
namespace {

// Rounded x / 255 for x up to 255 * 255, computed as (x + 128) * 257 >> 16 in unsigned 16-bit
// words. For 65025 the sum is 65153, and 65153 * 257 = 16744321 shifts down to 255; for 0 the
// result is 128 * 257 >> 16 = 0.
ZS_AVX2 inline __m256i Div255(__m256i x) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// Unaligned loads and stores, so pixel pointers need no 32-byte alignment.
ZS_AVX2 inline __m256i Load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
ZS_AVX2 inline void Store(uint32_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// Per-channel product of two sets of pixels, scaled back to 0..255. Bytes widen to words within
// each 128-bit half, are multiplied and divided by 255, and packus narrows them again in the order
// the unpacks took them out. Example: channel 0x80 times 0xFF gives 32640, which Div255 brings to
// 128.
ZS_AVX2 inline __m256i Mul(__m256i a, __m256i b) {
  const __m256i z = _mm256_setzero_si256();
  const __m256i lo = Div255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(a, z), _mm256_unpacklo_epi8(b, z)));
  const __m256i hi = Div255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(a, z), _mm256_unpackhi_epi8(b, z)));
  return _mm256_packus_epi16(lo, hi);
}

// Per pixel of a lane: the left texel's weight in the low four words, the right one's in the
// high four, from the fraction in 64-bit element kSelect / 0xAA of each lane.
template <int kSelect>
ZS_AVX2 inline __m256i PairWeights(__m256i f, __m256i full) {
  // Shuffle 0x00 repeats dword 0 of each lane (the first pixel's fraction) and 0xAA repeats dword
  // 2 (the second pixel's); the word shuffles then copy its low word across both halves.
  __m256i w = _mm256_shuffle_epi32(f, kSelect);
  w = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(w, 0), 0);
  // Example: a fraction of 64 yields 192 in the four left-texel words and 64 in the four
  // right-texel words, so each pair of weights adds to 256.
  return _mm256_blend_epi16(_mm256_sub_epi16(full, w), w, 0xF0);
}

}  // namespace

// The processor check runs once, in a function-local static that is initialised thread-safely; the
// disable flag is read on every call, so SetDisabled takes effect at once.
bool Available() {
  static const bool available = __builtin_cpu_supports("avx2");
  return available && !disabled.load(std::memory_order_relaxed);
}

namespace {

// Lanes 0 .. count - 1 of 8, for the last pixels of a run.
ZS_AVX2 inline __m256i TailMask(int count) {
  // Compares count against 0..7: a count of 3 sets lanes 0, 1 and 2 to all ones and clears the
  // rest, and counts of 8 or more set every lane.
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// Broadcasts each pixel's alpha (word 3 of its four widened channels, via shuffle 0xFF) to all
// four words, then computes s * a + d * (255 - a). That sum is at most 255 * 255, so Div255 stays
// exact. Alpha itself is blended the same way. Example: s = 200, d = 100 and a = 128 give 25600 +
// 12700 = 38300, which Div255 rounds to 150.
ZS_AVX2 inline __m256i BlendSrcAlphaMath(__m256i sv, __m256i dv) {
  const __m256i z = _mm256_setzero_si256(), full = _mm256_set1_epi16(255);
  const __m256i slo = _mm256_unpacklo_epi8(sv, z), shi = _mm256_unpackhi_epi8(sv, z);
  const __m256i alo = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(slo, 0xFF), 0xFF);
  const __m256i ahi = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(shi, 0xFF), 0xFF);
  const __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(slo, alo),
                                      _mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, z), _mm256_sub_epi16(full, alo)));
  const __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(shi, ahi),
                                      _mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, z), _mm256_sub_epi16(full, ahi)));
  return _mm256_packus_epi16(Div255(lo), Div255(hi));
}

// dest = source * alpha + dest * (1 - alpha) for 8 pixels; opaque and clear runs skip the maths
// (which gives the same pixels for alpha 255 and 0).
ZS_AVX2 inline void BlendSrcAlpha8(uint32_t* d, __m256i sv) {
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i a = _mm256_and_si256(sv, alphaMask);
  // movemask is -1 only when all 32 bytes compare equal, that is, when all eight pixels have alpha
  // 255; such a block is stored without reading dest.
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alphaMask)) == -1) {
    Store(d, sv);
    return;
  }
  // All eight pixels are clear, so dest is neither read nor written.
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, _mm256_setzero_si256())) == -1) return;
  Store(d, BlendSrcAlphaMath(sv, Load(d)));
}

// The same for the lanes of mask only.
ZS_AVX2 inline void BlendSrcAlphaMasked(uint32_t* d, __m256i sv, __m256i mask) {
  // maskload reads zero and touches no memory in unselected lanes, and maskstore writes only the
  // selected ones, so nothing past the run's end is read or written.
  int* p = reinterpret_cast<int*>(d);
  _mm256_maskstore_epi32(p, mask, BlendSrcAlphaMath(sv, _mm256_maskload_epi32(p, mask)));
}

// (a * (256 - w) + b * w + 128) >> 8 per word, w from the low word of each 64-bit element.
ZS_AVX2 inline __m256i LerpPairRows(__m256i a, __m256i b, __m256i w) {
  // The weights 256 - w and w add to 256, so the largest sum, 255 * 256 + 128 = 65408, still fits
  // an unsigned word, and the logical shift by 8 divides it.
  const __m256i full = _mm256_set1_epi16(256), round = _mm256_set1_epi16(128);
  w = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(w, 0), 0);
  const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(a, _mm256_sub_epi16(full, w)), _mm256_mullo_epi16(b, w));
  return _mm256_srli_epi16(_mm256_add_epi16(sum, round), 8);
}

// The texels at offsets rel (0 .. 15) from two loaded runs of 8.
ZS_AVX2 inline __m256i Select16(__m256i lo, __m256i hi, __m256i rel) {
  // permutevar8x32 uses only the low three bits of rel, so rel 10 picks element 2 of both runs,
  // and the compare against 7 then keeps the one from hi. Values outside 0..15 would pick the
  // wrong texel, so callers keep the span within 16.
  return _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(lo, rel), _mm256_permutevar8x32_epi32(hi, rel),
                            _mm256_cmpgt_epi32(rel, _mm256_set1_epi32(7)));
}

ZS_AVX2 inline __m256i LoadMasked(const uint32_t* p, __m256i mask) {
  return _mm256_maskload_epi32(reinterpret_cast<const int*>(p), mask);
}

}  // namespace

// The masked tail covers the last 1 to 7 pixels, so the whole run is done and n is returned; for n
// of 0 or less nothing is touched.
ZS_AVX2 int BlendSrcAlpha(uint32_t* d, const uint32_t* s, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) BlendSrcAlpha8(d + i, Load(s + i));
  if (i < n) {
    const __m256i mask = TailMask(n - i);
    BlendSrcAlphaMasked(d + i, LoadMasked(s + i, mask), mask);
  }
  return n;
}

// Each source channel, alpha included, is scaled by k before the blend, so the opaque and clear
// shortcuts test the modulated alpha.
ZS_AVX2 int ModulateBlendSrcAlpha(uint32_t* d, const uint32_t* s, uint32_t k, int n) {
  const __m256i kv = _mm256_set1_epi32(static_cast<int>(k));
  int i = 0;
  for (; i + 8 <= n; i += 8) BlendSrcAlpha8(d + i, Mul(Load(s + i), kv));
  if (i < n) {
    const __m256i mask = TailMask(n - i);
    BlendSrcAlphaMasked(d + i, Mul(LoadMasked(s + i, mask), kv), mask);
  }
  return n;
}

ZS_AVX2 int LerpRows(const uint32_t* r0, const uint32_t* r1, uint32_t f, uint32_t* out, int n) {
  const __m256i z = _mm256_setzero_si256(), round = _mm256_set1_epi16(128);
  // f is a fraction out of 256. With f = 64, channels 0 and 255 blend to (0 * 192 + 255 * 64 +
  // 128) >> 8 = 64.
  const __m256i w0 = _mm256_set1_epi16(static_cast<short>(256 - f)), w1 = _mm256_set1_epi16(static_cast<short>(f));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i a = Load(r0 + i), b = Load(r1 + i);
    __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(a, z), w0),
                                  _mm256_mullo_epi16(_mm256_unpacklo_epi8(b, z), w1));
    __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(a, z), w0),
                                  _mm256_mullo_epi16(_mm256_unpackhi_epi8(b, z), w1));
    lo = _mm256_srli_epi16(_mm256_add_epi16(lo, round), 8);
    hi = _mm256_srli_epi16(_mm256_add_epi16(hi, round), 8);
    Store(out + i, _mm256_packus_epi16(lo, hi));
  }
  // Only whole blocks of 8 are done; the returned multiple of 8 tells the caller where its own
  // loop starts.
  return i;
}

ZS_AVX2 int MulConst(const uint32_t* a, uint32_t k, uint32_t* out, int n) {
  const __m256i kv = _mm256_set1_epi32(static_cast<int>(k));
  int i = 0;
  for (; i + 8 <= n; i += 8) Store(out + i, Mul(Load(a + i), kv));
  return i;
}

ZS_AVX2 int MulArrays(const uint32_t* a, const uint32_t* b, uint32_t* out, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) Store(out + i, Mul(Load(a + i), Load(b + i)));
  return i;
}

ZS_AVX2 int LerpAlongRow(const uint32_t* row, int readable, int32_t u, int32_t du, uint32_t* out, int n) {
  int i = 0;
  // The load-and-permute path needs steps of 0 to 2 texels; any other step, negative ones
  // included, goes straight to the gather loop below.
  if (du >= 0 && du <= 2 * 65536) {
    // Eight pixels span at most 16 texels (both taps): two loads and permutes pick them.
    const __m256i step = _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(du));
    const __m256i z = _mm256_setzero_si256(), round = _mm256_set1_epi16(128), full = _mm256_set1_epi16(256);
    const __m256i one = _mm256_set1_epi32(1), byteMask = _mm256_set1_epi32(255);
    for (; i + 8 <= n; i += 8) {
      // u is 16.16 fixed point. base is the texel under pixel i, and this block reads row[base]
      // through row[base + 15].
      const int32_t ui = u + du * i, base = ui >> 16;
      // Stops at the first block whose sixteen texels go past readable; the gather loop carries on
      // from that same pixel.
      if (base + 16 > readable) break;
      const __m256i us = _mm256_add_epi32(_mm256_set1_epi32(ui), step);
      const __m256i rel = _mm256_sub_epi32(_mm256_srai_epi32(us, 16), _mm256_set1_epi32(base));
      const __m256i lo = Load(row + base), hi = Load(row + base + 8);
      const __m256i left = Select16(lo, hi, rel), right = Select16(lo, hi, _mm256_add_epi32(rel, one));
      // The fraction's top eight bits, 0..255, weigh the right tap against the left one out of
      // 256.
      const __m256i f = _mm256_and_si256(_mm256_srli_epi32(us, 8), byteMask);
      // Repeats the fractions of pixels 0 and 1 of each lane (pixels 2 and 3 for whi) across their
      // four channel words, matching the pixels that unpacklo_epi8 and unpackhi_epi8 widen from
      // left and right.
      const __m256i wlo = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(_mm256_unpacklo_epi32(f, f), 0xA0), 0xA0);
      const __m256i whi = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(_mm256_unpackhi_epi32(f, f), 0xA0), 0xA0);
      __m256i rlo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(left, z), _mm256_sub_epi16(full, wlo)),
                                     _mm256_mullo_epi16(_mm256_unpacklo_epi8(right, z), wlo));
      __m256i rhi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(left, z), _mm256_sub_epi16(full, whi)),
                                     _mm256_mullo_epi16(_mm256_unpackhi_epi8(right, z), whi));
      rlo = _mm256_srli_epi16(_mm256_add_epi16(rlo, round), 8);
      rhi = _mm256_srli_epi16(_mm256_add_epi16(rhi, round), 8);
      Store(out + i, _mm256_packus_epi16(rlo, rhi));
    }
  }
  // Advances past what the permute loop did. The rest runs four pixels a step, with 64-bit gathers
  // that fetch each texel together with its right neighbour. This loop takes any step and makes no
  // readable check, so every tap and its neighbour must lie inside the row.
  u += du * i;
  out += i;
  n -= i;
  const __m128i stride = _mm_mullo_epi32(_mm_set1_epi32(du), _mm_set1_epi32(4)), byteMask = _mm_set1_epi32(255);
  __m128i us = _mm_add_epi32(_mm_set1_epi32(u), _mm_mullo_epi32(_mm_setr_epi32(0, 1, 2, 3), _mm_set1_epi32(du)));
  const __m256i z = _mm256_setzero_si256(), round = _mm256_set1_epi16(128), full = _mm256_set1_epi16(256);
  const __m256i pick = _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0);
  int j = 0;
  for (; j + 4 <= n; j += 4) {
    // Texel pairs of pixels 0 and 1 in the low lane, 2 and 3 in the high lane.
    const __m256i pairs =
        _mm256_i32gather_epi64(reinterpret_cast<const long long*>(row), _mm_srai_epi32(us, 16), 4);
    // Each pixel's fraction moves into its own 64-bit element, in the same order as the gathered
    // pairs, so PairWeights with 0x00 serves pixels 0 and 2 and with 0xAA serves pixels 1 and 3.
    const __m256i f = _mm256_cvtepu32_epi64(_mm_and_si128(_mm_srli_epi32(us, 8), byteMask));
    __m256i lo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(pairs, z), PairWeights<0x00>(f, full));
    __m256i hi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(pairs, z), PairWeights<0xAA>(f, full));
    // Shuffle 0x4E swaps the two 64-bit halves of each lane, so the sum holds left * (256 - f) +
    // right * f in both halves before rounding.
    lo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(lo, _mm256_shuffle_epi32(lo, 0x4E)), round), 8);
    hi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(hi, _mm256_shuffle_epi32(hi, 0x4E)), round), 8);
    // After packus the dwords run p0, p0, p1, p1, p2, p2, p3, p3; pick takes elements 0, 2, 4 and
    // 6 to lay the four results out in order.
    const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(lo, hi), pick);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), _mm256_castsi256_si128(packed));
    us = _mm_add_epi32(us, stride);
  }
  // Up to three pixels may remain for the caller.
  return i + j;
}

ZS_AVX2 int GatherRow(const uint32_t* row, int readable, int32_t u, int32_t du, uint32_t* out, int n) {
  const __m256i step = _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(du));
  const __m256i stride = _mm256_mullo_epi32(_mm256_set1_epi32(du), _mm256_set1_epi32(8));
  __m256i us = _mm256_add_epi32(_mm256_set1_epi32(u), step);
  const bool narrow = du >= 0 && du <= 2 * 65536;  // eight pixels within 16 texels
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i index = _mm256_srai_epi32(us, 16);
    // base is the texel index of pixel i, the first pixel of the block, and so the lowest index in
    // it when the step is not negative.
    const int32_t base = (u + du * i) >> 16;
    // With a step of at most two texels, the block's indices lie within base .. base + 14. Two
    // loads and Select16 then replace the gather whenever those sixteen texels are readable.
    if (narrow && base + 16 <= readable) {
      Store(out + i, Select16(Load(row + base), Load(row + base + 8), _mm256_sub_epi32(index, _mm256_set1_epi32(base))));
    } else {
      Store(out + i, _mm256_i32gather_epi32(reinterpret_cast<const int*>(row), index, 4));
    }
    us = _mm256_add_epi32(us, stride);
  }
  if (i < n) {
    const __m256i mask = TailMask(n - i);
    // The zero source and the mask keep unselected lanes from reading memory; the masked store
    // then writes only the remaining n - i pixels.
    const __m256i texels = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), reinterpret_cast<const int*>(row),
                                                       _mm256_srai_epi32(us, 16), mask, 4);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(out + i), mask, texels);
  }
  return n;
}

ZS_AVX2 int Gather2D(const uint32_t* t, int pitch, int32_t u, int32_t v, int32_t du, int32_t dv, uint32_t* out, int n) {
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i us = _mm256_add_epi32(_mm256_set1_epi32(u), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(du)));
  __m256i vs = _mm256_add_epi32(_mm256_set1_epi32(v), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(dv)));
  const __m256i ustride = _mm256_mullo_epi32(_mm256_set1_epi32(du), _mm256_set1_epi32(8)), vstride = _mm256_mullo_epi32(_mm256_set1_epi32(dv), _mm256_set1_epi32(8)), p = _mm256_set1_epi32(pitch);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    // Each lane's texel index is (v >> 16) * pitch + (u >> 16) in 32-bit arithmetic, and the
    // gather scales it by 4 bytes. Example: u = 3.5 and v = 2.25 in 16.16 with pitch 64 read texel
    // 2 * 64 + 3 = 131.
    const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(vs, 16), p), _mm256_srai_epi32(us, 16));
    Store(out + i, _mm256_i32gather_epi32(reinterpret_cast<const int*>(t), index, 4));
    us = _mm256_add_epi32(us, ustride);
    vs = _mm256_add_epi32(vs, vstride);
  }
  // Whole blocks only; the caller finishes the last pixels.
  return i;
}

ZS_AVX2 int Bilinear2D(const uint32_t* t, int pitch, int32_t u, int32_t v, int32_t du, int32_t dv, uint32_t* out,
                       int n) {
  const __m128i lanes = _mm_setr_epi32(0, 1, 2, 3), byteMask = _mm_set1_epi32(255), p = _mm_set1_epi32(pitch);
  __m128i us = _mm_add_epi32(_mm_set1_epi32(u), _mm_mullo_epi32(lanes, _mm_set1_epi32(du)));
  __m128i vs = _mm_add_epi32(_mm_set1_epi32(v), _mm_mullo_epi32(lanes, _mm_set1_epi32(dv)));
  const __m128i ustride = _mm_mullo_epi32(_mm_set1_epi32(du), _mm_set1_epi32(4)), vstride = _mm_mullo_epi32(_mm_set1_epi32(dv), _mm_set1_epi32(4));
  const __m256i z = _mm256_setzero_si256(), round = _mm256_set1_epi16(128), full = _mm256_set1_epi16(256);
  const __m256i pick = _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0);
  const long long* base = reinterpret_cast<const long long*>(t);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i index = _mm_add_epi32(_mm_mullo_epi32(_mm_srai_epi32(vs, 16), p), _mm_srai_epi32(us, 16));
    // Texel pairs of pixels 0 and 1 in the low lane, 2 and 3 in the high lane, for both rows.
    const __m256i top = _mm256_i32gather_epi64(base, index, 4);
    // index + pitch is the same texel one row down, so each pixel's four taps come from two
    // gathers of two texels each.
    const __m256i bottom = _mm256_i32gather_epi64(base, _mm_add_epi32(index, p), 4);
    const __m256i fx = _mm256_cvtepu32_epi64(_mm_and_si128(_mm_srli_epi32(us, 8), byteMask));
    const __m256i fy = _mm256_cvtepu32_epi64(_mm_and_si128(_mm_srli_epi32(vs, 8), byteMask));
    // Rows first: every word of a pixel's pair weighs the bottom row by fy.
    const __m256i c02 = LerpPairRows(_mm256_unpacklo_epi8(top, z), _mm256_unpacklo_epi8(bottom, z), _mm256_shuffle_epi32(fy, 0x00));
    const __m256i c13 = LerpPairRows(_mm256_unpackhi_epi8(top, z), _mm256_unpackhi_epi8(bottom, z), _mm256_shuffle_epi32(fy, 0xAA));
    // Then across: each pixel's row-blended left and right texels weigh 256 - fx and fx. The
    // shuffle-add and shift below sum and round them, so rounding happens once per direction.
    __m256i lo = _mm256_mullo_epi16(c02, PairWeights<0x00>(fx, full));
    __m256i hi = _mm256_mullo_epi16(c13, PairWeights<0xAA>(fx, full));
    lo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(lo, _mm256_shuffle_epi32(lo, 0x4E)), round), 8);
    hi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(hi, _mm256_shuffle_epi32(hi, 0x4E)), round), 8);
    const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(lo, hi), pick);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(packed));
    us = _mm_add_epi32(us, ustride);
    vs = _mm_add_epi32(vs, vstride);
  }
  // Returns a multiple of 4; the caller does the rest.
  return i;
}

#else

bool Available() { return false; }
int BlendSrcAlpha(uint32_t*, const uint32_t*, int) { return 0; }
int ModulateBlendSrcAlpha(uint32_t*, const uint32_t*, uint32_t, int) { return 0; }
int LerpRows(const uint32_t*, const uint32_t*, uint32_t, uint32_t*, int) { return 0; }
int MulConst(const uint32_t*, uint32_t, uint32_t*, int) { return 0; }
int MulArrays(const uint32_t*, const uint32_t*, uint32_t*, int) { return 0; }
int LerpAlongRow(const uint32_t*, int, int32_t, int32_t, uint32_t*, int) { return 0; }
int GatherRow(const uint32_t*, int, int32_t, int32_t, uint32_t*, int) { return 0; }
int Gather2D(const uint32_t*, int, int32_t, int32_t, int32_t, int32_t, uint32_t*, int) { return 0; }
int Bilinear2D(const uint32_t*, int, int32_t, int32_t, int32_t, int32_t, uint32_t*, int) { return 0; }

#endif

}  // namespace d3d8::avx2
