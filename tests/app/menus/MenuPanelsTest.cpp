// The main menu's panels in the real game: the help's pages and tabs, the credits' paging and
// where closing them leads, the options heard at once, restored on cancel and stored on apply,
// and the quit confirmation that ends the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "framework/Actor.h"
#include "framework/resources/ResourceManager.h"
#include "game/Velas3Script.h"
#include "game/menus/Menu.h"
#include "render/Display.h"
#include "shell/ApplicationWin32.h"
#include "shell/system/TextConvert.h"
#include "sound/SoundDirector.h"
#include "tests/app/boot/BootFixture.h"
#include "widgets/controls/SliderKnob.h"

namespace {

namespace fs = std::filesystem;
using zs::apptest::BootStep;

// Where the data's sliders run, in their panel's pixels.
constexpr int kSliderStart = 40;
// The knob's x runs from 40 to 280 (40 + 240); the options test waits for the music knob at 280
// and the sound knob at 40 before it releases the pointer.
constexpr int kSliderLength = 240;

// Boots the game once per test. Most helpers are static so that the capture-free lambdas of the
// steps can call them.
class MenuPanels : public zs::apptest::BootRun {
 protected:
  void SetUp() override {
    BootRun::SetUp();
    // Every test starts from this booted game, but its first step still waits for the main menu to
    // be idle before it clicks.
    QuickBoot();
  }
  // Only a fully opaque panel counts, so a step waiting on a panel that is still fading in keeps
  // waiting.
  static bool Shown(const std::wstring& panel) { return AlphaOf(panel) == 255; }
  // Shown, and the main controls' hiding, which holds the clicks back, is over.
  static bool Ready(const std::wstring& panel) { return Shown(panel) && !Script()->IsMenuInputLocked(); }
  // Hands the id straight to the menu's click handler, with no pointer or hit test. The value
  // carries a slider position: in the apply test, 420 and 650 come back stored as 42 and 65.
  static void Click(int32_t id, int32_t value = 0) { TheMenu()->HandleClick(id, value); }
  // The visible help pages, by number.
  static std::vector<int> VisibleHelpPages() {
    // Checks every page from 0 to kHelpPages - 1. The help test expects exactly one entry, so no
    // visible page and two visible pages both fail there.
    std::vector<int> pages;
    for (int i = 0; i < Menu::kHelpPages; ++i) {
      if (Visible(L"help_page_" + std::to_wstring(i))) pages.push_back(i);
    }
    return pages;
  }
  // The options of the player's file, by name.
  std::map<std::string, std::string> SavedOptions() const {
    // A missing file gives an empty map. A line without '=' is skipped, a value keeps any later
    // '=', and a repeated name keeps its last value.
    std::map<std::string, std::string> values;
    std::ifstream file(UserFile("options.cfg"));
    std::string line;
    while (std::getline(file, line)) {
      const size_t equals = line.find('=');
      if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
  }
  // These read what the sound director plays, not the menu's working values, so a test can tell a
  // heard change from one that is only chosen.
  static int MusicVolume() { return zs::GetSoundDirector()->GetMusicPlayer(0).GetVolume(); }
  static int VoiceVolume() { return zs::GetSoundDirector()->GetVoicePlayer().GetVolume(); }
  // The centre of an item in the root's pixels.
  static zs::Point Centre(const std::wstring& name) {
    const zs::Rect bounds = Find(name)->GetBoundsInRoot();
    // Integer halving: bounds at x 100, width 41 give x 120. These root pixels are what
    // PressButton and MovePointer take.
    return zs::Point(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
  }
};

TEST_F(MenuPanels, HelpPagesWrapTheEditorHelpStopsAtItsEndsAndTheShownTabTakesNoClick) {
  struct Seen {
    int page;
    std::vector<int> visible;
    bool tabEnabled;
    int tabCel;
  };
  std::vector<Seen> seen;
  // Records the page, the visible pages and the given tab's state. Each call passes the tab that
  // should belong to the current page.
  const auto look = [&](const wchar_t* tab) {
    seen.push_back({TheMenu()->GetHelpPage(), VisibleHelpPages(), Enabled(tab), CelOf(tab)});
  };
  std::vector<int> editorPages;
  std::vector<std::pair<bool, bool>> editorArrows;
  const auto lookEditor = [&] {
    editorPages.push_back(TheMenu()->GetEditorHelpPage());
    editorArrows.push_back({Enabled(L"help_ce_page_left_button"), Enabled(L"help_ce_page_right_button")});
  };
  bool sampleShownModal = false, sampleHidden = false, backgroundFollows = false;
  const bool ran = RunSteps({
      {"the main menu comes up", [] { return MenuIdle(); }, [] { ClickItem(L"mainmenu_help_button"); }},
      {"the help is shown", [] { return Ready(L"help_panel"); },
       [&] {
         look(L"basic_help_button");
         // From page 0, Previous wraps to the last page, 6, and Next then wraps back to 0.
         Click(Menu::kHelpPrevious);
         look(L"clothingeditor_help_button");
         Click(Menu::kHelpNext);
         look(L"basic_help_button");
         auto* background = dynamic_cast<zs::Actor*>(Find(L"help_bg"));
         // Only checks that the background actor and its surface exist. The chaining step then
         // compares its anim with the chaining background.
         const zs::Surface* first = background ? background->GetSurface().Get() : nullptr;
         // The tab of another page, clicked through the window.
         ClickItem(L"chaining_help_button");
         backgroundFollows = first != nullptr;
       }},
      {"the chaining page", [] { return TheMenu()->GetHelpPage() == 3; },
       [&] {
         look(L"chaining_help_button");
         auto* background = dynamic_cast<zs::Actor*>(Find(L"help_bg"));
         backgroundFollows = backgroundFollows && background &&
                             background->GetAnim() == zs::GetResourceManager()->GetAnim(L"img_help_bg_chaining");
         // lookEditor runs before the first click and after each one. Previous on page 0 stays at
         // 0, the first Next gives 1, and the second Next stays at 1. Each end disables its own
         // arrow.
         lookEditor();
         Click(Menu::kEditorHelpPrevious);
         lookEditor();
         Click(Menu::kEditorHelpNext);
         lookEditor();
         Click(Menu::kEditorHelpNext);
         lookEditor();
         // The tab id two past the first one, chosen before a style sample button is clicked.
         Click(Menu::kHelpFirstTab + 2);
         ClickItem(L"styles_sample_button_2");
       }},
      {"a style sample is shown", [] { return Visible(L"styles_sample_2"); },
       [&] {
         // The open sample must hold the input as a modal and be the only sample shown.
         sampleShownModal = Find(L"styles_sample_2")->IsModal() && !Visible(L"styles_sample_1");
         ClickItem(L"styles_sample_2");
       }},
      {"the sample is hidden again", [] { return !Visible(L"styles_sample_2"); },
       [&] {
         // Hiding the sample must also release its modal hold, or the close button would take no
         // click.
         sampleHidden = !Find(L"styles_sample_2")->IsModal();
         ClickItem(L"help_close_button");
       }},
      {"the main menu is back", [] { return MenuIdle() && !Find(L"help_panel"); }, {}},
  });
  ASSERT_TRUE(ran) << failedStep_;
  // The four looks: the opening page, after Previous, after Next, and the chaining tab.
  ASSERT_EQ(seen.size(), 4u);
  const int pages[] = {0, 6, 0, 3};
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].page, pages[i]);
    EXPECT_EQ(seen[i].visible, std::vector<int>{pages[i]});
    EXPECT_FALSE(seen[i].tabEnabled);
    EXPECT_EQ(seen[i].tabCel, 1);
  }
  EXPECT_TRUE(backgroundFollows);
  EXPECT_EQ(editorPages, (std::vector<int>{0, 0, 1, 1}));
  EXPECT_EQ(editorArrows, (std::vector<std::pair<bool, bool>>{{false, true}, {false, true}, {true, false}, {true, false}}));
  EXPECT_TRUE(sampleShownModal);
  EXPECT_TRUE(sampleHidden);
}

