/*
 * Checks that GET_X_LPARAM and GET_Y_LPARAM read packed coordinates as signed, so -5 survives
 * MAKELPARAM.
 */
#include <gtest/gtest.h>

#include "platform/win32/WinTypes.h"

TEST(WinTypes, MouseCoordinatesKeepTheirSign) {
  const LPARAM lp = MAKELPARAM(static_cast<WORD>(-5), 600);
  EXPECT_EQ(GET_X_LPARAM(lp), -5);
  EXPECT_EQ(GET_Y_LPARAM(lp), 600);
}
