/*
 * Checks that crt_srand and crt_rand give a fixed sequence for seed 1 and that reseeding restarts
 * it.
 */
#include <gtest/gtest.h>

#include "platform/win32/CrtRandom.h"

TEST(CrtRandom, FixedSeedGivesTheRuntimeSequence) {
  crt_srand(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  for (int want : expected) EXPECT_EQ(crt_rand(), want);
  crt_srand(1);
  EXPECT_EQ(crt_rand(), 41);  // reseeding restarts the sequence
}