TEST_F(MenuPanels, CreditsPageWithinTheirTwoPagesAndCloseBackToTheOptions) {
  std::vector<std::pair<int, int>> alphas;  // page 0's and page 1's after each click
  std::vector<int> pages;
  // Each flag starts opposite to its expected value, so a read that never happens fails the test.
  bool leftAtFirst = true, rightAtFirst = false;
  bool optionsStayed = false, secondHostGone = false;
  const auto look = [&] {
    pages.push_back(TheMenu()->GetCreditsPage());
    alphas.push_back({AlphaOf(L"credits_page_0"), AlphaOf(L"credits_page_1")});
  };
  const bool ran = RunSteps({
      {"the main menu comes up", [] { return MenuIdle(); }, [] { ClickItem(L"mainmenu_options_button"); }},
      {"the options are shown", [] { return Ready(L"options_panel"); }, [] { ClickItem(L"options_credits_button"); }},
      {"the credits are shown", [] { return Shown(L"credits_panel"); },
       [&] {
         leftAtFirst = Enabled(L"credits_left_button");
         rightAtFirst = Enabled(L"credits_right_button");
         look();
         // Unlike the help, the credits do not wrap. Previous on page 0 and Next on page 1 leave
         // the page alone, giving 0, 0, 1, 1, 0.
         Click(Menu::kCreditsPrevious);
         look();
         Click(Menu::kCreditsNext);
         look();
         Click(Menu::kCreditsNext);
         look();
         Click(Menu::kCreditsPrevious);
         look();
         ClickItem(L"credits_close_button");
       }},
      {"the credits are gone", [] { return !Find(L"credits_panel"); },
       [&] {
         optionsStayed = Shown(L"options_panel") && Script()->GetState() == Velas3Script::kMainMenu;
         // Closing the credits detaches the second host and drops the credits host.
         secondHostGone = !TheMenu()->GetSecondHost()->GetParent() && !TheMenu()->GetCreditsHost();
       }},
  });
  ASSERT_TRUE(ran) << failedStep_;
  EXPECT_FALSE(leftAtFirst);
  EXPECT_TRUE(rightAtFirst);
  EXPECT_EQ(pages, (std::vector<int>{0, 0, 1, 1, 0}));
  // Only the current page is opaque; the other is at alpha 0.
  EXPECT_EQ(alphas, (std::vector<std::pair<int, int>>{{255, 0}, {255, 0}, {0, 255}, {0, 255}, {255, 0}}));
  EXPECT_TRUE(optionsStayed);
  EXPECT_TRUE(secondHostGone);
}

