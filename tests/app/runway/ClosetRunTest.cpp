// The closet and a signature outfit in the real game, by clicks through the window layer: a
// player with a closet style of level "1 8" opens the closet, picks the whole style up with one
// click and dresses a model with it in one more; the style is the level's first signature
// outfit, so the sent model earns the show's signature bonus and completes the outfit, and the
// progress file written when the game closes holds the completed outfit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunwayGameFixture.h"
#include "framework/Actor.h"
#include "framework/resources/ResourceManager.h"
#include "game/RunwayAccess.h"
#include "game/Velas3Script.h"
#include "game/modes/LevelOutroMode.h"
#include "levels/player/PlayerProfile.h"
#include "model/DressedModelActor.h"
#include "runway/RunwayMode.h"
#include "scoring/rules/ModelScoringResult.h"
#include "scoring/show/ScoringMode2.h"
#include "scoring/show/ScoringShowServices.h"
#include "scoring/show/stage/ScoringDressedModel.h"
#include "tests/support/SourceFolder.h"
#include "widgets/controls/Button.h"

namespace {

using zs::apptest::BootStep;

class ClosetRun : public zs::apptest::RunwayGame {
 protected:
  void SetUp() override {
    RunwayGame::SetUp();
    InstallScoringShowServices();
    // The showcase's hold and the show are waits for game time.
    UseFrameClock(kWaitingFrameRate);
  }
  // Writes the presented frame next to the test program, for a human look.
  static void SaveScreen(const std::string& name) { SaveFrame(zs::test::BinFolder().parent_path() / "tests" / name); }
  static RunwayMode& Runway() { return *dynamic_cast<RunwayMode*>(GetRunwayMode()); }
  static bool OutroPage(const std::wstring& page) {
    zs::Item* item = Find(page);
    return GetLevelOutroMode() && item && item->IsVisible() && AlphaOf(page) == 255;
  }
};

TEST_F(ClosetRun, AClosetStyleOnAModelInOneClickCompletesTheSignatureOutfitAndIsSaved) {
  QuickBoot();
  std::wstring entry;
  int reminderAlpha = -1;
  size_t carried = 0;
  bool closedOnPickUp = false;
  bool marked = false;
  int32_t signatureBonus = -1;
  ModelRecord completed;
  int checkCel = -1;
  bool showSeen = false;
  int posterModels = 0;
  int32_t showcaseFrom = 0;
  const std::vector<BootStep> steps = {
      {"the main menu comes up", [] { return MenuIdle(); },
       [this] {
         // "Cleo" becomes the current player, with a progress file of her own.
         MakeCurrentPlayer(L"Cleo", "");
         // The level's first signature outfit, designed as the player's "Female Glam".
         ClosetStyle& style = Script()->GetProfile()->GetClosetStyle(L"Female Glam");
         style[0].generatedName = L"f_blouse_red_item";
         style[1].generatedName = L"f_skirt_gold_item";
         style[2].generatedName = L"f_heels_gold_item";
         StartRunwayAt(0, 7, true);
       }},
      {"the runway plays", [] { return RunwayPlays(); }, [] { Runway().StyleCardQueue().clear(); }},
      {"the small loading screen has gone", [] { return SmallLoadingGone() && Find(L"runway_closet_button"); },
       [&] {
         entry = zs::GetResourceManager()->GetString(L"_CLOSET_RACKS_SHOW_", L"");
         reminderAlpha = AlphaOf(L"runway_closet_remember");
         ClickItem(L"runway_signatures_button");
       },
       300},
      {"the poster shows the level's outfits",
       // Its picture is taken a few frames after the fade-in ends: the frame presented when the
       // fader reaches its end was drawn before, with the poster still see-through.
       [settled = 0]() mutable {
         settled = Runway().IsSignatureShowcaseUp() && AlphaOf(L"runway_signature_poster") == 255 ? settled + 1 : 0;
         return settled > 3;
       },
       [&] {
         SaveScreen("signature_poster.png");
         zs::Item* poster = Find(L"runway_signature_poster");
         for (zs::Item* child : poster->GetChildren()) posterModels += dynamic_cast<DressedModelActor*>(child) && child->IsVisible();
         showcaseFrom = Runway().GetTicks();
       }},
      // The showcase holds for 3 s; the next pointer motion after that closes it.
      {"the showcase has held", [&] { return Runway().GetTicks() >= showcaseFrom + 3000; }, [] { MovePointer(300, 300); }},
      {"the showcase has closed",
       [] {
         return !Runway().IsSignatureShowcaseUp() && !Find(L"xml/scripts/RunwayMode.xml:hide_signature_outfits");
       },
       [] { ClickItem(L"runway_closet_button"); }},
      {"the closet has slid in", [] {
         return Runway().GetClosetRack().IsOpen() && Find(L"runway_closet_racks")->GetX() == Runway().GetClosetRack().GetPanelX();
       },
       [] {
         SaveScreen("closet_open.png");
         // Beside the garments on the first closet rack: the whole style.
         Click(Runway().GetClosetRack().GetPanelX() + 4, 481 + 4);
       }},
      {"the closet style is carried", [] { return Runway().GetMouseDrugger().IsDragging(); },
       [&] {
         carried = Runway().GetMouseDrugger().GetCarriedGroup().size();
         closedOnPickUp = !Runway().GetClosetRack().IsOpen();
         Click(RoomPoint(0).x, RoomPoint(0).y);
       },
       30},
      {"the model wears it and may go", [] { return Room(0).IsReady() && !Runway().GetMouseDrugger().IsDragging(); },
       [&] {
         marked = Room(0).WearsSignatureOutfit() && Room(0).GetSignatureOutfitIndex() == 0;
         ClickItem(*Room(0).GetSendButton());
       },
       60},
      {"the show has judged the model and the runway plays on",
       [&] {
         return showSeen && !GetScoringMode2() && Runway().AsMode().GetState() == RunwayAccess::kPlaying &&
                !Runway().IsPaused();
       },
       [&] {
         completed = Runway().GetScoreAndResults().GetSignatureOutfits().GetRecord(0);
         auto* check = dynamic_cast<zs::Actor*>(Find(L"signature_check_0"));
         checkCel = check ? check->GetCel() : -1;
         // The level's other models, so that it is passed and its outfits kept.
         Runway().ApplyModelScore(3000, nullptr, -1);
         Runway().EndLevel();
       },
       6000},
      {"the outro shows",
       [] {
         LevelOutroMode* outro = GetLevelOutroMode();
         return outro && outro->GetState() == LevelOutroMode::kShowing && AlphaOf(L"level_outro_screen") == 255;
       },
       [] {
         if (!OutroPage(L"level_outro_page_2")) ClickItem(L"level_outro_results_button");
       }},
      {"the results page", [] { return OutroPage(L"level_outro_page_2"); }, [] { ClickItem(L"level_outro_next_button"); }},
      {"the outro and the runway are gone", [] { return !GetLevelOutroMode() && !GetRunwayMode(); }, {}},
  };
  ASSERT_TRUE(RunSteps(steps, [&](int frame) {
    ScoringMode2* show = GetScoringMode2();
    if (!show) return;
    showSeen = true;
    ScoringDressedModel* model = show->GetCurrentModel();
    if (model && model->GetResult()) {
      const ModelScoringResult& result = *model->GetResult();
      signatureBonus = result.GetStage(ModelScoringResult::kAfterSignatureOutfitBonus) -
                       result.GetStage(ModelScoringResult::kAfterSignatureOutfitBonus - 1);
    }
    // Clicks hurry the show on, where the runway below has nothing to click.
    if (frame % 20 == 0) Click(110, 330);
  })) << failedStep_;

  EXPECT_EQ(posterModels, 3) << "the level's three signature outfits";
  EXPECT_EQ(entry, L"587,481") << "one closet rack in use";
  EXPECT_EQ(reminderAlpha, 0);
  EXPECT_EQ(carried, 3u);
  EXPECT_TRUE(closedOnPickUp);
  EXPECT_TRUE(marked) << "the closet style is the first signature outfit";
  EXPECT_EQ(signatureBonus, 250);
  EXPECT_EQ(completed.score, 1);
  EXPECT_EQ(completed.items[1], L"f_blouse_red_item");
  EXPECT_EQ(completed.items[3], L"f_heels_gold_item");
  EXPECT_EQ(checkCel, 0);

  const std::string text = ReadText(UserFile("saves/Cleo_player_data.xml"));
  const size_t outfit = text.find("<levelOutfits0_7_0>");
  ASSERT_NE(outfit, std::string::npos) << text;
  const std::string stored = text.substr(outfit, text.find("</levelOutfits0_7_0>") - outfit);
  EXPECT_NE(stored.find("f_blouse_red_item"), std::string::npos) << stored;
  EXPECT_NE(stored.find("f_skirt_gold_item"), std::string::npos) << stored;
  EXPECT_EQ(text.find("<levelOutfits0_7_1>"), std::string::npos) << "only the completed outfit is kept";
}

}  // namespace
