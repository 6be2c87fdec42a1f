// Link buttons: configuration from the vendor and menu files, and links opened only when they
// are http or https (the launcher is swapped for a recorder: no browser starts).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cwchar>

#include "framework/TypeIds.h"
#include "framework/resources/ResAnim.h"
#include "platform/win32/WinShell.h"
#include "shell/settings/ConfigSection.h"
#include "tests/widgets/screen/ScreensFixture.h"
#include "widgets/controls/UrlButton.h"

namespace zs::screentest {
namespace {

class UrlButtonTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    win32::SetLinkLauncher([this](const std::vector<std::string>& arguments) {
      launched.push_back(arguments);
      return true;
    });
    WriteFile("images/host.png", test::FakeImage(400, 36));
    WriteFile("images/dist.png", test::FakeImage(200, 10));
  }
  void TearDown() override {
    win32::SetLinkLauncher(nullptr);
    ScreensTest::TearDown();
  }

  std::vector<std::vector<std::string>> launched;
};

TEST_F(UrlButtonTest, HostLinkTakesItsLookLinkPriorityAndTheMenuPlace) {
  WriteFile("CFG/vendor.cfg",
            "[vendor]\nname=Tester\n[hostlink]\nimg=images/host.png\nurl=https://example.com/\npos=10,20\npri=5\n"
            "relpos=corner\n[distlink]\nimg=images/dist.png\nurl=https://example.org/\npos=30,40\n");
  WriteFile("CFG/menu.cfg", "[hostlink]\ncorner=680,550\n");
  UrlButton host;
  EXPECT_TRUE(host.IsKindOf(kTypeUrlButton));
  EXPECT_TRUE(host.IsKindOf(kTypeButton));
  ASSERT_TRUE(host.LoadHostLink());
  EXPECT_EQ(host.GetImageName(), L"images/host.png");
  EXPECT_EQ(host.GetUrl(), L"https://example.com/");
  EXPECT_EQ(host.GetPosition(), Point(680, 550));
  EXPECT_EQ(host.GetPriority(), 5);
  EXPECT_TRUE(host.IsEnabled());
  ASSERT_NE(host.GetAnim(), nullptr);
  EXPECT_EQ(host.GetAnim()->GetCelCount(), 4);
  EXPECT_EQ(host.GetWidth(), 100);

  const size_t pending = root_->GetPendingEventCount();
  host.OnClick(1);
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.com/"}));
  EXPECT_EQ(root_->GetPendingEventCount(), pending);  // no click event

  // The distributor button shows its picture and never opens anything; it has no menu place.
  UrlButton dist;
  ASSERT_TRUE(dist.LoadDistLink());
  EXPECT_EQ(dist.GetPosition(), Point(30, 40));
  EXPECT_TRUE(dist.GetUrl().empty());
  EXPECT_FALSE(dist.IsEnabled());
  ASSERT_NE(dist.GetAnim(), nullptr);
  EXPECT_EQ(dist.GetWidth(), 50);  // its own picture, not the host's
  dist.OnClick(1);
  EXPECT_EQ(launched.size(), 1u);
}

TEST_F(UrlButtonTest, MissingSectionsImagesLinksAndPlacesLeaveTheButtonAsTheDataSays) {
  WriteFile("CFG/vendor.cfg", "[vendor]\nname=Tester\n[distlink]\nIMG=images/dist.png\n");
  UrlButton button;
  EXPECT_FALSE(button.LoadHostLink());  // no section
  EXPECT_FALSE(button.LoadDistLink());  // keys are exact: "IMG" is not "img"
  EXPECT_TRUE(button.GetImageName().empty());

  WriteFile("CFG/vendor.cfg", "[hostlink]\nimg=images/host.png\nrelpos=nowhere\n");
  WriteFile("CFG/menu.cfg", "[hostlink]\ncorner=1,2\n");
  UrlButton noLink;
  ASSERT_TRUE(noLink.LoadHostLink());
  EXPECT_FALSE(noLink.IsEnabled());  // an image without a link is a disabled button
  EXPECT_EQ(noLink.GetCel(), 3);
  EXPECT_EQ(noLink.GetPosition(), Point(-1, -1));  // the menu section lacks the named key
}

TEST_F(UrlButtonTest, OnlyHttpAndHttpsLinksAreOpened) {
  const struct {
    const wchar_t* url;
    bool opens;
  } cases[] = {
      {L"http://example.com/a?b=c", true},
      {L"HTTPS://example.com/", true},
      {L"https://example.com/ --new-window", false},
      {L"file:///etc/passwd", false},
      {L"javascript:alert(1)", false},
      {L"ftp://example.com/", false},
      {L"https://", false},
      {L"-h", false},
  };
  for (const auto& c : cases) {
    launched.clear();
    UrlButton button;
    EXPECT_TRUE(button.SetProperty(L"url", c.url));
    button.OnClick(1);
    EXPECT_EQ(launched.size(), c.opens ? 1u : 0u) << std::string(c.url, c.url + wcslen(c.url));
    if (c.opens && !launched.empty()) {
      EXPECT_EQ(launched[0].size(), 2u);
    }
  }
  UrlButton button;
  EXPECT_FALSE(button.SetProperty(L"URL", L"https://example.com/"));
  EXPECT_TRUE(button.GetUrl().empty());
}

}  // namespace
}  // namespace zs::screentest
