// The real game booted through the application's Run over the demo data: the boot's states,
// splash, loading bar and music, the main menu on screen, a first run that creates a player by
// clicks and typing, the player panels' rules, the menu's own behaviour, and the ways the game
// ends during and after the boot.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BootFixture.h"
#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "framework/handlers/EventManager.h"
#include "game/GameSettings.h"
#include "game/GameSoundDirector.h"
#include "game/Velas3Script.h"
#include "game/menus/MainMenu.h"
#include "game/menus/Menu.h"
#include "levels/player/PlayerProfile.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "platform/win32/WinMessageBox.h"
#include "platform/window/InputInjection.h"
#include "render/Display.h"
#include "shell/ApplicationWin32.h"
#include "shell/Event.h"
#include "shell/files/FileSystemWin32.h"
#include "shell/system/Clock.h"
#include "widgets/controls/ProgressBar.h"
#include "widgets/text/Edit.h"
#include "widgets/text/Label.h"

namespace {

namespace fs = std::filesystem;
using zs::apptest::BootStep;

using BootRun = zs::apptest::BootRun;

zs::PlayerList& Players() { return GetGameSettings()->Players(); }

std::vector<std::wstring> PlayerNames() { return Players().GetNames(); }

// Every test group below boots quickly unless it looks at the boot itself.
class Boot : public BootRun {
 protected:
  static std::wstring Text(const std::wstring& name) {
    auto* label = dynamic_cast<zs::Label*>(Find(name));
    return label ? label->GetText() : L"<none>";
  }
  // AlphaOf gives -1 for a missing item, so a panel not in the tree is never Shown.
  static bool Shown(const std::wstring& panel) { return AlphaOf(panel) == 255; }
  static bool Gone(const std::wstring& panel) { return Find(panel) == nullptr; }
  // This one-argument Click hides the fixture's Click(x, y) in these tests and sends the id
  // straight to the menu's click handler instead of through the window.
  static void Click(int32_t id) { TheMenu()->HandleClick(id, 0); }
};

TEST_F(Boot, SplashAndLoadingBarLeadToTheMainMenuWithItsMusic) {
  // No QuickBoot here: the one-second least boot time keeps the splash and loading bar up long
  // enough to be seen.
  Velas3Script::SetBootMinimumMs(1000);
  std::vector<std::wstring> sounds;
  GameSoundDirector recorder;
  // Only the sound ids are kept, in the order they are played.
  recorder.play = [&](const std::wstring& id, float, const std::wstring&) { sounds.push_back(id); };
  InstallGameSoundDirector(recorder);

  std::vector<int32_t> states;
  bool splashSeen = false, barSeen = false, rootEnteredEarly = false;
  int32_t percentAtMenu = -1;
  uint32_t playersButtonPixel = 0;
  const bool ran = RunSteps(
      {{"the main menu comes up and the splash is over", [] { return MenuIdle() && !Find(L"splash"); },
        [&] {
          // Read in the first update that finds the menu idle and the splash gone.
          percentAtMenu = Script()->GetLoadingPercent();
        }},
       // The frame drawn after the controls faded in.
       {"a frame of the menu", [] { return true; },
        [&] {
          d3d8test::Frame frame;
          // The frame presented after the update in which the controls were found faded in.
          if (d3d8test::ReadPresentedFrame(frame)) playersButtonPixel = frame.At(312, 338);
        }}},
      [&](int) {
        Velas3Script* script = Script();
        if (!script) return;
        const int32_t state = script->GetState();
        // Only changes are recorded, so states holds each distinct state once per stretch.
        if (states.empty() || states.back() != state) states.push_back(state);
        splashSeen = splashSeen || Find(L"splash") != nullptr;
        barSeen = barSeen || dynamic_cast<zs::ProgressBar*>(Find(L"loadingBar")) != nullptr;
        zs::Item* screenRoot = reinterpret_cast<zs::Item*>(script->GetScreenRoot());
        // Relies on the states' numeric order: any state below the menu-attached one counts as too
        // early for the screen root to have a parent.
        if (state < Velas3Script::kMenuAttached && screenRoot && screenRoot->GetParent()) rootEnteredEarly = true;
      });
  // Taken out before the assertions, so a failed one cannot leave the director recording into a
  // vector that is gone.
  InstallGameSoundDirector({});
  ASSERT_TRUE(ran) << failedStep_;

  // 100, then 101 (and 102 in turn) while the loader works, 103, 106 and 107.
  ASSERT_GE(states.size(), 5u);
  EXPECT_EQ(states.front(), Velas3Script::kBoot);
  // (102 steps the bar between polls; a slow first frame may find the loader already done.)
  EXPECT_EQ(states[1], Velas3Script::kPollLoader);
  // The last three distinct states the flow passed through, in order.
  const std::vector<int32_t> tail(states.end() - 3, states.end());
  EXPECT_EQ(tail, (std::vector<int32_t>{Velas3Script::kMenuAttached, Velas3Script::kLoadingClosed,
                                        Velas3Script::kMainMenu}));
  EXPECT_TRUE(splashSeen);
  EXPECT_TRUE(barSeen);
  EXPECT_FALSE(rootEnteredEarly) << "the loader's screen root was in the tree before the menu was attached";
  // The boot counts 22 steps and the catalogue its 37: all of the 59.
  EXPECT_EQ(percentAtMenu, 100);
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), L"MUSIC_MainMenu"), sounds.end());
  // The players button's rose on the runway picture.
  const int r = playersButtonPixel >> 16 & 255, g = playersButtonPixel >> 8 & 255, b = playersButtonPixel & 255;
  EXPECT_GT(r, 150) << std::hex << playersButtonPixel;
  EXPECT_LT(g, 130) << std::hex << playersButtonPixel;
  EXPECT_GT(b, 90) << std::hex << playersButtonPixel;
}

