// Every screen and panel of the demo game, walked through the real game loop and looked at from
// its pixels as a player sees it: texts readable and inside their boxes, buttons telling what
// they do, panels over panels opaque. One game walks the main menu and its panels; one walks a
// level from the map through the scoring show to its outro and the closing ceremony.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenLookFixture.h"
#include "game/RunwayAccess.h"
#include "game/Velas3Script.h"
#include "game/GameSettings.h"
#include "game/Velas3.h"
#include "framework/Actor.h"
#include "framework/RootItem.h"
#include "game/Tutorial.h"
#include "game/TutorialManager.h"
#include "levels/player/PlayerProfile.h"
#include "model/KitViewActor.h"
#include "game/menus/Menu.h"
#include "game/modes/ChooseStyleMode.h"
#include "game/modes/CutsceneMode.h"
#include "game/modes/EndGameMode.h"
#include "game/modes/LevelIntroMode.h"
#include "game/modes/LevelOutroMode.h"
#include "runway/RunwayMode.h"
#include "runway/racks/Rack.h"
#include "runway/rooms/DressingRoom.h"
#include "scoring/show/ScoringMode2.h"
#include "scoring/show/ScoringShowServices.h"
#include "studio/ClothingEditorMode.h"
#include "platform/win32/Utf8.h"
#include "widgets/text/Label.h"
#include "widgets/text/TextBlock.h"

