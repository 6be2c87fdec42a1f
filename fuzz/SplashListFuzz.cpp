// Any bytes as the splash list: the player reads its splashes, shows their images with their
// fades and hold times, and must come to its end (or be deleted with the root) cleanly.
#include <cstdint>

#include "fuzz/FuzzScreen.h"
#include "widgets/screen/SplashScreenPlayer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zs::fuzz::ProcessFixture<zs::fuzz::Screen>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& screen = zs::fuzz::ProcessFixture<zs::fuzz::Screen>();
  screen.Begin("splash.xml", data, size);
  auto* splash = new zs::SplashScreenPlayer();
  splash->Load(L"splash.xml");
  screen.Show(splash);
  screen.Run(40, 250);
  screen.End();
  return 0;
}