// The developer keys typed while the boot's loader still waits out the least boot time stay in
// force once it has read the data's own switch.
TEST_F(Boot, DeveloperKeysTypedWhileTheBootLoadsStayOn) {
  QuickBoot();
  // QuickBoot's zero wait is raised to five seconds so the loader is still polling while the keys
  // go in; the splash list stays empty.
  Velas3Script::SetBootMinimumMs(5000);
  const auto key = [](UINT scanCode, bool down) {
    winlayer::InjectKey(zs::GetApplication()->GetDisplay()->GetWindow(), scanCode, false, down);
  };
  // Set-1 scan codes for the left Ctrl key and the letters Z, U and O.
  constexpr UINT kCtrl = 0x1D, kZ = 0x2C, kU = 0x16, kO = 0x18;
  bool onAtMenu = false;
  const bool ran = RunSteps({
      {"the loader works", [] { return Script() && Script()->GetState() == Velas3Script::kPollLoader; },
       [&] {
         key(kCtrl, true);
         // Each letter is pressed and released while Ctrl is held down.
         for (UINT letter : {kZ, kU, kO}) key(letter, true), key(letter, false);
         key(kCtrl, false);
       }},
      {"the keys switch the developer mode on", [] { return Script()->GetDeveloperMode(); }, {}, 100},
      {"the main menu comes up", [] { return MenuIdle(); }, [&] { onAtMenu = Script()->GetDeveloperMode(); }},
  });
  ASSERT_TRUE(ran) << failedStep_;
  EXPECT_TRUE(onAtMenu);
}

