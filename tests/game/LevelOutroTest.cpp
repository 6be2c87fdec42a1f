// The level outro over a runway set up by hand: the score scale and stars, what a passed or failed
// level leaves in the player's progress, the photos and placeholders, the pages, and the buttons
// that let the runway go.
#include <gtest/gtest.h>

#include <string>

#include "framework/ItemRef.h"
#include "game/modes/LevelOutroMode.h"
#include "model/DressedModelActor.h"
#include "tests/game/ModeScreenFixture.h"
#include "widgets/text/Label.h"

namespace modetest {
namespace {

// Builds one NewItem element for the page script; extra is pasted in as raw attribute text, so it
// must already be well-formed XML.
std::string Item(const std::string& type, const std::string& name, const std::string& extra = "") {
  return "<NewItem itemType=\"" + type + "\" name=\"" + name + "\" " + extra + "/>";
}

// Every item the outro fills, on two pages; the page scripts say which page is up.
std::string Page() {
  // page_2 starts hidden, and the open_page_1 and open_page_2 scripts below swap the two
  // visibilities, which is what the page checks read.
  std::string items = Item("Actor", "page_1") + Item("Actor", "page_2", "visible=\"0\"");
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    // Three photo slots, each with a score label holding placeholder text, a model holder, two
    // hidden placeholders named by gender index (0 or 1) then slot, the signature photo holder and
    // its two locked variants.
    items += Item("Label", "level_outro_hight_scores_photo_scores_" + n, "text=\"x\"");
    items += Item("Actor", "level_outro_hight_scores_photo_model_" + n);
    items += Item("Actor", "level_outro_hs_photo_0_" + n, "visible=\"0\"") + Item("Actor", "level_outro_hs_photo_1_" + n, "visible=\"0\"");
    items += Item("Actor", "signature_outfits_so_photo_model_" + n, "visible=\"0\"");
    items += Item("Actor", "signature_outfits_so_photo_locked_0_" + n, "visible=\"0\"");
    items += Item("Actor", "signature_outfits_so_photo_locked_1_" + n, "visible=\"0\"");
  }
  for (int i = 1; i <= 5; ++i) {
    const std::string n = std::to_string(i);
    items += Item("Actor", "level_outro_star_" + n) + Item("Actor", "level_outro_star_shadow_" + n);
    // The score labels carry the colour 1,2,3 from the script, so a test can tell a label the
    // outro leaves uncoloured from one it sets grey or black.
    items += Item("Label", "level_outro_score_" + n, "color=\"1,2,3\"");
  }
  items += Item("Label", "signature_outfits_title_win") + Item("Label", "signature_outfits_title_lose");
  items += Item("Button", "level_outro_back_button", "clickID=\"2002\"") + Item("Button", "level_outro_next_button", "clickID=\"2000\"");
  // Every phase state changes state at once, so the mode walks setup, open, close and shutdown
  // without waiting on any other cue.
  return R"(<scripts><setup><init>)" + items + R"(</init><state><ChangeState/></state></setup>
    <open><state><ChangeState/></state></open>
    <close><state><ChangeState/></state></close>
    <shutdown><state><ChangeState/></state></shutdown>
    <open_page_1><init><SetProperties target="page_1" visible="1"/><SetProperties target="page_2" visible="0"/></init></open_page_1>
    <open_page_2><init><SetProperties target="page_2" visible="1"/><SetProperties target="page_1" visible="0"/></init></open_page_2>
  </scripts>)";
}

class LevelOutroTest : public ModeScreenTest {
 protected:
  void SetUp() override {
    ModeScreenTest::SetUp();
    // The page script is written before any test starts a mode, so every outro in these tests
    // reads these items.
    WriteFile("xml/scripts/LevelOutroMode.xml", Page());
  }
  LevelOutroMode* Start() {
    auto* mode = new LevelOutroMode();
    // The caller owns the returned mode and must delete it before starting another.
    EXPECT_TRUE(StartAndReach(mode, LevelOutroMode::kShowing));
    return mode;
  }
  void AddModels(std::initializer_list<int32_t> scores) {
    for (int32_t score : scores) {
      const ModelRecord record = Record(score);
      // One record per score, added to the runway's holder in the order given.
      runway_->models.Add(&record);
    }
  }
  bool Visible(const std::wstring& name) {
    zs::Item* item = root_->FindItem(name);
    // A name with no item counts as hidden, so a missing placeholder fails the check instead of
    // crashing.
    return item && item->IsVisible();
  }
  zs::Label* Label(const std::wstring& name) { return Find<zs::Label>(name); }
};

