/*
 * Drives the front-end menus. The menu owns a menu node and two panel hosts, builds the main
 * screen, and opens each panel by running labels of that panel's script on a host. HandleClick
 * routes clicks by id ranges, then single ids, to open, confirm and cancel handlers. Hide scripts
 * often get the game script's name as a cue, so the main flow carries on when they end. The flow
 * state decides whether a panel sits over the main menu or over the in-game menu. Cycle does
 * per-frame work, and style cards cache pictures per style.
 */
#include "game/menus/Menu.h"

#include <algorithm>

#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "data/ZuvoResourceRegistry.h"
#include "framework/clocks/ClockHandler.h"
#include "framework/handlers/ButtonHandler.h"
#include "framework/handlers/EventManager.h"
#include "framework/handlers/EvtHandler.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/ResourceManager.h"
#include "game/GameServices.h"
#include "game/GameSettings.h"
#include "game/GameSoundDirector.h"
#include "game/GameMode.h"
#include "game/RunwayAccess.h"
#include "game/modes/ChooseStyleMode.h"
#include "game/Velas3.h"
#include "game/SaveFailure.h"
#include "game/Velas3Script.h"
#include "game/menus/MainMenu.h"
#include "game/menus/PlayerNames.h"
#include "game/menus/StyleCardLayout.h"
#include "game/menus/StyleCardPicture.h"
#include "data/TResourceHandle.h"
#include "data/catalog/GameResourceHelpers.h"
#include "levels/player/PlayerProfile.h"
#include "levels/styles/StyleData.h"
#include "levels/styles/StyleRegistry.h"
#include "model/KitViewActor.h"
#include "render/pixels/PixelFormat.h"
#include "shell/Application2.h"
#include "shell/ApplicationWin32.h"
#include "shell/Event.h"
#include "shell/EventQueue.h"
#include "framework/Actor.h"
#include "data/TResourceHandle.h"
#include "data/istring.h"
#include "game/menus/Sweepstakes.h"
#include "platform/web/WebView.h"
#include "shell/files/ByteBuffer.h"
#include "shell/files/FileNames.h"
#include "shell/files/FileSystem.h"
#include "shell/system/Clock.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"
#include "widgets/controls/RadioGroup.h"
#include "widgets/controls/SliderKnob.h"
#include "widgets/html/HtmlActor.h"
#include "widgets/particles/ParticleRect.h"
#include "widgets/text/ClickableLabelHandler.h"
#include "widgets/text/Edit.h"
#include "widgets/text/Label.h"
#include "widgets/text/TextBlock.h"

namespace {

// Children are ordered by priority. The second host sits above the first, the main menu is one
// above the second host, and modal panels, overlays and the cursor trail sit far higher.
constexpr int32_t kMenuNodePriority = 100;
constexpr int32_t kFirstHostPriority = 700;
constexpr int32_t kSecondHostPriority = 800;
constexpr int32_t kModalPanelPriority = 9000;
constexpr int32_t kMainMenuPriority = 801;
constexpr int32_t kCursorTrailPriority = 7000;
constexpr int32_t kCursorTrailTemplate = 2;
// Alpha of the play button while the pointer is off its animation; the button is 255 while the
// pointer is over it.
constexpr uint8_t kPlayButtonDimmed = 50;
constexpr int32_t kCreditsHolderPriority = 30000;
// The number of attribute labels a style card fills, style_card_attribute_0 to
// style_card_attribute_14.
constexpr int kStyleCardAttributes = 15;
constexpr int32_t kOverlayPriority = 7000;
// The runway's racks whose garments the in-game menu hides.
constexpr int kOverlayRacks = 3;
// The page actor gets the highest priority here, so it sits in front of the web holder's other
// children.
constexpr int32_t kHtmlActorPriority = 999999;

// The page's items the sweepstakes panel looks up, and the button's items in the main menu.
constexpr const wchar_t* kWebHolder = L"web_holder";
constexpr const wchar_t* kLoadingText = L"sweepstakes_loading_text";
constexpr const wchar_t* kSweepstakesButtonItems[] = {L"btnSweeptakes", L"btnSweeptakes_text", L"mm_sweepsparkles"};

// Each help page's background animation id and tab item name, indexed by page.
struct HelpPageLook {
  const wchar_t* background;
  const wchar_t* tab;
};
constexpr HelpPageLook kHelpPageLooks[Menu::kHelpPages] = {
    {L"img_help_bg_basics", L"basic_help_button"},         {L"img_help_bg_score", L"score_help_button"},
    {L"img_help_bg_styles", L"styles_help_button"},        {L"img_help_bg_chaining", L"chaining_help_button"},
    {L"img_help_bg_powerups", L"powerups_help_button"},    {L"img_help_bg_challenges", L"challenges_help_button"},
    {L"img_help_bg_clothing", L"clothingeditor_help_button"}};

// Resource ids released on leaving the main menu; ids that are not loaded are skipped.
constexpr const wchar_t* kReleasedOnLeaving[] = {
    L"mainmenu_large_panel", L"mainmenu_background_00", L"mainmenu_bg_map", L"mainmenu_flash_01",
    L"mainmenu_flash_02", L"mainmenu_velaBase", L"mainmenu_velaEyes", L"mainmenu_velaModels",
    L"img_mainmenu_girl_01_01", L"img_mainmenu_girl_01_02", L"img_mainmenu_girl_01_03", L"img_mainmenu_girl_01_04",
    L"img_mainmenu_girl_02", L"img_mainmenu_girl_03_01", L"img_mainmenu_girl_03_02", L"img_mainmenu_girl_03_03",
    L"img_mainmenu_girl_03_04", L"img_mainmenu_girl_04_01", L"img_mainmenu_girl_04_02", L"mainmenu_logo",
    L"mainmenu_play_button", L"mainmenu_play_button_anim", L"mainmenu_awards_button", L"mainmenu_options_button",
    L"mainmenu_help_button", L"mainmenu_exit_button", L"dbtn_sweeptakes", L"dbtn_sweeptakes_text",
    L"mainmenu_exit_message"};

// A script label is addressed as script:label. For example, script s with label Show gives s:Show.
std::wstring ScriptId(const wchar_t* script, const wchar_t* label) { return std::wstring(script) + L":" + label; }

// Rows are zero-padded to two digits: row 3 is pprofiles_pl_name_03.
std::wstring RowName(int i) {
  wchar_t name[32];
  swprintf(name, 32, L"pprofiles_pl_name_%02d", i);
  return name;
}

// A script-made item the program looks up; a script that did not make it leaves the step out.
template <typename T = zs::Item>
T* Find(zs::Item& in, const wchar_t* name) {
  // The cast also gives null when the item exists but is of another type.
  return dynamic_cast<T*>(in.FindItem(name));
}

}  // namespace

// Null before the game script exists.
Menu* GetMenu() {
  Velas3Script* script = GetGameScript();
  return script ? script->GetMenu() : nullptr;
}

// Only the menu node is attached here; each host is mounted when a panel opens.
Menu::Menu() : Item(L"Menu"), menuNode_(L"MenuNode"), firstHost_(L"SubMenu1"), secondHost_(L"SubMenu2") {
  SetPriority(kPriority);
  menuNode_.SetPriority(kMenuNodePriority);
  firstHost_.SetPriority(kFirstHostPriority);
  secondHost_.SetPriority(kSecondHostPriority);
  AddChild(&menuNode_);
}

Menu::~Menu() {
  // The view's listener is cleared before the actor is deleted, so the view no longer refers to
  // this menu.
  if (zs::HtmlActor* actor = htmlActor_.Get()) {
    if (web::WebView* view = actor->GetWebView()) view->setListener(nullptr);
    delete actor;
  }
  // The node's content comes off before the items the menu made are deleted.
  menuNode_.RemoveItem(false);
  delete mainMenuItem_.Get();
  delete cursorTrail_.Get();
  delete creditsHolder_.Get();
  styleCardCache_.clear();
  firstHost_.RemoveItem(true);
  secondHost_.RemoveItem(true);
}

zs::OptionList* Menu::Options() const {
  GameSettings* settings = GetGameSettings();
  return settings ? &settings->Options() : nullptr;
}

zs::PlayerList* Menu::Players() const {
  GameSettings* settings = GetGameSettings();
  return settings ? &settings->Players() : nullptr;
}

bool Menu::HasCurrentPlayer() const {
  zs::PlayerList* players = Players();
  return players && !players->GetCurrentPlayerName().empty();
}

// The name used as the cue for scripts that must hand control back to the game's flow.
std::wstring Menu::FlowName() const { return Velas3Script::kName; }

// 0 without a game script.
int32_t Menu::FlowState() const {
  Velas3Script* script = GetGameScript();
  return script ? script->GetState() : 0;
}

