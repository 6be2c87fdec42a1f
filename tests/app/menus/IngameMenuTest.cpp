// The in-game menu of the real game over a running level: a small runway stand-in (a plain game
// mode that answers the runway's interface) is started in the main flow's screen root, and the
// menu pauses it, opens its panels above and quits it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/Actor.h"
#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "framework/clocks/ClockHandler.h"
#include "game/GameMode.h"
#include "game/RunwayAccess.h"
#include "game/Velas3Script.h"
#include "game/menus/Menu.h"
#include "data/catalog/GameResourceHelpers.h"
#include "levels/player/ModelHolder.h"
#include "levels/player/ModelRecord.h"
#include "render/images/ImageLoaderDX.h"
#include "render/pixels/PixelView.h"
#include "render/surfaces/MemorySurface.h"
#include "shell/ApplicationWin32.h"
#include "tests/app/boot/BootFixture.h"
#include "tests/support/ColorMatch.h"
#include "widgets/text/Label.h"
#include "widgets/text/TextBlock.h"

namespace {

using zs::apptest::BootStep;

// Stands for the runway: a mode without phase scripts on its own clock that records what the
// menu asks of it.
class FakeRunway : public GameMode, public RunwayAccess {
 public:
  FakeRunway() {
    SetName(L"FakeRunway");
    AddHandler(new zs::ClockHandler());
    SetCurrentRunway(this);
  }
  ~FakeRunway() override { ClearCurrentRunway(this); }

  std::wstring GetSetupScriptId() const override { return std::wstring(); }
  std::wstring GetOpenScriptId() const override { return std::wstring(); }
  std::wstring GetCloseScriptId() const override { return std::wstring(); }
  std::wstring GetShutdownScriptId() const override { return std::wstring(); }

  GameMode& AsMode() override { return *this; }
  // Pausing goes straight to GameMode. IsPaused and PauseCount read the result back from the
  // mode's own clock.
  void Pause(bool pause) override { GameMode::Pause(pause); }
  // Paused while the clock's pause count is above zero. Without a clock it reports not paused.
  bool IsPaused() const override {
    const auto* clock = dynamic_cast<const zs::ClockHandler*>(GetHandler(zs::kTypeClockHandler));
    return clock && clock->GetPauseCount() > 0;
  }
  // The raw count lets the tests see nested pauses. It returns -1 without a clock, so a missing
  // clock cannot pass a check for 0, 1 or 2.
  int PauseCount() const {
    const auto* clock = dynamic_cast<const zs::ClockHandler*>(GetHandler(zs::kTypeClockHandler));
    return clock ? clock->GetPauseCount() : -1;
  }
  // Rack numbers outside 0 to 2 are ignored.
  void SetRackItemsVisible(int rack, bool visible) override {
    if (rack >= 0 && rack < 3) racksVisible[rack] = visible;
  }
  // Each way out appends a label to ways, so a test can tell which one the menu took and how
  // often. Only EndLevel leaves the mode's state untouched.
  void EndLevel() override { ways.push_back("end"); }
  void QuitToLevelSelection(bool scoring) override {
    // The label depends on scoring. The quit test expects the plain "map" label from the
    // level-select button.
    ways.push_back(scoring ? "map during a show" : "map");
    GotoState(kClose, 0);
  }
  void ExitToMainMenu() override {
    ways.push_back("main menu");
    GotoState(kClose, 0);
  }
  void OnClose() override { GameMode::OnClose(); }
  bool IsEndingToOutro() const override { return false; }
  void SetEndingToOutro(bool) override {}
  bool AreModelsSent() const override { return false; }
  void SetModelsSent(bool) override {}
  std::wstring GetLevelName() const override { return L"1 1"; }
  int32_t GetLevelScore() const override { return 0; }
  int LevelStarsForScore(int32_t) const override { return 0; }
  bool IsLevelPassed() const override { return false; }
  int StyleEntryCount() const override { return 0; }
  StyleEntry GetStyleEntry(int) const override { return StyleEntry(); }
  const ModelHolder& GetModelHolder() const override { return holder; }
  ModelRecord GetSignatureOutfit(int) const override { return ModelRecord(); }
  istring GetSignatureOutfitGender(int) const override { return istring(); }
  bool AnySignatureOutfitVisible() const override { return false; }
  std::wstring PickModelDescription(const istring&) const override { return std::wstring(); }
  // The queue is the cards vector itself, so the tests push styles into cards, and the menu
  // empties it as it shows them.
  std::vector<std::wstring>& StyleCardQueue() override { return cards; }

