// Entry of every test program: tests always run headless and know the source tree and their
// build tree, however and from wherever they are started (ctest, the test scripts, or by hand).
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ZS_TEST_SOURCE", ZS_TEST_SOURCE_DIR, 0);
  setenv("ZS_TEST_BUILD", ZS_TEST_BUILD_DIR, 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