// Clicks are posted to the root, so they reach HandleClick by the same route as a real button
// click.
void Menu::PostClick(int32_t id) {
  if (zs::RootItem* root = zs::GetRootItem()) root->PostEvent(zs::kEventButtonClick, id, 0, 0);
}

void Menu::RunOn(zs::Item& host, const wchar_t* script, const wchar_t* label, const std::wstring& cue) {
  host.RunScript(ScriptId(script, label), cue);
}

// --- Main controls -----------------------------------------------------------------------------

void Menu::Boot() {
  // Rebuilds the main screen from scratch. The node is emptied and any older main menu is deleted
  // before a new one is built, then the boot script runs and the cursor trail is made again.
  menuNode_.RemoveItem(false);
  if (MainMenu* old = mainMenuItem_.Get()) {
    menuNode_.RemoveChild(old);
    delete old;
  }
  auto* mainMenu = new MainMenu();
  mainMenuItem_ = mainMenu;
  mainMenu->SetPriority(kMainMenuPriority);
  mainMenu->Build();
  // Names and click sounds are set even on buttons that Build did not attach because their link
  // did not load.
  mainMenu->GetHostButton()->SetName(L"mainmenu_host_button");
  mainMenu->GetDistributorButton()->SetName(L"distBtn");
  mainMenu->GetHostButton()->SetClickSound(L"sfx_generic_button");
  mainMenu->GetDistributorButton()->SetClickSound(L"sfx_generic_button");
  menuNode_.AddChild(mainMenu);
  RunOn(menuNode_, kMainMenuScript, L"Boot", std::wstring());
  if (zs::ParticleRect* old = cursorTrail_.Get()) {
    menuNode_.RemoveChild(old);
    delete old;
  }
  auto* trail = new zs::ParticleRect();
  cursorTrail_ = trail;
  trail->SetName(L"cursorTrail");
  trail->GetSystem(0, kCursorTrailTemplate);
  trail->SetPriority(kCursorTrailPriority);
  menuNode_.AddChild(trail);
}

void Menu::ShowMainControls() {
  // The main menu stops being modal before its controls are shown and enabled. Only the show
  // script gets the flow cue.
  if (MainMenu* mainMenu = mainMenuItem_.Get()) {
    mainMenu->SetModal(false);
    RunOn(*mainMenu, kMainMenuScript, L"ShowAllMainControlsScript", FlowName());
    RunOn(*mainMenu, kMainMenuScript, L"EnableAllMainControlsScript", std::wstring());
  }
  zs::PlayerList* players = Players();
  // With at least one player, the label shows the welcome text followed by the current name. With
  // none, both the label and player_welcome are hidden.
  const bool anyPlayer = players && !players->GetNames().empty();
  if (auto* label = Find<zs::Label>(*this, L"playerLabel")) {
    label->SetVisible(anyPlayer);
    if (anyPlayer) {
      zs::ResourceManager* resources = zs::GetResourceManager();
      const std::wstring welcome = resources ? resources->GetString(L"MainMenu.Welcome", L"") : std::wstring();
      label->SetText(welcome + players->GetCurrentPlayerName());
    }
  }
  if (!anyPlayer) {
    if (zs::Item* welcome = Find(*this, L"player_welcome")) welcome->SetVisible(false);
  }
  // The sweepstakes button shows only when the vendor config reads and no entry has been recorded.
  SetSweepstakesButtonVisible(ReadVendorConfig() && !IsSweepstakesEntered());
}

void Menu::HideMainControls(bool cueFlow) {
  // Menu input is locked and hover tracking stops even when no main menu exists. cueFlow decides
  // whether the hide script's end reaches the main flow.
  if (Velas3Script* script = GetGameScript()) script->SetMenuInputLock(true);
  mainControlsActive_ = false;
  MainMenu* mainMenu = mainMenuItem_.Get();
  if (!mainMenu) return;
  RunOn(*mainMenu, kMainMenuScript, L"DisableAllMainControlsScript", std::wstring());
  RunOn(*mainMenu, kMainMenuScript, L"HideAllMainControlsScript", cueFlow ? FlowName() : std::wstring());
}

void Menu::ShowLargePanel() { RunOn(menuNode_, kMainMenuScript, L"ShowLargePanelScript", std::wstring()); }

void Menu::ReturnToMainMenu() {
  if (Velas3Script* script = GetGameScript()) script->GotoState(Velas3Script::kBackToMainMenu, 0);
}

// A released image loads again on its next use.
void Menu::ReleaseMainMenuResources() {
  // Without a resource manager nothing is released, and the main screen stays built.
  zs::ResourceManager* resources = zs::GetResourceManager();
  if (!resources) return;
  // The main screen's items show these images and stay alive off the tree (a button among them
  // may still be the roll-over button): they go first, and Boot builds them again.
  menuNode_.RemoveItem(false);
  if (MainMenu* mainMenu = mainMenuItem_.Get()) {
    menuNode_.RemoveChild(mainMenu);
    delete mainMenu;
  }
  // Cleared even when no main menu existed.
  mainMenuItem_ = nullptr;
  for (const wchar_t* id : kReleasedOnLeaving) {
    // FindLoaded skips ids never loaded, so each release matches a loaded resource.
    if (zs::Res* loaded = resources->FindLoaded(id)) resources->Release(loaded);
  }
}

// Ids of panels that are not built yet do nothing.
void Menu::HandleClick(int32_t id, int32_t value) {
  // Ranges are tested before the switch. A row id selects its row. A tab id shows page id -
  // kHelpFirstTab, so kHelpFirstTab + 2 shows page 2. A sample id shows sample id -
  // kHelpFirstSample + 1, so samples count from 1.
  if (id >= kProfilesFirstRow && id <= kProfilesLastRow) {
    SelectPlayerRow(id);
    return;
  }
  if (id >= kHelpFirstTab && id <= kHelpLastTab) {
    ShowHelpPage(id - kHelpFirstTab);
    return;
  }
  if (id >= kHelpFirstSample && id <= kHelpLastSample) {
    ShowStyleSample(id - kHelpFirstSample + 1);
    return;
  }
  switch (id) {
    case kPlayers: OpenPlayerProfiles(); break;
    case kPlay: OnPlay(); break;
    case kOpenOptions: OpenOptions(); break;
    case kOpenHelp: OpenHelp(); break;
    case kOpenQuit: OpenQuitConfirmation(); break;
    case kReturnToMainMenu: ReturnToMainMenu(); break;
    case kOpenSweepstakes: OpenSweepstakes(); break;
    // Both close ids share one handler.
    case kSweepstakesClose:
    case kSweepstakesCloseToo: CloseSweepstakesPanel(); break;
    case kOptionsApply: ApplyOptions(); break;
    case kOptionsCancel: CancelOptions(); break;
    case kOptionsFullScreen: ToggleFullScreen(); break;
    case kOptionsMusicMute: ToggleMusicMute(); break;
    case kOptionsSoundMute: ToggleSoundMute(); break;
    // Only the two slider ids use value; the other handlers ignore it.
    case kOptionsSoundSlider: SetSoundVolumeFromSlider(value); break;
    case kOptionsMusicSlider: SetMusicVolumeFromSlider(value); break;
    case kOptionsCredits: OpenCredits(); break;
    case kIngameResume: HideIngameMenu(); break;
    case kIngameQuitToLevelSelection: OpenIngameQuitToLevelSelection(); break;
    case kIngameQuitToMainMenu: OpenIngameQuitToMainMenu(); break;
    case kIngameOptions: OpenIngameOptions(); break;
    case kIngameHelp: OpenIngameHelp(); break;
    case kStyleCardNext: AdvanceStyleCard(); break;
    case kQuitNo: CloseQuitConfirmation(); break;
    case kQuitYes: ConfirmQuit(); break;
    case kCreditsClose: CloseCredits(); break;
    case kCreditsPrevious: PreviousCreditsPage(); break;
    case kCreditsNext: NextCreditsPage(); break;
    case kHelpClose: CloseHelp(); break;
    case kHelpPrevious: PreviousHelpPage(); break;
    case kHelpNext: NextHelpPage(); break;
    case kHelpHideSamples: HideStyleSamples(); break;
    case kEditorHelpPrevious: PreviousEditorHelpPage(); break;
    case kEditorHelpNext: NextEditorHelpPage(); break;
    case kProfilesOk: ConfirmPlayerProfiles(); break;
    case kProfilesCancel: CancelPlayerProfiles(); break;
    case kProfilesNew: OpenAddPlayer(); break;
    case kProfilesDelete: OpenDeletePlayer(); break;
    case kAddCancel: HideAddPlayer(); break;
    case kAddOk: ConfirmAddPlayer(); break;
    case kDeleteCancel: HideDeletePlayer(); break;
    case kDeleteOk: ConfirmDeletePlayer(); break;
    default: break;
  }
}

