// Any bytes as a particle definitions file: the effects it defines are read into the library,
// then the first few run on a particle item for a few seconds of frames. Values from the file
// (counts, rates, lives, sizes, key frames) must keep the simulation bounded and memory-safe.
#include <cstdint>

#include "fuzz/FuzzScreen.h"
#include "widgets/particles/ParticleLibrary.h"
#include "widgets/particles/ParticleRect.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zs::fuzz::ProcessFixture<zs::fuzz::Screen>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& screen = zs::fuzz::ProcessFixture<zs::fuzz::Screen>();
  screen.Begin("particles.xml", data, size);
  zs::ParticleLibrary& library = zs::GetParticleLibrary();
  library.LoadParticleFile(L"particles.xml");
  auto* particles = new zs::ParticleRect();
  particles->SetPosition(zs::Point(100, 100));
  for (int32_t id = 0; id < 4; ++id) particles->GetSystem(id, id);
  screen.Show(particles);
  screen.Run(25, 80);
  screen.End();
  // The next input starts from an empty library for the ids it runs.
  for (int32_t id = 0; id < 4; ++id) library.RemoveTemplate(id);
  return 0;
}
