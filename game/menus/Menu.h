// The item that holds the main menu and every menu panel: the main screen's controls, the panel
// hosts the panels' screen scripts run on, the click dispatch of every menu button, and the
// player profile panels (choose, add and delete players). It lives inside the main flow.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/Item.h"
#include "framework/ItemRef.h"
#include "platform/web/WebViewListener.h"
#include "render/surfaces/Surface.h"

namespace zs {
class HtmlActor;
class Label;
class ParticleRect;
class OptionList;
class PlayerList;
class SliderKnob;
}  // namespace zs

class MainMenu;

class Menu : public zs::Item, public web::WebViewListener {
 public:
  static constexpr int32_t kPriority = 5000;
  static constexpr int32_t kMaxPlayers = 9;
  static constexpr int32_t kHelpPages = 7;
  static constexpr int32_t kEditorHelpPages = 2;
  static constexpr int32_t kCreditsPages = 2;

  // Click ids of the menu's own buttons.
  enum ClickId : int32_t {
    kPlayers = 10000,
    kPlay = 10001,
    kOpenOptions = 10003,
    kOpenHelp = 10004,
    kOpenQuit = 10005,
    kReturnToMainMenu = 10006,
    kOpenSweepstakes = 10007,
    kSweepstakesClose = 10008,
    kOptionsApply = 11001,
    kOptionsCancel = 11002,
    kOptionsFullScreen = 11100,
    kOptionsMusicMute = 11101,
    kOptionsSoundMute = 11102,
    kOptionsSoundSlider = 11103,
    kOptionsMusicSlider = 11104,
    kOptionsCredits = 11105,
    kIngameResume = 12001,
    kIngameQuitToLevelSelection = 12002,
    kIngameQuitToMainMenu = 12003,
    kIngameOptions = 12004,
    kIngameHelp = 12005,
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
    kStyleCardNext = 14001,
    kQuitNo = 16001,
    kQuitYes = 16002,
    kCreditsClose = 17001,
    kCreditsPrevious = 17002,
    kCreditsNext = 17003,
    kHelpClose = 19001,
    kHelpPrevious = 19002,
    kHelpNext = 19003,
    kHelpFirstTab = 19004,
    kHelpLastTab = 19010,
    kHelpHideSamples = 19112,
    kHelpFirstSample = 19213,
    kHelpLastSample = 19215,
    kEditorHelpPrevious = 19310,
    kEditorHelpNext = 19311,
    kSweepstakesCloseToo = 21001,
  };

  static constexpr const wchar_t* kMainMenuScript = L"xml/scripts/MainMenu.xml";
  static constexpr const wchar_t* kProfilesScript = L"xml/scripts/PlayerProfile.xml";
  static constexpr const wchar_t* kAddPlayerScript = L"xml/scripts/PlayerProfile_AddPlayer.xml";
  static constexpr const wchar_t* kDeletePlayerScript = L"xml/scripts/PlayerProfile_DeletePlayer.xml";
  static constexpr const wchar_t* kOptionsScript = L"xml/scripts/OptionsMenuScript.xml";
  static constexpr const wchar_t* kHelpScript = L"xml/scripts/Help.xml";
  static constexpr const wchar_t* kCreditsScript = L"xml/scripts/Credits.xml";
  static constexpr const wchar_t* kQuitScript = L"xml/scripts/QuitGame.xml";
  static constexpr const wchar_t* kIngameMenuScript = L"xml/scripts/IngameMenuScript.xml";
  static constexpr const wchar_t* kStyleCardScript = L"xml/scripts/StyleCardScript.xml";
  static constexpr const wchar_t* kSweepstakesScript = L"xml/scripts/SweeptakesMenuScript.xml";
  // The page's callback that closes the sweepstakes panel.
  static constexpr const char* kHtmlCloseCallback = "HtmlClose";
  static constexpr uint32_t kConnectionProblemRepeatMs = 10000;
  // Waited for the page to start loading when "SweepstakesAwaitingTime" is not defined.
  static constexpr int32_t kDefaultAwaitingTimeMs = 10000;
  // The sample played while the sound slider moves.
  static constexpr const wchar_t* kSoundSample = L"sfx_Accessory_place";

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
  bool IsWebPanelOpen() const { return webPanelOpen_; }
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
  MainMenu* GetMainMenu() const { return mainMenuItem_.Get(); }
  zs::ParticleRect* GetCursorTrail() const { return cursorTrail_.Get(); }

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

