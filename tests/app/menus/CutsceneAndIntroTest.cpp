// The newspaper page and the level's scene in the real game: the article before the second show
// with its star targets and the closet lesson, the targets and buttons of other levels, and a
// newspaper page started for a level without an article.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/resources/ResourceManager.h"
#include "game/GameMode.h"
#include "game/Tutorial.h"
#include "game/Velas3Script.h"
#include "game/modes/CutsceneMode.h"
#include "game/modes/LevelIntroMode.h"
#include "levels/player/PlayerProfile.h"
#include "levels/player/TutorialTrigger.h"
#include "shell/system/TextConvert.h"
#include "tests/app/runway/LevelRoadFixture.h"

namespace {

using zs::apptest::BootStep;
using zs::apptest::LevelRoad;

// Builds the progress XML passed to MakePlayer: current stage and level followed by the given
// elements; Progress(0, 2, "") gives <curStage>0</curStage><curLevel>2</curLevel>.
std::string Progress(int curStage, int curLevel, const std::string& scores) {
  return "<curStage>" + std::to_string(curStage) + "</curStage><curLevel>" + std::to_string(curLevel) + "</curLevel>" +
         scores;
}

// Tutorial flags are saved per player; a new player's file sets them all.
std::string AllTutorials() {
  std::string xml;
  // One element per trigger index from 0 to TutorTrigger_Count - 1, each set to 1, with the wide
  // key converted to narrow text for the XML.
  for (int i = 0; i < TutorTrigger_Count; ++i) {
    const std::string key = zs::WideToNarrow(TutorialTriggerKey(i));
    xml += "<" + key + ">1</" + key + ">";
  }
  return xml;
}

// Helpers that take the game from the main menu to a level and read the text and visibility of
// named items.
class Pages : public LevelRoad {
 protected:
  // The developer setting is applied to the script before the play click; the scene test turns it
  // on, the article test off.
  static std::vector<BootStep> ToTheMapAndPlay(bool developer) {
    return {
        {"the main menu comes up", [] { return MenuIdle(); },
         [developer] {
           Script()->SetDeveloperMode(developer);
           ClickItem(L"mainmenu_play_button");
         }},
        {"the map takes clicks", [] { return Interactive(L"LevelSelectionMode"); }, [] { ClickItem(L"ls_play_button"); }},
    };
  }
  // Results keep the order of the names, so they compare element by element with the expected
  // vectors.
  static std::vector<std::wstring> Texts(const std::vector<std::wstring>& names) {
    std::vector<std::wstring> texts;
    for (const auto& name : names) texts.push_back(Text(name));
    return texts;
  }
  static std::vector<bool> Shown(const std::vector<std::wstring>& names) {
    std::vector<bool> shown;
    for (const auto& name : names) shown.push_back(Visible(name));
    return shown;
  }
};

// Five article star slots plus one further item, in the order the expected star vectors use.
const std::vector<std::wstring> kArticleStars = {L"a_level_intro_star_1", L"a_level_intro_star_2", L"a_level_intro_star_3",
                                                 L"a_level_intro_star_4", L"a_level_intro_star_5", L"level_intro_star_s_1"};
const std::vector<std::wstring> kIntroStars = {L"level_intro_star_1", L"level_intro_star_2", L"level_intro_star_3",
                                               L"level_intro_star_4", L"level_intro_star_5",
                                               L"n_level_intro_star_shadow_5"};
const std::vector<std::wstring> kScoreLabels = {L"lim_score_text_s3", L"lim_score_text_s4", L"lim_score_text_s5"};
// Items checked on the first article: all but the last are expected hidden, and the last, the
// intro button, is the one the test clicks.
const std::vector<std::wstring> kFirstArticleHidden = {L"cutscene_frame_starsback", L"flip_articles_content",
                                                       L"cutscene_skip_button", L"cutscene_design_button",
                                                       L"cutscene_intro_button"};

TEST_F(Pages, TheSecondShowsArticleLeadsIntoItsSceneAndTheClosetLessonShowsOnce) {
  // Level 0 has its three stars: the map opens on level 1.
  MakePlayer("Lea", Progress(0, 0, "<levelScores0_0>900</levelScores0_0>" + AllTutorials()));
  std::vector<std::wstring> labels;
  std::vector<bool> stars, buttons;
  std::wstring subtitle;
  // Every flag starts at the value the test expects to be overturned, so a step that never runs
  // leaves its check failing.
  bool quoteCard = true, lessonShown = false, lessonFlag = true, backgroundKept = true, replayHiddenWhileRunning = false;
  zs::Point lessonAnchor;
  int queuedAfterReplay = -1;
  std::vector<BootStep> steps = ToTheMapAndPlay(false);
  steps.insert(steps.end(), {
      {"the article takes clicks", [] { return Interactive(CutsceneMode::kName); },
       [&] {
         // The quote card counts as shown when its content has any alpha above zero.
         quoteCard = AlphaOf(L"quotes_content") > 0;
         subtitle = Text(L"articles_h2_label");
         labels = Texts(kScoreLabels);
         stars = Shown(kArticleStars);
         buttons = Shown(kFirstArticleHidden);
         SaveFrame("levelroad_article.png", 0, 0);
         ClickItem(L"cutscene_intro_button");
       }},
      {"the scene takes clicks and the article has gone", [] {
         return Interactive(LevelIntroMode::kName) && !GetCutsceneMode();
       },
       [&] {
         zs::ResourceManager* resources = zs::GetResourceManager();
         // The article's background counts as kept if it is still loaded or still defined in the
         // resource manager.
         backgroundKept = resources->FindLoaded(L"article_bg") || resources->HasDefinition(L"article_bg");
         replayHiddenWhileRunning = !Visible(L"level_intro_button_replay");
         Tutorial* lesson = GetLevelIntroMode()->GetTutorials().GetCurrent();
         lessonShown = lesson != nullptr;
         if (lesson) lessonAnchor = lesson->GetAnchor();
         // Read after the lesson appeared, the flag is expected cleared so the lesson does not
         // come back for this player.
         lessonFlag = Profile()->GetTutorTrigger(LevelIntroMode::kClosetLesson);
         SaveFrame("levelroad_lesson.png", 0, 0);
       }},
      {"the scene is over", [] {
         // The condition itself presses space on each failed check to hurry the scene along, and
         // holds once SceneOver does.
         if (SceneOver()) return true;
         PressSpace();
         return false;
       },
       [] {}, 1500},
      {"the replay button shows", [] { return Visible(L"level_intro_button_replay"); }, [] { PostClick(LevelIntroMode::kReplay); }},
      {"the scene plays again", [] { return Interactive(LevelIntroMode::kName) && !Visible(L"level_intro_button_replay"); },
       [&] { queuedAfterReplay = GetLevelIntroMode()->GetTutorials().QueueCount(); }},
  });
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  EXPECT_FALSE(quoteCard) << "the quote card belongs to a city's first level";
  EXPECT_EQ(subtitle, L"Glamour comes to the pier");
  // Level "1 2": stars 3 to 5 at 1200, 1600 and 2000; no best score, so three star items.
  EXPECT_EQ(labels, (std::vector<std::wstring>{L"1,200", L"1,600", L"2,000"}));
  // Three of the five slots show, matching the three star targets, and the sixth item shows as
  // well.
  EXPECT_EQ(stars, (std::vector<bool>{true, true, true, false, false, true}));
  EXPECT_EQ(buttons, (std::vector<bool>{false, false, false, false, true}));
  EXPECT_FALSE(backgroundKept) << "the article's picture is let go with the page";
  EXPECT_TRUE(replayHiddenWhileRunning);
  EXPECT_TRUE(lessonShown);
  EXPECT_EQ(lessonAnchor, zs::Point(650, 555));
  EXPECT_FALSE(lessonFlag) << "the closet lesson shows once per player";
  EXPECT_EQ(queuedAfterReplay, 0);
}

TEST_F(Pages, TheSceneShowsTheLevelsTargetsAndWithoutTheEditorCentresItsStartButton) {
  // Each case gives a level, its saved scores, the expected score labels, the intro stars shown,
  // whether the design button shows and where the skip button sits.
  const struct {
    const char* what;
    int level;
    std::string scores;
    std::vector<std::wstring> labels;
    std::vector<bool> stars;
    bool design;
    zs::Point skip;
  } cases[] = {
      {"the finale, five stars earned", 9, "<levelScores0_9>12500</levelScores0_9>", {L"7,500", L"10,000", L"12,500"},
       {true, true, true, true, true, true}, true, zs::Point(300, 530)},
      {"a gala without the editor", 4, "", {L"1,800", L"2,400", L"3,000"}, {true, true, true, false, false, false}, false,
       zs::Point(445, 530)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case makes a new player and runs the whole road again from the main menu.
    MakePlayer("Lea", Progress(0, c.level, c.scores));
    std::vector<std::wstring> labels;
    std::vector<bool> stars;
    bool design = false, cutscene = true;
    zs::Point skip;
    std::vector<BootStep> steps = ToTheMapAndPlay(true);
    steps.push_back({"the scene takes clicks", [] { return Interactive(LevelIntroMode::kName); },
                     [&] {
                       // The scene must open directly, with no cutscene mode present.
                       cutscene = Mode(CutsceneMode::kName) != nullptr;
                       labels = Texts(kScoreLabels);
                       stars = Shown(kIntroStars);
                       design = Visible(L"level_intro_design_button");
                       // The skip button is expected to exist in every case.
                       skip = Find(L"level_intro_skip_button")->GetPosition();
                     }});
    ASSERT_TRUE(RunSteps(steps)) << failedStep_;
    EXPECT_FALSE(cutscene) << "a level other than 0 without an article starts with its scene";
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(stars, c.stars);
    EXPECT_EQ(design, c.design);
    EXPECT_EQ(skip, c.skip);
  }
}

TEST_F(Pages, ANewspaperPageForALevelWithoutArticleNeverOpensAndGoesOnToTheScene) {
  MakePlayer("Lea", Progress(0, 2, ""));
  std::vector<int32_t> states;
  std::vector<BootStep> steps = {
      {"the main menu comes up", [] { return MenuIdle(); },
       [] {
         Script()->SetDeveloperMode(true);
         ClickItem(L"mainmenu_play_button");
       }},
      {"the map takes clicks", [] { return Interactive(L"LevelSelectionMode"); },
       [] {
         // Closes the map by hand and starts the newspaper page directly for level 2, without its
         // play button.
         Mode(L"LevelSelectionMode")->GotoState(GameMode::kClose, 0);
         Script()->StartMode<CutsceneMode>();
       }},
      {"the scene takes clicks", [] { return Interactive(LevelIntroMode::kName) && !GetCutsceneMode(); }, [] {}},
  };
  // The per-frame callback records each change of the page mode's state while the page exists,
  // skipping repeats.
  ASSERT_TRUE(RunSteps(steps, [&](int) {
    if (CutsceneMode* page = GetCutsceneMode()) {
      if (states.empty() || states.back() != page->GetState()) states.push_back(page->GetState());
    }
  })) << failedStep_;
  ASSERT_FALSE(states.empty());
  // No recorded state may be the open state or any mode state from kFirstModeState on, so the page
  // never opened before the scene took over.
  for (int32_t state : states) EXPECT_TRUE(state != GameMode::kOpen && state < GameMode::kFirstModeState) << state;
}

}  // namespace