namespace {

using zs::apptest::BootStep;

class ReadableScreens : public zs::apptest::ScreenLook {
 protected:
  static bool Shown(const std::wstring& panel) { return AlphaOf(panel) == 255 && !Script()->IsMenuInputLocked(); }
  static void Append(std::vector<BootStep>& steps, std::vector<BootStep> more) {
    steps.insert(steps.end(), more.begin(), more.end());
  }
  static BootStep Then(const std::string& what, std::function<void()> act) { return {what, [] { return true; }, act}; }
  // A tutorial tip of any mode is up.
  static bool TipUp() {
    bool up = false;
    std::function<void(zs::Item&)> walk = [&](zs::Item& item) {
      if (auto* tips = dynamic_cast<TutorialManager*>(&item)) up = up || tips->IsShowing();
      for (zs::Item* child : item.GetChildren()) {
        if (child) walk(*child);
      }
    };
    if (zs::Item* root = zs::GetRootItem()) walk(*root);
    return up;
  }
  // What is wrong with the tip on screen: it covers a button it does not point at, or (when it must
  // point at one) its arrow points at no button or word.
  static std::string TipProblem(bool pointsAtSomething) {
    Tutorial* tip = nullptr;
    std::vector<zs::Item*> shown;
    std::function<void(zs::Item&)> walk = [&](zs::Item& item) {
      if (!item.IsVisible()) return;
      if (auto* tips = dynamic_cast<TutorialManager*>(&item); tips && tips->IsShowing()) tip = tips->GetCurrent();
      shown.push_back(&item);
      for (zs::Item* child : item.GetChildren()) {
        if (child) walk(*child);
      }
    };
    if (zs::Item* root = zs::GetRootItem()) walk(*root);
    if (!tip || !tip->GetTextBlock()) return {};
    // The words fill the whole frame; the arrow reaches the item it points at.
    const zs::Rect box = tip->GetTextBlock()->GetBoundsInRoot();
    const zs::Point at = tip->GetAnchor();
    const auto contains = [](const zs::Rect& r, const zs::Point& p) {
      return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
    };
    bool pointed = false;
    for (zs::Item* item : shown) {
      bool ofTip = false;
      for (zs::Item* up = item; up && !ofTip; up = up->GetParent()) ofTip = up == tip;
      if (ofTip) continue;
      const zs::Rect r = item->GetBoundsInRoot();
      const bool clickable = item->IsKindOf(zs::kTypeButton) && item->IsEnabled();
      const bool word = dynamic_cast<zs::Label*>(item) || dynamic_cast<zs::TextBlock*>(item);
      if ((clickable || word) && contains(r, at)) pointed = true;
      if (clickable && !contains(r, at) && r.x < box.x + box.width && box.x < r.x + r.width && r.y < box.y + box.height &&
          box.y < r.y + r.height) {
        return "the tip covers " + WideToUtf8(item->GetName());
      }
    }
    if (pointsAtSomething && !pointed) return "the tip points at nothing";
    return {};
  }
  // The tip on screen has slid to its place.
  static bool TipSettled() {
    Tutorial* tip = nullptr;
    std::function<void(zs::Item&)> walk = [&](zs::Item& item) {
      if (auto* tips = dynamic_cast<TutorialManager*>(&item); tips && tips->IsShowing()) tip = tips->GetCurrent();
      for (zs::Item* child : item.GetChildren()) {
        if (child) walk(*child);
      }
    };
    if (zs::Item* root = zs::GetRootItem()) walk(*root);
    return tip && tip->GetPosition() == tip->GetShownPosition();
  }
  // A click where no button lies closes a tip.
  static void CloseTip() {
    if (dynamic_cast<RunwayMode*>(GetRunwayMode())) {
      Click(150, 200);  // the runway's floor between the racks and the rooms
    } else {
      Click(400, 4);
    }
  }
  // Looks at each of the tips the screen raises, closing it.
  void LookAtTips(std::vector<BootStep>& steps, const std::string& screen, std::function<bool()> ready, int count,
                  bool pointsAtSomething = true) {
    for (int i = 1; i <= count; ++i) {
      // A tip that does not come within a second and a half is not waited for.
      Append(steps, Look(screen + " tip " + std::to_string(i), [ready, waited = 0]() mutable {
               return ready() && ((TipUp() && TipSettled()) || ++waited > 90);
             }));
      steps.push_back(Then("close the tip", [this, screen, i, pointsAtSomething] {
        if (!TipUp()) return;
        const std::string problem = TipProblem(pointsAtSomething);
        if (!problem.empty()) problems_.push_back(screen + " tip " + std::to_string(i) + ": " + problem);
        CloseTip();
      }));
      // The next tip, if any, slides in behind it.
      steps.push_back({"the tip goes", [frames = 0]() mutable { return ++frames > 10; }, {}});
    }
  }
  // The show's items of these names are shown, opaque and at rest for a few frames running: its
  // panels have slid and faded in.
  static std::function<bool()> AtRest(std::vector<std::wstring> names) {
    return [names, last = std::vector<zs::Rect>(), still = 0]() mutable {
      std::vector<zs::Rect> now;
      for (const std::wstring& name : names) {
        if (!GetScoringMode2() || !Visible(name) || AlphaOf(name) != 255) {
          still = 0;
          last.clear();
          return false;
        }
        now.push_back(Find(name)->GetBoundsInRoot());
      }
      still = now == last ? still + 1 : 0;
      last = now;
      return still >= 6;
    };
  }
  // Pauses the show where it stands, once the items are at rest, and looks at it.
  void LookAtShow(std::vector<BootStep>& steps, const std::string& screen, std::vector<std::wstring> items) {
    steps.push_back({"the show brings " + screen, AtRest(std::move(items)), [] { GetScoringMode2()->PauseShow(); }, 3000});
    Append(steps, Look("scoring show, " + screen, [] { return GetScoringMode2() && GetScoringMode2()->IsPaused(); }));
    steps.push_back(Then("resume the show", [] { PostClick(ScoringMode2::kResumeClick); }));
  }
  static RunwayMode* Runway() { return dynamic_cast<RunwayMode*>(GetRunwayMode()); }
  static bool Playing() {
    RunwayMode* runway = Runway();
    return runway && runway->GetState() == RunwayAccess::kPlaying && !runway->IsPaused() && !GetScoringMode2() &&
           Script()->GetState() == Velas3Script::kInMode;
  }
  // How many points of the box, every third pixel, the item's drawn pixels cover.
  static int CoveredPoints(zs::Item& item, const zs::Rect& box) {
    std::vector<zs::Actor*> actors;
    std::function<void(zs::Item&)> walk = [&](zs::Item& at) {
      if (!at.IsVisible()) return;
      if (auto* actor = dynamic_cast<zs::Actor*>(&at)) actors.push_back(actor);
      for (zs::Item* child : at.GetChildren()) {
        if (child) walk(*child);
      }
    };
    walk(item);
    int covered = 0;
    for (int y = box.y; y < box.y + box.height; y += 3) {
      for (int x = box.x; x < box.x + box.width; x += 3) {
        const zs::Point p(x, y);
        covered += std::any_of(actors.begin(), actors.end(), [&p](zs::Actor* a) { return a->GetPixelAlpha(p) > 0; });
      }
    }
    return covered;
  }
  // The first model wears Glam: a red top, a black skirt and gold heels meet its combo of glam
  // and formal, so that the show brings its combo message. The slot of the type, hung so.
  static int RedCarpetSlot(int type) {
    static const wchar_t* const kOutfit[4] = {nullptr, L"f_blouse_red_item", L"f_skirt_black_item", L"f_heels_gold_item"};
    return HangGarment(type - 1, kOutfit[type]);
  }
  void ExpectNoProblems() {
    std::string all;
    for (const std::string& p : problems_) all += "\n  " + p;
    EXPECT_TRUE(problems_.empty()) << problems_.size() << " problems:" << all;
  }
};

TEST_F(ReadableScreens, TheMainMenuEachOfItsPanelsAndTheQuoteCard) {
  MakePlayer("Ada");
  std::vector<BootStep> steps;
  Append(steps, Look("main menu", [] { return MenuIdle(); }));
  steps.push_back(Then("open the options", [] { ClickItem(L"mainmenu_options_button"); }));
  Append(steps, Look("options", [] { return Shown(L"options_panel"); }));
  steps.push_back(Then("open the credits", [] { ClickItem(L"options_credits_button"); }));
  Append(steps, Look("credits page 1", [] { return Shown(L"credits_panel"); }, L"credits_panel", L"options_panel"));
  steps.push_back(Then("next credits page", [] { ClickItem(L"credits_right_button"); }));
  Append(steps, Look("credits page 2", [] { return TheMenu()->GetCreditsPage() == 1 && AlphaOf(L"credits_page_1") == 255; },
                     L"credits_panel", L"options_panel"));
  steps.push_back(Then("close the credits", [] { ClickItem(L"credits_close_button"); }));
  steps.push_back({"the credits are gone", [] { return !Find(L"credits_panel") && Shown(L"options_panel"); },
                   [] { ClickItem(L"options_cancel_button"); }});
  steps.push_back({"back at the menu", [] { return MenuIdle(); }, [] { ClickItem(L"mainmenu_help_button"); }});
  for (int page = 0; page < Menu::kHelpPages; ++page) {
    Append(steps, Look("help page " + std::to_string(page + 1),
                       [page] { return Shown(L"help_panel") && TheMenu()->GetHelpPage() == page; }, L"help_panel"));
    if (page + 1 < Menu::kHelpPages) {
      steps.push_back(Then("next help page", [] { TheMenu()->HandleClick(Menu::kHelpNext, 0); }));
    }
  }
  steps.push_back(Then("second editor help page", [] { TheMenu()->HandleClick(Menu::kEditorHelpNext, 0); }));
  Append(steps, Look("help page 7, second part", [] { return TheMenu()->GetEditorHelpPage() == 1; }, L"help_panel"));
  steps.push_back(Then("close the help", [] { ClickItem(L"help_close_button"); }));
  steps.push_back({"back at the menu", [] { return MenuIdle() && !Find(L"help_panel"); },
                   [] {
                     // A second player: the last one cannot be deleted.
                     GetGameSettings()->Players().AddPlayer(L"Bea");
                     ClickItem(L"mainmenu_players_button");
                   }});
  Append(steps, Look("players", [] { return Shown(L"pprofiles_panel"); }));
  steps.push_back(Then("new player", [] { ClickItem(L"pprofiles_new_button"); }));
  Append(steps, Look("new player", [] { return Shown(L"pprofiles_add_panel"); }, L"pprofiles_add_panel", L"pprofiles_panel"));
  steps.push_back(Then("cancel the new player", [] { ClickItem(L"pprofiles_add_cancel_button"); }));
  // A chosen row enables Delete, which asks first.
  steps.push_back({"the players again", [] { return !Find(L"pprofiles_add_panel") && Shown(L"pprofiles_panel"); },
                   [] { ClickItem(L"pprofiles_pl_name_00"); }});
  steps.push_back({"a player is chosen", [] { return Enabled(L"pprofiles_delete_button"); },
                   [] { ClickItem(L"pprofiles_delete_button"); }});
  Append(steps, Look("delete player", [] { return Shown(L"pprofiles_delete_panel"); }, L"pprofiles_delete_panel",
                     L"pprofiles_panel"));
  steps.push_back(Then("keep the player", [] { ClickItem(L"pprofiles_delete_no_button"); }));
  steps.push_back({"the players once more", [] { return !Find(L"pprofiles_delete_panel") && Shown(L"pprofiles_panel"); },
                   [] { ClickItem(L"pprofiles_cancel_button"); }});
  steps.push_back({"back at the menu", [] { return MenuIdle(); }, [] { ClickItem(L"mainmenu_exit_button"); }});
  Append(steps, Look("quit question", [] { return Shown(L"quit_panel"); }));
  steps.push_back(Then("stay", [] { ClickItem(L"quit_no_button"); }));
  // The sweepstakes' demo form, once its page is in.
  steps.push_back({"back at the menu", [] { return MenuIdle(); }, [] { ClickItem(L"btnSweeptakes"); }});
  Append(steps, Look("sweepstakes", [] {
           return TheMenu()->GetWebPanelOpenedAt() == 0 && Shown(L"sweepstakes_panel");
         }));
  steps.push_back(Then("close the sweepstakes", [] { ClickItem(L"sweepstakes_close_button"); }));
  // The first level opens with a quote card.
  steps.push_back({"back at the menu", [] { return MenuIdle() && !Find(L"sweepstakes_panel"); },
                   [] { ClickItem(L"mainmenu_play_button"); }});
  steps.push_back({"the map takes clicks", [] { return Interactive(L"LevelSelectionMode"); }, [] { ClickItem(L"ls_play_button"); }});
  Append(steps, Look("quote card", [] { return Interactive(CutsceneMode::kName) && AlphaOf(L"quotes_content") == 255; }));

  EXPECT_TRUE(RunSteps(steps)) << failedStep_;
  EXPECT_EQ(looked_.size(), 18u);
  ExpectNoProblems();
}

TEST_F(ReadableScreens, ALevelFromTheMapToItsOutro) {
  InstallScoringShowServices();
  // The show's messages stand for fractions of a second of game time: counted in frames, they
  // stand long enough to be looked at however slowly a frame is drawn.
  UseFrameClock(20);
  pictureSlots_ = {L"editor_button_0_", L"editor_button_1_"};
  greyedTexts_ = {L"level_outro_score_"};
  // The first level played, the second is next: the map, its article and its tips.
  MakePlayer("Ada", "<levelScores0_0>2000</levelScores0_0>");
  std::vector<BootStep> steps = {
      {"the main menu comes up", [] { return MenuIdle(); },
       [] {
         // Every tip is still to be seen, as for a new player.
         for (int id = 0; id <= 30; ++id) Profile()->SetTutorTrigger(id, true);
         ClickItem(L"mainmenu_play_button");
       }},
  };
  Append(steps, Look("map", [] { return Interactive(L"LevelSelectionMode"); }));
  steps.push_back(Then("the second level", [] { ClickItem(L"level_button_1"); }));
  steps.push_back({"the second level is picked", [] { return Interactive(L"LevelSelectionMode") && Profile()->curLevel == 1; },
                   [] { ClickItem(L"ls_play_button"); }});
  Append(steps, Look("newspaper", [] { return Interactive(CutsceneMode::kName) && AlphaOf(L"articles_content") == 255; }));
  steps.push_back(Then("on from the newspaper", [] { ClickItem(L"cutscene_intro_button"); }));
  Append(steps, Look("scene", [] { return GetLevelIntroMode() && AlphaOf(L"lim_screen") == 255; }));
  steps.push_back({"the scene is over",
                   [] {
                     if (!Interactive(LevelIntroMode::kName)) return false;
                     if (SceneOver()) return true;
                     PressSpace();
                     return false;
                   },
                   {}, 1500});
  LookAtTips(steps, "level page", [] { return Interactive(LevelIntroMode::kName); }, 1);
  Append(steps, Look("level page", [] { return Interactive(LevelIntroMode::kName) && Visible(L"level_intro_button_replay"); }));
  // The scene's balloons went with it, tails and outlines too.
  steps.push_back(Then("no balloon is left", [this] {
    std::function<void(zs::Item&, int)> walk = [&](zs::Item& item, int alpha) {
      if (!item.IsVisible()) return;
      if (auto* actor = dynamic_cast<zs::Actor*>(&item)) alpha = alpha * actor->GetAlpha() / 255;
      if (alpha <= 0) return;
      if (item.GetName().rfind(L"talkBalloon", 0) == 0) problems_.push_back("level page: " + WideToUtf8(item.GetName()) + " is left on the stage");
      for (zs::Item* child : item.GetChildren()) {
        if (child) walk(*child, alpha);
      }
    };
    if (zs::Item* root = zs::GetRootItem()) walk(*root, 255);
  }));
  steps.push_back(Then("design", [] { ClickItem(L"level_intro_design_button"); }));
  const auto choosing = [] { return Interactive(ChooseStyleMode::kName) && !GetLevelIntroMode(); };
  LookAtTips(steps, "choose style", choosing, 1);
  Append(steps, Look("choose style", choosing));
  steps.push_back(Then("edit a style", [] { ClickItem(L"choose_style_edit_outfit_button_1"); }));
  const auto editing = [] { return Interactive(ClothingEditorMode::kName) && !GetChooseStyleMode(); };
  // The editor's three tips point at the Top tab, the Bottom tab and a shape slot. Its shape and
  // pattern slots are drawn by the editor's own art tool.
  LookAtTips(steps, "clothing editor", editing, 3);
  Append(steps, Look("clothing editor", editing));
  steps.push_back(Then("leave the editor", [] { ClickItem(L"editor_cancel_button"); }));
  Append(steps, Look("editor's leave question", [] { return AlphaOf(L"ce_skip") == 255; }, L"ce_skip"));
  steps.push_back(Then("leave", [] { ClickItem(L"ce_skip_button_1"); }));
  steps.push_back({"back on the choose-style page", [] { return Interactive(ChooseStyleMode::kName) && !GetClothingEditorMode(); },
                   [] { ClickItem(L"choose_style_go_button"); }});
  Append(steps, Look("style card", [] { return AlphaOf(L"style_card_panel") == 255 && !Script()->IsMenuInputLocked(); }));
  steps.push_back({"the style cards are read", [] { return StyleCardsRead() && Playing(); }, {}, 3000});
  // The runway's tips point at racks and rooms.
  LookAtTips(steps, "runway", [] { return Playing(); }, 1, false);
  steps.push_back({"every tip is closed",
                   [wait = 0]() mutable {
                     if (!TipUp() && Runway()->GetTutorialManager().QueueCount() == 0 && Playing()) return true;
                     if (++wait % 4 == 0) CloseTip();
                     return false;
                   },
                   {}, 1200});
  Append(steps, Look("runway", [] { return Playing() && !TipUp(); }));
  // The runway under the modal screens is covered and takes no clicks.
  const std::function<zs::Item*()> runway = []() -> zs::Item* { return dynamic_cast<RunwayMode*>(GetRunwayMode()); };
  steps.push_back(Then("pause", [this, runway] {
    behind_ = runway;
    ClickItem(L"runway_pause_button");
  }));
  Append(steps, Look("pause menu", [] { return AlphaOf(L"ingame_panel") == 255 && !Script()->IsMenuInputLocked(); },
                     L"ingame_panel"));
  steps.push_back(Then("ask to leave", [] { ClickItem(L"ingame_mainmenu_button"); }));
  Append(steps, Look("leave question", [] { return AlphaOf(L"quit_panel") == 255; }, L"quit_panel", L"ingame_panel"));
  steps.push_back(Then("stay", [] { ClickItem(L"quit_no_button"); }));
  steps.push_back({"the pause menu again", [] { return !Find(L"quit_panel") && AlphaOf(L"ingame_panel") == 255; },
                   [this] {
                     behind_ = nullptr;
                     ClickItem(L"ingame_resume_button");
                   }});
  steps.push_back({"playing again", [] { return Playing() && !Find(L"ingame_panel"); }, [] { ClickItem(L"runway_closet_button"); }});
  Append(steps, Look("closet", [] { return AlphaOf(L"runway_closet_panel") == 255; }));
  steps.push_back(Then("close the closet", [] { ClickItem(L"runway_closet_button"); }));
  for (int type = 1; type <= 3; ++type) {
    steps.push_back({"the model wears type " + std::to_string(type), [type, wait = 0]() mutable {
                       if (!Room(0).GetWornPiece(type).empty) return true;
                       if (++wait % 4 != 0 || !Room(0).IsOccupied()) return false;
                       if (TipUp()) {
                         CloseTip();
                       } else if (Runway()->GetMouseDrugger().IsDragging()) {
                         Click(RoomPoint(0).x, RoomPoint(0).y);
                       } else if (const int slot = RedCarpetSlot(type); slot >= 0) {
                         Click(SlotPoint(slot).x, SlotPoint(slot).y);
                       }
                       return false;
                     },
                     {}, 900});
  }
  steps.push_back({"the model is sent", [this, runway, wait = 0]() mutable {
                     if (GetScoringMode2()) {
                       behind_ = runway;
                       return true;
                     }
                     if (++wait % 4 != 0 || !Room(0).IsDressedToWalk()) return false;
                     if (TipUp()) CloseTip();
                     else ClickItem(*Room(0).GetSendButton());
                     return false;
                   },
                   {}, 900});
  // The show's panels as they come, each looked at with the show paused.
  LookAtShow(steps, "garment panels",
             {L"ScoringStylePanel", L"TopScorePanel", L"BottomScorePanel", L"ShoesScorePanel", L"s2_level_panel"});
  LookAtShow(steps, "outfit panel", {L"OutfitScorePanel", L"s2_level_panel"});
  LookAtShow(steps, "combo message", {L"s2_bonus_display"});
  steps.push_back(Then("the combo message names the combo, in front", [this] {
    auto* words = dynamic_cast<zs::TextBlock*>(Find(L"s2_combo_text"));
    if (!words || words->GetLines().empty()) problems_.push_back("scoring show, combo message: it shows no words");
    // The model stands in front of the show's panels: her drawn pixels must leave the words free.
    ScoringMode2* show = GetScoringMode2();
    zs::Item* model = show ? show->GetCurrentModel() : nullptr;
    if (words && model && CoveredPoints(*model, words->GetBoundsInRoot()) > 0) {
      problems_.push_back("scoring show, combo message: the model hides its words");
    }
  }));
  // The show is paused to be looked at once the garments' panels are up: they stand still.
  steps.push_back({"the show judges the model", [] {
                     ScoringMode2* show = GetScoringMode2();
                     return show && show->GetState() >= ScoringMode2::kStackPanels && show->GetState() <= ScoringMode2::kLevelStars;
                   },
                   [] { ClickItem(L"scoring2_pause_button"); }, 3000});
  Append(steps, Look("scoring show, paused", [] { return GetScoringMode2() && GetScoringMode2()->IsPaused(); }));
  steps.push_back(Then("resume the show", [] { PostClick(ScoringMode2::kResumeClick); }));
  steps.push_back({"the show is over", [] { return !GetScoringMode2() && Runway() && Runway()->GetState() == RunwayAccess::kPlaying; },
                   [] { Runway()->EndLevel(); }, 3000});
  const auto outro = [](const wchar_t* page) {
    return [page] {
      LevelOutroMode* mode = GetLevelOutroMode();
      return mode && mode->GetState() == LevelOutroMode::kShowing && Visible(page) && AlphaOf(page) == 255;
    };
  };
  Append(steps, Look("outro photos", outro(L"level_outro_page_1")));
  steps.push_back(Then("the results", [] { ClickItem(L"level_outro_results_button"); }));
  Append(steps, Look("outro results", outro(L"level_outro_page_2")));
  // The results' panel hides the runway under it (its own words, beside it in the screen, were
  // looked at above).
  Append(steps, Look("outro results over the runway", outro(L"level_outro_page_2"), L"level_outro_panel",
                     []() -> zs::Item* { return dynamic_cast<RunwayMode*>(GetRunwayMode()); }));
  // The first time every level has a score, leaving the outro leads to the closing ceremony.
  steps.push_back(Then("Escape, every level scored", [] {
    for (int stage = 0; stage < PlayerProfile::kStages; ++stage) {
      for (int level = 0; level < PlayerProfile::kLevels; ++level) Profile()->RecordLevelScore(stage, level, 1000);
    }
    PressKey(0x01);
  }));
  Append(steps, Look("end-game ceremony", [] {
           EndGameMode* ceremony = GetEndGameMode();
           return ceremony && ceremony->GetWinnerEffectFront() && AlphaOf(L"score_label_8") == 255 &&
                  !Script()->IsMenuInputLocked();
         }));
  steps.push_back(Then("on from the ceremony", [] { ClickItem(L"endgame_continue_button"); }));
  steps.push_back({"the failed level leads back", [] {
                     return !GetLevelOutroMode() && !GetRunwayMode() && !GetEndGameMode() && Interactive(L"LevelSelectionMode");
                   },
                   {}, 900});

  EXPECT_TRUE(RunSteps(steps)) << failedStep_;
  ExpectNoProblems();
}

}  // namespace