  // The options panel: working copies of the options while it is open, heard at once, stored on
  // apply.
  void OpenOptions();
  void OpenIngameOptions();
  void ShowOptions(zs::Item& host);
  void HideOptions(zs::Item& host, bool cueFlow);
  void CloseOptions();
  void ApplyOptions();
  void CancelOptions();
  void ToggleFullScreen();
  void ToggleMusicMute();
  void ToggleSoundMute();
  // value: the slider's value x 1000.
  void SetSoundVolumeFromSlider(int32_t value);
  void SetMusicVolumeFromSlider(int32_t value);
  bool GetWorkingFullScreen() const { return fullScreen_; }
  float GetWorkingMusicVolume() const { return musicVolume_; }
  float GetWorkingSoundsVolume() const { return soundsVolume_; }
  bool GetWorkingMusicMuted() const { return musicMuted_; }
  bool GetWorkingSoundMuted() const { return soundMuted_; }

  // The help: seven tabbed pages and a two-page clothing-editor help.
  void OpenHelp();
  void OpenIngameHelp();
  void ShowHelp(zs::Item& host);
  void UpdateHelpPage();
  void UpdateEditorHelpPage();
  void HideHelp(zs::Item& host, bool cueFlow);
  void CloseHelp();
  void PreviousHelpPage();
  void NextHelpPage();
  void ShowHelpPage(int32_t page);
  void PreviousEditorHelpPage();
  void NextEditorHelpPage();
  void HideStyleSamples();
  void ShowStyleSample(int32_t sample);
  int32_t GetHelpPage() const { return helpPage_; }
  int32_t GetEditorHelpPage() const { return editorHelpPage_; }

  // The credits: two pages, opened from the options.
  void OpenCredits();
  void ShowCredits();
  void UpdateCreditsPage();
  void HideCredits();
  void CloseCredits();
  void PreviousCreditsPage();
  void NextCreditsPage();
  // Takes the credits' holder out of the in-game options and deletes it; nothing when it is gone.
  void RemoveCreditsHolder();
  zs::Item* GetCreditsHost() const { return creditsHost_.Get(); }
  int32_t GetCreditsPage() const { return creditsPage_; }

  // The quit confirmation in its three variants.
  void OpenQuitConfirmation();
  void ShowQuitConfirmation(zs::Item& host, bool inGame, bool toLevelSelection);
  void HideQuitConfirmation(zs::Item& host, bool cueFlow);
  void CloseQuitConfirmation();
  void ConfirmQuit();
  bool IsQuitToLevelSelection() const { return quitToLevelSelection_ != 0; }

  // The in-game menu: the first host taken out of the menu and put over the running mode, with
  // the modes paused (main-flow state 114) or not (116); a panel opened from it runs on the
  // second host inside the first (115).
  void ShowIngameMenu();
  void ShowIngameMenuUnpaused();
  void OpenOverlay();
  void CloseOverlay();
  void OpenOverlayUnpaused();
  void CloseOverlayUnpaused();
  void RunIngameMenuScripts();
  void HideIngameMenu();
  void OpenSecondPanel();
  void CloseSecondPanel();
  void OpenIngameQuitToLevelSelection();
  void OpenIngameQuitToMainMenu();
  // Ends the running mode after a confirmed in-game quit.
  void QuitFromIngameMenu();

  // The sweepstakes panel: a web view of the survey form over the main menu. Each opening makes
  // a new actor and view; the close lets them go.
  void SetSweepstakesButtonVisible(bool visible);
  void OpenSweepstakes();
  // Shows the page of the address in the panel on the host.
  void ShowSweepstakesPanel(zs::Item& host, const std::string& address);
  void HideSweepstakesPanel(zs::Item& host, bool cueFlow);
  void CloseSweepstakesPanel();
  zs::HtmlActor* GetHtmlActor() const { return htmlActor_.Get(); }
  // 0 when not waiting for the page to start loading.
  uint32_t GetWebPanelOpenedAt() const { return webPanelOpenedAt_; }

