// The scoring show's screen in the real game: after the boot the show's resources and constants
// are loaded from data.zip, its setup screen is built through the game's item factory and given
// scores, and the real loop runs it: the counters count and stop at their targets, the
// thermometer fills, the crowd flashes, and the frame shows the panels in place (saved as
// "scoring_show_demo.png" for a human look).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data/ZuvoResourceRegistry.h"
#include "framework/Item.h"
#include "framework/RootItem.h"
#include "framework/resources/ResourceManager.h"
#include "framework/scripts/StateMachineXml.h"
#include "game/GameServices.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "scoring/show/ScoringShowServices.h"
#include "scoring/show/labels/ScoreNumberLabel.h"
#include "scoring/show/panels/AnimatingScoreActor.h"
#include "scoring/show/panels/ItemScorePanel.h"
#include "scoring/show/panels/OutfitScorePanel.h"
#include "scoring/show/panels/ScoringStylePanel.h"
#include "tests/app/boot/BootFixture.h"
#include "tools/artpaint/PngPaint.h"
#include "widgets/controls/ProgressBar.h"
#include "widgets/text/TextBlock.h"

namespace {

using zs::apptest::BootRun;

class ScoringShowRun : public BootRun {
 protected:
  void SetUp() override {
    BootRun::SetUp();
    QuickBoot();
    InstallScoringShowServices();
  }
  void TearDown() override {
    InstallGameServices({});
    GetResourceRegistry().UnloadResourceFile(istring(L"xml/scoring.xml"));
    BootRun::TearDown();
  }

  template <class T>
  static T* FindAs(const std::wstring& name) {
    return dynamic_cast<T*>(Find(name));
  }
  static AnimatingScoreActor* CounterOf(const std::wstring& panel) {
    zs::Item* item = Find(panel);
    return item ? dynamic_cast<AnimatingScoreActor*>(item->FindItem(L"score")) : nullptr;
  }
  static int32_t Shown(AnimatingScoreActor* counter) { return counter ? counter->GetDisplayScore() : -1; }