TEST_F(LevelOutroTest, TheScaleShowsTheThresholdsAheadTheScoreAtItsStarAndHidesTheStarsNotEarned) {
  // Grey marks a threshold not reached, black the score placed at its star, and the script's own
  // 1,2,3 a label the outro blanks without recolouring.
  const zs::Color grey(137, 137, 137, 255), black(0, 0, 0, 255), script(1, 2, 3, 255);
  const struct Case {
    const char* label;
    std::vector<int32_t> levelPoints;
    int32_t score;
    int stars;
    const wchar_t* texts[5];
    zs::Color colors[5];
  } cases[] = {
      {"four stars", {150, 250, 350, 450, 550}, 460, 4,
       {L"", L"", L"350", L"460", L"550"}, {script, script, grey, black, grey}},
      {"no star", {150, 250, 350, 450, 550}, 20, 0,
       {L"150", L"250", L"350", L"450", L"550"}, {grey, grey, grey, grey, grey}},
      {"five stars", {150, 250, 350, 450, 550}, 900, 5,
       {L"", L"", L"350", L"450", L"900"}, {script, script, grey, grey, black}},
      {"one star", {150, 250, 350, 450, 550}, 160, 1,
       {L"160", L"250", L"350", L"450", L"550"}, {black, grey, grey, grey, grey}},
      {"a short list keeps the default thresholds", {150, 250}, 20, 0,
       {L"150", L"250", L"3000", L"4000", L"5000"}, {grey, grey, grey, grey, grey}},
      {"an undefined level has the defaults", {}, 20, 0,
       {L"1000", L"2000", L"3000", L"4000", L"5000"}, {grey, grey, grey, grey, grey}},
  };
  // In the four-star case 460 passes 450 but not 550: label 4 shows 460 in black, labels 3 and 5
  // keep their thresholds in grey, and labels 1 and 2 are blanked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Levels are reset in each case so an earlier DefineLevel cannot leak into the undefined-level
    // case.
    ResetLevels();
    if (!c.levelPoints.empty()) DefineLevel(c.levelPoints);
    // The runway's thresholds mirror the defined level, and each missing entry takes 1000 per
    // star: with {150, 250} the five are 150, 250, 3000, 4000 and 5000, as that case's labels
    // expect.
    for (size_t i = 0; i < 5; ++i) runway_->thresholds[i] = i < c.levelPoints.size() ? c.levelPoints[i] : 1000 * int32_t(i + 1);
    runway_->score = c.score;
    LevelOutroMode* mode = Start();
    for (int i = 1; i <= 5; ++i) {
      const std::wstring n = std::to_wstring(i);
      EXPECT_EQ(Label(L"level_outro_score_" + n)->GetText(), c.texts[i - 1]) << i;
      EXPECT_EQ(Label(L"level_outro_score_" + n)->GetColor(), c.colors[i - 1]) << i;
      // A star and its shadow show together, one pair per star earned.
      EXPECT_EQ(Visible(L"level_outro_star_" + n), i <= c.stars) << i;
      EXPECT_EQ(Visible(L"level_outro_star_shadow_" + n), i <= c.stars) << i;
    }
    delete mode;
  }
}

