// Any bytes as an image file and its alpha image, loaded as an image resource through the
// application's image loader: every decoder behind the loader's dispatch (JPEG 2000 first when
// its library is present, then PNG, JPEG, BMP, TGA, DDS) with a format asked for, the merge of
// the alpha image's red channel, and the cutting into cels. Sizes named by the files must be
// refused before allocation, and nothing may read out of bounds.
#include <cstdint>
#include <cstring>
#include <string>

#include "framework/resources/ResAnim.h"
#include "framework/resources/ResourceManager.h"
#include "fuzz/FolderLoading.h"
#include "fuzz/FuzzFolder.h"
#include "platform/d3d8/D3D8.h"
#include "render/images/ImageLoaderDX.h"
#include "render/surfaces/MemorySurface.h"

// Fontconfig keeps what it reads of its configuration for the whole process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

struct Fixture : zs::fuzz::FolderLoading<zs::ImageLoaderDX> {
  Fixture() {
    direct3d = Direct3DCreate8(D3D_SDK_VERSION);
    D3DPRESENT_PARAMETERS params{};
    params.BackBufferWidth = 64;
    params.BackBufferHeight = 64;
    params.BackBufferFormat = D3DFMT_A8R8G8B8;
    params.BackBufferCount = 1;
    params.SwapEffect = D3DSWAPEFFECT_DISCARD;
    params.hDeviceWindow = window;
    params.Windowed = TRUE;
    if (direct3d == nullptr || direct3d->CreateDevice(0, D3DDEVTYPE_HAL, window, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                                                      &params, &device) != D3D_OK)
      __builtin_trap();
    loader.SetDevice(device);
  }
  HWND window = reinterpret_cast<HWND>(static_cast<uintptr_t>(0xF047));
  IDirect3D8* direct3d = nullptr;
  IDirect3DDevice8* device = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zs::fuzz::ProcessFixture<Fixture>();
  return 0;
}

// The first byte picks the format, cels and loops; the next two give the image file's length;
// the image file follows, and the rest is the alpha image.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  static const wchar_t* kFormats[] = {L"", L"8888", L"888", L"565", L"4444", L"1555"};
  const uint8_t choice = data[0];
  const size_t imageBytes = std::min<size_t>(size - 3, data[1] | (data[2] << 8));
  zs::fuzz::WriteInput("image.bin", data + 3, imageBytes);
  zs::fuzz::WriteInput("alpha.bin", data + 3 + imageBytes, size - 3 - imageBytes);
  Fixture& f = zs::fuzz::ProcessFixture<Fixture>();
  // The loader's dispatch on its own first: an image it cannot decode would only show the
  // missing-image placeholder, whose drawing is slow enough to starve the fuzzing.
  zs::MemorySurface probe;
  if (!f.loader.Load(probe, data + 3, static_cast<int>(imageBytes), 0)) return 0;
  zs::ResourceManager resources(&f.loader, &f.display, &f.files);
  zs::ResAnim* anim = resources.GetImage(L"image.bin", (choice & 0x80) ? L"alpha.bin" : L"", 1 + (choice >> 3) % 4,
                                         1 + (choice >> 5) % 2, L"fuzzed", kFormats[choice % 6], L"");
  if (anim != nullptr) {
    for (int32_t loop = 0; loop < anim->GetLoopCount(); ++loop)
      for (int32_t cel = 0; cel < anim->GetCelCount(); ++cel) anim->GetCelSurface(loop, cel);
  }
  resources.UnloadAll(true);
  f.display.draws.clear();
  return 0;
}