  // Builds the show's setup screen above the menu and gives its panels their scores.
  static void BuildShow() {
    zs::ResourceManager* resources = zs::GetResourceManager();
    ASSERT_TRUE(resources->LoadResources(L"xml/scripts/ScoringMode2.xml:resources"));
    LoadResourceFile(istring(L"xml/scoring.xml"));
    auto* host = new zs::Item(L"ScoringShowHost");
    host->SetPriority(100000);
    zs::RootItem* root = zs::GetRootItem();
    root->AddChild(host);
    root->AddOwnedItem(host);
    host->RunScript(L"xml/scripts/ScoringMode2.xml:setup", std::wstring());

    auto* top = FindAs<ItemScorePanel>(L"TopScorePanel");
    auto* outfit = FindAs<OutfitScorePanel>(L"OutfitScorePanel");
    auto* style = FindAs<ScoringStylePanel>(L"ScoringStylePanel");
    auto* level = FindAs<AnimatingScoreActor>(L"sm2_scoreCounter");
    ASSERT_TRUE(top && outfit && style && level);
    top->SetScore(1234);
    top->SetGlowing(true);
    top->SetReady(true);
    outfit->SetThermometerTopScore(2000);
    outfit->SetPowerupAwardScore(1500);
    outfit->SetScore(3000);
    outfit->SetReady(true);
    style->SetStyleForResult(L"Female Casual", nullptr);
    level->SetScore(25000);
  }
};

bool Near(uint32_t argb, int r, int g, int b, int tolerance) {
  return std::abs(static_cast<int>(argb >> 16 & 255) - r) <= tolerance &&
         std::abs(static_cast<int>(argb >> 8 & 255) - g) <= tolerance &&
         std::abs(static_cast<int>(argb & 255) - b) <= tolerance;
}

// What the show looked like once everything arrived (the game is gone after the run).
struct ShowState {
  int32_t topScore = -1;
  std::wstring outfitText;
  float thermometer = -1.0f;
  bool bulge = false;
  bool statusActive = false;
  bool glow = false;
  std::wstring styleName;
  size_t attributes = 0;
  int members = 0;
  std::vector<std::wstring> missing;  // items the show looks up by name that the setup did not make
  d3d8test::Frame frame;
};

TEST_F(ScoringShowRun, TheShowsScreenCountsFillsFlashesAndDraws) {
  std::set<std::wstring> flashed, faded;
  bool counting = false;
  ShowState seen;
  const bool ran = RunSteps(
      {{"the main menu comes up", [] { return MenuIdle(); }, [] { BuildShow(); }},
       {"the counters count", [] { return Shown(CounterOf(L"TopScorePanel")) > 0; }, [&] { counting = true; }},
       {"the counters arrive and a camera flash has come and gone",
        [&] {
          return Shown(CounterOf(L"TopScorePanel")) == 1234 && Shown(CounterOf(L"OutfitScorePanel")) == 3000 &&
                 Shown(FindAs<AnimatingScoreActor>(L"sm2_scoreCounter")) == 25000 && !faded.empty();
        },
        {}},
       {"a frame of the show", [] { return true; },
        [&] {
          ASSERT_TRUE(d3d8test::ReadPresentedFrame(seen.frame));
          seen.topScore = CounterOf(L"TopScorePanel")->GetScore();
          seen.outfitText = CounterOf(L"OutfitScorePanel")->GetLabel()->GetText();
          seen.thermometer = FindAs<zs::ProgressBar>(L"thermometer")->GetPercentage();
          seen.bulge = Find(L"thermometer_bulge")->IsVisible();
          auto* status = dynamic_cast<zs::StateMachineXml*>(
              Find(L"OutfitScorePanel")->FindItem(OutfitScorePanel::kPowerupStatusScript));
          seen.statusActive = status && status->GetState() == status->FindState(L"active");
          seen.glow = Find(L"glow")->IsVisible();
          seen.styleName = FindAs<zs::TextBlock>(L"s2_style_name")->GetText();
          seen.attributes = FindAs<ScoringStylePanel>(L"ScoringStylePanel")->GetActiveAttributes().size();
          for (int i = 1; i <= 8; ++i) seen.members += Find(L"member" + std::to_wstring(i)) != nullptr;
          for (const wchar_t* name : {L"sm2_scoreBoard_star_0", L"sm2_scoreBoard_star_4", L"PowerUpIcon"}) {
            if (!FindAs<zs::Actor>(name)) seen.missing.push_back(name);
          }
          for (const wchar_t* name : {L"OnePieceScorePanel", L"TopScorePanel", L"BottomScorePanel", L"ShoesScorePanel",
                                      L"AccessoriesScorePanel"}) {
            if (!FindAs<ItemScorePanel>(name)) seen.missing.push_back(name);
          }
          if (!FindAs<zs::TextBlock>(L"sm2_levelNumber")) seen.missing.push_back(L"sm2_levelNumber");
          for (const wchar_t* name : {L"scoring2_skip_button", L"scoring2_pause_button", L"scoring2_resume_button",
                                      L"s2_session_content", L"s2_runway_lights", L"_debug_LoopOnThisModel",
                                      L"s2_commentator", L"s2_bonus_display", L"s2_runway_sparkle"}) {
            if (!Find(name)) seen.missing.push_back(name);
          }
        }}},
      [&](int) {
        for (int i = 1; i <= 8; ++i) {
          const std::wstring flash = L"member" + std::to_wstring(i) + L"_temp";
          if (Find(flash)) {
            flashed.insert(flash);
          } else if (flashed.count(flash) != 0) {
            faded.insert(flash);
          }
        }
      });
  ASSERT_TRUE(ran) << failedStep_;
  EXPECT_TRUE(counting);

  // The counters stopped at their targets.
  EXPECT_EQ(seen.topScore, 1234);
  EXPECT_EQ(seen.outfitText, L"3,000");
  // 1.5 times the top score: full, with the bulge, and the power-up status active.
  EXPECT_FLOAT_EQ(seen.thermometer, 100.0f);
  EXPECT_TRUE(seen.bulge);
  EXPECT_TRUE(seen.statusActive);
  EXPECT_TRUE(seen.glow);
  // The style panel names the style and lists its attributes.
  EXPECT_EQ(seen.styleName, L"Casual");
  EXPECT_GT(seen.attributes, 0u);
  // Flashes come and go; the crowd stays.
  EXPECT_EQ(seen.members, 8);
  EXPECT_TRUE(seen.missing.empty()) << seen.missing.size() << " missing, the first " << seen.missing.front().c_str();

  // The panels drawn in place over the stage.
  const d3d8test::Frame& frame = seen.frame;
  ASSERT_GE(frame.width, 800);
  ASSERT_GE(frame.height, 600);
  const uint32_t topPanel = frame.At(16 + 160, 162 + 50);
  // The panels are dark enough for white words: a deep rose and a deep blue.
  EXPECT_GT(topPanel >> 16 & 255, 120u) << std::hex << topPanel;
  EXPECT_LT(topPanel >> 8 & 255, 80u) << std::hex << topPanel;
  const uint32_t thermometerEnd = frame.At(96 + 20 + 185, 446 + 104 + 16);  // the outfit panel beside the model
  EXPECT_TRUE(Near(thermometerEnd, 230, 40, 60, 60)) << std::hex << thermometerEnd;
  const uint32_t stylePanel = frame.At(484 + 150, 110 + 160);
  EXPECT_GT(stylePanel & 255, 130u) << std::hex << stylePanel;
  EXPECT_LT(stylePanel >> 16 & 255, 120u) << std::hex << stylePanel;
  const uint32_t runway = frame.At(400, 200);
  EXPECT_GT(runway >> 16 & 255, 150u) << std::hex << runway;
  EXPECT_TRUE(artpaint::WritePng(std::filesystem::path(previous_) / "scoring_show_demo.png", frame.width,
                                 frame.height, [&frame](int x, int y) {
                                   const uint32_t argb = frame.At(x, y);
                                   return artpaint::Rgba{static_cast<uint8_t>(argb >> 16),
                                                         static_cast<uint8_t>(argb >> 8),
                                                         static_cast<uint8_t>(argb), 255};
                                 }));
}

}  // namespace
