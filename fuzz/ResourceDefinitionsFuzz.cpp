// Any bytes as a resource definition file: reading its definitions, loading what they name,
// unloading and reloading must stay memory-safe, and unloading keeps only permanent resources.
#include <cstdlib>
#include <cstring>

#include "framework/resources/AnimPlaceholder.h"
#include "framework/resources/Res.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "fuzz/FolderLoading.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/TinyImageLoader.h"

namespace {

struct Fixture : zs::fuzz::FolderLoading<zs::fuzz::TinyImageLoader> {
  Fixture() {
    const char image[] = "IMG 16 8";
    zs::fuzz::WriteInput("a.png", reinterpret_cast<const uint8_t*>(image), std::strlen(image));
    const char nested[] = "<r><group><string id='n' value='1'/></group></r>";
    zs::fuzz::WriteInput("b.xml", reinterpret_cast<const uint8_t*>(nested), std::strlen(nested));
  }
};

}  // namespace

// Fontconfig keeps what it reads of its configuration for the whole process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

// The fixture and the system font behind the missing-image placeholder are set up once, before
// the inputs, so that their one-time allocations are not taken for leaks.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zs::fuzz::ProcessFixture<Fixture>();
  zs::MakeAnimPlaceholder(L"warm", L"up");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fixture* fixture = &zs::fuzz::ProcessFixture<Fixture>();
  zs::fuzz::WriteInput("res.xml", data, size);
  zs::ResourceManager resources(&fixture->loader, &fixture->display, &fixture->files);
  zs::SetResourceManager(&resources);
  const bool read = resources.LoadResources(L"res.xml");
  resources.LoadResources(L"res.xml:group");
  if (read && resources.GetXml(L"res.xml") == nullptr) abort();
  resources.DefineStringsFromId(L"res.xml");
  resources.GetAnim(L"a");
  resources.GetFontById(L"f");
  resources.DuplicateDefinition(L"a", L"");
  resources.ReloadAnims();
  resources.UnloadAll(false);
  for (const std::wstring& id : resources.GetLoadedIds()) {
    zs::Res* resource = resources.FindLoaded(id);
    if (resource == nullptr || !resource->IsPermanent()) abort();
  }
  zs::SetResourceManager(nullptr);
  return 0;
}
