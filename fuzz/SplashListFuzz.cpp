// Any bytes as the splash list: the player reads its splashes, shows their images with their
// fades and hold times, and must come to its end (or be deleted with the root) cleanly.
#include <cstdint>

#include "fuzz/FuzzScreen.h"
#include "widgets/SplashScreenPlayer.h"

namespace {
zs::fuzz::Screen* gScreen = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gScreen = new zs::fuzz::Screen;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zs::fuzz::WriteInput("splash.xml", data, size);
  zs::fuzz::Screen& screen = *gScreen;
  screen.Begin();
  auto* splash = new zs::SplashScreenPlayer();
  splash->Load(L"splash.xml");
  screen.Root()->AddOwnedItem(splash);
  screen.Root()->AddChild(splash);
  screen.Run(40, 250);
  screen.End();
  return 0;
}