// Over the play button's animation the button itself shows; elsewhere the animation does.
void Menu::HoverPlayButton(zs::Event& event) {
  // Both items are made by the main menu's script; until they exist nothing changes.
  zs::Item* anim = Find(*this, L"mainmenu_play_button_anm");
  auto* button = Find<zs::Actor>(*this, L"mainmenu_play_button");
  if (!anim || !button) return;
  zs::EventParam x = 0, y = 0;
  event.GetEventPoint(zs::kPropMousePosition, x, y);
  // The hit test uses the event's pointer position against the animation item, not the button.
  const bool over = anim->HitTest(zs::Point(static_cast<int32_t>(x), static_cast<int32_t>(y)));
  anim->SetVisible(!over);
  button->SetAlpha(over ? 255 : kPlayButtonDimmed);
}

bool Menu::HandleEvent(zs::Event& event) {
  const int32_t kind = event.GetEventType();
  // Hover tracking runs only while mainControlsActive_ is set; HideMainControls clears it. Every
  // event still goes on to the base handler.
  if (mainControlsActive_ && (kind == zs::kEventMouseMotion || kind == zs::kEventButtonDown || kind == zs::kEventButtonUp)) {
    HoverPlayButton(event);
  }
  return Item::HandleEvent(event);
}

void Menu::Cycle() {
  // Runs each frame before the children cycle. The trail follows the last mouse position, then the
  // add-player check, the first-run chain and the web-page watch run in turn.
  if (zs::ParticleRect* trail = cursorTrail_.Get()) {
    int x = 0, y = 0;
    zs::GetLastMousePosition(x, y);
    trail->SetPosition(zs::Point(x, y));
  }
  CheckAddPlayer();
  StepFirstRunChain();
  CheckWebPanelWaiting();
  Item::Cycle();
}

// --- Panel hosts -------------------------------------------------------------------------------

void Menu::MountPanelHost() {
  // The host is emptied before it is added again, so a remount starts with no leftover panel.
  firstHost_.RemoveItem(true);
  menuNode_.AddChild(&firstHost_);
}

void Menu::MountSecondHost() {
  secondHost_.RemoveItem(true);
  menuNode_.AddChild(&secondHost_);
}

// --- Player profile panels ---------------------------------------------------------------------

void Menu::OnPlay() {
  // With a current player, the flow moves to play and the controls hide with the flow cue. Without
  // one the first-run flow starts: a posted click opens the profiles panel, and StepFirstRunChain
  // then posts the new-player click.
  if (HasCurrentPlayer()) {
    if (Velas3Script* script = GetGameScript()) script->GotoState(Velas3Script::kPlayPressed, 0);
    HideMainControls(true);
    return;
  }
  firstRunFlow_ = true;
  // Cleared so the chain posts the add click again in this run.
  addPlayerOpened_ = false;
  PostClick(kPlayers);
}

void Menu::OpenPlayerProfiles() {
  HideMainControls(true);
  // The current profile is saved and its name remembered, so a cancel can restore it. Deletions
  // pending from an earlier opening are dropped.
  if (Velas3Script* script = GetGameScript()) script->SaveCurrentProfile();
  zs::PlayerList* players = Players();
  playerAtOpen_ = players ? players->GetCurrentPlayerName() : std::wstring();
  pendingDeletions_.clear();
  MountPanelHost();
  ShowPlayerProfiles();
}

void Menu::ShowPlayerProfiles() {
  RunOn(firstHost_, kProfilesScript, L"Boot", std::wstring());
  RunOn(firstHost_, kProfilesScript, L"Show", std::wstring());
  // Rows are looked up after Boot and Show ran, since the script makes them. A missing row stays
  // unset and is skipped by FillPlayerRows.
  for (int i = 0; i < kMaxPlayers; ++i) playerRows_[i] = Find<zs::Label>(firstHost_, RowName(i).c_str());
  FillPlayerRows();
}

void Menu::FillPlayerRows() {
  zs::PlayerList* players = Players();
  if (!players) return;
  const std::vector<std::wstring> names = players->GetNames();
  // An empty list leaves the rows and buttons as the script made them.
  if (names.empty()) return;
  const std::wstring current = players->GetCurrentPlayerName();
  auto* radio = Find<zs::RadioGroup>(firstHost_, L"pprofiles_radio");
  for (int i = 0; i < kMaxPlayers; ++i) {
    zs::Label* row = playerRows_[i].Get();
    if (!row) continue;
    if (static_cast<size_t>(i) < names.size()) {
      row->SetText(names[i]);
      row->SetVisible(true);
      // Handlers are replaced rather than added, so repeated fills keep a single clickable handler
      // per row.
      row->RemoveHandlers();
      row->AddHandler(new zs::ClickableLabelHandler());
      if (names[i] == current && radio) radio->SelectByName(RowName(i));
    } else {
      // Rows past the name count are hidden and lose their button handlers.
      row->SetVisible(false);
      // Taken off and deleted: the row owns its handlers.
      while (zs::EvtHandler* handler = row->GetHandler(zs::kTypeButtonHandler)) {
        row->RemoveHandler(handler);
        delete handler;
      }
    }
  }
  const int count = static_cast<int>(names.size());
  // Add stays enabled while there are fewer than kMaxPlayers names. Delete needs at least 2, so
  // the last player cannot be removed.
  if (zs::Item* add = Find(firstHost_, L"pprofiles_new_button")) add->SetEnabled(count < kMaxPlayers);
  if (zs::Item* remove = Find(firstHost_, L"pprofiles_delete_button")) remove->SetEnabled(count >= 2);
}

void Menu::SelectPlayerRow(int32_t id) {
  zs::PlayerList* players = Players();
  if (!players) return;
  const std::vector<std::wstring> names = players->GetNames();
  // The row id minus the first row id indexes the names: kProfilesFirstRow + 1 picks the second
  // name. An index past the list is ignored.
  const size_t index = static_cast<size_t>(id - kProfilesFirstRow);
  if (index < names.size()) players->SetCurrentPlayer(names[index]);
}

// The progress files of the players deleted in the panel go only once the list without them is
// saved: a cancel, or a list that could not be saved, keeps every player with their progress.
void Menu::ConfirmPlayerProfiles() {
  zs::PlayerList* players = Players();
  // Deleted players' files are removed only after the list saves.
  if (players && players->Save()) {
    zs::FileSystem* files = zs::GetApplication()->GetFileSystem();
    for (const std::wstring& name : pendingDeletions_) files->DeleteFile(PlayerProfile::ProgressFileName(name));
  } else if (players) {
    // The list goes back to the file's: what the game shows is what the next start finds.
    TellSaveFailed(L"the player list");
    players->Load();
  }
  pendingDeletions_.clear();
  // The profile loads for whoever is current after the save or the reload.
  if (Velas3Script* script = GetGameScript()) script->LoadCurrentProfile();
  HidePlayerProfiles();
  // In the first-run flow, the hide script's flow cue carries on instead of the main controls
  // coming back.
  if (!firstRunFlow_) ShowMainControls();
}

void Menu::CancelPlayerProfiles() {
  if (zs::PlayerList* players = Players()) {
    // Reloading drops names added or removed in the panel, and the player current at opening is
    // made current again.
    players->Load();
    players->SetCurrentPlayer(playerAtOpen_);
  }
  pendingDeletions_.clear();
  HidePlayerProfiles();
  ShowMainControls();
}

void Menu::HidePlayerProfiles() {
  RunOn(firstHost_, kProfilesScript, L"Hide", firstRunFlow_ ? FlowName() : std::wstring());
}

void Menu::OpenAddPlayer() {
  addPlayerOpened_ = true;
  MountSecondHost();
  ShowAddPlayer();
}

void Menu::ShowAddPlayer() {
  // The add panel sits above the rest and takes all input while open.
  secondHost_.SetPriority(kModalPanelPriority);
  secondHost_.SetModal(true);
  RunOn(secondHost_, kAddPlayerScript, L"Boot", std::wstring());
  // The player types the name at once.
  if (auto* edit = Find<zs::Edit>(secondHost_, L"pprofiles_add_edit")) edit->SetFocus(true);
  RunOn(secondHost_, kAddPlayerScript, L"Show", std::wstring());
}

void Menu::HideAddPlayer() {
  // The priority stays high, but the host stops taking all input.
  secondHost_.SetPriority(kModalPanelPriority);
  secondHost_.SetModal(false);
  RunOn(secondHost_, kAddPlayerScript, L"Hide", firstRunFlow_ ? FlowName() : std::wstring());
}

