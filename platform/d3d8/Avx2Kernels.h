// AVX2 versions of the rasterizer's hottest loops, chosen at run time on processors that have
// AVX2. Each handles the leading multiple of 8 pixels (the blends and GatherRow all of them,
// the last few through lane masks) and returns how many it did; the caller finishes the rest
// with its own loop, so results match the SSE2 and scalar code bit for bit.
#pragma once

#include <cstdint>

namespace d3d8::avx2 {

bool Available();
// Turns the AVX2 loops off (tests compare both paths).
void SetDisabled(bool disabled);
int BlendSrcAlpha(uint32_t* dest, const uint32_t* source, int count);
// BlendSrcAlpha of the source pixels each multiplied by one colour, as MulConst then BlendSrcAlpha.
int ModulateBlendSrcAlpha(uint32_t* dest, const uint32_t* source, uint32_t factor, int count);
int LerpRows(const uint32_t* row0, const uint32_t* row1, uint32_t fraction, uint32_t* out, int count);
int MulConst(const uint32_t* source, uint32_t factor, uint32_t* out, int count);
int MulArrays(const uint32_t* a, const uint32_t* b, uint32_t* out, int count);
// Bilinear taps along one row: out[i] = lerp(row[x], row[x + 1], fraction) at u + i * du.
// The first `readable` texels of row may be read (0: only the taps); with steps of at most two
// texels, runs that fit take vector loads and permutes in place of gathers.
int LerpAlongRow(const uint32_t* row, int readable, int32_t u, int32_t du, uint32_t* out, int count);
// out[i] = row[(u + i * du) >> 16]; every index must lie inside the row. readable as above.
int GatherRow(const uint32_t* row, int readable, int32_t u, int32_t du, uint32_t* out, int count);
// Across a texture at any angle (texels pitch apart row to row), every tap inside it:
// out[i] = texels[(v_i >> 16) * pitch + (u_i >> 16)], u_i = u + i * du, v_i = v + i * dv.
int Gather2D(const uint32_t* texels, int pitch, int32_t u, int32_t v, int32_t du, int32_t dv, uint32_t* out, int count);
// Bilinear taps the same way: the rows' blend by v's fraction, then across by u's.
int Bilinear2D(const uint32_t* texels, int pitch, int32_t u, int32_t v, int32_t du, int32_t dv, uint32_t* out,
               int count);

}  // namespace d3d8::avx2
