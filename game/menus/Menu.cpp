#include "game/menus/Menu.h"

#include <algorithm>

#include "framework/ButtonHandler.h"
#include "framework/ResourceManager.h"
#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "game/GameSettings.h"
#include "game/Velas3.h"
#include "game/Velas3Script.h"
#include "game/menus/MainMenu.h"
#include "game/menus/PlayerNames.h"
#include "levels/PlayerProfile.h"
#include "shell/Application2.h"
#include "shell/ApplicationWin32.h"
#include "shell/DebugStream.h"
#include "shell/Event.h"
#include "shell/EventQueue.h"
#include "shell/FileSystem.h"
#include "framework/EventManager.h"
#include "framework/EvtHandler.h"
#include "widgets/ClickableLabelHandler.h"
#include "widgets/Edit.h"
#include "widgets/Label.h"
#include "widgets/ParticleRect.h"
#include "widgets/RadioGroup.h"

namespace {

constexpr int32_t kMenuNodePriority = 100;
constexpr int32_t kFirstHostPriority = 700;
constexpr int32_t kSecondHostPriority = 800;
constexpr int32_t kModalPanelPriority = 9000;
constexpr int32_t kMainMenuPriority = 801;
constexpr int32_t kCursorTrailPriority = 7000;
constexpr int32_t kCursorTrailTemplate = 2;
constexpr uint8_t kPlayButtonDimmed = 50;

constexpr const wchar_t* kReleasedOnLeaving[] = {
    L"mainmenu_large_panel", L"mainmenu_background_00", L"mainmenu_bg_map", L"mainmenu_flash_01",
    L"mainmenu_flash_02", L"mainmenu_velaBase", L"mainmenu_velaEyes", L"mainmenu_velaModels",
    L"img_mainmenu_girl_01_01", L"img_mainmenu_girl_01_02", L"img_mainmenu_girl_01_03", L"img_mainmenu_girl_01_04",
    L"img_mainmenu_girl_02", L"img_mainmenu_girl_03_01", L"img_mainmenu_girl_03_02", L"img_mainmenu_girl_03_03",
    L"img_mainmenu_girl_03_04", L"img_mainmenu_girl_04_01", L"img_mainmenu_girl_04_02", L"mainmenu_logo",
    L"mainmenu_play_button", L"mainmenu_play_button_anim", L"mainmenu_awards_button", L"mainmenu_options_button",
    L"mainmenu_help_button", L"mainmenu_exit_button", L"dbtn_sweeptakes", L"dbtn_sweeptakes_text",
    L"mainmenu_exit_message"};

std::wstring ScriptId(const wchar_t* script, const wchar_t* label) { return std::wstring(script) + L":" + label; }

std::wstring RowName(int i) {
  wchar_t name[32];
  swprintf(name, 32, L"pprofiles_pl_name_%02d", i);
  return name;
}

// A script-made item the program looks up; a script that did not make it leaves the step out.
template <typename T = zs::Item>
T* Find(zs::Item& in, const wchar_t* name) {
  return dynamic_cast<T*>(in.FindItem(name));
}

}  // namespace

Menu* GetMenu() {
  Velas3Script* script = GetGameScript();
  return script ? script->GetMenu() : nullptr;
}

Menu::Menu() : Item(L"Menu"), menuNode_(L"MenuNode"), firstHost_(L"SubMenu1"), secondHost_(L"SubMenu2") {
  SetPriority(kPriority);
  menuNode_.SetPriority(kMenuNodePriority);
  firstHost_.SetPriority(kFirstHostPriority);
  secondHost_.SetPriority(kSecondHostPriority);
  AddChild(&menuNode_);
}

Menu::~Menu() {
  menuNode_.RemoveItem(false);
  delete mainMenuItem_;
  delete cursorTrail_;
  firstHost_.RemoveItem(true);
  secondHost_.RemoveItem(true);
}

zs::PlayerList* Menu::Players() const {
  GameSettings* settings = GetGameSettings();
  return settings ? &settings->Players() : nullptr;
}

bool Menu::HasCurrentPlayer() const {
  zs::PlayerList* players = Players();
  return players && !players->GetCurrentPlayerName().empty();
}

std::wstring Menu::FlowName() const { return Velas3Script::kName; }

void Menu::PostClick(int32_t id) {
  if (zs::RootItem* root = zs::GetRootItem()) root->PostEvent(zs::kEventButtonClick, id, 0, 0);
}

void Menu::RunOn(zs::Item& host, const wchar_t* script, const wchar_t* label, const std::wstring& cue) {
  host.RunScript(ScriptId(script, label), cue);
}

// --- Main controls -----------------------------------------------------------------------------

