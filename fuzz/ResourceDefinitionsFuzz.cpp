// Any bytes as a resource definition file: reading its definitions, loading what they name,
// unloading and reloading must stay memory-safe, and unloading keeps only permanent resources.
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "fuzz/FuzzFolder.h"
#include "framework/AnimPlaceholder.h"
#include "framework/Res.h"
#include "framework/ResourceManager.h"
#include "framework/XmlData.h"
#include "platform/win32/Utf8.h"
#include "render/ImageLoader.h"
#include "render/PixelFormat.h"
#include "shell/FileSystemWin32.h"
#include "tests/render/FakeDisplay.h"

namespace {

// Decodes "IMG <width> <height>" (small sizes only) so images load without a real codec.
class TinyImageLoader : public zs::ImageLoader {
 public:
  bool Load(zs::MemorySurface& surface, const uint8_t* bytes, int count, int format) override {
    std::istringstream in(std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(count)));
    std::string kind;
    int width = 0, height = 0;
    in >> kind >> width >> height;
    if (kind != "IMG" || width <= 0 || height <= 0 || width > 64 || height > 64) return false;
    if (format == 0) format = zs::A8R8G8B8;
    return surface.Init(width, height, zs::BytesPerPixel(format), format);
  }
  bool Save(const std::wstring&, int, const zs::PixelView&) override { return false; }
};

struct Fixture {
  Fixture() {
    files.SetGameFolder(Utf8ToWide(zs::fuzz::Folder()));
    files.SetUserFolder(nullptr);
    const char image[] = "IMG 16 8";
    zs::fuzz::WriteInput("a.png", reinterpret_cast<const uint8_t*>(image), std::strlen(image));
    const char nested[] = "<r><group><string id='n' value='1'/></group></r>";
    zs::fuzz::WriteInput("b.xml", reinterpret_cast<const uint8_t*>(nested), std::strlen(nested));
  }
  zs::FileSystemWin32 files;
  TinyImageLoader images;
  zs::test::FakeDisplay display;
};

Fixture* gFixture = nullptr;

}  // namespace

// Fontconfig keeps what it reads of its configuration for the whole process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

// The fixture and the system font behind the missing-image placeholder are set up once, before
// the inputs, so that their one-time allocations are not taken for leaks.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gFixture = new Fixture;
  zs::MakeAnimPlaceholder(L"warm", L"up");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fixture* fixture = gFixture;
  zs::fuzz::WriteInput("res.xml", data, size);
  zs::ResourceManager resources(&fixture->images, &fixture->display, &fixture->files);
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
