// The packed demo data: the splash list and the vendor's link buttons read as the game reads them.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/win32/Utf8.h"
#include "shell/files/ArchivePassword.h"
#include "tests/support/SourceFolder.h"
#include "tests/widgets/screen/ScreensFixture.h"
#include "widgets/controls/UrlButton.h"
#include "widgets/screen/SplashScreenPlayer.h"

namespace zs::screentest {
namespace {

using DemoScreensTest = ScreensTest;

TEST_F(DemoScreensTest, PackedSplashImagesAndLinkButtonsLoad) {
  const std::filesystem::path bin = test::BinFolder();
  // The test needs data.zip in the binary folder, opened with the shared archive password.
  ASSERT_TRUE(std::filesystem::exists(bin / "data.zip")) << "no data.zip in " << bin;
  files_->SetGameFolder(Utf8ToWide(bin.string()));
  files_->OpenArchive(L"data.zip", GetArchivePassword().c_str());
  test::CodecImageLoader codecs;
  ResourceManager resources(&codecs, &display_, files_.get());
  // Images are loaded through this manager for the rest of the test and restored at the end.
  SetResourceManager(&resources);

  SplashScreenPlayer player;
  player.Load(L"splash/splash.xml");
  ASSERT_FALSE(player.IsEmpty());
  root_->AddChild(&player);
  Actor* shown = nullptr;
  for (Item* child : player.GetChildren()) {
    // The shown splash image is the child at priority 999; the last such child found wins.
    if (child->GetPriority() == 999) shown = dynamic_cast<Actor*>(child);
  }
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(shown->GetSurface());
  EXPECT_EQ(shown->GetSurface()->GetWidth(), 800);
  EXPECT_EQ(shown->GetSurface()->GetHeight(), 600);
  root_->RemoveChild(&player);

  UrlButton host, dist;
  ASSERT_TRUE(host.LoadHostLink());
  ASSERT_TRUE(dist.LoadDistLink());
  EXPECT_EQ(host.GetPosition(), Point(680, 550));
  EXPECT_EQ(dist.GetPosition(), Point(20, 550));
  // rfind with a start position of 0 matches only at the beginning, so this is a starts-with
  // check.
  EXPECT_EQ(host.GetUrl().rfind(L"https://", 0), 0u);
  EXPECT_TRUE(host.IsEnabled());
  // The host link is enabled and the distributor link is not.
  EXPECT_FALSE(dist.IsEnabled());
  ASSERT_TRUE(host.GetSurface());
  EXPECT_EQ(host.GetWidth(), 100);
  SetResourceManager(resources_.get());
}

}  // namespace
}  // namespace zs::screentest
