// The Microsoft runtime's rand and srand: a 15-bit linear congruential generator, the same
// sequence for the same seed on every system. One state for the whole process.
#pragma once

constexpr int CRT_RAND_MAX = 32767;

// 0..CRT_RAND_MAX.
int crt_rand();
void crt_srand(unsigned int seed);
