// The older scoring screen in the real game: with "WIP_ScoringMode2" defined false over the demo
// data, the first level's woman is dressed in her style's sample garments and her send button is
// clicked through the window layer; the older screen slides in, its garment panels count up, and
// the runway plays again with the model's score added to the level. In developer mode the runway's
// key 3, typed through the window layer, sends the dressed models, and W ends the level at five
// stars.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/TResourceHandle.h"
#include "data/ZuvoResource.h"
#include "data/ZuvoResourceRegistry.h"
#include "framework/ItemTree.h"
#include "game/GameServices.h"
#include "game/RunwayAccess.h"
#include "game/modes/LevelOutroMode.h"
#include "game/Velas3Script.h"
#include "levels/stages/RunwayLevelData.h"
#include "levels/styles/StyleData.h"
#include "model/DressedModelActor.h"
#include "runway/RunwayMode.h"
#include "scoring/show/ScoringMode.h"
#include "scoring/show/ScoringMode2.h"
#include "scoring/show/ScoringShowServices.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "tests/app/runway/RunwayGameFixture.h"
#include "widgets/controls/Button.h"
#include "widgets/text/Label.h"

namespace {

using zs::apptest::BootStep;

// Set-1 scan codes of the keys typed.
constexpr unsigned kKey3ScanCode = 0x04;
constexpr unsigned kKeyWScanCode = 0x11;

class OlderScoringRun : public zs::apptest::RunwayGame {
 protected:
  void SetUp() override {
    RunwayGame::SetUp();
    InstallScoringShowServices();
    // The older screen mostly pauses for seconds of game time: five frames a second, where each
    // 50 ms step of its count-ups still gets a frame of its own.
    UseFrameClock(5);
  }
  void TearDown() override {
    InstallGameServices({});
    RunwayGame::TearDown();
  }

  static RunwayMode& Runway() { return *dynamic_cast<RunwayMode*>(GetRunwayMode()); }
  static bool Playing() {
    return RunwayPlays() && !GetScoringMode();
  }

  // The way into the first level, the older screen chosen the way a developer file chooses it.
  static std::vector<BootStep> IntoFirstLevel() {
    return {
        {"the main menu comes up", [] { return MenuIdle(); },
         [] {
           GetResourceRegistry().DefineResource(istring(L"WIP_ScoringMode2"),
                                                std::make_shared<ZuvoResource>(std::any(false)));
           StartRunwayAt(0, 0, true);
         }},
        {"the runway plays", [] { return Playing(); }, [] { Runway().StyleCardQueue().clear(); }},
        {"the small loading screen has gone", [] { return SmallLoadingGone(); }, {}, 300},
    };
  }