void Menu::Boot() {
  menuNode_.RemoveItem(false);
  if (mainMenuItem_) {
    menuNode_.RemoveChild(mainMenuItem_);
    delete mainMenuItem_;
  }
  mainMenuItem_ = new MainMenu();
  mainMenuItem_->SetPriority(kMainMenuPriority);
  mainMenuItem_->Build();
  mainMenuItem_->GetHostButton()->SetName(L"mainmenu_host_button");
  mainMenuItem_->GetDistributorButton()->SetName(L"distBtn");
  mainMenuItem_->GetHostButton()->SetClickSound(L"sfx_generic_button");
  mainMenuItem_->GetDistributorButton()->SetClickSound(L"sfx_generic_button");
  menuNode_.AddChild(mainMenuItem_);
  RunOn(menuNode_, kMainMenuScript, L"Boot", std::wstring());
  if (cursorTrail_) {
    menuNode_.RemoveChild(cursorTrail_);
    delete cursorTrail_;
  }
  cursorTrail_ = new zs::ParticleRect();
  cursorTrail_->SetName(L"cursorTrail");
  cursorTrail_->GetSystem(0, kCursorTrailTemplate);
  cursorTrail_->SetPriority(kCursorTrailPriority);
  menuNode_.AddChild(cursorTrail_);
}

void Menu::ShowMainControls() {
  if (mainMenuItem_) {
    mainMenuItem_->SetModal(false);
    RunOn(*mainMenuItem_, kMainMenuScript, L"ShowAllMainControlsScript", FlowName());
    RunOn(*mainMenuItem_, kMainMenuScript, L"EnableAllMainControlsScript", std::wstring());
  }
  zs::PlayerList* players = Players();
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
}

void Menu::HideMainControls(bool cueFlow) {
  if (Velas3Script* script = GetGameScript()) script->SetMenuInputLock(true);
  mainControlsActive_ = false;
  if (!mainMenuItem_) return;
  RunOn(*mainMenuItem_, kMainMenuScript, L"DisableAllMainControlsScript", std::wstring());
  RunOn(*mainMenuItem_, kMainMenuScript, L"HideAllMainControlsScript", cueFlow ? FlowName() : std::wstring());
}

void Menu::ShowLargePanel() { RunOn(menuNode_, kMainMenuScript, L"ShowLargePanelScript", std::wstring()); }

void Menu::ReturnToMainMenu() {
  if (Velas3Script* script = GetGameScript()) script->GotoState(Velas3Script::kBackToMainMenu, 0);
}

// A released image loads again on its next use.
void Menu::ReleaseMainMenuResources() {
  zs::ResourceManager* resources = zs::GetResourceManager();
  if (!resources) return;
  // The main screen's items show these images and stay alive off the tree (a button among them
  // may still be the roll-over button): they go first, and Boot builds them again.
  menuNode_.RemoveItem(false);
  if (mainMenuItem_) {
    menuNode_.RemoveChild(mainMenuItem_);
    delete mainMenuItem_;
    mainMenuItem_ = nullptr;
  }
  for (const wchar_t* id : kReleasedOnLeaving) {
    if (zs::Res* loaded = resources->FindLoaded(id)) resources->Release(loaded);
  }
}

