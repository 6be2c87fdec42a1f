// The demo catalogue drawn from the packed data with its generated art: a row of demo garments in
// several colours and patterns, one outlined, saved as a picture for a human look; and the demo
// kits that draw their accents below the pattern or have a single image.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/ZuvoResourceRegistry.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "framework/resources/ResourceManager.h"
#include "levels/CatalogLoading.h"
#include "model/KitViewActor.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "platform/win32/Utf8.h"
#include "render/DisplayDX.h"
#include "render/images/ImageLoaderDX.h"
#include "shell/files/ArchivePassword.h"
#include "shell/files/FileSystemWin32.h"
#include "tests/framework/DeviceFrame.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/model/ModelFixture.h"
#include "tests/support/SourceFolder.h"

namespace modeltest {
namespace {

// Drawn compares only the low 24 bits with this colour, so a pixel that differs only in alpha
// still counts as background.
constexpr uint32_t kBackground = 0xFF303040u;

class DemoGarmentViewTest : public zs::itemtest::FrameworkTest {
 protected:
  // The order matters. data.zip must exist first; the device is made before the image loader takes
  // it; and the archive is opened before the manager is built over images, display and files. The
  // manager is then installed, and the registry reset and refilled with catalog factories.
  void SetUp() override {
    FrameworkTest::SetUp();
    const std::filesystem::path bin = zs::test::BinFolder();
    ASSERT_TRUE(std::filesystem::exists(bin / "data.zip")) << "no data.zip in " << bin;
    d3d8test::ResetHooks();
    ASSERT_TRUE(zs::test::InitTestDevice(display_));
    images_.SetDevice(display_.GetDevice());
    files_.SetGameFolder(Utf8ToWide(bin.string()));
    files_.SetUserFolder(nullptr);
    files_.OpenArchive(L"data.zip", zs::GetArchivePassword().c_str());
    resources_ = std::make_unique<zs::ResourceManager>(&images_, &display_, &files_);
    zs::SetResourceManager(resources_.get());
    GetResourceRegistry().ResetForTests();
    RegisterCatalogFactories();
  }
  // Undoes SetUp: views first, then registries, then the global manager pointer is cleared before
  // the manager itself is destroyed.
  void TearDown() override {
    views_.clear();
    GetResourceRegistry().ResetForTests();
    GetClothingKitRegistry().Clear();
    GetClothingItemRegistry().Clear();
    zs::SetResourceManager(nullptr);
    resources_.reset();
    d3d8test::ResetHooks();
    FrameworkTest::TearDown();
  }
  // views_ owns each actor and the root holds a raw pointer to it; the returned reference stays
  // valid as the vector grows, because each actor lives on the heap.
  KitViewActor& Show(const std::wstring& name, int x, int y) {
    auto view = std::make_unique<KitViewActor>();
    view->ShowClothing(name);
    view->SetPosition(zs::Point(x, y));
    view->SetScale(1.5);
    root_->AddChild(view.get());
    views_.push_back(std::move(view));
    return *views_.back();
  }
  // Pixels of the cell (a garment's 80 x 160 canvas at 1.5) that are not the background.
  static int Drawn(const d3d8test::Frame& frame, int x0, int y0) {
    // The cell is 120 × 240 pixels from (x0, y0).
    int count = 0;
    for (int y = y0; y < y0 + 240; ++y) {
      for (int x = x0; x < x0 + 120; ++x) count += (frame.At(x, y) & 0xFFFFFF) != (kBackground & 0xFFFFFF) ? 1 : 0;
    }
    return count;
  }

  zs::DisplayDX display_;
  zs::ImageLoaderDX images_;
  zs::FileSystemWin32 files_;
  std::unique_ptr<zs::ResourceManager> resources_;
  std::vector<std::unique_ptr<KitViewActor>> views_;
};

// Cells start 130 pixels apart, e.g. the sixth at x 660, so each 120-pixel cell leaves a 10-pixel
// gap; the second row at y 320 clears the first, which ends at y 280.
TEST_F(DemoGarmentViewTest, ARowOfDemoGarmentsOneOutlined) {
  const std::vector<std::wstring> items = {L"f_blouse_stripes_item", L"f_tee_green_item", L"f_gown_red_item",
                                           L"f_skirt_gold_item",     L"m_shirt_blue_item", L"m_suit_blue_item"};
  for (size_t i = 0; i < items.size(); ++i) {
    Show(items[i], 10 + 130 * static_cast<int>(i), 40);
    EXPECT_TRUE(IsClothingItemName(items[i])) << items[i];
  }
  // The same garment twice on the second row: plain, then outlined.
  Show(L"m_polo_red_item", 10, 320);
  KitViewActor& outlined = Show(L"m_polo_red_item", 140, 320);
  outlined.SetOutlineEnable(true);
  outlined.SetOutlineColor(zs::Color(255, 230, 80, 255));
  // A cycle runs before rendering, and every view is then expected to have layers.
  root_->Cycle();
  for (const auto& view : views_) EXPECT_FALSE(view->GetLayers().empty()) << view->GetItem();

  d3d8test::Frame frame;
  ASSERT_TRUE(zs::test::RenderFrame(*root_, display_, frame, kBackground));
  // The picture goes to the current working directory for a human to look at.
  EXPECT_TRUE(SaveFrame(frame, std::filesystem::current_path() / "demo_garment_views.png"));
  for (size_t i = 0; i < items.size(); ++i) {
    // Each first-row cell must have more than 500 pixels that are not background.
    EXPECT_GT(Drawn(frame, 10 + 130 * static_cast<int>(i), 40), 500) << items[i];
  }
  EXPECT_GT(Drawn(frame, 140, 320), Drawn(frame, 10, 320) + 100);  // the halo
}

// Both checks run after one cycle, as in the row test. The tee must have an accent child at
// priority 1, and the earring exactly one layer, named _base.
TEST_F(DemoGarmentViewTest, DemoKitsWithAccentsBelowThePatternAndWithOneImage) {
  KitViewActor& tee = Show(L"f_tee_green_item", 0, 0);
  KitViewActor& earring = Show(L"f_earring_gold_item", 200, 0);
  root_->Cycle();
  zs::Item* accent = tee.FindChild(L"_accent_base");
  ASSERT_NE(accent, nullptr);
  EXPECT_EQ(accent->GetPriority(), 1);
  ASSERT_EQ(earring.GetLayers().size(), 1u);
  EXPECT_EQ(earring.GetLayers()[0]->GetName(), L"_base");
}

}  // namespace
}  // namespace modeltest
