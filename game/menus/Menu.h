// The item that holds the main menu and every menu panel: the main screen's controls, the panel
// hosts the panels' screen scripts run on, the click dispatch of every menu button, and the
// player profile panels (choose, add and delete players). It lives inside the main flow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Item.h"
#include "framework/ItemRef.h"

namespace zs {
class Label;
class ParticleRect;
class PlayerList;
}  // namespace zs

class MainMenu;

class Menu : public zs::Item {
 public:
  static constexpr int32_t kPriority = 5000;
  static constexpr int32_t kMaxPlayers = 9;

  // Click ids of the menu's own buttons.
  enum ClickId : int32_t {
    kPlayers = 10000,
    kPlay = 10001,
    kReturnToMainMenu = 10006,
    kProfilesOk = 13001,
    kProfilesCancel = 13002,
    kProfilesNew = 13003,
    kProfilesDelete = 13004,
    kProfilesFirstRow = 13100,
    kProfilesLastRow = 13109,
    kAddCancel = 13200,
    kAddOk = 13201,
    kDeleteCancel = 13300,
    kDeleteOk = 13301,
  };

  static constexpr const wchar_t* kMainMenuScript = L"xml/scripts/MainMenu.xml";
  static constexpr const wchar_t* kProfilesScript = L"xml/scripts/PlayerProfile.xml";
  static constexpr const wchar_t* kAddPlayerScript = L"xml/scripts/PlayerProfile_AddPlayer.xml";
  static constexpr const wchar_t* kDeletePlayerScript = L"xml/scripts/PlayerProfile_DeletePlayer.xml";

  Menu();
  ~Menu() override;
  Menu(const Menu&) = delete;

  // (Re)builds the main menu's fixed content: the MainMenu item, the main script's items and the
  // cursor trail.
  void Boot();
  void ShowMainControls();
  // cueFlow: the hide script reports to the main flow when it ends (which lifts the input lock).
  void HideMainControls(bool cueFlow);
  void ShowLargePanel();
  void ReturnToMainMenu();
  void ReleaseMainMenuResources();
  void HandleClick(int32_t id, int32_t value);

  // Whether the sweepstakes web panel is open (keyboard window messages then go to its view).
  bool IsWebPanelOpen() const { return false; }
  bool IsFirstRunFlow() const { return firstRunFlow_; }
  void EndFirstRunFlow() { firstRunFlow_ = false; }
  bool IsMainControlsActive() const { return mainControlsActive_; }
  void SetMainControlsActive(bool active) { mainControlsActive_ = active; }
  bool HasCurrentPlayer() const;
  // A click (kind 24) with the id, dispatched after the root's next cycle.
  void PostClick(int32_t id);

  zs::Item* GetMenuNode() { return &menuNode_; }
  zs::Item* GetFirstHost() { return &firstHost_; }
  zs::Item* GetSecondHost() { return &secondHost_; }
  MainMenu* GetMainMenu() const { return mainMenuItem_; }
  zs::ParticleRect* GetCursorTrail() const { return cursorTrail_; }

  // Panel hosts: emptied and attached to the menu node.
  void MountPanelHost();
  void MountSecondHost();

  // The player profile panels.
  void OnPlay();
  void OpenPlayerProfiles();
  void ShowPlayerProfiles();
  void FillPlayerRows();
  void SelectPlayerRow(int32_t id);
  void ConfirmPlayerProfiles();
  void CancelPlayerProfiles();
  void HidePlayerProfiles();
  void OpenAddPlayer();
  void ShowAddPlayer();
  void HideAddPlayer();
  void ConfirmAddPlayer();
  void OpenDeletePlayer();
  void ShowDeletePlayer();
  void HideDeletePlayer();
  void ConfirmDeletePlayer();
  // Players deleted in the open list panel whose progress files go on its OK.
  const std::vector<std::wstring>& GetPendingDeletions() const { return pendingDeletions_; }

  bool HandleEvent(zs::Event& event) override;
  void Cycle() override;

 private:
  zs::PlayerList* Players() const;
  std::wstring FlowName() const;
  void RunOn(zs::Item& host, const wchar_t* script, const wchar_t* label, const std::wstring& cue);
  void CheckAddPlayer();
  void StepFirstRunChain();
  void HoverPlayButton(zs::Event& event);

  bool firstRunFlow_ = false;
  bool addPlayerOpened_ = false;
  bool mainControlsActive_ = false;
  zs::Item menuNode_;
  MainMenu* mainMenuItem_ = nullptr;  // owned
  zs::Item firstHost_;
  zs::Item secondHost_;
  zs::ParticleRect* cursorTrail_ = nullptr;  // owned
  zs::ItemRef<zs::Label> playerRows_[kMaxPlayers];
  std::wstring playerAtOpen_;
  std::vector<std::wstring> pendingDeletions_;
};

// The menu of the running game's main flow, or null.
Menu* GetMenu();
