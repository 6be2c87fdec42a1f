/*
 * Runs the blends, the row interpolation and the row gathers sixteen pixels a step with AVX-512F
 * and AVX-512BW, compiling each function for them through the target attribute. Available needs
 * both features, the local disable flag off and avx2::Available true, so turning the AVX2 loops
 * off turns these off as well. The blends, LerpRows and GatherRow finish their last pixels under
 * 16-bit lane masks and return the full count. LerpAlongRow returns how many pixels it did before
 * the first block it cannot serve. Builds without ZS_AVX512 report unavailable and do no pixels.
 */
#include "platform/d3d8/Avx512Kernels.h"

#include <algorithm>
#include <atomic>

#include "platform/d3d8/Avx2Kernels.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZS_AVX512 __attribute__((target("avx512f,avx512bw")))
#endif

namespace d3d8::avx512 {
namespace {
std::atomic<bool> disabled{false};
}

void SetDisabled(bool value) { disabled = value; }

#if defined(ZS_AVX512)

bool Available() {
  static const bool available = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
  // The feature check is cached once; both disable flags are read on every call.
  return available && !disabled.load(std::memory_order_relaxed) && avx2::Available();
}

namespace {

// The same rounded divide by 255 as in the AVX2 code, (x + 128) * 257 >> 16, exact for x up to 255
// * 255.
ZS_AVX512 inline __m512i Div255(__m512i x) {
  return _mm512_mulhi_epu16(_mm512_add_epi16(x, _mm512_set1_epi16(128)), _mm512_set1_epi16(257));
}

ZS_AVX512 inline __m512i Load(const uint32_t* p) { return _mm512_loadu_si512(p); }
ZS_AVX512 inline void Store(uint32_t* p, __m512i v) { _mm512_storeu_si512(p, v); }

// 32-bit shifts, interleaves and gathers through their zero-masked forms: GCC warns on the plain
// forms' undefined source.
ZS_AVX512 inline __m512i ShiftRightSigned(__m512i x, unsigned bits) { return _mm512_maskz_srai_epi32(0xFFFF, x, bits); }
ZS_AVX512 inline __m512i ShiftRight(__m512i x, unsigned bits) { return _mm512_maskz_srli_epi32(0xFFFF, x, bits); }
ZS_AVX512 inline __m512i PairLow(__m512i x) { return _mm512_maskz_unpacklo_epi32(0xFFFF, x, x); }
ZS_AVX512 inline __m512i PairHigh(__m512i x) { return _mm512_maskz_unpackhi_epi32(0xFFFF, x, x); }
// Masked-off lanes take zero from the source operand and read no memory.
ZS_AVX512 inline __m512i Gather(const uint32_t* row, __m512i index, __mmask16 mask) {
  return _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), mask, index, row, 4);
}

// Lanes 0 .. count - 1 of 16.
inline __mmask16 TailMask(int count) { return static_cast<__mmask16>((1u << count) - 1); }

ZS_AVX512 inline __m512i Mul(__m512i a, __m512i b) {
  const __m512i z = _mm512_setzero_si512();
  const __m512i lo = Div255(_mm512_mullo_epi16(_mm512_unpacklo_epi8(a, z), _mm512_unpacklo_epi8(b, z)));
  const __m512i hi = Div255(_mm512_mullo_epi16(_mm512_unpackhi_epi8(a, z), _mm512_unpackhi_epi8(b, z)));
  return _mm512_packus_epi16(lo, hi);
}

ZS_AVX512 inline __m512i BlendSrcAlphaMath(__m512i sv, __m512i dv) {
  const __m512i z = _mm512_setzero_si512(), full = _mm512_set1_epi16(255);
  const __m512i slo = _mm512_unpacklo_epi8(sv, z), shi = _mm512_unpackhi_epi8(sv, z);
  const __m512i alo = _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(slo, 0xFF), 0xFF);
  const __m512i ahi = _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(shi, 0xFF), 0xFF);
  const __m512i lo = _mm512_add_epi16(_mm512_mullo_epi16(slo, alo),
                                      _mm512_mullo_epi16(_mm512_unpacklo_epi8(dv, z), _mm512_sub_epi16(full, alo)));
  const __m512i hi = _mm512_add_epi16(_mm512_mullo_epi16(shi, ahi),
                                      _mm512_mullo_epi16(_mm512_unpackhi_epi8(dv, z), _mm512_sub_epi16(full, ahi)));
  return _mm512_packus_epi16(Div255(lo), Div255(hi));
}