// Ids of panels that are not built yet do nothing.
void Menu::HandleClick(int32_t id, int32_t) {
  if (id >= kProfilesFirstRow && id <= kProfilesLastRow) {
    SelectPlayerRow(id);
    return;
  }
  switch (id) {
    case kPlayers: OpenPlayerProfiles(); break;
    case kPlay: OnPlay(); break;
    case kReturnToMainMenu: ReturnToMainMenu(); break;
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
  zs::Item* anim = Find(*this, L"mainmenu_play_button_anm");
  auto* button = Find<zs::Actor>(*this, L"mainmenu_play_button");
  if (!anim || !button) return;
  zs::EventParam x = 0, y = 0;
  event.GetEventPoint(zs::kPropMousePosition, x, y);
  const bool over = anim->HitTest(zs::Point(static_cast<int32_t>(x), static_cast<int32_t>(y)));
  anim->SetVisible(!over);
  button->SetAlpha(over ? 255 : kPlayButtonDimmed);
}

bool Menu::HandleEvent(zs::Event& event) {
  const int32_t kind = event.GetEventType();
  if (mainControlsActive_ && (kind == zs::kEventMouseMotion || kind == zs::kEventButtonDown || kind == zs::kEventButtonUp)) {
    HoverPlayButton(event);
  }
  return Item::HandleEvent(event);
}

void Menu::Cycle() {
  if (cursorTrail_) {
    int x = 0, y = 0;
    zs::GetLastMousePosition(x, y);
    cursorTrail_->SetPosition(zs::Point(x, y));
  }
  CheckAddPlayer();
  StepFirstRunChain();
  Item::Cycle();
}

// --- Panel hosts -------------------------------------------------------------------------------

void Menu::MountPanelHost() {
  firstHost_.RemoveItem(true);
  menuNode_.AddChild(&firstHost_);
}

void Menu::MountSecondHost() {
  secondHost_.RemoveItem(true);
  menuNode_.AddChild(&secondHost_);
}

// --- Player profile panels ---------------------------------------------------------------------

void Menu::OnPlay() {
  if (HasCurrentPlayer()) {
    if (Velas3Script* script = GetGameScript()) script->GotoState(Velas3Script::kPlayPressed, 0);
    HideMainControls(true);
    return;
  }
  firstRunFlow_ = true;
  addPlayerOpened_ = false;
  PostClick(kPlayers);
}

void Menu::OpenPlayerProfiles() {
  HideMainControls(true);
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
  for (int i = 0; i < kMaxPlayers; ++i) playerRows_[i] = Find<zs::Label>(firstHost_, RowName(i).c_str());
  FillPlayerRows();
}

void Menu::FillPlayerRows() {
  zs::PlayerList* players = Players();
  if (!players) return;
  const std::vector<std::wstring> names = players->GetNames();
  if (names.empty()) return;
  const std::wstring current = players->GetCurrentPlayerName();
  auto* radio = Find<zs::RadioGroup>(firstHost_, L"pprofiles_radio");
  for (int i = 0; i < kMaxPlayers; ++i) {
    zs::Label* row = playerRows_[i].Get();
    if (!row) continue;
    if (static_cast<size_t>(i) < names.size()) {
      row->SetText(names[i]);
      row->SetVisible(true);
      row->RemoveHandlers();
      row->AddHandler(new zs::ClickableLabelHandler());
      if (names[i] == current && radio) radio->SelectByName(RowName(i));
    } else {
      row->SetVisible(false);
      // Taken off and deleted: the row owns its handlers.
      while (zs::EvtHandler* handler = row->GetHandler(zs::kTypeButtonHandler)) {
        row->RemoveHandler(handler);
        delete handler;
      }
    }
  }
  const int count = static_cast<int>(names.size());
  if (zs::Item* add = Find(firstHost_, L"pprofiles_new_button")) add->SetEnabled(count < kMaxPlayers);
  if (zs::Item* remove = Find(firstHost_, L"pprofiles_delete_button")) remove->SetEnabled(count >= 2);
}

void Menu::SelectPlayerRow(int32_t id) {
  zs::PlayerList* players = Players();
  if (!players) return;
  const std::vector<std::wstring> names = players->GetNames();
  const size_t index = static_cast<size_t>(id - kProfilesFirstRow);
  if (index < names.size()) players->SetCurrentPlayer(names[index]);
}

// The progress files of the players deleted in the panel go only once the list without them is
// saved: a cancel, or a list that could not be saved, keeps every player with their progress.
void Menu::ConfirmPlayerProfiles() {
  zs::PlayerList* players = Players();
  if (players && players->Save()) {
    zs::FileSystem* files = zs::GetApplication()->GetFileSystem();
    for (const std::wstring& name : pendingDeletions_) files->DeleteFile(PlayerProfile::ProgressFileName(name));
  }
  pendingDeletions_.clear();
  if (Velas3Script* script = GetGameScript()) script->LoadCurrentProfile();
  HidePlayerProfiles();
  if (!firstRunFlow_) ShowMainControls();
}

void Menu::CancelPlayerProfiles() {
  if (zs::PlayerList* players = Players()) {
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
  secondHost_.SetPriority(kModalPanelPriority);
  secondHost_.SetModal(true);
  RunOn(secondHost_, kAddPlayerScript, L"Boot", std::wstring());
  // The player types the name at once.
  if (auto* edit = Find<zs::Edit>(secondHost_, L"pprofiles_add_edit")) edit->SetFocus(true);
  RunOn(secondHost_, kAddPlayerScript, L"Show", std::wstring());
}

void Menu::HideAddPlayer() {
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
    if (!name.empty() && !players->HasPlayer(name) && players->AddPlayer(name)) players->SetCurrentPlayer(name);
  }
  HideAddPlayer();
  FillPlayerRows();
}

// The typed name shows in its normalised form; the yes button waits for a new name.
void Menu::CheckAddPlayer() {
  auto* edit = Find<zs::Edit>(secondHost_, L"pprofiles_add_edit");
  zs::Item* exists = Find(secondHost_, L"pprofiles_exists_text");
  zs::Item* yes = Find(secondHost_, L"pprofiles_add_yes_button");
  zs::PlayerList* players = Players();
  if (!edit || !exists || !yes || !players) return;
  std::wstring name = edit->GetText();
  NormalizePlayerName(name);
  if (name != edit->GetText()) edit->SetText(name);
  const bool taken = !name.empty() && players->HasPlayer(name);
  exists->SetVisible(taken);
  yes->SetEnabled(!name.empty() && !taken);
}

void Menu::StepFirstRunChain() {
  if (!firstRunFlow_ || addPlayerOpened_) return;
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
  if (auto* label = Find<zs::Label>(secondHost_, L"pprofiles_delete_playername")) {
    zs::PlayerList* players = Players();
    label->SetText(players ? players->GetCurrentPlayerName() : std::wstring());
  }
  RunOn(secondHost_, kDeletePlayerScript, L"Show", std::wstring());
}

void Menu::ConfirmDeletePlayer() {
  zs::Label* selected = nullptr;
  for (const zs::ItemRef<zs::Label>& row : playerRows_) {
    if (row && row->IsSelected()) {
      selected = row.Get();
      break;
    }
  }
  zs::PlayerList* players = Players();
  if (selected && players) {
    const std::wstring name = selected->GetText();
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