TEST_F(Boot, AFirstRunCreatesAPlayerByClicksAndTypingAndStartsTheGame) {
  QuickBoot();
  // The expected display shows the edit turning "aNNa" into "Anna" as it is typed.
  const std::string typed = "aNNa";
  std::vector<BootStep> steps = {
      {"the main menu comes up", [] { return MenuIdle(); }, [] { ClickItem(L"mainmenu_play_button"); }},
      {"the add-player panel opens by itself", [] { return Shown(L"pprofiles_add_panel"); }, {}},
  };
  std::vector<std::wstring> shownWhileTyping;
  // Step i waits until the edit holds i characters, so each character is typed only after the one
  // before it has appeared; i is captured by value because the loop variable changes.
  for (size_t i = 0; i < typed.size(); ++i) {
    steps.push_back({"typing", [i] { return Text(L"pprofiles_add_edit").size() == i; },
                     [&typed, i] { Type(typed.substr(i, 1)); }});
  }
  steps.push_back({"the name is typed", [&] { return Text(L"pprofiles_add_edit").size() == typed.size(); },
                   [&] {
                     shownWhileTyping.push_back(Text(L"pprofiles_add_edit"));
                     ClickItem(L"pprofiles_add_yes_button");
                   }});
  std::wstring current;
  // Either state counts as started, since by the time the step is checked the flow may already
  // have gone on into the mode.
  steps.push_back({"the game starts", [] { return Script()->GetState() == Velas3Script::kMenuDetached ||
                                                  Script()->GetState() == Velas3Script::kInMode; },
                   [&] { current = Players().GetCurrentPlayerName(); }});
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  EXPECT_EQ(shownWhileTyping, (std::vector<std::wstring>{L"Anna"}));
  EXPECT_EQ(current, L"Anna");
  // The name must reach the list's file on disk, not only the list in memory.
  const std::string saved = ReadText(UserFile("players.xml"));
  EXPECT_NE(saved.find("Anna"), std::string::npos) << saved;
}

// A progress file the game could not read (here: too large) may hold everything the player won:
// the saves when the player list opens and when the game quits leave it as it is.
TEST_F(Boot, AProgressFileTheGameCouldNotReadIsNeverSavedOver) {
  QuickBoot();
  // One byte over the file system's limit.
  const uintmax_t tooLarge = zs::FileSystemWin32::kMaxFileSize + 1;
  const std::vector<BootStep> steps = {
      {"the main menu comes up", [] { return MenuIdle(); },
       [&] {
         MakeCurrentPlayer(L"Cy", "<curStage>2</curStage>");
         // The file is made too large after MakeCurrentPlayer wrote it, and the profile is loaded
         // again so the game meets the oversized file.
         fs::resize_file(UserFile("saves/Cy_player_data.xml"), tooLarge);
         Script()->LoadCurrentProfile();
         Click(Menu::kPlayers);
       }},
      {"the list opens", [] { return Shown(L"pprofiles_panel"); }, [] { Click(Menu::kProfilesCancel); }},
      {"the list closes", [] { return Gone(L"pprofiles_panel") && MenuIdle(); }, nullptr},
  };
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  // An unchanged size means neither the list's opening nor the game's quit wrote over the file.
  EXPECT_EQ(fs::file_size(UserFile("saves/Cy_player_data.xml")), tooLarge);
  EXPECT_FALSE(fs::exists(UserFile("saves/Cy_player_data.xml.damaged")));
}

