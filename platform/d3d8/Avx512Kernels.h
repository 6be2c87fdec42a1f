// AVX-512 versions of the rasterizer's widest loops: sixteen pixels a step, chosen at run time
// ahead of the AVX2 loops on processors that have AVX-512BW (and only while the AVX2 loops are
// on). Each returns how many pixels it did from the start; the caller finishes the rest with
// the narrower loops, so results match them bit for bit.
#pragma once

#include <cstdint>

namespace d3d8::avx512 {

bool Available();
// Turns these loops off (tests compare them with the AVX2 ones).
void SetDisabled(bool disabled);
int BlendSrcAlpha(uint32_t* dest, const uint32_t* source, int count);
int ModulateBlendSrcAlpha(uint32_t* dest, const uint32_t* source, uint32_t factor, int count);
int LerpRows(const uint32_t* row0, const uint32_t* row1, uint32_t fraction, uint32_t* out, int count);
// As the AVX2 loops of the same names; these take only steps of at most two texels whose
// sixteen pixels' taps lie within the first `readable` texels, and stop at the first that
// does not (GatherRow gathers those and does every pixel). The last pixels of a run take the
// same loads and store their own lanes only.
int LerpAlongRow(const uint32_t* row, int readable, int32_t u, int32_t du, uint32_t* out, int count);
int GatherRow(const uint32_t* row, int readable, int32_t u, int32_t du, uint32_t* out, int count);

}  // namespace d3d8::avx512
