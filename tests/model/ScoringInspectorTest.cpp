// The score inspector over the demo data: the inspectable model's button follows the developer
// mode, opens the model's report in a modal window over the root, drawn by the HTML view, and the
// window's own button closes it. Saves "scoring_inspector.png" for a human look.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/ItemTree.h"
#include "framework/handlers/EventManager.h"
#include "platform/web/WebView.h"
#include "levels/CatalogLoading.h"
#include "levels/LevelFactories.h"
#include "model/InspectableDressedModelActor.h"
#include "scoring/rules/DeveloperModeQuery.h"
#include "shell/Event.h"
#include "tests/model/ModelFixture.h"
#include "tests/support/ColorMatch.h"
#include "tests/support/SourceFolder.h"
#include "widgets/html/WebCoreLifecycle.h"

namespace modeltest {
namespace {

namespace fs = std::filesystem;
using Development::InspectableDressedModelActor;
using Development::ScoringInspector;

std::atomic<bool> developer{false};

class ScoringInspectorTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    const std::string source = zs::test::SourceFolder();
    const fs::path build = zs::test::BuildFolder();
    for (const fs::path& needed : {build / "generated" / "clothingart", build / "generated" / "uiart"}) {
      if (source.empty() || !fs::exists(needed)) GTEST_SKIP() << "no source tree or generated art";
    }
    UseDevice();
    for (const fs::path& from : {fs::path(source) / "assets", build / "generated" / "clothingart",
                                 build / "generated" / "uiart"}) {
      fs::copy(from, folder_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    RegisterCatalogFactories();
    // Fonts are read from files by path: the build's demo font, wherever the test runs.
    const fs::path font = zs::test::BinFolder() / "fonts" / "DejaVuSans.ttf";
    const std::string fontText = font.string();
    std::ifstream in(folder_ / "xml" / "Resources.xml", std::ios::binary);
    std::string resources((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string relative = "fonts\\DejaVuSans.ttf";
    const size_t at = resources.find(relative);
    ASSERT_NE(at, std::string::npos);
    WriteFile("xml/Resources.xml", resources.replace(at, relative.size(), fontText));
    ASSERT_TRUE(resources_->LoadResources(L"xml/Resources.xml:appResources"));
    zs::CreateWebCore();
    developer = false;
    InstallDeveloperModeQuery([] { return developer.load(); });
  }
  void TearDown() override {
    InstallDeveloperModeQuery(nullptr);
    zs::DestroyWebCore();
    ModelTest::TearDown();
  }

  // One frame: the tree, the web core, the tree again so the views copy their pages.
  void Frame(uint32_t& now) {
    now += 20;
    SetFrameTime(now);
    root_->Cycle();
    zs::UpdateWebCore();
    root_->Cycle();
  }

  void ClickAt(const zs::Point& at) {
    for (int kind : {zs::kEventMouseMotion, zs::kEventButtonDown, zs::kEventButtonUp}) {
      zs::Event event = zs::itemtest::MouseEvent(kind, at.x, at.y);
      root_->DispatchEvent(event);
    }
  }

  static zs::Point CentreOf(zs::Item& item) {
    return zs::ConvertPoint(&item, zs::Point(item.GetWidth() / 2, item.GetHeight() / 2), zs::kSpaceItem,
                            zs::kSpaceRoot);
  }
};

// Pixels of the view's area that are neither the white page nor near it: the report's text.
int InkPixels(const d3d8test::Frame& frame, const zs::Rect& area) {
  int ink = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (!zs::test::ColorsNear(frame.At(x, y), 0xFFFFFFFFu, 60)) ++ink;
    }
  }
  return ink;
}

TEST_F(ScoringInspectorTest, TheButtonOpensTheReportOverTheRootAndTheWindowClosesOnItsOwnButton) {
  InspectableDressedModelActor model;
  model.SetModelDescription(L"xml/model_image_resources.xml:example_model_description");
  for (const wchar_t* item : {L"f_tee_green_item", L"f_jeans_blue_item", L"f_sneakers_white_item"}) model.PutOn(item);
  model.SetStyle(L"Female Casual");
  model.SetPosition(zs::Point(20, 100));
  model.SetScale(2.0);
  root_->AddChild(&model);
  uint32_t now = 0;
  Frame(now);
  ScoringInspector& inspector = model.GetInspector();
  zs::Button& inspect = model.GetInspectButton();
  ASSERT_NE(inspector.GetView().GetWebView(), nullptr);

  // Developer mode off: the button is hidden and disabled, and its code alone opens nothing.
  EXPECT_FALSE(inspect.IsVisible());
  EXPECT_FALSE(inspect.IsEnabled());
  root_->PostEvent(zs::kEventButtonClick, InspectableDressedModelActor::kInspectClickId, 1, 0);
  Frame(now);
  EXPECT_EQ(inspector.GetParent(), nullptr);

  // On: the button shows; a click on it opens the inspector at the top of the root.
  developer = true;
  Frame(now);
  ASSERT_TRUE(inspect.IsVisible());
  ASSERT_TRUE(inspect.IsEnabled());
  ClickAt(CentreOf(inspect));
  Frame(now);
  ASSERT_EQ(inspector.GetParent(), root_);
  EXPECT_EQ(inspector.GetPriority(), ScoringInspector::kOpenPriority);
  EXPECT_EQ(inspector.GetBoundModel(), &model);
  for (int i = 0; i < 3; ++i) Frame(now);
  ASSERT_NE(model.GetHTML().find(L"Female Casual"), std::wstring::npos);
  EXPECT_EQ(inspector.GetView().GetWebView()->getTitle(), L"");

  d3d8test::Frame frame;
  ASSERT_TRUE(Render(frame, 0xFF405060u));
  EXPECT_TRUE(SaveFrame(frame, fs::current_path() / "scoring_inspector.png"));
  // The window sits centred: its white frame at (140, 56), the view inside it with the text.
  EXPECT_TRUE(zs::test::ColorsNear(frame.At(141, 300), 0xFFFFFFFFu, 8));
  // The yellow title line above it.
  int yellow = 0;
  for (int y = 36; y < 56; ++y) {
    for (int x = 166; x < 640; ++x) yellow += zs::test::ColorsNear(frame.At(x, y), 0xFFFFFF00u, 90) ? 1 : 0;
  }
  EXPECT_GT(yellow, 50);
  const zs::Rect view(144, 60, ScoringInspector::kViewWidth, ScoringInspector::kViewHeight);
  EXPECT_GT(InkPixels(frame, zs::Rect(view.x, view.y, view.width, 120)), 200);

  // Switching the mode off leaves the open window alone.
  developer = false;
  Frame(now);
  EXPECT_EQ(inspector.GetParent(), root_);
  EXPECT_FALSE(inspect.IsVisible());

  // Its button closes it: the darkening fades out, then the window leaves the root.
  ClickAt(CentreOf(inspector.GetCloseButton()));
  for (int i = 0; i < 100 && inspector.GetParent() != nullptr; ++i) Frame(now);
  EXPECT_EQ(inspector.GetParent(), nullptr);
  root_->RemoveChild(&model);
}


TEST_F(ScoringInspectorTest, OfTwoModelsOnlyTheClickedOnesReportOpens) {
  developer = true;
  InspectableDressedModelActor left;
  InspectableDressedModelActor right;
  for (InspectableDressedModelActor* model : {&left, &right}) {
    model->SetModelDescription(L"xml/model_image_resources.xml:example_model_description");
    root_->AddChild(model);
  }
  left.SetPosition(zs::Point(100, 100));
  right.SetPosition(zs::Point(500, 100));
  uint32_t now = 0;
  Frame(now);
  // Both buttons post the same code, and the later model hears it first; the earlier one's was
  // clicked.
  ClickAt(CentreOf(left.GetInspectButton()));
  Frame(now);
  EXPECT_EQ(left.GetInspector().GetParent(), root_);
  EXPECT_EQ(right.GetInspector().GetParent(), nullptr);
  EXPECT_EQ(left.GetInspector().GetBoundModel(), &left);
  for (InspectableDressedModelActor* model : {&left, &right}) root_->RemoveChild(model);
}

}  // namespace
}  // namespace modeltest