TEST_F(Boot, PlayerPanelsKeepTheirRulesAndCancelChangesNothing) {
  QuickBoot();
  // The path of a player's progress file, for example saves/Bob_player_data.xml for "Bob".
  const auto progress = [this](const char* name) { return UserFile(std::string("saves/") + name + "_player_data.xml"); };
  using Names = std::vector<std::wstring>;
  Names rows, afterDelete, afterCancel, afterOk, afterLastDelete, afterDuplicate, afterFullCancel;
  std::wstring currentAfterDelete, currentAfterCancel, deleteLabel, profileAfterOk;
  bool addEnabled = false, deleteEnabled = false, row2Visible = true;
  bool bobKeptUntilOk = false, bobKeptByCancel = false, bobGoneAfterOk = false, annaKept = false;
  // Every flag starts at the value the test expects not to see, so a step that never ran fails its
  // check.
  bool lastDeletable = true, duplicateAccepted = true, duplicateFlagged = false, addEnabledWithNine = true;
  const std::vector<BootStep> steps = {
      {"the main menu comes up", [] { return MenuIdle(); },
       [&] {
         Players().AddPlayer(L"Bob");
         Players().AddPlayer(L"Anna");
         Players().SetCurrentPlayer(L"Bob");
         Players().Save();
         // Progress files as the profile writes them: a list of the one player.
         std::ofstream(progress("Bob")) << "<root><Player name=\"Bob\" uniqueID=\"1\" current=\"1\"/></root>";
         std::ofstream(progress("Anna")) << "<root><Player name=\"Anna\" uniqueID=\"2\" current=\"1\"/></root>";
         Click(Menu::kPlayers);
       }},
      {"the list opens", [] { return Shown(L"pprofiles_panel"); },
       [&] {
         rows = {Text(L"pprofiles_pl_name_00"), Text(L"pprofiles_pl_name_01")};
         // With two players only two rows show; the third row must be hidden.
         row2Visible = Visible(L"pprofiles_pl_name_02");
         addEnabled = Enabled(L"pprofiles_new_button");
         deleteEnabled = Enabled(L"pprofiles_delete_button");
         // The first row is Bob, the current player, so this deletes the current one.
         Click(Menu::kProfilesFirstRow);
         Click(Menu::kProfilesDelete);
       }},
      {"the delete panel opens", [] { return Shown(L"pprofiles_delete_panel"); },
       [&] {
         deleteLabel = Text(L"pprofiles_delete_playername");
         Click(Menu::kDeleteOk);
       }},
      {"the delete panel closes", [] { return Gone(L"pprofiles_delete_panel"); },
       [&] {
         afterDelete = PlayerNames();
         currentAfterDelete = Players().GetCurrentPlayerName();
         bobKeptUntilOk = fs::exists(progress("Bob"));
         // Cancel after a delete must restore both the list and the current player from the file.
         Click(Menu::kProfilesCancel);
       }},
      {"the list closes on cancel", [] { return Gone(L"pprofiles_panel") && MenuIdle(); },
       [&] {
         afterCancel = PlayerNames();
         // Sorted so the check does not depend on the order the list is read back in.
         std::sort(afterCancel.begin(), afterCancel.end());
         currentAfterCancel = Players().GetCurrentPlayerName();
         bobKeptByCancel = fs::exists(progress("Bob"));
         Click(Menu::kPlayers);
       }},
      {"the list opens again", [] { return Shown(L"pprofiles_panel"); },
       [] {
         Click(Menu::kProfilesFirstRow);
         Click(Menu::kProfilesDelete);
       }},
      {"the delete panel opens again", [] { return Shown(L"pprofiles_delete_panel"); }, [] { Click(Menu::kDeleteOk); }},
      {"the delete panel closes again", [] { return Gone(L"pprofiles_delete_panel"); }, [] { Click(Menu::kProfilesOk); }},
      {"the list closes on OK", [] { return Gone(L"pprofiles_panel") && MenuIdle(); },
       [&] {
         // Read back from the file, so afterOk is what the OK wrote rather than the list in
         // memory.
         Players().Load();
         afterOk = PlayerNames();
         profileAfterOk = Script()->GetProfile() ? Script()->GetProfile()->GetName() : L"<none>";
         bobGoneAfterOk = !fs::exists(progress("Bob"));
         annaKept = fs::exists(progress("Anna"));
         Click(Menu::kPlayers);
       }},
      {"the list opens with one player", [] { return Shown(L"pprofiles_panel"); },
       [&] {
         // With one player left the delete button must be disabled; the delete is still tried and
         // must leave Anna in place.
         lastDeletable = Enabled(L"pprofiles_delete_button");
         Click(Menu::kProfilesFirstRow);
         Click(Menu::kProfilesDelete);
       }},
      {"the delete panel opens for the last player", [] { return Shown(L"pprofiles_delete_panel"); },
       [] { Click(Menu::kDeleteOk); }},
      {"the last player stays", [] { return Gone(L"pprofiles_delete_panel"); },
       [&] {
         afterLastDelete = PlayerNames();
         Click(Menu::kProfilesNew);
       }},
      {"the add panel opens", [] { return Shown(L"pprofiles_add_panel"); },
       [] { dynamic_cast<zs::Edit*>(Find(L"pprofiles_add_edit"))->SetText(L"aNNA"); }},
      {"the typed name is checked", [] { return true; },
       [&] {
         duplicateFlagged = Visible(L"pprofiles_exists_text") && !Enabled(L"pprofiles_add_yes_button");
         // The OK is sent although the yes button is disabled, and must add nobody.
         Click(Menu::kAddOk);
       }},
      {"the add panel closes", [] { return Gone(L"pprofiles_add_panel"); },
       [&] {
         afterDuplicate = PlayerNames();
         duplicateAccepted = afterDuplicate.size() != 1;
         // Eight more make nine with Anna; refilling the rows recomputes the panel's buttons, and
         // the new button must then be disabled.
         for (int i = 1; i <= 8; ++i) Players().AddPlayer(L"Player" + std::to_wstring(i));
         TheMenu()->FillPlayerRows();
         addEnabledWithNine = Enabled(L"pprofiles_new_button");
         // Cancel drops the nine from memory; the file still holds Anna alone.
         Click(Menu::kProfilesCancel);
       }},
      {"the list closes on cancel again", [] { return Gone(L"pprofiles_panel") && MenuIdle(); },
       [&] { afterFullCancel = PlayerNames(); }},
  };
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;

  EXPECT_EQ(rows, (Names{L"Bob", L"Anna"}));
  EXPECT_FALSE(row2Visible);
  EXPECT_TRUE(addEnabled);
  EXPECT_TRUE(deleteEnabled);
  EXPECT_EQ(deleteLabel, L"Bob");
  // Deleting the current player makes the oldest remaining one current; its file waits for OK.
  EXPECT_EQ(afterDelete, (Names{L"Anna"}));
  EXPECT_EQ(currentAfterDelete, L"Anna");
  EXPECT_TRUE(bobKeptUntilOk);
  EXPECT_EQ(afterCancel, (Names{L"Anna", L"Bob"}));  // read again from the file
  EXPECT_EQ(currentAfterCancel, L"Bob");
  EXPECT_TRUE(bobKeptByCancel);
  EXPECT_EQ(afterOk, (Names{L"Anna"}));
  EXPECT_TRUE(bobGoneAfterOk);
  EXPECT_EQ(profileAfterOk, L"Anna") << "OK loads the chosen player's progress";
  EXPECT_TRUE(annaKept);
  EXPECT_FALSE(lastDeletable);
  EXPECT_EQ(afterLastDelete, (Names{L"Anna"}));
  EXPECT_TRUE(duplicateFlagged);
  EXPECT_FALSE(duplicateAccepted);
  EXPECT_FALSE(addEnabledWithNine);
  EXPECT_EQ(afterFullCancel, (Names{L"Anna"}));
}

}  // namespace