void Menu::ConfirmAddPlayer() {
  zs::PlayerList* players = Players();
  auto* edit = Find<zs::Edit>(secondHost_, L"pprofiles_add_edit");
  if (players && edit) {
    std::wstring name = edit->GetText();
    NormalizePlayerName(name);
    // The name is normalised first. An empty or existing name, or a failed add, leaves the list
    // unchanged; a new name becomes the current player.
    if (!name.empty() && !players->HasPlayer(name) && players->AddPlayer(name)) players->SetCurrentPlayer(name);
  }
  HideAddPlayer();
  // Rows refresh after the panel hides, so the profiles list shows the new name.
  FillPlayerRows();
}

// The typed name shows in its normalised form; the yes button waits for a new name.
void Menu::CheckAddPlayer() {
  auto* edit = Find<zs::Edit>(secondHost_, L"pprofiles_add_edit");
  zs::Item* exists = Find(secondHost_, L"pprofiles_exists_text");
  zs::Item* yes = Find(secondHost_, L"pprofiles_add_yes_button");
  zs::PlayerList* players = Players();
  // Runs every frame, but does nothing until the add panel's items exist.
  if (!edit || !exists || !yes || !players) return;
  std::wstring name = edit->GetText();
  NormalizePlayerName(name);
  // The text is written back only when normalising changed it, so unchanged typing is not reset.
  if (name != edit->GetText()) edit->SetText(name);
  const bool taken = !name.empty() && players->HasPlayer(name);
  exists->SetVisible(taken);
  yes->SetEnabled(!name.empty() && !taken);
}

void Menu::StepFirstRunChain() {
  if (!firstRunFlow_ || addPlayerOpened_) return;
  // Waits each frame until the profiles panel's new button exists. OpenAddPlayer then sets
  // addPlayerOpened_, which stops further posts.
  if (Find(firstHost_, L"pprofiles_new_button")) PostClick(kProfilesNew);
}

void Menu::OpenDeletePlayer() {
  MountSecondHost();
  ShowDeletePlayer();
}

void Menu::ShowDeletePlayer() {
  secondHost_.SetPriority(kModalPanelPriority);
  secondHost_.SetModal(true);
  RunOn(secondHost_, kDeletePlayerScript, L"Boot", std::wstring());
  // The label names the current player, which may differ from the row selected for deletion.
  if (auto* label = Find<zs::Label>(secondHost_, L"pprofiles_delete_playername")) {
    zs::PlayerList* players = Players();
    label->SetText(players ? players->GetCurrentPlayerName() : std::wstring());
  }
  RunOn(secondHost_, kDeletePlayerScript, L"Show", std::wstring());
}

void Menu::ConfirmDeletePlayer() {
  zs::Label* selected = nullptr;
  // The first selected row decides which player is deleted; with no selected row nothing is
  // removed.
  for (const zs::ItemRef<zs::Label>& row : playerRows_) {
    if (row && row->IsSelected()) {
      selected = row.Get();
      break;
    }
  }
  zs::PlayerList* players = Players();
  if (selected && players) {
    const std::wstring name = selected->GetText();
    // A player is removed only while more than one remains, and the file goes later, on confirm.
    // If the current player was removed, the first remaining name becomes current.
    if (players->HasPlayer(name) && players->GetNames().size() > 1) {
      players->RemovePlayer(name);
      pendingDeletions_.push_back(name);
      if (players->GetCurrentPlayerName() == name) players->SetCurrentPlayer(players->GetNames().front());
    }
    FillPlayerRows();
  }
  HideDeletePlayer();
}

void Menu::HideDeletePlayer() {
  secondHost_.SetPriority(kModalPanelPriority);
  secondHost_.SetModal(false);
  RunOn(secondHost_, kDeletePlayerScript, L"Hide", std::wstring());
}

// --- Options panel -----------------------------------------------------------------------------

void Menu::OpenOptions() {
  MountPanelHost();
  ShowOptions(firstHost_);
  HideMainControls(true);
}

void Menu::ShowOptions(zs::Item& host) {
  RunOn(host, kOptionsScript, L"Boot", std::wstring());
  RunOn(host, kOptionsScript, L"Show", std::wstring());
  // The host is remembered, so credits opened over the in-game options can attach to it.
  optionsHost_ = &host;
  if (zs::OptionList* options = Options()) {
    // Working copies of the stored options. Toggles and sliders change these, and only
    // ApplyOptions writes them back.
    fullScreen_ = zs::TextToBool(options->GetValue(GameSettings::kFullScreen));
    musicMuted_ = zs::TextToBool(options->GetValue(GameSettings::kMusicMuted));
    soundMuted_ = zs::TextToBool(options->GetValue(GameSettings::kSoundMuted));
    musicVolume_ = zs::TextToFloat(options->GetValue(GameSettings::kMusicVolume));
    soundsVolume_ = zs::TextToFloat(options->GetValue(GameSettings::kSoundsVolume));
  }
  musicSlider_ = Find<zs::SliderKnob>(host, L"options_musicSlider");
  soundSlider_ = Find<zs::SliderKnob>(host, L"options_soundSlider");
  fullScreenButton_ = Find(host, L"options_fullscreen_button");
  muteSoundButton_ = Find(host, L"options_mute_sound_button");
  muteMusicButton_ = Find(host, L"options_mute_music_button");
  // Mute buttons show sound on, so each is selected when not muted.
  if (zs::Item* button = muteMusicButton_.Get()) button->SetSelected(!musicMuted_);
  if (zs::Item* button = muteSoundButton_.Get()) button->SetSelected(!soundMuted_);
  if (zs::Item* button = fullScreenButton_.Get()) button->SetSelected(fullScreen_);
  // Volumes are kept on a 0-100 scale and sliders take 0-1, so 75 shows as 0.75.
  if (zs::SliderKnob* slider = musicSlider_.Get()) slider->SetValue(musicVolume_ / 100.0f, false);
  if (zs::SliderKnob* slider = soundSlider_.Get()) slider->SetValue(soundsVolume_ / 100.0f, false);
}

void Menu::HideOptions(zs::Item& host, bool cueFlow) {
  RunOn(host, kOptionsScript, L"Hide", cueFlow ? FlowName() : std::wstring());
}

// Over the in-game menu the hide script's cue closes the second panel instead.
void Menu::CloseOptions() {
  // Read before the hide script runs, since that script's flow cue may move the state on.
  const int32_t state = FlowState();
  HideOptions(firstHost_, true);
  if (state != Velas3Script::kSecondIngamePanel) ShowMainControls();
}

void Menu::ApplyOptions() {
  // The panel closes first. The working values are then written, the screen mode and volumes
  // applied, and the file saved last; a failed save is only logged.
  CloseOptions();
  zs::OptionList* options = Options();
  if (options) {
    options->SetValue(GameSettings::kFullScreen, zs::BoolToText(fullScreen_));
    options->SetValue(GameSettings::kMusicVolume, zs::FloatToText(musicVolume_));
    options->SetValue(GameSettings::kSoundsVolume, zs::FloatToText(soundsVolume_));
    // The voice follows the sound volume.
    options->SetValue(GameSettings::kVoiceVolume, zs::FloatToText(soundsVolume_));
    options->SetValue(GameSettings::kMusicMuted, zs::BoolToText(musicMuted_));
    options->SetValue(GameSettings::kSoundMuted, zs::BoolToText(soundMuted_));
  }
  zs::GetApplication()->SetFullScreen(fullScreen_);
  const GameSoundDirector& sound = GetGameSoundDirector();
  // Each sound callback may be unset and is skipped then.
  if (sound.applyVolumeOptions) sound.applyVolumeOptions();
  if (options && !options->Save()) zs::DebugStream() << L"menu: the options could not be saved";
}

void Menu::CancelOptions() {
  CloseOptions();
  if (zs::OptionList* options = Options()) {
    // The working values return to the stored options, and the sound is set to them again, undoing
    // what the toggles and sliders already applied live.
    musicVolume_ = zs::TextToFloat(options->GetValue(GameSettings::kMusicVolume));
    soundsVolume_ = zs::TextToFloat(options->GetValue(GameSettings::kSoundsVolume));
    fullScreen_ = zs::TextToBool(options->GetValue(GameSettings::kFullScreen));
    soundMuted_ = zs::TextToBool(options->GetValue(GameSettings::kSoundMuted));
    musicMuted_ = zs::TextToBool(options->GetValue(GameSettings::kMusicMuted));
  }
  const GameSoundDirector& sound = GetGameSoundDirector();
  if (sound.setMusicMuted) sound.setMusicMuted(musicMuted_);
  if (sound.setSoundMuted) sound.setSoundMuted(soundMuted_);
  if (sound.setMusicVolume) sound.setMusicVolume(musicVolume_);
  if (sound.setSoundVolume) sound.setSoundVolume(soundsVolume_);
}