  // The web view's notifications.
  void onBeginNavigation(const std::string& url) override;
  void onBeginLoading(const std::string& url, int statusCode, const std::wstring& mimeType) override;
  void onFinishLoading() override {}
  void onCallback(const std::string& name, const std::vector<std::wstring>& arguments) override;
  void onReceiveTitle(const std::wstring&) override {}
  void onChangeTargetURL(const std::string&) override {}
  void onChangeKeyboardFocus(bool) override {}
  void onFailLoading(const std::string&) override {}
  // Style cards: what a style asks for, with pictures of its sample garments on a model, made
  // once per style and kept until the program ends.
  void PrepareStyleCard(const std::wstring& style);
  // Opens the card panel over the runway for the first style of its queue and takes it off.
  void ShowNextStyleCard();
  // The next queued style in the same panel, or the panel closes when none is left.
  void AdvanceStyleCard();
  void OpenStyleCardPanel();
  void ShowStyleCardPanel(const std::wstring& style);
  void HideStyleCardPanel();
  // Picture k of a prepared style's sample item k (null where none could be made); null for a
  // style not prepared.
  const std::vector<zs::SurfacePtr>* GetStyleCardPictures(const std::wstring& style) const;

  bool HandleEvent(zs::Event& event) override;
  void Cycle() override;

 private:
  zs::PlayerList* Players() const;
  zs::OptionList* Options() const;
  std::wstring FlowName() const;
  int32_t FlowState() const;
  void RunOn(zs::Item& host, const wchar_t* script, const wchar_t* label, const std::wstring& cue);
  void CheckAddPlayer();
  void StepFirstRunChain();
  void HoverPlayButton(zs::Event& event);
  // The modes the overlay pauses and resumes, the scoring show's first.
  std::vector<zs::Item*> PausableModes() const;
  static void ResumeFully(zs::Item& mode);
  static void ShowRackItems(bool visible);
  void CheckWebPanelWaiting();
  // Detaches the panel's actor and lets it and its view go.
  void ReleaseHtmlActor();

  bool firstRunFlow_ = false;
  bool addPlayerOpened_ = false;
  bool mainControlsActive_ = false;
  zs::Item menuNode_;
  // Owned, but a script may delete them first: held by weak links.
  zs::ItemRef<MainMenu> mainMenuItem_;
  zs::Item firstHost_;
  zs::Item secondHost_;
  zs::ItemRef<zs::ParticleRect> cursorTrail_;
  zs::ItemRef<zs::Label> playerRows_[kMaxPlayers];
  std::wstring playerAtOpen_;
  std::vector<std::wstring> pendingDeletions_;
  bool fullScreen_ = false;
  float soundsVolume_ = 0.0f;
  float musicVolume_ = 0.0f;
  bool musicMuted_ = false;
  bool soundMuted_ = false;
  zs::ItemRef<zs::Item> optionsHost_;
  zs::ItemRef<zs::SliderKnob> musicSlider_;
  zs::ItemRef<zs::SliderKnob> soundSlider_;
  zs::ItemRef<zs::Item> fullScreenButton_;
  zs::ItemRef<zs::Item> muteSoundButton_;
  zs::ItemRef<zs::Item> muteMusicButton_;
  std::wstring helpBackgrounds_[kHelpPages];
  zs::ItemRef<zs::Item> helpTabs_[kHelpPages];
  int32_t helpPage_ = 0;
  int32_t editorHelpPage_ = 0;
  int32_t quitToLevelSelection_ = 0;
  // The second host, or the holder made inside the in-game options (owned while it lives).
  zs::ItemRef<zs::Item> creditsHost_;
  zs::ItemRef<zs::Item> creditsHolder_;
  int32_t creditsPage_ = 0;
  // Owned: made by each opening of the sweepstakes panel, deleted after its close.
  zs::ItemRef<zs::HtmlActor> htmlActor_;
  bool webPanelOpen_ = false;
  // The panel is shown, with or without its page: what the close undoes.
  bool sweepstakesShown_ = false;
  uint32_t webPanelOpenedAt_ = 0;
  std::map<std::wstring, std::vector<zs::SurfacePtr>> styleCardCache_;
};

// The menu of the running game's main flow, or null.
Menu* GetMenu();