namespace {

// The list's OK cannot write the file: the player is told, and the list the game goes on with is
// the one the file holds.
TEST_F(Boot, APlayerListThatCannotBeSavedIsToldAndGoesBackToTheFile) {
  QuickBoot();
  std::vector<std::wstring> names;
  std::wstring current;
  std::string saved;
  const bool ran = RunSteps({
      {"the main menu comes up", [] { return MenuIdle(); },
       [this] {
         Players().AddPlayer(L"Bob");
         Players().SetCurrentPlayer(L"Bob");
         Players().Save();
         // Nothing can replace a folder: the list's new copy cannot be written.
         fs::create_directories(UserFile("players.xml.tmp"));
         // Cleared so the one box expected below can only come from this save.
         ClearRecordedMessageBoxes();
         Click(Menu::kPlayers);
       }},
      {"the list opens", [] { return Shown(L"pprofiles_panel"); },
       [] {
         // As the add-player panel leaves it.
         Players().AddPlayer(L"Cy");
         Players().SetCurrentPlayer(L"Cy");
         Click(Menu::kProfilesOk);
       }},
      {"the list closes on OK", [] { return Gone(L"pprofiles_panel") && MenuIdle(); },
       [&] {
         names = PlayerNames();
         current = Players().GetCurrentPlayerName();
         // The file on disk must still lack Cy after the failed save.
         saved = ReadText(UserFile("players.xml"));
       }},
  });
  ASSERT_TRUE(ran) << failedStep_;
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Bob"}));
  EXPECT_EQ(current, L"Bob");
  EXPECT_EQ(saved.find("Cy"), std::string::npos) << saved;
  const std::vector<RecordedMessageBox> boxes = GetRecordedMessageBoxes();
  // Exactly one box, which must mention the player list.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find(L"the player list"), std::wstring::npos);
  // The blocking folder is removed so later tests can save the list.
  fs::remove_all(UserFile("players.xml.tmp"));
}

TEST_F(Boot, TheMenuWelcomesIgnoresStrayClicksAndIsRebuiltOnceOnReentry) {
  QuickBoot();
  bool labelHiddenWithoutPlayers = false, plateHiddenWithoutPlayers = false;
  bool strayIdsIgnored = false, clickWhileHidingIgnored = false;
  std::wstring welcome, welcomeLabel;
  size_t mainMenus = 0, trails = 0;
  bool motionSwallowed = false, treePaused = false;
  const std::vector<BootStep> steps = {
      {"the main menu comes up", [] { return MenuIdle(); },
       [&] {
         labelHiddenWithoutPlayers = !Visible(L"playerLabel");
         plateHiddenWithoutPlayers = !Visible(L"player_welcome");
         // Two ids the menu must ignore: afterwards the state is unchanged, the first host has no
         // parent and input is not locked.
         Click(10002);
         Click(11003);
         strayIdsIgnored = Script()->GetState() == Velas3Script::kMainMenu &&
                           !TheMenu()->GetFirstHost()->GetParent() && !Script()->IsMenuInputLocked();
         // A click that arrives while the controls hide is not dispatched.
         TheMenu()->HideMainControls(true);
         zs::GetRootItem()->PostEvent(zs::kEventButtonClick, Menu::kPlayers, 0, 0);
       }},
      {"the click was dropped", [] { return true; },
       [&] {
         clickWhileHidingIgnored = !TheMenu()->GetFirstHost()->GetParent();
         // The player is added only after the first visit, so the welcome label and plate were
         // checked with no players.
         Players().AddPlayer(L"Anna");
         Players().SetCurrentPlayer(L"Anna");
         Players().Save();
         // Entered twice in a row; the checks below expect one main menu and one cursor trail
         // afterwards, not one per entry.
         Script()->GotoState(Velas3Script::kMainMenu, 0);
       }},
      {"the menu is entered a second time", [] { return true; },
       [] { Script()->GotoState(Velas3Script::kMainMenu, 0); }},
      {"the menu is up again", [] { return MenuIdle() && Visible(L"playerLabel"); },
       [&] {
         welcome = Text(L"playerLabel");
         welcomeLabel = TheMenu()->GetMainMenu()->GetWelcomeLabel()->GetText();
         std::vector<zs::Item*> found;
         zs::GetRootItem()->CollectByKind(found, zs::kTypeMainMenu);
         mainMenus = found.size();
         found.clear();
         zs::GetRootItem()->CollectByKind(found, zs::kTypeParticleRect);
         trails = found.size();
         // While the window is inactive the tree stops and mouse motion goes nowhere.
         Script()->OnDeactivate();
         zs::Event motion;
         motion.SetEventType(zs::kEventMouseMotion);
         motionSwallowed = Script()->DispatchEvent(motion);
         const int32_t ticks = zs::GetRootItem()->GetTicks();
         // The sleep lets 20 ms of wall time pass, so ticks would have moved had the tree been
         // running.
         zs::SleepMs(20);
         treePaused = zs::GetRootItem()->GetTicks() == ticks;
         // Reactivated before the step ends so the run's remaining updates proceed.
         Script()->OnReactivate();
       }},
  };
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  EXPECT_TRUE(labelHiddenWithoutPlayers);
  EXPECT_TRUE(plateHiddenWithoutPlayers);
  EXPECT_TRUE(strayIdsIgnored);
  EXPECT_TRUE(clickWhileHidingIgnored);
  EXPECT_EQ(welcome, L"Welcome, Anna");
  EXPECT_EQ(welcomeLabel, L"Now playing: Anna");
  EXPECT_EQ(mainMenus, 1u);
  EXPECT_EQ(trails, 1u);
  EXPECT_TRUE(motionSwallowed);
  EXPECT_TRUE(treePaused);
}

// The loading screen, the main menu and its cursor trail are the flow's own, but the data's
// scripts may delete them: the game goes on and never deletes them a second time.
TEST_F(Boot, ItemsTheDataDeletesAreNotDeletedAgainByTheFlowOrTheMenu) {
  QuickBoot();
  bool openingGone = false, menuGone = false;
  const std::vector<BootStep> steps = {
      {"the loading screen is up", [] { return Find(L"openingItem") != nullptr; },
       [] { DeleteByScript(L"openingItem"); }},
      {"the main menu comes up without it", [] { return MenuIdle(); },
       [&] {
         openingGone = Find(L"openingItem") == nullptr;
         // Given a name of its own so the script deletes exactly this menu.
         TheMenu()->GetMainMenu()->SetName(L"main_menu_to_drop");
         DeleteByScript(L"main_menu_to_drop");
         DeleteByScript(L"cursorTrail");
       }},
      {"the menu is entered again", [] { return true; },
       [&] {
         // Checked one update later: the menu must have let go of both deleted items before it is
         // entered again.
         menuGone = TheMenu()->GetMainMenu() == nullptr && TheMenu()->GetCursorTrail() == nullptr;
         Script()->GotoState(Velas3Script::kMainMenu, 0);
       }},
      {"the menu is built anew", [] { return MenuIdle() && TheMenu()->GetMainMenu() != nullptr; }, [] {}},
  };
  ASSERT_TRUE(RunSteps(steps)) << failedStep_;
  EXPECT_TRUE(openingGone);
  EXPECT_TRUE(menuGone);
}

// Closing while the loader still waits stops and joins it at once; the data's quit event in the
// quit confirmation state ends the game, and the screen root it deleted is not deleted again.
TEST_F(Boot, ClosingDuringTheBootAndTheQuitEventEndTheGameCleanly) {
  // No splash, but a least boot time of a minute, so the loader is still waiting when the run
  // ends.
  Velas3Script::SetSplashList(L"splash/none.xml");
  // A loader that could not be stopped would hold the game for a minute.
  Velas3Script::SetBootMinimumMs(60000);
  const auto start = std::chrono::steady_clock::now();
  // The run ends as soon as the boot has begun, while the loader still waits out its minute.
  ASSERT_TRUE(RunSteps({{"the boot has begun", [] { return Script() && Script()->GetState() >= Velas3Script::kPollLoader; }, {}}}))
      << failedStep_;
  const auto boot = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  // A run that took near the full minute would show the loader was not stopped when the game
  // closed.
  EXPECT_LT(boot.count(), 20000) << "the game waited for the loader";

  QuickBoot();
  // Reset so postedAt and the later count cover this run only.
  frames_ = 0;
  int postedAt = -1;
  // The run ends inside the steps: the last one never becomes ready and must not time out.
  RunSteps({{"the main menu comes up", [] { return MenuIdle(); },
             [] { Script()->GotoState(Velas3Script::kQuitConfirmation, 0); }},
            {"the quit confirmation state", [] { return Script()->GetState() == Velas3Script::kQuitConfirmation; },
             [&] {
               postedAt = frames_;
               zs::GetRootItem()->PostEvent(Velas3Script::kEventQuitGame, Velas3Script::kQuitGameCode, 0, 0);
             }},
            {"the game has ended", [] { return false; }, {}, 60}});
  // The last step fails only by timing out, so an empty failed step means the quit event ended the
  // run first.
  EXPECT_TRUE(failedStep_.empty()) << "the quit event did not end the game";
  EXPECT_GE(postedAt, 0);
  // The game must end within two updates of the quit event being posted.
  EXPECT_LE(frames_ - postedAt, 2);
}

}  // namespace