// The screen mode itself changes only on apply.
void Menu::ToggleFullScreen() {
  // Only the working flag and the button change here.
  fullScreen_ = !fullScreen_;
  if (zs::Item* button = fullScreenButton_.Get()) button->SetSelected(fullScreen_);
}

// The button shows the sound on; without one the click still flips the flag.
void Menu::ToggleMusicMute() {
  zs::Item* button = muteMusicButton_.Get();
  // The flag follows the button's selection as it stands after the click: a button that is not
  // selected means muted.
  musicMuted_ = button ? !button->IsSelected() : !musicMuted_;
  const GameSoundDirector& sound = GetGameSoundDirector();
  if (sound.setMusicMuted) sound.setMusicMuted(musicMuted_);
  // The new factor takes effect with a volume setting.
  if (sound.setMusicVolume) sound.setMusicVolume(musicVolume_);
}

void Menu::ToggleSoundMute() {
  zs::Item* button = muteSoundButton_.Get();
  // As for music: an unselected button means muted, and without a button the flag flips.
  soundMuted_ = button ? !button->IsSelected() : !soundMuted_;
  const GameSoundDirector& sound = GetGameSoundDirector();
  if (sound.setSoundMuted) sound.setSoundMuted(soundMuted_);
  if (sound.setSoundVolume) sound.setSoundVolume(soundsVolume_);
}

// The sample starts at the old level, and only while no other effect plays.
void Menu::SetSoundVolumeFromSlider(int32_t value) {
  const GameSoundDirector& sound = GetGameSoundDirector();
  const bool effectPlaying = sound.isCategoryPlaying && sound.isCategoryPlaying(0);
  if (!effectPlaying && sound.play) sound.play(kSoundSample, -1.0f, std::wstring());
  // Slider values are in tenths: 750 becomes 75.0.
  soundsVolume_ = static_cast<float>(value) / 10.0f;
  if (sound.setSoundVolume) sound.setSoundVolume(soundsVolume_);
}

void Menu::SetMusicVolumeFromSlider(int32_t value) {
  // Slider values are in tenths: 750 becomes 75.0, applied at once.
  musicVolume_ = static_cast<float>(value) / 10.0f;
  const GameSoundDirector& sound = GetGameSoundDirector();
  if (sound.setMusicVolume) sound.setMusicVolume(musicVolume_);
}

// --- Help ----------------------------------------------------------------------------------------

void Menu::OpenHelp() {
  MountPanelHost();
  ShowHelp(firstHost_);
  HideMainControls(true);
}

void Menu::ShowHelp(zs::Item& host) {
  RunOn(host, kHelpScript, L"Boot", std::wstring());
  RunOn(host, kHelpScript, L"Show", std::wstring());
  // Background ids are refilled from the table and both page indices restart at 0 on every open.
  for (int i = 0; i < kHelpPages; ++i) helpBackgrounds_[i] = kHelpPageLooks[i].background;
  helpPage_ = 0;
  editorHelpPage_ = 0;
  // The second host, while in use, is inside the first.
  for (int i = 0; i < kHelpPages; ++i) helpTabs_[i] = Find(firstHost_, kHelpPageLooks[i].tab);
  UpdateHelpPage();
  UpdateEditorHelpPage();
}

void Menu::UpdateHelpPage() {
  if (auto* background = Find<zs::Actor>(firstHost_, L"help_bg")) {
    // The background keeps its loop and cel while its animation changes.
    background->SetAnimById(helpBackgrounds_[helpPage_], background->GetLoop(), background->GetCel());
  }
  // Every tab is enabled at cel 0 and every page hidden; then the current page's tab and page are
  // marked.
  for (int i = 0; i < kHelpPages; ++i) {
    if (zs::Item* tab = helpTabs_[i].Get()) {
      tab->SetEnabled(true);
      if (auto* actor = dynamic_cast<zs::Actor*>(tab)) actor->SetCel(0);
    }
    if (zs::Item* page = Find(firstHost_, (L"help_page_" + std::to_wstring(i)).c_str())) page->SetVisible(false);
  }
  // The shown page's tab takes no click until another page is chosen.
  if (zs::Item* tab = helpTabs_[helpPage_].Get()) {
    tab->SetEnabled(false);
    if (auto* actor = dynamic_cast<zs::Actor*>(tab)) actor->SetCel(1);
  }
  if (zs::Item* page = Find(firstHost_, (L"help_page_" + std::to_wstring(helpPage_)).c_str())) page->SetVisible(true);
}

void Menu::UpdateEditorHelpPage() {
  // Editor pages count from 1 in item names, so index 0 shows p1.
  for (int i = 1; i <= kEditorHelpPages; ++i) {
    if (zs::Item* page = Find(firstHost_, (L"help_clothing_editor_p" + std::to_wstring(i)).c_str())) {
      page->SetVisible(false);
    }
  }
  const std::wstring shown = L"help_clothing_editor_p" + std::to_wstring(editorHelpPage_ + 1);
  if (zs::Item* page = Find(firstHost_, shown.c_str())) page->SetVisible(true);
  // Left is enabled past page 0; right only on page 0.
  if (zs::Item* left = Find(firstHost_, L"help_ce_page_left_button")) left->SetEnabled(editorHelpPage_ > 0);
  if (zs::Item* right = Find(firstHost_, L"help_ce_page_right_button")) right->SetEnabled(editorHelpPage_ == 0);
}

void Menu::PreviousHelpPage() {
  // Wraps: adding kHelpPages before subtracting keeps the value non-negative, so page 0 goes to
  // kHelpPages - 1.
  helpPage_ = (helpPage_ + kHelpPages - 1) % kHelpPages;
  UpdateHelpPage();
}

void Menu::NextHelpPage() {
  helpPage_ = (helpPage_ + 1) % kHelpPages;
  UpdateHelpPage();
}

void Menu::ShowHelpPage(int32_t page) {
  // Out-of-range pages are ignored.
  if (page < 0 || page >= kHelpPages) return;
  helpPage_ = page;
  UpdateHelpPage();
}

void Menu::PreviousEditorHelpPage() {
  // Clamped at page 0.
  editorHelpPage_ = std::max(0, editorHelpPage_ - 1);
  UpdateEditorHelpPage();
}

void Menu::NextEditorHelpPage() {
  // Clamped at the last editor page.
  editorHelpPage_ = std::min(kEditorHelpPages - 1, editorHelpPage_ + 1);
  UpdateEditorHelpPage();
}

void Menu::HideStyleSamples() {
  // The samples live on help page 2, whose look is the styles background. Each is hidden and stops
  // taking all input.
  zs::Item* page = Find(firstHost_, L"help_page_2");
  if (!page) return;
  for (int n = 1; n <= 3; ++n) {
    if (zs::Item* sample = Find(*page, (L"styles_sample_" + std::to_wstring(n)).c_str())) {
      sample->SetModal(false);
      sample->SetVisible(false);
    }
  }
}

// The sample takes the input until it is hidden.
void Menu::ShowStyleSample(int32_t sample) {
  // Looked up on the page currently shown, so a sample id works only while that page holds the
  // sample.
  zs::Item* page = Find(firstHost_, (L"help_page_" + std::to_wstring(helpPage_)).c_str());
  if (!page) return;
  if (zs::Item* shown = Find(*page, (L"styles_sample_" + std::to_wstring(sample)).c_str())) {
    shown->SetModal(true);
    shown->SetVisible(true);
  }
}

void Menu::HideHelp(zs::Item& host, bool cueFlow) {
  RunOn(host, kHelpScript, L"Hide", cueFlow ? FlowName() : std::wstring());
}

void Menu::CloseHelp() {
  // Read before the hide script runs, since its flow cue may move the state on.
  const int32_t state = FlowState();
  HideHelp(firstHost_, true);
  if (state != Velas3Script::kSecondIngamePanel) ShowMainControls();
}

// --- Credits -------------------------------------------------------------------------------------

// Over the in-game options the credits get a holder of their own inside the options; elsewhere
// they take the second host above the options.
void Menu::OpenCredits() {
  // Without a remembered options host nothing opens.
  if (FlowState() == Velas3Script::kSecondIngamePanel) {
    zs::Item* options = optionsHost_.Get();
    if (!options) return;
    // An earlier holder goes before a new one is made.
    RemoveCreditsHolder();
    auto* holder = new zs::Item(L"CreditsHolder");
    holder->SetPriority(kCreditsHolderPriority);
    options->AddChild(holder);
    holder->SetModal(true);
    creditsHolder_ = holder;
    // The holder is both owned through creditsHolder_ and used as the host.
    creditsHost_ = holder;
  } else {
    MountSecondHost();
    creditsHost_ = &secondHost_;
  }
  ShowCredits();
}