// Slides, mutes and full screen are heard or held while the panel is open; cancel gives the
// director the stored options back and leaves the screen mode alone.
TEST_F(MenuPanels, OptionsAreHeardAtOnceAndCancelRestoresTheStoredOnes) {
  int musicBefore = -1, voiceBefore = -1, musicLoud = -1, musicMuted = -1;
  float draggedToEnd = -1.0f, draggedToStart = -1.0f;
  bool fullScreenBefore = false, fullScreenAfter = true, workingFullScreen = false;
  int musicAfter = -2, voiceAfter = -2;
  bool mutedAfter = true;
  zs::Point knob, soundKnob;
  const bool ran = RunSteps({
      {"the main menu comes up", [] { return MenuIdle(); },
       [&] {
         musicBefore = MusicVolume();
         voiceBefore = VoiceVolume();
         fullScreenBefore = zs::GetApplication()->IsFullScreen();
         ClickItem(L"mainmenu_options_button");
       }},
      {"the options take clicks", [] { return Ready(L"options_panel"); },
       [&] {
         knob = Centre(L"options_musicSlider");
         // Pressing and moving 5 pixels starts the drag. The far move comes in the next step, a
         // frame later, once the drag has been taken up.
         PressButton(knob.x, knob.y, true);
         MovePointer(knob.x + 5, knob.y);
       }},
      {"the drag has begun", [] { return true; }, [&] { MovePointer(700, knob.y); }},
      {"the knob is at the end", [] { return Find(L"options_musicSlider")->GetPosition().x == kSliderStart + kSliderLength; },
       [&] { PressButton(700, knob.y, false); }},
      {"the music is at its loudest", [] { return TheMenu()->GetWorkingMusicVolume() == 100.0f; },
       [&] {
         draggedToEnd = TheMenu()->GetWorkingMusicVolume();
         musicLoud = MusicVolume();
         ClickItem(L"options_mute_music_button");
       }},
      {"the music is muted", [] { return TheMenu()->GetWorkingMusicMuted(); },
       [&] {
         // A muted music player plays at volume 0, while the working volume stays at 100.
         musicMuted = MusicVolume();
         soundKnob = Centre(L"options_soundSlider");
         PressButton(soundKnob.x, soundKnob.y, true);
         MovePointer(soundKnob.x - 5, soundKnob.y);
       }},
      {"the sound drag has begun", [] { return true; }, [&] { MovePointer(50, soundKnob.y); }},
      {"the sound knob is at the start", [] { return Find(L"options_soundSlider")->GetPosition().x == kSliderStart; },
       [&] { PressButton(50, soundKnob.y, false); }},
      {"the sounds are off", [] { return TheMenu()->GetWorkingSoundsVolume() == 0.0f; },
       [&] {
         draggedToStart = TheMenu()->GetWorkingSoundsVolume();
         ClickItem(L"options_fullscreen_button");
       }},
      {"full screen is chosen", [&] { return TheMenu()->GetWorkingFullScreen() != fullScreenBefore; },
       [&] {
         workingFullScreen = TheMenu()->GetWorkingFullScreen();
         ClickItem(L"options_cancel_button");
       }},
      {"the main menu is back", [] { return MenuIdle() && !Find(L"options_panel"); },
       [&] {
         // After cancel, both volumes must equal the ones read before, the screen mode must be
         // unchanged and the working mute must be off.
         musicAfter = MusicVolume();
         voiceAfter = VoiceVolume();
         fullScreenAfter = zs::GetApplication()->IsFullScreen();
         mutedAfter = TheMenu()->GetWorkingMusicMuted();
       }},
  });
  ASSERT_TRUE(ran) << failedStep_;
  EXPECT_EQ(draggedToEnd, 100.0f);
  EXPECT_GT(musicLoud, musicBefore);
  EXPECT_EQ(musicMuted, 0);
  EXPECT_EQ(draggedToStart, 0.0f);
  EXPECT_NE(workingFullScreen, fullScreenBefore);
  EXPECT_EQ(musicAfter, musicBefore);
  EXPECT_EQ(voiceAfter, voiceBefore);
  EXPECT_EQ(fullScreenAfter, fullScreenBefore);
  EXPECT_FALSE(mutedAfter);
}

