/*
 * Sets up and tears down the model test fixture. SetUp opens the "model" folder, resets the
 * definition registry, then registers the clothing and "imagelist" factories and empties both
 * catalogs. TearDown clears the same state and releases the device before the framework base. The
 * helpers write files into the game folder and load them; CountLogged reads the shared log under
 * its lock.
 */
#include "tests/model/ModelFixture.h"

#include <list>

#include "data/ZuvoResourceRegistry.h"
#include "data/catalog/ClothingFactories.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "data/catalog/ImageListFactory.h"
#include "platform/win32/Utf8.h"
#include "shell/system/Log.h"

namespace modeltest {

void ModelTest::SetUp() {
  FrameworkTest::SetUp();
  OpenResources("model");
  GetResourceRegistry().ResetForTests();
  RegisterClothingFactories(GetResourceRegistry());
  GetResourceRegistry().RegisterFactory(istring(L"imagelist"), std::make_shared<ImageListFactory>());
  GetClothingKitRegistry().Clear();
  GetClothingItemRegistry().Clear();
}

void ModelTest::TearDown() {
  GetResourceRegistry().ResetForTests();
  GetClothingKitRegistry().Clear();
  GetClothingItemRegistry().Clear();
  CloseResources();
  // The image loader is dropped before the device whose handle it was given in UseDevice.
  deviceImages_.reset();
  if (device_) {
    device_.reset();
    d3d8test::ResetHooks();
  }
  FrameworkTest::TearDown();
}

void ModelTest::Define(const std::string& file, const std::string& body) {
  WriteFile(file, "<defs>" + body + "</defs>");
  LoadResourceFile(istring(Utf8ToWide(file)));
}

void ModelTest::DefineImages(const std::string& elements) {
  // The counter gives each call its own file (images_1.xml, images_2.xml, ...), so earlier
  // definitions are not overwritten.
  static int counter = 0;
  const std::string file = "images_" + std::to_string(++counter) + ".xml";
  WriteFile(file, "<resources>" + elements + "</resources>");
  ASSERT_TRUE(resources_->LoadResources(Utf8ToWide(file)));
}

void ModelTest::UseDevice() {
  device_ = std::make_unique<zs::DisplayDX>();
  ASSERT_TRUE(zs::test::InitTestDevice(*device_));
  deviceImages_ = std::make_unique<zs::ImageLoaderDX>();
  deviceImages_->SetDevice(device_->GetDevice());
  // The global is cleared before resources_ is replaced, so it never points at the old manager
  // while that one is destroyed.
  zs::SetResourceManager(nullptr);
  resources_ = std::make_unique<zs::ResourceManager>(deviceImages_.get(), device_.get(), files_.get());
  zs::SetResourceManager(resources_.get());
}

void ModelTest::WriteSolidPng(const std::string& name, int width, int height, uint32_t argb) {
  // 0xFFC01020 unpacks to red 0xC0, green 0x10, blue 0x20, alpha 0xFF.
  const artpaint::Rgba c{static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb),
                         static_cast<uint8_t>(argb >> 24)};
  WritePng(name, width, height, [c](int, int) { return c; });
}

void ModelTest::WritePng(const std::string& name, int width, int height, const artpaint::Painter& paint) {
  ASSERT_TRUE(artpaint::WritePng(folder_ / name, width, height, paint)) << name;
}

bool ModelTest::Render(d3d8test::Frame& frame, uint32_t clearArgb) {
  // False when UseDevice was never called.
  return device_ && zs::test::RenderFrame(*root_, *device_, frame, clearArgb);
}

int ModelTest::CountLogged(const std::wstring& text) const {
  bool afterMarker = false;
  int count = 0;
  // Only lines after the marker count; without the marker the result is 0.
  for (const std::wstring& line : zs::LockLogLines()) {
    if (line == marker_) afterMarker = true;
    else if (afterMarker && line.find(text) != std::wstring::npos) ++count;
  }
  zs::UnlockLogLines();
  return count;
}

bool SaveFrame(const d3d8test::Frame& frame, const std::filesystem::path& path) {
  return artpaint::WritePng(path, frame.width, frame.height, [&frame](int x, int y) {
    const uint32_t argb = frame.At(x, y);
    // Alpha is forced to 255, so the saved picture is opaque.
    return artpaint::Rgba{static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                          static_cast<uint8_t>(argb), 255};
  });
}

}  // namespace modeltest