void Menu::ShowCredits() {
  zs::Item* host = creditsHost_.Get();
  if (!host) return;
  host->SetModal(true);
  RunOn(*host, kCreditsScript, L"Boot", std::wstring());
  RunOn(*host, kCreditsScript, L"Show", std::wstring());
  // Always opens on page 0.
  creditsPage_ = 0;
  UpdateCreditsPage();
}

void Menu::UpdateCreditsPage() {
  zs::Item* host = creditsHost_.Get();
  if (!host) return;
  for (int page = 0; page < kCreditsPages; ++page) {
    if (auto* shown = Find<zs::Actor>(*host, (L"credits_page_" + std::to_wstring(page)).c_str())) {
      // Pages are hidden by alpha 0 rather than by visibility.
      shown->SetAlpha(page == creditsPage_ ? 255 : 0);
    }
  }
  // Two pages: left works on page 1, right on page 0.
  if (zs::Item* left = Find(*host, L"credits_left_button")) left->SetEnabled(creditsPage_ == 1);
  if (zs::Item* right = Find(*host, L"credits_right_button")) right->SetEnabled(creditsPage_ == 0);
}

void Menu::PreviousCreditsPage() {
  // Only moves from page 1 to 0.
  if (creditsPage_ < 1) return;
  creditsPage_ = 0;
  UpdateCreditsPage();
}

void Menu::NextCreditsPage() {
  // Only moves from page 0 to 1.
  if (creditsPage_ > 0) return;
  creditsPage_ = 1;
  UpdateCreditsPage();
}

void Menu::HideCredits() {
  zs::Item* host = creditsHost_.Get();
  if (!host) return;
  host->SetModal(false);
  // The hide script always gets the flow cue.
  RunOn(*host, kCreditsScript, L"Hide", FlowName());
}

// Removing the host ends the hide script at once, and its cue reaches the main flow inside the
// removal: over the in-game options that cue closes the second panel, holder and all. The host
// is forgotten first, so the re-entered removal finds nothing left to do, and the holder is
// deleted only once nothing runs inside it any more.
void Menu::CloseCredits() {
  zs::Item* host = creditsHost_.Get();
  if (!host) return;
  HideCredits();
  creditsHost_ = nullptr;
  zs::Item* holder = creditsHolder_.Get();
  creditsHolder_ = nullptr;
  host->RemoveItem(true);
  // Null when the host was the second host, so nothing is deleted then.
  delete holder;
}

void Menu::RemoveCreditsHolder() {
  zs::Item* holder = creditsHolder_.Get();
  if (!holder) return;
  creditsHolder_ = nullptr;
  // A host that was this holder is forgotten too, so nothing later runs scripts on a deleted item.
  if (creditsHost_.Is(holder)) creditsHost_ = nullptr;
  holder->RemoveItem(true);
  delete holder;
}

// --- Quit confirmation ---------------------------------------------------------------------------

void Menu::OpenQuitConfirmation() {
  MountPanelHost();
  ShowQuitConfirmation(firstHost_, false, false);
  HideMainControls(true);
}

void Menu::ShowQuitConfirmation(zs::Item& host, bool inGame, bool toLevelSelection) {
  // Stored for the later quit. The in-game flag wins when choosing the label that runs between
  // Boot and Show.
  quitToLevelSelection_ = toLevelSelection ? 1 : 0;
  RunOn(host, kQuitScript, L"Boot", std::wstring());
  const wchar_t* variant = inGame ? L"IngameQuit" : toLevelSelection ? L"LevelSelect" : L"MainMenuQuit";
  RunOn(host, kQuitScript, variant, std::wstring());
  RunOn(host, kQuitScript, L"Show", std::wstring());
}

void Menu::HideQuitConfirmation(zs::Item& host, bool cueFlow) {
  RunOn(host, kQuitScript, L"Hide", cueFlow ? FlowName() : std::wstring());
}

void Menu::CloseQuitConfirmation() {
  const int32_t state = FlowState();
  HideQuitConfirmation(firstHost_, true);
  if (state != Velas3Script::kSecondIngamePanel) ShowMainControls();
}

// From the main menu the game ends at once; the registry goes first, as on every quit.
void Menu::ConfirmQuit() {
  const int32_t state = FlowState();
  // Both in-game states go through the in-game quit.
  if (state == Velas3Script::kSecondIngamePanel || state == Velas3Script::kIngameMenuUnpaused) {
    QuitFromIngameMenu();
    return;
  }
  HideQuitConfirmation(firstHost_, true);
  // The registry is cleared before the quit request.
  GetResourceRegistry().Clear();
  zs::GetApplication()->RequestQuit();
}

// --- In-game menu --------------------------------------------------------------------------------

// The scoring show first.
std::vector<zs::Item*> Menu::PausableModes() const {
  std::vector<zs::Item*> modes;
  // Each service may be unset or give null; the runway mode comes last.
  if (const auto& scoringShow = GetGameServices().scoringShow) {
    if (GameMode* show = scoringShow()) modes.push_back(show);
  }
  if (const auto& olderShow = GetGameServices().olderScoringShow) {
    if (GameMode* show = olderShow()) modes.push_back(show);
  }
  if (RunwayAccess* runway = GetRunwayMode()) modes.push_back(&runway->AsMode());
  return modes;
}

// Every nested pause is undone, not only the overlay's.
void Menu::ResumeFully(zs::Item& mode) {
  // A mode without a clock handler is left as it is.
  auto* clock = dynamic_cast<zs::ClockHandler*>(mode.GetHandler(zs::kTypeClockHandler));
  while (clock && clock->GetPauseCount() > 0) clock->Pause(false);
}

void Menu::ShowRackItems(bool visible) {
  RunwayAccess* runway = GetRunwayMode();
  if (!runway) return;
  for (int rack = 0; rack < kOverlayRacks; ++rack) runway->SetRackItemsVisible(rack, visible);
}

// The pause menu hides the racks' garments, unless a style card waits: it shows them.
void Menu::ShowIngameMenu() {
  OpenOverlay();
  RunIngameMenuScripts();
  RunwayAccess* runway = GetRunwayMode();
  // Without a runway, the racks are left unchanged.
  if (runway && runway->StyleCardQueue().empty()) ShowRackItems(false);
}

void Menu::ShowIngameMenuUnpaused() {
  OpenOverlayUnpaused();
  RunIngameMenuScripts();
}

void Menu::OpenOverlay() {
  const int32_t state = FlowState();
  // Already in the in-game menu or its second panel, nothing happens, so no mode is paused twice.
  if (state == Velas3Script::kIngameMenu || state == Velas3Script::kSecondIngamePanel) return;
  firstHost_.SetPriority(kOverlayPriority);
  firstHost_.SetModal(true);
  // The host is emptied before the panel host is shown and the state moves on.
  firstHost_.RemoveItem(true);
  Velas3Script* script = GetGameScript();
  if (script) {
    script->ShowPanelHost(true);
    script->GotoState(Velas3Script::kIngameMenu, 0);
  }
  // Each mode is paused once here; CloseOverlay undoes every level of pause.
  for (zs::Item* mode : PausableModes()) mode->Pause(true);
}

// Nothing when the overlay is already down: the hide scripts' cues may come back into it.
void Menu::CloseOverlay() {
  Velas3Script* script = GetGameScript();
  // Needs the game script, a host that still has a parent, and a state other than in-mode.
  if (!script || !firstHost_.GetParent() || FlowState() == Velas3Script::kInMode) return;
  firstHost_.SetModal(false);
  script->ShowPanelHost(false);
  script->GotoState(Velas3Script::kInMode, 0);
  for (zs::Item* mode : PausableModes()) ResumeFully(*mode);
  ShowRackItems(true);
}

void Menu::OpenOverlayUnpaused() {
  // Like OpenOverlay, but with no state guard and no mode paused.
  firstHost_.SetPriority(kOverlayPriority);
  firstHost_.SetModal(true);
  firstHost_.RemoveItem(true);
  if (Velas3Script* script = GetGameScript()) {
    script->ShowPanelHost(true);
    script->GotoState(Velas3Script::kIngameMenuUnpaused, 0);
  }
}

void Menu::CloseOverlayUnpaused() {
  Velas3Script* script = GetGameScript();
  // Leaves the modes and racks as they are, matching the unpaused open.
  if (!script || !firstHost_.GetParent() || FlowState() == Velas3Script::kInMode) return;
  firstHost_.SetModal(false);
  script->ShowPanelHost(false);
  script->GotoState(Velas3Script::kInMode, 0);
}