TEST_F(MenuPanels, ApplyStoresTheOptionsWithTheVoiceFollowingTheSounds) {
  std::map<std::string, std::string> saved;
  int voice = -1;
  const bool ran = RunSteps({
      {"the main menu comes up", [] { return MenuIdle(); }, [] { ClickItem(L"mainmenu_options_button"); }},
      {"the options take clicks", [] { return Ready(L"options_panel"); },
       [] {
         // Set through the handler, not dragged. The sound value is sent alone, yet the stored
         // voice volume follows it.
         Click(Menu::kOptionsSoundSlider, 420);
         Click(Menu::kOptionsMusicSlider, 650);
         ClickItem(L"options_mute_music_button");
       }},
      {"the music is muted", [] { return TheMenu()->GetWorkingMusicMuted(); },
       [] { ClickItem(L"options_apply_button"); }},
      {"the main menu is back", [] { return MenuIdle() && !Find(L"options_panel"); },
       [&] {
         saved = SavedOptions();
         voice = VoiceVolume();
       }},
  });
  ASSERT_TRUE(ran) << failedStep_;
  // Stored as text; the number is parsed through a wide string, so "42" and "42.0" both pass.
  EXPECT_FLOAT_EQ(zs::TextToFloat(zs::NarrowToWide(saved["soundsVolume"])), 42.0f);
  EXPECT_EQ(saved["voiceVolume"], saved["soundsVolume"]);
  EXPECT_FLOAT_EQ(zs::TextToFloat(zs::NarrowToWide(saved["musicVolume"])), 65.0f);
  // Only the music was muted; sounds and full screen keep their stored "false".
  EXPECT_EQ(saved["musicMuted"], "true");
  EXPECT_EQ(saved["soundMuted"], "false");
  EXPECT_EQ(saved["fullScreen"], "false");
  // The director reads the stored options again.
  EXPECT_GT(voice, 0);
}

TEST_F(MenuPanels, QuitYesOnTheMainMenuEndsTheGameAtOnce) {
  int clickedAt = -1;
  // The run ends inside the steps: the last one never becomes ready and must not time out.
  RunSteps({{"the main menu comes up", [] { return MenuIdle(); }, [] { ClickItem(L"mainmenu_exit_button"); }},
            {"the question is shown", [] { return Ready(L"quit_panel"); },
             [&] {
               // The frame count at the click; the end of the run must come within two frames of
               // it.
               clickedAt = frames_;
               ClickItem(L"quit_yes_button");
             }},
            {"the game has ended", [] { return false; }, {}, 60}});
  // An empty failedStep_ means the run stopped before the last step timed out, that is, the game
  // ended.
  EXPECT_TRUE(failedStep_.empty()) << "the yes did not end the game";
  EXPECT_GE(clickedAt, 0);
  EXPECT_LE(frames_ - clickedAt, 2);
}

// No only closes the question: the main menu must be idle again with the quit panel gone.
TEST_F(MenuPanels, QuitNoOnTheMainMenuShowsTheMenuAgain) {
  const bool ran = RunSteps({
      {"the main menu comes up", [] { return MenuIdle(); }, [] { ClickItem(L"mainmenu_exit_button"); }},
      {"the question is shown", [] { return Ready(L"quit_panel"); },
       [] { ClickItem(L"quit_no_button"); }},
      {"the main menu is back", [] { return MenuIdle() && !Find(L"quit_panel"); }, {}},
  });
  ASSERT_TRUE(ran) << failedStep_;
}

}  // namespace