  // The room's model wears its style's sample garments.
  static void Dress(int room) {
    DressingRoom& dressing = Runway().GetDressingRooms().GetRoom(room);
    const TResourceHandle<StyleData> style{istring(dressing.GetStyleName())};
    ASSERT_TRUE(style) << "the level's style is defined";
    for (const istring& item : style->sampleItems) dressing.GetModel()->PutOn(item.GetText());
    dressing.UpdateReadiness();
  }
  // Dressed, and its send button clicked where it is.
  static void DressAndSend(int room) {
    Dress(room);
    DressingRoom& dressing = Runway().GetDressingRooms().GetRoom(room);
    zs::Button* send = dressing.GetSendButton();
    ASSERT_TRUE(send && send->IsEnabled()) << "a dressed model may go";
    const zs::Point at = zs::ConvertPoint(send, zs::Point(send->GetWidth() / 2, send->GetHeight() / 2), zs::kSpaceItem,
                                          zs::kSpaceRoot);
    Click(at.x, at.y);
  }
};

TEST_F(OlderScoringRun, ASentModelIsJudgedOnTheOlderScreenAndTheRunwayTakesItsScore) {
  QuickBoot();
  std::vector<BootStep> steps = IntoFirstLevel();
  int32_t scoreBefore = -1;
  int32_t judged = 0;
  bool newerShowSeen = false;
  std::vector<std::wstring> counted;  // the newest garment panel's score, as it changes
  uint32_t cardPixel = 0;               // inside the style card, once the screen slid in
  bool wasInPlace = false;
  steps.push_back({"the woman is dressed and sent", [] { return true; }, [&] {
                     scoreBefore = Runway().GetLevelScore();
                     DressAndSend(0);
                   }});
  steps.push_back({"the older screen judges her",
                   [] { return GetScoringMode() && GetScoringMode()->GetState() == ScoringMode::kShowRunning; }, {},
                   120});
  steps.push_back({"the runway plays again", [] { return Playing(); },
                   [&] { judged = Runway().GetLevelScore() - scoreBefore; }, 3000});
  steps.push_back({"the player leaves for the main menu", [] { return true; }, [] { Runway().ExitToMainMenu(); }});
  steps.push_back({"the main menu is back",
                   [] { return Script()->GetState() == Velas3Script::kMainMenu && !GetRunwayMode(); }, {}});
  ASSERT_TRUE(RunSteps(steps, [&](int) {
    if (GetScoringMode2()) newerShowSeen = true;
    ScoringMode* show = GetScoringMode();
    if (!show || show->GetItemPanelCount() == 0) return;
    zs::Item* content = show->FindItem(L"sm_content");
    d3d8test::Frame frame;
    // The presented frame is the one drawn after the previous update: read it once the screen
    // stood in place then too (a slow frame moves the slide far in one step).
    const bool inPlace = content && content->GetX() == 0;
    if (cardPixel == 0 && inPlace && wasInPlace && d3d8test::ReadPresentedFrame(frame)) {
      cardPixel = frame.At(370 + 400, 20 + 100);
    }
    wasInPlace = inPlace;
    zs::Label* score = show->GetItemPanelScore(show->GetItemPanelCount() - 1);
    if (score && (counted.empty() || counted.back() != score->GetText())) counted.push_back(score->GetText());
  })) << failedStep_;
  EXPECT_FALSE(newerShowSeen);
  EXPECT_GT(counted.size(), 3u) << "the panels count up garment by garment";
  EXPECT_GT(judged, 0) << "the runway added the model's score";
  // The card's pale lavender at its lower right, clear of its labels.
  EXPECT_GT(cardPixel >> 16 & 255, 200u) << std::hex << cardPixel;
  EXPECT_GT(cardPixel & 255, 200u) << std::hex << cardPixel;
}

TEST_F(OlderScoringRun, DeveloperKeysSendDressedModelsAndWinTheLevel) {
  QuickBoot();
  std::vector<BootStep> steps = IntoFirstLevel();
  steps.insert(steps.begin() + 1, {"developer mode", [] { return true; }, [] { Script()->SetDeveloperMode(true); }});
  int32_t scoreBefore = -1;
  int32_t judged = 0;
  std::vector<int> sent;
  int32_t fifthThreshold = -1;
  int32_t levelScore = -1;
  int stars = -1;
  steps.push_back({"key 3", [] { return true; }, [&] {
                     scoreBefore = Runway().GetLevelScore();
                     Dress(0);
                     PressKey(kKey3ScanCode);
                   }});
  steps.push_back({"the older screen judges the sent models", [] { return GetScoringMode() != nullptr; },
                   [&] { sent = Runway().sentRooms; }, 60});
  steps.push_back({"the runway plays again", [] { return Playing(); }, [&] {
                     judged = Runway().GetLevelScore() - scoreBefore;
                     PressKey(kKeyWScanCode);
                   }, 6000});
  steps.push_back({"the level ends for its outro", [] { return GetLevelOutroMode() != nullptr; }, [&] {
                     const RunwayLevelData* data = Runway().GetLevel().Data();
                     if (data && data->levelStarPoints.size() >= 5) fifthThreshold = data->levelStarPoints[4];
                     levelScore = Runway().GetLevelScore();
                     stars = Runway().LevelStarsForScore(levelScore);
                   }, 60});
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  ASSERT_FALSE(sent.empty()) << "the key dressed a model and sent it";
  EXPECT_EQ(sent.front(), 0);
  EXPECT_GT(judged, 0);
  EXPECT_GT(fifthThreshold, 0);
  EXPECT_EQ(levelScore, fifthThreshold);
  EXPECT_EQ(stars, 5);
}

}  // namespace