// A state asked for in this frame has not taken effect yet: opening the overlay and running the
// scripts go together.
void Menu::RunIngameMenuScripts() {
  const int32_t state = FlowState();
  // The scripts are not run again while the in-game menu or its second panel is up.
  if (state == Velas3Script::kIngameMenu || state == Velas3Script::kSecondIngamePanel) return;
  RunOn(firstHost_, kIngameMenuScript, L"Boot", std::wstring());
  RunOn(firstHost_, kIngameMenuScript, L"Show", std::wstring());
}

void Menu::HideIngameMenu() { RunOn(firstHost_, kIngameMenuScript, L"Hide", FlowName()); }

void Menu::OpenSecondPanel() {
  // The first host stops taking all input, so the second host inside it does.
  firstHost_.SetModal(false);
  // The second host is emptied and taken from any parent, such as the menu node, before it goes
  // inside the first.
  secondHost_.RemoveItem(false);
  if (zs::Item* parent = secondHost_.GetParent()) parent->RemoveChild(&secondHost_);
  firstHost_.AddChild(&secondHost_);
  secondHost_.SetModal(true);
  secondHost_.SetPriority(kModalPanelPriority);
  if (Velas3Script* script = GetGameScript()) script->GotoState(Velas3Script::kSecondIngamePanel, 0);
}

// The panel's scripts end as the host is emptied and cue the main flow, which comes back here:
// the host leaves the first one before it is emptied, so that second call finds it gone.
void Menu::CloseSecondPanel() {
  if (secondHost_.GetParent() != &firstHost_) return;
  secondHost_.SetModal(false);
  firstHost_.SetModal(true);
  if (Velas3Script* script = GetGameScript()) script->GotoState(Velas3Script::kIngameMenu, 0);
  firstHost_.RemoveChild(&secondHost_);
  secondHost_.RemoveItem(false);
}

void Menu::OpenIngameOptions() {
  OpenSecondPanel();
  ShowOptions(secondHost_);
}

void Menu::OpenIngameHelp() {
  OpenSecondPanel();
  ShowHelp(secondHost_);
}

void Menu::OpenIngameQuitToLevelSelection() {
  OpenSecondPanel();
  ShowQuitConfirmation(secondHost_, false, true);
}

void Menu::OpenIngameQuitToMainMenu() {
  OpenSecondPanel();
  ShowQuitConfirmation(secondHost_, true, false);
}

// The scoring show, which would end first, is not built yet.
void Menu::QuitFromIngameMenu() {
  // The quit panel, the second panel, the in-game menu and the overlay go in that order; closing
  // the overlay resumes the modes.
  HideQuitConfirmation(secondHost_, true);
  CloseSecondPanel();
  HideIngameMenu();
  CloseOverlay();
  // A running show ends first, handing nothing back.
  const auto& scoringShow = GetGameServices().scoringShow;
  const bool showRunning = scoringShow && scoringShow() != nullptr;
  if (showRunning && GetGameServices().quitScoringShow) GetGameServices().quitScoringShow();
  // The older screen closes itself; the runway then closes as from a plain level.
  const auto& olderShow = GetGameServices().olderScoringShow;
  if (olderShow && olderShow() && GetGameServices().quitOlderScoringShow) GetGameServices().quitOlderScoringShow();
  if (RunwayAccess* runway = GetRunwayMode()) {
    // quitToLevelSelection_ was set when the confirmation was shown.
    if (quitToLevelSelection_ == 0) {
      runway->ExitToMainMenu();
    } else {
      // The runway is told whether a scoring show was running.
      runway->QuitToLevelSelection(showRunning);
    }
  } else if (ChooseStyleMode* chooseStyle = GetChooseStyleMode()) {
    if (quitToLevelSelection_ == 0) {
      chooseStyle->QuitToMainMenu();
    } else {
      chooseStyle->QuitToLevelSelection();
    }
  }
}

// --- Sweepstakes panel ---------------------------------------------------------------------------

void Menu::SetSweepstakesButtonVisible(bool visible) {
  // Items the main menu lacks are skipped.
  for (const wchar_t* name : kSweepstakesButtonItems) {
    if (zs::Item* item = Find(*this, name)) item->SetVisible(visible);
  }
}

void Menu::OpenSweepstakes() {
  MountPanelHost();
  ShowSweepstakesPanel(firstHost_, SweepstakesPageAddress());
  HideMainControls(true);
}

void Menu::ShowSweepstakesPanel(zs::Item& host, const std::string& address) {
  RunOn(host, kSweepstakesScript, L"Boot", std::wstring());
  RunOn(host, kSweepstakesScript, L"Show", std::wstring());
  sweepstakesShown_ = true;
  // Any earlier page actor goes before a new one is made.
  ReleaseHtmlActor();
  zs::Item* holder = Find(host, kWebHolder);
  if (!holder) {
    zs::DebugStream() << L"The sweepstakes panel has no \"web_holder\": the page is not shown";
    return;
  }
  auto* actor = new zs::HtmlActor();
  actor->SetName(L"sweepstakes_page");
  actor->SetPriority(kHtmlActorPriority);
  zs::ResourceManager* resources = zs::GetResourceManager();
  zs::Display* display = resources ? resources->GetDisplay() : nullptr;
  // Falls back to the application's display when the resource manager has none.
  if (!display) display = zs::GetApplication()->GetDisplay();
  actor->CreateView(display, holder->GetWidth(), holder->GetHeight(), zs::A8R8G8B8);
  web::WebView* view = actor->GetWebView();
  if (view) view->setTransparent(true);
  // Hidden while it is set up and attached, then shown once it is in the holder.
  actor->SetVisible(false);
  if (view) {
    view->focus();
    // The menu receives the page's navigation, loading and callback notifications.
    view->setListener(this);
    view->setCallback(kHtmlCloseCallback);
  }
  actor->SetIsOnIgnoresTrans(true);
  htmlActor_ = actor;
  webPanelOpen_ = true;
  holder->AddChild(actor);
  actor->SetVisible(true);
  if (!view) {
    zs::DebugStream() << L"The sweepstakes panel has no web view: the page is not shown";
    return;
  }
  view->loadURL(address);
  // 0 means not waiting.
  webPanelOpenedAt_ = std::max<uint32_t>(1, zs::GetTimeMs());
}

void Menu::HideSweepstakesPanel(zs::Item& host, bool cueFlow) {
  RunOn(host, kSweepstakesScript, L"Hide", cueFlow ? FlowName() : std::wstring());
}

// The waiting ends and the page lets go of the menu: a late notification of the closed view
// cannot reach whatever the host shows later.
void Menu::CloseSweepstakesPanel() {
  // Runs once per shown panel; a second close does nothing.
  if (!sweepstakesShown_) return;
  sweepstakesShown_ = false;
  webPanelOpen_ = false;
  webPanelOpenedAt_ = 0;
  ReleaseHtmlActor();
  HideSweepstakesPanel(firstHost_, true);
  ShowMainControls();
}

// The actor may be in the middle of the frame's updates (this may run in its view's callback):
// the root deletes it after its cycle.
void Menu::ReleaseHtmlActor() {
  zs::HtmlActor* actor = htmlActor_.Get();
  // Cleared first, so a call made again from inside finds nothing to release.
  htmlActor_ = nullptr;
  if (!actor) return;
  if (web::WebView* view = actor->GetWebView()) {
    view->setListener(nullptr);
    view->unfocus();
  }
  actor->SetVisible(false);
  if (zs::Item* parent = actor->GetParent()) parent->RemoveChild(actor);
  if (zs::RootItem* root = zs::GetRootItem()) {
    root->QueueDelete(actor);
  } else {
    delete actor;
  }
}

// A signed difference keeps the check right across the clock's wrap and while the next report
// is still ahead.
void Menu::CheckWebPanelWaiting() {
  if (webPanelOpenedAt_ == 0) return;
  const TResourceHandle<int> defined{istring(L"SweepstakesAwaitingTime")};
  // The wait comes from the SweepstakesAwaitingTime resource or the default, and negatives count
  // as 0.
  const uint32_t awaiting = static_cast<uint32_t>(std::max(0, defined ? *defined : kDefaultAwaitingTimeMs));
  if (static_cast<int32_t>(zs::GetTimeMs() - webPanelOpenedAt_) <= static_cast<int32_t>(awaiting)) return;
  // The next report comes kConnectionProblemRepeatMs later, and the value is never 0, so waiting
  // goes on. For example, opened at 1000 with a 5000 ms wait, the first report comes after 6000
  // and each later one after another repeat.
  webPanelOpenedAt_ = std::max<uint32_t>(1, webPanelOpenedAt_ + kConnectionProblemRepeatMs);
  RunOn(firstHost_, kSweepstakesScript, L"ConnectionProblems", std::wstring());
}