TEST_F(LevelOutroTest, AFailedLevelStoresNoScoreNorOutfitButItsModelsJoinTheGallery) {
  // Against the fixture's default thresholds 100 to 500 this is two stars, and FakeRunway passes a
  // level only above two, so this level fails.
  runway_->score = 250;  // two stars
  AddModels({250, 120});
  runway_->signatures[0] = Record(90);
  const struct {
    const char* label;
    int32_t storedBefore;
    bool nextShown;
  } cases[] = {{"never scored", 0, false}, {"scored before", 700, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    profile_->Reset();
    // A failure never overwrites the stored score; the Next button shows only when 700 was stored
    // before.
    if (c.storedBefore > 0) profile_->RecordLevelScore(0, 0, c.storedBefore);
    LevelOutroMode* mode = Start();
    EXPECT_EQ(profile_->GetLevelScore(0, 0), c.storedBefore);
    EXPECT_EQ(profile_->CountLevelOutfits(0, 0), 0);
    // Both runway models reach the profile's gallery although the level failed.
    EXPECT_EQ(profile_->GetModelHolder().GetCount(), 2);
    EXPECT_EQ(Visible(L"level_outro_next_button"), c.nextShown);
    EXPECT_TRUE(Visible(L"signature_outfits_title_lose"));
    EXPECT_FALSE(Visible(L"signature_outfits_title_win"));
    delete mode;
  }
  // One lose sound per case, for the two cases.
  EXPECT_EQ(Played(L"sfx_level_end_lose"), 2);
  EXPECT_EQ(Played(L"sfx_level_end_win"), 0);
}

TEST_F(LevelOutroTest, APassedLevelKeepsOnlyABetterScoreAndFillsEmptyOutfitSlots) {
  // Four stars pass, but the stored 500 beats 460, so the stored score stays 500.
  runway_->score = 460;  // four stars
  AddModels({460, 300, 90});
  runway_->signatures[0] = Record(80);
  runway_->signatures[2] = Record(70, L"");  // scored but worn by no model: not earned, yet stored
  profile_->RecordLevelScore(0, 0, 500);
  ModelRecord kept = Record(5);
  kept.items[1] = L"kept_top";
  // Slot 0 is filled before the outro, to show that a stored outfit is never replaced.
  profile_->StoreLevelOutfit(0, 0, 0, kept);
  LevelOutroMode* mode = Start();
  EXPECT_EQ(profile_->GetLevelScore(0, 0), 500);
  EXPECT_NE(profile_->GetLevelOutfit(0, 0, 0).find(L"kept_top"), std::wstring::npos) << "a filled slot stays";
  // Slot 1 had no signature on the runway and stays empty; slot 2 had one and was empty, so it is
  // stored.
  EXPECT_TRUE(profile_->GetLevelOutfit(0, 0, 1).empty());
  EXPECT_FALSE(profile_->GetLevelOutfit(0, 0, 2).empty());
  EXPECT_TRUE(Visible(L"signature_outfits_title_win"));
  EXPECT_EQ(Played(L"sfx_level_end_win"), 1);
  // The earned outfit is a photo; the others are locked by their gender.
  EXPECT_EQ(mode->GetSignatureModels().size(), 1u);
  EXPECT_TRUE(Visible(L"signature_outfits_so_photo_model_0"));
  // Slots 1 and 2 show the locked placeholder of gender index 0, the fixture's default female.
  EXPECT_TRUE(Visible(L"signature_outfits_so_photo_locked_0_1"));
  EXPECT_TRUE(Visible(L"signature_outfits_so_photo_locked_0_2"));
  delete mode;

  profile_->Reset();
  // A fresh profile with a lower stored 300: the better 460 replaces it.
  profile_->RecordLevelScore(0, 0, 300);
  mode = Start();
  EXPECT_EQ(profile_->GetLevelScore(0, 0), 460);
  delete mode;
}

TEST_F(LevelOutroTest, PhotosShowTheBestModelsAndPlaceholdersOfTheLevelsGender) {
  const struct {
    const char* label;
    std::wstring styleGender, signatureGender;
    const wchar_t* modelPlaceholder;
    const wchar_t* lockedPlaceholder;
  } cases[] = {{"female", L"female", L"female", L"level_outro_hs_photo_0_2", L"signature_outfits_so_photo_locked_0_1"},
               {"male", L"male", L"male", L"level_outro_hs_photo_1_2", L"signature_outfits_so_photo_locked_1_1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The runway's models are cleared in each case so the photos are just the two scores added
    // here.
    runway_->models.Clear();
    AddModels({410, 380});
    runway_->styleGender = c.styleGender;
    runway_->signatureGenders = {c.signatureGender, c.signatureGender, c.signatureGender};
    LevelOutroMode* mode = Start();
    // Two models fill two of three slots: the best in slot 0 at half scale, the second wearing its
    // own top, and the empty third slot shows 0 with its gender's placeholder.
    ASSERT_EQ(mode->GetPhotoModels().size(), 2u);
    EXPECT_EQ(mode->GetPhotoModels()[0]->GetParent(), root_->FindItem(L"level_outro_hight_scores_photo_model_0"));
    EXPECT_EQ(mode->GetPhotoModels()[1]->GetTop(), L"top_380");
    EXPECT_DOUBLE_EQ(mode->GetPhotoModels()[0]->GetScaleX(), 0.5);
    EXPECT_EQ(Label(L"level_outro_hight_scores_photo_scores_0")->GetText(), L"410");
    EXPECT_EQ(Label(L"level_outro_hight_scores_photo_scores_2")->GetText(), L"0");
    EXPECT_TRUE(Visible(c.modelPlaceholder));
    // Filled slots show no placeholder; only the empty slot does.
    EXPECT_FALSE(Visible(L"level_outro_hs_photo_0_1"));
    // Signature slot 1 holds no outfit, so its locked placeholder of the signature gender shows.
    EXPECT_TRUE(Visible(c.lockedPlaceholder));
    delete mode;
  }
}

TEST_F(LevelOutroTest, PagesAndTheBackButtonFollowTheSignatureOutfitsAndTheLevel) {
  const struct {
    const char* label;
    bool signatureVisible;
    int stage, level;
    bool pageTwo, backShown, backEnabled;
  } cases[] = {
      {"signature outfits on a later level", true, 2, 5, false, true, true},
      {"no signature outfits", false, 2, 5, true, true, false},
      {"the very first level", true, 0, 0, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // No visible signature outfit opens on page 2 and disables back; on the very first level back
    // is hidden.
    runway_->signatureVisible = c.signatureVisible;
    profile_->curStage = c.stage;
    profile_->curLevel = c.level;
    LevelOutroMode* mode = Start();
    EXPECT_EQ(Visible(L"page_2"), c.pageTwo);
    EXPECT_EQ(Visible(L"page_1"), !c.pageTwo);
    zs::Item* back = root_->FindItem(L"level_outro_back_button");
    EXPECT_EQ(back->IsVisible(), c.backShown);
    EXPECT_EQ(back->IsEnabled(), c.backEnabled);
    // The page buttons turn the pages.
    EXPECT_TRUE(Click(*mode, LevelOutroMode::kPageTwo));
    // Advancing the frame clock by 20 runs a cycle so the page script's change is applied before
    // the check.
    CycleAt(now_ += 20);
    EXPECT_TRUE(Visible(L"page_2"));
    EXPECT_TRUE(Click(*mode, LevelOutroMode::kPageOne, 25));
    CycleAt(now_ += 20);
    EXPECT_TRUE(Visible(L"page_1"));
    delete mode;
  }
}

TEST_F(LevelOutroTest, NextLetsTheRunwayGoAndGoesToTheCeremonyOnlyTheFirstTimeEveryLevelIsScored) {
  runway_->score = 460;
  const struct {
    const char* label;
    bool allScored, shownBefore;
    bool ceremony;
  } cases[] = {
      {"levels left", false, false, false},
      {"all scored the first time", true, false, true},
      {"all scored, ceremony seen", true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    profile_->Reset();
    // Stages 0 to 8 are scored in full and stage 9 only when allScored, so levels-left leaves just
    // the last stage unscored.
    for (int s = 0; s < 10; ++s) {
      for (int l = 0; l < 10; ++l) {
        if (c.allScored || s < 9) profile_->RecordLevelScore(s, l, 10);
      }
    }
    profile_->endSequenceShowed = c.shownBefore;
    // Both holds are set so the outro must clear them itself; FakeRunway counts a close only when
    // neither is set.
    runway_->endingToOutro = runway_->modelsSent = true;
    runway_->closes = 0;
    played_.clear();
    LevelOutroMode* mode = Start();
    EXPECT_TRUE(Click(*mode, LevelOutroMode::kNext));
    EXPECT_TRUE(Click(*mode, LevelOutroMode::kNext, 25)) << "a double click in the same frame does nothing more";
    EXPECT_EQ(runway_->closes, 1) << "both holds cleared before the close";
    EXPECT_FALSE(runway_->endingToOutro);
    EXPECT_EQ(profile_->endSequenceShowed, c.ceremony || c.shownBefore);
    // The main-menu music plays unless the ceremony follows.
    EXPECT_EQ(Played(L"MUSIC_MainMenu"), c.ceremony ? 0 : 1);
    CycleAt(now_ += 20);
    // Next moves the mode to its close on the following cycle.
    EXPECT_EQ(mode->GetState(), GameMode::kClose);
    // Not showing any more: the buttons are left to the base handler.
    EXPECT_FALSE(Click(*mode, LevelOutroMode::kNext));
    // Exactly one close request was made across all three clicks, and it was counted, so it came
    // after both holds were cleared.
    EXPECT_EQ(runway_->closeCalls, 1);
    delete mode;
    // closeCalls is cleared by hand because the loop resets only closes with the other fields.
    runway_->closeCalls = 0;
  }
}

TEST_F(LevelOutroTest, ReplayAndNextWorkWithoutARunway) {
  // Without a runway the outro has no photos and no Next button, opens on page 2, and Replay still
  // closes it.
  runway_.reset();
  LevelOutroMode* mode = Start();
  EXPECT_TRUE(mode->GetPhotoModels().empty());
  EXPECT_FALSE(Visible(L"level_outro_next_button"));
  EXPECT_TRUE(Visible(L"page_2"));
  EXPECT_TRUE(Click(*mode, LevelOutroMode::kReplay));
  CycleAt(now_ += 20);
  EXPECT_EQ(mode->GetState(), GameMode::kClose);
  delete mode;
}

TEST_F(LevelOutroTest, PhotosAScriptDeletesAreNotDeletedAgainByTheMode) {
  AddModels({300, 200, 100});
  runway_->signatures[1] = Record(50);
  LevelOutroMode* mode = Start();
  ASSERT_EQ(mode->GetPhotoModels().size(), 3u);
  ASSERT_EQ(mode->GetSignatureModels().size(), 1u);
  // Renaming lets DeleteByScript find these actors by name, as a script would.
  mode->GetPhotoModels()[1]->SetName(L"photo_to_drop");
  mode->GetSignatureModels()[0]->SetName(L"signature_to_drop");
  DeleteByScript(L"photo_to_drop");
  DeleteByScript(L"signature_to_drop");
  // The mode's references clear when their actors are deleted elsewhere, and deleting the mode
  // still takes its remaining photos along.
  EXPECT_FALSE(mode->GetPhotoModels()[1]);
  EXPECT_FALSE(mode->GetSignatureModels()[0]);
  zs::ItemRef<DressedModelActor> kept = mode->GetPhotoModels()[0];
  delete mode;
  EXPECT_FALSE(kept);
}

TEST_F(LevelOutroTest, PhotosGoAtShutdownOrWithTheModeWhateverCame) {
  AddModels({300, 200, 100});
  runway_->signatures[1] = Record(50);
  LevelOutroMode* mode = Start();
  zs::ItemRef<DressedModelActor> photo = mode->GetPhotoModels()[2];
  zs::ItemRef<DressedModelActor> signature = mode->GetSignatureModels()[0];
  // Deleted with the tree before its shutdown: its photos go with it.
  delete mode;
  EXPECT_FALSE(photo);
  EXPECT_FALSE(signature);

  mode = Start();
  photo = mode->GetPhotoModels()[0];
  // Replay runs the mode through close and shutdown; up to 40 cycles wait for the shutdown to
  // delete the photo.
  EXPECT_TRUE(Click(*mode, LevelOutroMode::kReplay));
  for (int i = 0; i < 40 && photo; ++i) CycleAt(now_ += 20);
  EXPECT_FALSE(photo) << "the shutdown deletes the photos";
}

}  // namespace
}  // namespace modetest