// dest = source * alpha + dest * (1 - alpha) for the lanes of mask; opaque and clear runs skip
// the maths (which gives the same pixels for alpha 255 and 0).
ZS_AVX512 inline void BlendSrcAlpha16(uint32_t* d, __m512i sv, __mmask16 mask) {
  const __m512i alphaMask = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
  const __m512i a = _mm512_and_si512(sv, alphaMask);
  // The compare reports only lanes inside mask, so equality with mask means every active pixel is
  // opaque, and inactive lanes never block the shortcut.
  if (_mm512_mask_cmpeq_epi32_mask(mask, a, alphaMask) == mask) {
    _mm512_mask_storeu_epi32(d, mask, sv);
    return;
  }
  if (_mm512_mask_cmpeq_epi32_mask(mask, a, _mm512_setzero_si512()) == mask) return;
  // The maskz load leaves inactive lanes zero without reading them, and the masked store leaves
  // their dest pixels as they were.
  _mm512_mask_storeu_epi32(d, mask, BlendSrcAlphaMath(sv, _mm512_maskz_loadu_epi32(mask, d)));
}

// (a * (256 - w) + b * w + 128) >> 8 per byte of a and b, the weights as 16-bit words.
ZS_AVX512 inline __m512i Lerp(__m512i a, __m512i b, __m512i w0lo, __m512i w1lo, __m512i w0hi, __m512i w1hi) {
  const __m512i z = _mm512_setzero_si512(), round = _mm512_set1_epi16(128);
  __m512i lo = _mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpacklo_epi8(a, z), w0lo),
                                _mm512_mullo_epi16(_mm512_unpacklo_epi8(b, z), w1lo));
  __m512i hi = _mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpackhi_epi8(a, z), w0hi),
                                _mm512_mullo_epi16(_mm512_unpackhi_epi8(b, z), w1hi));
  lo = _mm512_srli_epi16(_mm512_add_epi16(lo, round), 8);
  hi = _mm512_srli_epi16(_mm512_add_epi16(hi, round), 8);
  return _mm512_packus_epi16(lo, hi);
}

ZS_AVX512 inline __m512i LerpRows16(const uint32_t* r0, const uint32_t* r1, __m512i w0, __m512i w1, __mmask16 mask) {
  // Masked loads keep the tail from reading past the end of either row.
  return Lerp(_mm512_maskz_loadu_epi32(mask, r0), _mm512_maskz_loadu_epi32(mask, r1), w0, w1, w0, w1);
}

// Sixteen pixels at u + i * du, du in 0 .. 2 texels, take their texels from the 32 at base.
constexpr int kNarrowStep = 2 * 65536;
// With a step of 2 texels, pixel 15 sits at rel 30 and its right tap at 31, the last of the 32
// texels that the two loads bring in.
constexpr int kNarrowSpan = 32;

}  // namespace

ZS_AVX512 int BlendSrcAlpha(uint32_t* d, const uint32_t* s, int n) {
  int i = 0;
  for (; i + 16 <= n; i += 16) BlendSrcAlpha16(d + i, Load(s + i), 0xFFFF);
  if (i < n) {
    const __mmask16 mask = TailMask(n - i);
    BlendSrcAlpha16(d + i, _mm512_maskz_loadu_epi32(mask, s + i), mask);
  }
  return n;
}

ZS_AVX512 int ModulateBlendSrcAlpha(uint32_t* d, const uint32_t* s, uint32_t k, int n) {
  const __m512i kv = _mm512_set1_epi32(static_cast<int>(k));
  int i = 0;
  for (; i + 16 <= n; i += 16) BlendSrcAlpha16(d + i, Mul(Load(s + i), kv), 0xFFFF);
  if (i < n) {
    const __mmask16 mask = TailMask(n - i);
    BlendSrcAlpha16(d + i, Mul(_mm512_maskz_loadu_epi32(mask, s + i), kv), mask);
  }
  return n;
}

ZS_AVX512 int LerpRows(const uint32_t* r0, const uint32_t* r1, uint32_t f, uint32_t* out, int n) {
  const __m512i w0 = _mm512_set1_epi16(static_cast<short>(256 - f)), w1 = _mm512_set1_epi16(static_cast<short>(f));
  int i = 0;
  for (; i + 16 <= n; i += 16) Store(out + i, LerpRows16(r0 + i, r1 + i, w0, w1, 0xFFFF));
  if (i < n) {
    const __mmask16 mask = TailMask(n - i);
    _mm512_mask_storeu_epi32(out + i, mask, LerpRows16(r0 + i, r1 + i, w0, w1, mask));
  }
  return n;
}