void Menu::onBeginNavigation(const std::string& url) {
  // Any URL containing the marker counts as an entry.
  if (url.find(kSweepstakesEnteredMarker) == std::string::npos) return;
  RecordSweepstakesEntry();
  // Kept at once: the entry must outlast a game that ends without saving.
  if (Velas3Script* script = GetGameScript()) script->SaveCurrentProfile();
}

void Menu::onBeginLoading(const std::string&, int, const std::wstring&) {
  // Any load start ends the waiting and clears a shown connection-problem notice.
  if (webPanelOpenedAt_ != 0) {
    webPanelOpenedAt_ = 0;
    RunOn(firstHost_, kSweepstakesScript, L"NoConnectionProblem", std::wstring());
  }
  if (zs::Item* loading = Find(*this, kLoadingText)) loading->SetVisible(false);
}

void Menu::onCallback(const std::string& name, const std::vector<std::wstring>&) {
  // Only the close callback is handled; others are ignored.
  if (name == kHtmlCloseCallback) CloseSweepstakesPanel();
}

// --- Style cards ---------------------------------------------------------------------------------

namespace {

// The clothing type of a garment, as its view shows it.
int ClothingTypeOf(const istring& item) {
  // A throwaway view is dressed only to read the garment's type.
  KitViewActor view;
  view.ShowClothing(item.GetText());
  return view.GetClothingType();
}

}  // namespace

// The cache keeps one slot per sample item, empty where no picture could be made, so picture k is
// always sample k's. An undefined style keeps an empty entry.
void Menu::PrepareStyleCard(const std::wstring& style) {
  // Each style is prepared once; later calls return at once.
  if (styleCardCache_.count(style)) return;
  // The entry is made before the style lookup, so a missing style is cached empty and not tried
  // again.
  std::vector<zs::SurfacePtr>& pictures = styleCardCache_[style];
  const TResourceHandle<StyleData> data{istring(style)};
  if (!data) {
    zs::DebugStream() << L"style card: no style " << style;
    return;
  }
  std::vector<int> types;
  for (const istring& item : data->sampleItems) types.push_back(ClothingTypeOf(item));
  // Only as many sample items as the layout gives slots get pictures.
  const size_t shown = StyleCardLayout::LayOutSlots(types).size();
  int smallCard = 0;
  for (size_t k = 0; k < shown; ++k) {
    KitViewActor view;
    view.ShowClothing(data->sampleItems[k].GetText());
    const std::wstring file = StyleCardPicture::FileName(style, static_cast<int>(k));
    // A picture already saved is reused; otherwise one is generated with this file name.
    zs::SurfacePtr picture = StyleCardPicture::Load(file);
    if (!picture) {
      std::wstring background = L"style_card_big", overlay = L"style_card_big_reflect";
      // Suits get the big card, and other types cycle the small cards. With kSmallCards 3, the
      // first four small items use cards 1, 2, 3, 1.
      if (types[k] != StyleCardLayout::kSuitType) {
        const int n = smallCard + 1;
        background = L"style_card_small_" + std::to_wstring(n);
        overlay = L"style_card_small_reflect_" + std::to_wstring(n);
        smallCard = n % StyleCardPicture::kSmallCards;
      }
      picture = StyleCardPicture::Generate(data->sampleItems[k].GetText(), types[k], view.GetGender(), background,
                                           overlay, file);
    }
    pictures.push_back(picture);
  }
}

const std::vector<zs::SurfacePtr>* Menu::GetStyleCardPictures(const std::wstring& style) const {
  const auto found = styleCardCache_.find(style);
  // Null for a style never prepared; an empty vector for an undefined one.
  return found == styleCardCache_.end() ? nullptr : &found->second;
}

void Menu::OpenStyleCardPanel() {
  RunOn(firstHost_, kStyleCardScript, L"Boot", std::wstring());
  RunOn(firstHost_, kStyleCardScript, L"Show", std::wstring());
}

void Menu::ShowStyleCardPanel(const std::wstring& style) {
  // Prepared first, so the pictures exist when the slots are filled.
  PrepareStyleCard(style);
  const TResourceHandle<StyleData> data{istring(style)};
  // The stripped name names the text picture and is the attribute left out of the list.
  const std::wstring base = StripStyleGenderPrefix(style);
  // 2. The name as a picture, when the data has one.
  if (auto* name = Find<zs::Actor>(firstHost_, L"style_card_style_name")) {
    const std::wstring file = L"images/menus/style_card/texts/" + zs::EscapeFileName(base) + L".png";
    zs::ByteBuffer bytes;
    zs::ResourceManager* resources = zs::GetResourceManager();
    zs::ResAnim* image = nullptr;
    // The file is read first, so a missing file hides the name actor rather than loading an image.
    if (resources && zs::GetApplication()->GetFileSystem()->ReadFile(bytes, file)) {
      image = resources->GetImageFromFile(file, file);  // each style its own picture
    }
    if (image) {
      name->SetAnim(image, name->GetLoop(), name->GetCel());
      name->SetVisible(true);
    } else {
      name->SetVisible(false);
    }
  }
  // 3.
  if (auto* description = Find<zs::TextBlock>(firstHost_, L"style_card_style_description")) {
    description->SetText(data ? data->desc.GetText() : std::wstring());
  }
  // 4. The attributes by weight, heaviest first, the style's own base name left out.
  std::vector<std::pair<istring, int>> weighted;
  if (data) {
    for (const auto& entry : data->weights) {
      // Each attribute's weight is looked up for this style in the style registry.
      weighted.emplace_back(entry.first, GetStyleRegistry().GetAttributeWeight(entry.first, istring(style)));
    }
  }
  const std::vector<istring> attributes = StyleCardLayout::OrderAttributes(weighted, base);
  for (int i = 0; i < kStyleCardAttributes; ++i) {
    wchar_t name[32];
    swprintf(name, 32, L"style_card_attribute_%i", i);
    if (auto* label = Find<zs::Label>(firstHost_, name)) {
      // Labels past the attribute count are blanked.
      label->SetText(static_cast<size_t>(i) < attributes.size() ? GetLocalizedAttributeName(attributes[i])
                                                                  : std::wstring());
    }
  }
  // 5. The pictures in their slots; 6. the picture actors of no shown item are hidden (also
  // those a style before this one showed).
  zs::Item* holder = Find(firstHost_, L"style_card_holder");
  const std::vector<zs::SurfacePtr>* pictures = GetStyleCardPictures(style);
  std::vector<int> types;
  if (data) {
    for (const istring& item : data->sampleItems) types.push_back(ClothingTypeOf(item));
  }
  // The same types as in PrepareStyleCard give the same layout, so slot k matches picture k.
  const std::vector<int> slots = StyleCardLayout::LayOutSlots(types);
  // Without a holder the loop does not run.
  for (int k = 0; k < StyleCardLayout::kSlots && holder; ++k) {
    auto* actor = Find<zs::Actor>(*holder, (L"clothingBG_" + std::to_wstring(k)).c_str());
    if (!actor) continue;
    const size_t index = static_cast<size_t>(k);
    if (index >= slots.size()) {
      actor->SetVisible(false);
      continue;
    }
    actor->SetVisible(true);
    actor->SetPosition(StyleCardLayout::SlotPosition(slots[index]));
    // A slot without a picture gets an empty surface.
    actor->SetSurface(pictures && index < pictures->size() ? (*pictures)[index] : zs::SurfacePtr());
  }
}

void Menu::HideStyleCardPanel() { RunOn(firstHost_, kStyleCardScript, L"Hide", FlowName()); }

void Menu::ShowNextStyleCard() {
  RunwayAccess* runway = GetRunwayMode();
  // Nothing happens without a queued card. Otherwise the overlay and panel open, then the front
  // style is taken off the queue and shown.
  if (!runway || runway->StyleCardQueue().empty()) return;
  OpenOverlay();
  OpenStyleCardPanel();
  const std::wstring style = runway->StyleCardQueue().front();
  runway->StyleCardQueue().erase(runway->StyleCardQueue().begin());
  ShowStyleCardPanel(style);
}

void Menu::AdvanceStyleCard() {
  RunwayAccess* runway = GetRunwayMode();
  // An empty queue hides the panel, and the hide cue returns the flow.
  if (!runway || runway->StyleCardQueue().empty()) {
    HideStyleCardPanel();
    return;
  }
  const std::wstring style = runway->StyleCardQueue().front();
  runway->StyleCardQueue().erase(runway->StyleCardQueue().begin());
  ShowStyleCardPanel(style);
}
