// Any bytes as a particle definitions file: the effects it defines are read into the library,
// then the first few run on a particle item for a few seconds of frames. Values from the file
// (counts, rates, lives, sizes, key frames) must keep the simulation bounded and memory-safe.
#include <cstdint>

#include "fuzz/FuzzScreen.h"
#include "widgets/ParticleLibrary.h"
#include "widgets/ParticleRect.h"

namespace {
zs::fuzz::Screen* gScreen = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gScreen = new zs::fuzz::Screen;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zs::fuzz::WriteInput("particles.xml", data, size);
  zs::fuzz::Screen& screen = *gScreen;
  screen.Begin();
  zs::ParticleLibrary& library = zs::GetParticleLibrary();
  library.LoadParticleFile(L"particles.xml");
  auto* particles = new zs::ParticleRect();
  particles->SetPosition(zs::Point(100, 100));
  for (int32_t id = 0; id < 4; ++id) particles->GetSystem(id, id);
  screen.Root()->AddOwnedItem(particles);
  screen.Root()->AddChild(particles);
  screen.Run(25, 80);
  screen.End();
  // The next input starts from an empty library for the ids it runs.
  for (int32_t id = 0; id < 4; ++id) library.RemoveTemplate(id);
  return 0;
}