  // All racks start visible, so the menu hiding them and showing them again can both be observed.
  bool racksVisible[3] = {true, true, true};
  std::vector<std::string> ways;
  std::vector<std::wstring> cards;
  ModelHolder holder;
};

class IngameMenu : public zs::apptest::BootRun {
 protected:
  // Every test starts from a quickly booted game, so its first step can simply wait for the main
  // menu.
  void SetUp() override {
    BootRun::SetUp();
    QuickBoot();
  }
  static int32_t State() { return Script()->GetState(); }
  // A panel counts as shown only at full alpha, so a panel that is still fading in does not match.
  static bool Shown(const std::wstring& panel) { return AlphaOf(panel) == 255; }
  // Hands an id straight to the menu's click handler, bypassing the pointer. It is used where a
  // button is reached by its click id rather than by its item name.
  static void Click(int32_t id, int32_t value = 0) { TheMenu()->HandleClick(id, value); }
  // Null when no runway is current, or when the current one is not a FakeRunway.
  static FakeRunway* Runway() { return dynamic_cast<FakeRunway*>(GetRunwayMode()); }
  // From the main menu into a level: the menu leaves and the stand-in runway starts.
  static BootStep IntoALevel() {
    return {"the main menu comes up", [] { return MenuIdle(); },
            [] {
              Script()->ShowMenu(false);
              Script()->GotoState(Velas3Script::kInMode, 0);
              Script()->StartMode<FakeRunway>();
            }};
  }
  static BootStep Playing() {
    return {"the level plays", [] { return Runway() && Runway()->GetState() == GameMode::kFirstModeState &&
                                           State() == Velas3Script::kInMode; },
            {}};
  }
  // The overlay is gone when the script is back in mode and both menu hosts have been detached
  // from every parent.
  static bool OverlayGone() {
    return State() == Velas3Script::kInMode && !TheMenu()->GetFirstHost()->GetParent() &&
           !TheMenu()->GetSecondHost()->GetParent();
  }
};

TEST_F(IngameMenu, PausesTheLevelOnceAndResumesEveryPauseOnResume) {
  int pausedOnce = -1, pausedTwiceOpened = -1, pausedAfterOwn = -1, pausedAfterResume = -1;
  bool racksHidden = false, racksBack = false, overlayOverMode = false, rootRuns = false;
  size_t panelsAfterSecondOpen = 0;
  const bool ran = RunSteps({
      IntoALevel(),
      Playing(),
      {"the pause button", [] { return true; }, [] { TheMenu()->ShowIngameMenu(); }},
      {"the in-game menu is up", [] { return Shown(L"ingame_panel") && State() == Velas3Script::kIngameMenu; },
       [&] {
         // Expected 1: opening the menu pauses the level once.
         pausedOnce = Runway()->PauseCount();
         racksHidden = !Runway()->racksVisible[0] && !Runway()->racksVisible[1] && !Runway()->racksVisible[2];
         zs::Item* host = TheMenu()->GetFirstHost();
         // The first host must hang under the script's screen root, be modal and have a higher
         // priority than the level.
         overlayOverMode = host->GetParent() == reinterpret_cast<zs::Item*>(Script()->GetScreenRoot()) &&
                           host->IsModal() && host->GetPriority() > Runway()->GetPriority();
         // A second open changes nothing; the level pauses itself too.
         TheMenu()->ShowIngameMenu();
         // Still expected 1 after the second open: opening again adds no pause.
         pausedTwiceOpened = Runway()->PauseCount();
         // The level's own pause raises the count to 2, which the resume must also clear.
         Runway()->Pause(true);
         pausedAfterOwn = Runway()->PauseCount();
         int count = 0;
         // Counts the ingame_panel children of the first host. One is expected, so the second open
         // added no duplicate panel.
         for (zs::Item* child : TheMenu()->GetFirstHost()->GetChildren()) count += child->GetName() == L"ingame_panel";
         panelsAfterSecondOpen = static_cast<size_t>(count);
         ClickItem(L"ingame_resume_button");
       }},
      {"the menu has closed", [] { return OverlayGone() && !zs::GetRootItem()->FindItem(L"ingame_panel"); },
       [&] {
         // Resume must clear every pause, the level's own included, so 0 is expected here, not 1.
         pausedAfterResume = Runway()->PauseCount();
         racksBack = Runway()->racksVisible[0] && Runway()->racksVisible[1] && Runway()->racksVisible[2];
         // The window goes away: the playing level pauses into the in-game menu, the tree runs on.
         Script()->OnDeactivate();
         auto* clock = dynamic_cast<zs::ClockHandler*>(zs::GetRootItem()->GetHandler(zs::kTypeClockHandler));
         // The root counts as running when it has no clock, or when its clock has no pauses.
         rootRuns = !clock || clock->GetPauseCount() == 0;
         Script()->OnReactivate();
       }},
      {"the menu is up again", [] { return Shown(L"ingame_panel") && State() == Velas3Script::kIngameMenu; }, {}},
  });
  ASSERT_TRUE(ran) << failedStep_;
  EXPECT_EQ(pausedOnce, 1);
  EXPECT_TRUE(racksHidden);
  EXPECT_TRUE(overlayOverMode);
  EXPECT_EQ(pausedTwiceOpened, 1);
  EXPECT_EQ(panelsAfterSecondOpen, 1u);
  EXPECT_EQ(pausedAfterOwn, 2);
  EXPECT_EQ(pausedAfterResume, 0);
  EXPECT_TRUE(racksBack);
  EXPECT_TRUE(rootRuns);
}

TEST_F(IngameMenu, AWaitingStyleCardKeepsTheRacksShown) {
  bool racksShown = false;
  const bool ran = RunSteps({
      IntoALevel(),
      Playing(),
      {"the pause button with a card queued", [] { return true; },
       [] {
         // With a style card queued, opening the menu must leave all three racks visible.
         Runway()->cards.push_back(L"Female Casual");
         TheMenu()->ShowIngameMenu();
       }},
      {"the in-game menu is up", [] { return State() == Velas3Script::kIngameMenu; },
       [&] { racksShown = Runway()->racksVisible[0] && Runway()->racksVisible[1] && Runway()->racksVisible[2]; }},
  });
  ASSERT_TRUE(ran) << failedStep_;
  EXPECT_TRUE(racksShown);
}

// Options and help open above the menu and close back to it; the credits opened from those
// options close together with them.
TEST_F(IngameMenu, PanelsAboveTheMenuCloseBackToIt) {
  // The script state is recorded at four points, and the expected sequence is checked after the
  // run.
  std::vector<int32_t> states;
  bool holderInOptions = false, holderGone = false, optionsGone = false, menuShown = false;
  // A reference to the credits holder, which the test expects to read empty once the credits
  // close, along with the menu's own getter.
  zs::ItemRef<zs::Item> holder;
  const auto record = [&] { states.push_back(State()); };
  const bool ran = RunSteps({
      IntoALevel(),
      Playing(),
      {"opened without pausing, as the choose-style screen does", [] { return true; },
       [] { TheMenu()->ShowIngameMenuUnpaused(); }},
      {"the unpaused menu is up", [] { return Shown(L"ingame_panel") && State() == Velas3Script::kIngameMenuUnpaused; },
       [&] {
         record();
         ClickItem(L"ingame_options_button");
       }},
      {"the options are up", [] { return Shown(L"options_panel") && State() == Velas3Script::kSecondIngamePanel; },
       [&] {
         record();
         ClickItem(L"options_cancel_button");
       }},
      {"the options have closed", [] { return !zs::GetRootItem()->FindItem(L"options_panel"); },
       [&] {
         record();
         // Reopens the options by click id rather than through the button, so both ways in are
         // covered.
         Click(Menu::kIngameOptions);
       }},
      {"the options are up again", [] { return Shown(L"options_panel"); }, [] { ClickItem(L"options_credits_button"); }},
      {"the credits are up", [] { return Shown(L"credits_panel"); },
       [&] {
         holder = TheMenu()->GetCreditsHost();
         // The credits holder is expected to hang under the second host, the one that holds the
         // options.
         holderInOptions = holder && holder->GetName() == L"CreditsHolder" &&
                           holder->GetParent() == TheMenu()->GetSecondHost();
         ClickItem(L"credits_close_button");
       }},
      {"the credits and the options have closed", [] { return State() == Velas3Script::kIngameMenu; },
       [&] {
         holderGone = !holder && !TheMenu()->GetCreditsHost();
         optionsGone = !zs::GetRootItem()->FindItem(L"options_panel") && !TheMenu()->GetSecondHost()->GetParent();
         // The paused menu must be back and modal again once the credits and the options have
         // closed.
         menuShown = Shown(L"ingame_panel") && TheMenu()->GetFirstHost()->IsModal();
         ClickItem(L"ingame_help_button");
       }},
      {"the help is up", [] { return Shown(L"help_panel"); }, [] { ClickItem(L"help_close_button"); }},
      {"the help has closed", [] { return !zs::GetRootItem()->FindItem(L"help_panel"); },
       [&] {
         record();
         ClickItem(L"ingame_resume_button");
       }},
      {"the menu has closed", [] { return OverlayGone(); }, {}},
  });
  ASSERT_TRUE(ran) << failedStep_;
  // A second panel opened from the unpaused menu closes to the paused one.
  EXPECT_EQ(states, (std::vector<int32_t>{Velas3Script::kIngameMenuUnpaused, Velas3Script::kSecondIngamePanel,
                                          Velas3Script::kIngameMenu, Velas3Script::kIngameMenu}));
  EXPECT_TRUE(holderInOptions);
  EXPECT_TRUE(holderGone);
  EXPECT_TRUE(optionsGone);
  EXPECT_TRUE(menuShown);
}

TEST_F(IngameMenu, QuitsEndTheLevelToTheMainMenuOrTheMap) {
  struct Case {
    const wchar_t* button;
    const char* way;
  };
  const Case cases[] = {{L"ingame_mainmenu_button", "main menu"}, {L"ingame_levelselect_button", "map"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    std::vector<std::string> ways;
    bool toLevelSelection = false, unpaused = false, levelGone = false;
    const bool ran = RunSteps({
        IntoALevel(),
        Playing(),
        {"the pause button", [] { return true; }, [] { TheMenu()->ShowIngameMenu(); }},
        {"the in-game menu is up", [] { return Shown(L"ingame_panel"); }, [&] { ClickItem(c.button); }},
        {"the question is up", [] { return Shown(L"quit_panel"); },
         [&] {
           // Whether the menu took the quit towards the map. This must be true only for the
           // level-select button.
           toLevelSelection = TheMenu()->IsQuitToLevelSelection();
           ClickItem(L"quit_yes_button");
         }},
        {"the level is left", [] { return OverlayGone() && Runway() && !Runway()->ways.empty(); },
         [&] {
           ways = Runway()->ways;
           // The level must be unpaused by the time it is left.
           unpaused = !Runway()->IsPaused();
         }},
        {"the level has ended", [] { return !GetRunwayMode(); },
         [&] {
           // Once the level has ended, neither the quit question nor the menu panel may be left in
           // the tree.
           levelGone = !zs::GetRootItem()->FindItem(L"quit_panel") && !zs::GetRootItem()->FindItem(L"ingame_panel");
         }},
    });
    ASSERT_TRUE(ran) << failedStep_;
    EXPECT_EQ(ways, std::vector<std::string>{c.way});
    EXPECT_EQ(toLevelSelection, std::string(c.way) == "map");
    EXPECT_TRUE(unpaused);
    EXPECT_TRUE(levelGone);
    // Cleared so that a message from one case does not carry into the next.
    failedStep_.clear();
  }
}

// The colour of a picture's pixel (A8R8G8B8 word), or 0 without one.
uint32_t PixelOf(const zs::SurfacePtr& picture, int x, int y) {
  // Without a picture the result is 0. A point outside the locked view also gives 0, and the
  // picture is still unlocked.
  if (!picture) return 0;
  const zs::PixelView view = zs::LockPixelView(*picture, nullptr, true, false);
  uint32_t word = 0;
  if (view.bits && x < view.width && y < view.height) {
    // The byte address is row y times pitch, plus x times bytes per pixel. The four bytes are
    // joined low byte first, so bytes 10, 200, 30, 255 make 0xff1ec80a.
    const uint8_t* p = view.bits + static_cast<std::ptrdiff_t>(y) * view.pitch + x * view.bytesPerPixel;
    word = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
  }
  // Unlocked on every path past the lock, even when the view had no bits or the point fell outside
  // it.
  picture->Unlock();
  return word;
}

// The cards show the queued styles one after the other over the paused level, their pictures
// made once per style (each style's small card backgrounds from the first), written and read
// back by the next run.
TEST_F(IngameMenu, StyleCardsShowTheQueuedStylesAndTheirPicturesAreMadeOnce) {
  namespace fs = std::filesystem;
  const fs::path generated = bin_ / "images" / "menus" / "style_card" / "generated";
  // Emptied first, so any pictures this run finds can only be ones it made itself.
  fs::remove_all(generated);
  // A file name is the style, an underscore, then the index, for example "Female Casual_2.png" for
  // the third picture of Female Casual.
  const auto file = [&](const char* style, int k) { return generated / (std::string(style) + "_" + std::to_string(k) + ".png"); };
  struct Card {
    bool paused = false;
    std::vector<bool> shown;
    std::vector<zs::Point> places;
    std::vector<std::wstring> attributes;
    bool nameShown = false;
    const zs::ResAnim* namePicture = nullptr;
    std::wstring description;
  };
  Card first, second;
  const auto look = [](Card& card) {
    card.paused = Runway()->IsPaused();
    // Eight background slots are looked at. places keeps only the visible ones, in slot order,
    // which is what the expected place lists compare against.
    for (int k = 0; k < 8; ++k) {
      zs::Item* actor = zs::GetRootItem()->FindItem(L"clothingBG_" + std::to_wstring(k));
      card.shown.push_back(actor && actor->IsVisible());
      if (actor && actor->IsVisible()) card.places.push_back(actor->GetPosition());
    }
    for (int i = 0; i < 3; ++i) {
      auto* label = dynamic_cast<zs::Label*>(zs::GetRootItem()->FindItem(L"style_card_attribute_" + std::to_wstring(i)));
      card.attributes.push_back(label ? label->GetText() : L"<none>");
    }
    zs::Item* name = zs::GetRootItem()->FindItem(L"style_card_style_name");
    card.nameShown = name && name->IsVisible();
    if (auto* actor = dynamic_cast<zs::Actor*>(name)) card.namePicture = actor->GetAnim();
    auto* text = dynamic_cast<zs::TextBlock*>(zs::GetRootItem()->FindItem(L"style_card_style_description"));
    card.description = text ? text->GetText() : L"<none>";
  };
  bool filesWritten = false, samePictures = false, notRemade = false, closedAndResumed = false;
  uint32_t casualFirst = 1, casualSecond = 2, formalFirstSmall = 3;
  // 99 stays when no picture list comes back for the undefined style.
  size_t undefinedPictures = 99;
  const bool ran = RunSteps({
      IntoALevel(),
      Playing(),
      {"a card is due", [] { return true; },
       [] {
         // Two styles are queued. The first click on the next button must bring up the second card
         // and leave the queue empty.
         Runway()->cards = {L"Female Casual", L"Male Formal"};
         TheMenu()->ShowNextStyleCard();
       }},
      {"the first card is up", [] { return Shown(L"style_card_panel") && State() == Velas3Script::kIngameMenu; },
       [&] {
         look(first);
         ClickItem(L"style_card_next_button");
       }},
      {"the second card is up", [] { return Runway()->cards.empty() && Shown(L"style_card_panel"); },
       [&] {
         look(second);
         const auto* casual = TheMenu()->GetStyleCardPictures(L"Female Casual");
         const auto* formal = TheMenu()->GetStyleCardPictures(L"Male Formal");
         // Checks one file per style at different indices: 0 and 2 for Female Casual, 1 for Male
         // Formal.
         filesWritten = fs::exists(file("Female Casual", 0)) && fs::exists(file("Female Casual", 2)) &&
                        fs::exists(file("Male Formal", 1));
         // Inside the card's frame, left of the model: the card background under its gloss (the
         // model's picture covers the whole card, its clear pixels round the colour by one).
         if (casual && casual->size() == 3 && formal && formal->size() == 3) {
           // Pixel 6,20 is read from the first and second casual pictures and from the second
           // formal one. Formal's small card must match casual's first, and casual's two pictures
           // must differ.
           casualFirst = PixelOf((*casual)[0], 6, 20);
           casualSecond = PixelOf((*casual)[1], 6, 20);
           formalFirstSmall = PixelOf((*formal)[1], 6, 20);
         }
         // Preparing again does nothing, even with the files gone.
         const std::vector<zs::SurfacePtr> before = *casual;
         fs::remove_all(generated);
         TheMenu()->PrepareStyleCard(L"Female Casual");
         samePictures = *TheMenu()->GetStyleCardPictures(L"Female Casual") == before;
         // No directory reappearing means nothing was written again.
         notRemade = !fs::exists(generated);
         TheMenu()->PrepareStyleCard(L"Female Nothing");
         // An undefined style must give an empty list, not no list at all: 0 is expected rather
         // than 99.
         const auto* undefined = TheMenu()->GetStyleCardPictures(L"Female Nothing");
         undefinedPictures = undefined ? undefined->size() : 99;
         ClickItem(L"style_card_next_button");
       }},
      {"the cards are done", [] { return OverlayGone(); },
       [&] {
         // After the last card the overlay is gone, and the level must be running again.
         closedAndResumed = !Runway()->IsPaused();
         // A picture the next run will find: one colour all over.
         zs::MemorySurface marker(96, 96);
         const zs::PixelView view = marker.GetPixelView();
         for (int y = 0; y < view.height; ++y) {
           for (int x = 0; x < view.width; ++x) {
             // Four bytes per pixel in the A8R8G8B8 order that PixelOf reads. The bytes 10, 200,
             // 30, 255 therefore read back as 0xff1ec80a.
             uint8_t* p = view.bits + y * view.pitch + x * 4;
             p[0] = 10, p[1] = 200, p[2] = 30, p[3] = 255;
           }
         }
         fs::create_directories(generated);
         // Saved under the name of casual's first picture, so the next run's prepare should load
         // this file instead of making the picture.
         zs::GetApplication()->GetImageLoader()->Save((generated / "Female Casual_0.png").wstring(), zs::kImageFilePng, view);
       }},
  });
  ASSERT_TRUE(ran) << failedStep_;
  EXPECT_TRUE(first.paused);
  // The first card shows three backgrounds, in slots 0 to 2.
  EXPECT_EQ(first.shown, (std::vector<bool>{true, true, true, false, false, false, false, false}));
  EXPECT_EQ(first.places, (std::vector<zs::Point>{{55, 28}, {55, 132}, {155, 28}}));
  EXPECT_EQ(first.attributes, (std::vector<std::wstring>{GetLocalizedAttributeName(istring(L"casual;sporty")),
                                                          GetLocalizedAttributeName(istring(L"sporty")), L""}));
  EXPECT_TRUE(first.nameShown);
  EXPECT_EQ(first.description, L"Easy, sunny looks for a stroll along the seafront.");
  // The tuxedo takes a whole column.
  EXPECT_EQ(second.places, (std::vector<zs::Point>{{55, 28}, {155, 28}, {155, 132}}));
  EXPECT_EQ(second.description, L"Sharp lines for the harbour gala.");
  EXPECT_TRUE(second.nameShown);
  EXPECT_NE(second.namePicture, first.namePicture) << "each style shows its own name picture";
  EXPECT_TRUE(filesWritten);
  // A tolerance of 2 absorbs the rounding by one that the model's clear pixels add to the
  // background colour.
  EXPECT_TRUE(zs::test::ColorsNear(casualFirst, formalFirstSmall, 2)) << std::hex << casualFirst << " " << formalFirstSmall;
  EXPECT_FALSE(zs::test::ColorsNear(casualFirst, casualSecond, 2)) << std::hex << casualFirst << " " << casualSecond;
  EXPECT_TRUE(samePictures);
  EXPECT_TRUE(notRemade);
  EXPECT_EQ(undefinedPictures, 0u);
  EXPECT_TRUE(closedAndResumed);

  // The next run reads the written picture instead of making it again.
  failedStep_.clear();
  uint32_t readBack = 0;
  const bool again = RunSteps({
      {"the main menu comes up", [] { return MenuIdle(); },
       [&] {
         // In the fresh run, preparing Female Casual must pick up the marker file written by the
         // previous run.
         TheMenu()->PrepareStyleCard(L"Female Casual");
         const auto* casual = TheMenu()->GetStyleCardPictures(L"Female Casual");
         // 40,40 lies inside the marker's 96 by 96 picture, which has one colour everywhere.
         readBack = casual && !casual->empty() ? PixelOf(casual->front(), 40, 40) : 0;
       }},
  });
  // The generated pictures are removed before the checks, so a failed check still leaves no files
  // behind for later runs.
  fs::remove_all(generated);
  ASSERT_TRUE(again) << failedStep_;
  // The marker's bytes 10, 200, 30, 255 joined low byte first: 0x0a, 0xc8 << 8, 0x1e << 16 and
  // 0xff << 24.
  EXPECT_EQ(readBack, 0xff1ec80au);
}

}  // namespace