ZS_AVX512 int LerpAlongRow(const uint32_t* row, int readable, int32_t u, int32_t du, uint32_t* out, int n) {
  // Any other step returns 0, so the AVX2 and scalar loops do the whole run.
  if (du < 0 || du > kNarrowStep) return 0;
  const __m512i step = _mm512_mullo_epi32(
      _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15), _mm512_set1_epi32(du));
  const __m512i full = _mm512_set1_epi16(256), one = _mm512_set1_epi32(1), byteMask = _mm512_set1_epi32(255);
  int i = 0;
  // Loops while i < n rather than i + 16 <= n, so a final partial block is handled here too.
  for (; i < n; i += 16) {
    const int32_t ui = u + du * i, base = ui >> 16;
    // Even a partial block loads all 32 texels from base, so it needs base + 32 readable;
    // otherwise the loop stops and i is the first pixel left to the caller.
    if (base + kNarrowSpan > readable) break;
    // The last pixels of the run (fewer than sixteen) store only their own lanes.
    const __mmask16 mask = n - i >= 16 ? static_cast<__mmask16>(0xFFFF) : TailMask(n - i);
    const __m512i us = _mm512_add_epi32(_mm512_set1_epi32(ui), step);
    const __m512i rel = _mm512_sub_epi32(ShiftRightSigned(us, 16), _mm512_set1_epi32(base));
    const __m512i lo = Load(row + base), hi = Load(row + base + 16);
    // permutex2var uses index bits 0..4: 0..15 choose from lo and 16..31 from hi.
    const __m512i left = _mm512_permutex2var_epi32(lo, rel, hi);
    const __m512i right = _mm512_permutex2var_epi32(lo, _mm512_add_epi32(rel, one), hi);
    // Each pixel's fraction as the word weights of its four channels, as the AVX2 loop does.
    const __m512i f = _mm512_and_si512(ShiftRight(us, 8), byteMask);
    const __m512i wlo = _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(PairLow(f), 0xA0), 0xA0);
    const __m512i whi = _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(PairHigh(f), 0xA0), 0xA0);
    _mm512_mask_storeu_epi32(out + i, mask, Lerp(left, right, _mm512_sub_epi16(full, wlo), wlo, _mm512_sub_epi16(full, whi), whi));
  }
  // After a partial block i has passed n. For example, n = 20 ends with i = 32 and returns 20.
  return std::min(i, n);
}

ZS_AVX512 int GatherRow(const uint32_t* row, int readable, int32_t u, int32_t du, uint32_t* out, int n) {
  const __m512i step = _mm512_mullo_epi32(
      _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15), _mm512_set1_epi32(du));
  const __m512i stride = _mm512_mullo_epi32(_mm512_set1_epi32(du), _mm512_set1_epi32(16));
  __m512i us = _mm512_add_epi32(_mm512_set1_epi32(u), step);
  const bool narrow = du >= 0 && du <= kNarrowStep;
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m512i index = ShiftRightSigned(us, 16);
    const int32_t base = (u + du * i) >> 16;
    // Full blocks with a narrow step and 32 readable texels use two loads and a two-source
    // permute; the others gather.
    if (narrow && base + kNarrowSpan <= readable) {
      const __m512i rel = _mm512_sub_epi32(index, _mm512_set1_epi32(base));
      Store(out + i, _mm512_permutex2var_epi32(Load(row + base), rel, Load(row + base + 16)));
    } else {
      Store(out + i, Gather(row, index, 0xFFFF));
    }
    us = _mm512_add_epi32(us, stride);
  }
  if (i < n) {
    const __mmask16 mask = TailMask(n - i);
    // Tail pixels always gather under the mask, whatever the step.
    _mm512_mask_storeu_epi32(out + i, mask, Gather(row, ShiftRightSigned(us, 16), mask));
  }
  return n;
}

#else

bool Available() { return false; }
int BlendSrcAlpha(uint32_t*, const uint32_t*, int) { return 0; }
int ModulateBlendSrcAlpha(uint32_t*, const uint32_t*, uint32_t, int) { return 0; }
int LerpRows(const uint32_t*, const uint32_t*, uint32_t, uint32_t*, int) { return 0; }
int LerpAlongRow(const uint32_t*, int, int32_t, int32_t, uint32_t*, int) { return 0; }
int GatherRow(const uint32_t*, int, int32_t, int32_t, uint32_t*, int) { return 0; }

#endif

}  // namespace d3d8::avx512
