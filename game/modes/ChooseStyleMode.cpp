/*
 * Runs the design-studio page shown before a level. SetupDone fills the page once the base setup
 * is done: it starts the tutorial lesson, sets the city background of the current stage and level,
 * collects level and closet style names into levelRows_ and closetRows_, and lays out one picture
 * button per row. HandleEvent then maps click codes to the runway, the in-game menu or EditStyle
 * on a row, and leaving_ lets only the first exit act. QuitToMainMenu only marks backToMenu_, and
 * OnShutdown makes the jump after the base shutdown.
 */
#include "game/modes/ChooseStyleMode.h"

#include "data/TResourceHandle.h"
#include "framework/Actor.h"
#include "framework/LogicalScreen.h"
#include "framework/clocks/ClockHandler.h"
#include "framework/handlers/EventManager.h"
#include "framework/resources/ResourceManager.h"
#include "game/ClothingEditorAccess.h"
#include "game/GameSoundDirector.h"
#include "game/RunwayAccess.h"
#include "game/Velas3.h"
#include "game/Velas3Script.h"
#include "game/menus/Menu.h"
#include "game/modes/LevelSelectionMode.h"
#include "levels/player/PlayerProfile.h"
#include "levels/stages/RunwayLevelData.h"
#include "levels/stages/StageList.h"
#include "levels/styles/StyleEntry.h"
#include "shell/Event.h"
#include "shell/system/DebugStream.h"
#include "widgets/particles/ParticleRect.h"

namespace {

// The state the page moves to after its first state; clicks are handled only in this state.
constexpr int32_t kInteractive = 101;
constexpr int32_t kTutorialPriority = 20000;
constexpr int32_t kCursorParticleTemplate = 2;
constexpr int32_t kCursorParticlePriority = 7000;
const zs::Point kChooseOutfitAnchor(282, 478);

// Row i of n rows; index [n - 1][i].
const zs::Point kLevelButtons[5][5] = {
    {{91, 149}},
    {{91, 115}, {91, 183}},
    {{91, 109}, {91, 176}, {283, 109}},
    {{91, 109}, {91, 176}, {283, 109}, {283, 176}},
    {{91, 76}, {91, 146}, {91, 214}, {283, 122}, {283, 191}},
};
// Laid out like the level table but lower on the page. From three rows on, the later rows move to
// the right column at x 283: three rows put rows 0 and 1 on the left and row 2 on the right, and
// five rows put 0 to 2 on the left and 3 and 4 on the right.
const zs::Point kClosetButtons[5][5] = {
    {{91, 454}},
    {{91, 420}, {91, 488}},
    {{91, 414}, {91, 481}, {283, 414}},
    {{91, 414}, {91, 481}, {283, 414}, {283, 481}},
    {{91, 384}, {91, 453}, {91, 521}, {283, 429}, {283, 499}},
};

// An out-of-range count or row gives a default Point instead of reading outside the table; for
// example, rows 2 and row 1 of kLevelButtons give (91, 183).
zs::Point TableCell(const zs::Point (&table)[5][5], int rows, int row) {
  if (rows < 1 || rows > 5 || row < 0 || row >= rows) return zs::Point();
  return table[rows - 1][row];
}

// The profile held by the game script, or null when there is no script.
const PlayerProfile* Profile() {
  const Velas3Script* script = GetGameScript();
  return script ? script->GetProfile() : nullptr;
}

// Fills a format with one integer into a 128-character buffer; for example, a format ending in
// "_button_%i" with 3 ends in "_button_3".
std::wstring Formatted(const wchar_t* format, int i) {
  wchar_t name[128];
  std::swprintf(name, 128, format, i);
  return name;
}

}  // namespace

ChooseStyleMode::ChooseStyleMode() : LiveModeInstance<ChooseStyleMode>(this) {
  AddHandler(new zs::ClockHandler());
  SetName(kName);
  tutorials_.SetName(L"chooseStyleTutorials");
  // Made with the mode, moved to the mouse in every Cycle, and deleted in the destructor.
  cursorParticles_ = new zs::ParticleRect();
  cursorParticles_->SetName(L"chooseStyleCursor");
  cursorParticles_->GetSystem(0, kCursorParticleTemplate);
  cursorParticles_->SetPriority(kCursorParticlePriority);
  AddChild(cursorParticles_);
}

ChooseStyleMode::~ChooseStyleMode() {
  delete cursorParticles_;
  cursorParticles_ = nullptr;
}

void ChooseStyleMode::LoadResources() {
  if (zs::ResourceManager* resources = zs::GetResourceManager())
    resources->LoadResources(L"xml/scripts/ChooseStyleMode.xml:resources");
}

zs::Point ChooseStyleMode::LevelButtonPosition(int rows, int row) { return TableCell(kLevelButtons, rows, row); }
zs::Point ChooseStyleMode::ClosetButtonPosition(int rows, int row) { return TableCell(kClosetButtons, rows, row); }

std::wstring ChooseStyleMode::GetSetupScriptId() const { return L"xml/scripts/ChooseStyleMode.xml:setup"; }
std::wstring ChooseStyleMode::GetOpenScriptId() const { return L"xml/scripts/ChooseStyleMode.xml:open"; }
std::wstring ChooseStyleMode::GetCloseScriptId() const { return L"xml/scripts/ChooseStyleMode.xml:close"; }
std::wstring ChooseStyleMode::GetShutdownScriptId() const { return L"xml/scripts/ChooseStyleMode.xml:shutdown"; }

// leaving_ is set before the close is requested, so clicks on the closing page start nothing more;
// level selection starts afterwards.
void ChooseStyleMode::QuitToLevelSelection() {
  leaving_ = true;
  GotoState(kClose, 0);
  if (Velas3Script* script = GetGameScript()) script->StartMode<LevelSelectionMode>();
}

// The main-menu music starts here, but the switch to the main-menu state waits for OnShutdown,
// which checks backToMenu_.
void ChooseStyleMode::QuitToMainMenu() {
  leaving_ = true;
  GotoState(kClose, 0);
  const GameSoundDirector& sound = GetGameSoundDirector();
  if (sound.play) sound.play(L"MUSIC_MainMenu", -1.0f, std::wstring());
  backToMenu_ = true;
}

void ChooseStyleMode::SetupDone() {
  // The switch to the open phase takes effect at the next cycle, after the page is filled.
  GameMode::SetupDone();
  // The tutorial layer joins the page here and shows lesson kChooseOutfitLesson at
  // kChooseOutfitAnchor.
  tutorials_.SetPriority(kTutorialPriority);
  AddChild(&tutorials_);
  tutorials_.Trigger(kChooseOutfitLesson, kChooseOutfitAnchor, true, false, false);
  tutorials_.ShowNext();
  ShowBackground();
  std::vector<std::wstring> closetNames, levelNames;
  CollectChooseStyleNames(closetNames, levelNames);
  const istring female(L"female");
  // Each row's gender comes from GenderFromName with female as the fallback, and is stored as
  // text.
  for (const std::wstring& name : levelNames) levelRows_.push_back({name, GenderFromName(name, female).GetText()});
  for (const std::wstring& name : closetNames) closetRows_.push_back({name, GenderFromName(name, female).GetText()});
  // Level styles use the edit-name pictures and the upper table; closet styles use the create-name
  // pictures and the lower table.
  PlaceButtons(L"choose_style_edit_outfit_button_%i", L"images/modes/choose_style/edit_style_names/", levelRows_,
               &LevelButtonPosition);
  PlaceButtons(L"choose_style_create_outfit_button_%i", L"images/modes/choose_style/create_style_names/",
               closetRows_, &ClosetButtonPosition);
}

void ChooseStyleMode::ShowBackground() {
  const PlayerProfile* profile = Profile();
  // Without a profile the level name is empty, so the lookup below fails and the message is
  // logged.
  const std::wstring levelName = profile ? GetLevelName(profile->curStage, profile->curLevel) : std::wstring();
  const TResourceHandle<RunwayLevelData> level{istring(levelName)};
  // With no level data, the background item keeps whatever it showed before.
  if (!level) {
    zs::DebugStream() << L"ChooseStyleMode: level '" << levelName << L"' is not defined; no city background";
    return;
  }
  // The level's bg names the JPEG; for example, bg x gives city_bgs/x.jpg.
  const std::wstring file = L"images/modes/choose_style/city_bgs/" + level->bg + L".jpg";
  zs::ResourceManager* resources = zs::GetResourceManager();
  zs::ResAnim* anim = resources ? resources->GetImage(file, std::wstring(), 1, 1, file, std::wstring(), std::wstring()) : nullptr;
  // Only an Actor found under choose_style_bg receives the picture; any other item type is
  // skipped.
  if (auto* background = dynamic_cast<zs::Actor*>(FindItem(L"choose_style_bg"))) background->SetAnim(anim, 0, 0);
}

void ChooseStyleMode::PlaceButtons(const wchar_t* nameFormat, const wchar_t* folder, const std::vector<StyleRow>& rows,
                                   zs::Point (*position)(int, int)) {
  // No more than kMaxRows buttons are used: with 7 rows only the first 5 are placed.
  const int n = static_cast<int>(std::min<size_t>(rows.size(), kMaxRows));
  zs::ResourceManager* resources = zs::GetResourceManager();
  for (int i = 0; i < kMaxRows; ++i) {
    zs::Item* item = FindItem(Formatted(nameFormat, i));
    if (!item) continue;
    // Buttons past the listed rows are hidden.
    if (i >= n) {
      item->SetVisible(false);
      continue;
    }
    // The picture file name is the style's name after StripStyleGenderPrefix, with .png added, in
    // the given folder.
    const std::wstring file = folder + StripStyleGenderPrefix(rows[i].name) + L".png";
    zs::ResAnim* anim = resources ? resources->GetImage(file, std::wstring(), 4, 1, file, std::wstring(), std::wstring()) : nullptr;
    if (auto* actor = dynamic_cast<zs::Actor*>(item)) actor->SetAnim(anim, 0, 0);
    // A position depends on the row count as well as the index; for example, with 3 rows, button 2
    // goes to (283, 109) in the level table.
    item->SetPosition(position(n, i));
    item->SetVisible(true);
  }
}

void ChooseStyleMode::DoState() {
  // The first state only cues and hands over to kInteractive, so clicks count from the next state
  // on.
  if (GetState() == kFirstModeState) {
    CueTarget(-1, 0);
    GotoState(kInteractive, 0);
    return;
  }
  GameMode::DoState();
}

void ChooseStyleMode::Cycle() {
  // The particles follow the mouse before the base cycle runs.
  if (cursorParticles_) cursorParticles_->SetPosition(zs::GetMousePosition());
  GameMode::Cycle();
}

void ChooseStyleMode::EditStyle(const std::vector<StyleRow>& rows, int row, int flag) {
  if (row < 0 || row >= static_cast<int>(rows.size())) {
    zs::DebugStream() << L"ChooseStyleMode: no style row " << row;
    return;
  }
  Velas3Script* script = GetGameScript();
  // Without a script nothing starts, and leaving_ stays unset, so the page still takes clicks.
  if (!script) return;
  // Copied: starting the editor may change the rows' owner.
  const StyleRow chosen = rows[row];
  leaving_ = true;
  script->StartClothingEditor();
  // The flag passes through unchanged: HandleEvent gives 1 for level rows and 0 for closet rows.
  if (ClothingEditorAccess* editor = GetClothingEditorMode()) editor->SetTarget(flag, chosen.name, chosen.gender);
}

bool ChooseStyleMode::HandleEvent(zs::Event& event) {
  const int32_t kind = event.GetEventType();
  // Other events, and clicks outside kInteractive, go to the base mode.
  if ((kind != zs::kEventButtonClick && kind != zs::kEventButtonDoubleClick) || GetState() != kInteractive)
    return GameMode::HandleEvent(event);
  const int32_t code = static_cast<int32_t>(event.GetEventInt(zs::kPropFrameworkP0));
  // For example, code 4002 is closet row 2, within 4000 to 4004; code 4005 is no page code and
  // reaches the base handler.
  const bool pageCode = code == kGo || code == kMenu || (code >= kLevelStyle && code < kLevelStyle + kMaxRows) ||
                        (code >= kClosetStyle && code < kClosetStyle + kMaxRows);
  // Once the page is leaving, page codes are swallowed as handled.
  if (leaving_ && pageCode) return true;
  if (code == kGo) {
    leaving_ = true;
    const GameSoundDirector& sound = GetGameSoundDirector();
    // The stage's music starts before the runway.
    if (sound.play) sound.play(GetStageMusicName(), -1.0f, std::wstring());
    if (Velas3Script* script = GetGameScript()) script->StartRunway();
    return true;
  }
  if (code == kMenu) {
    // Nothing on this page runs a clock that the menu would need to stop.
    if (Menu* menu = GetMenu()) menu->ShowIngameMenuUnpaused();
    return true;
  }
  if (code >= kLevelStyle && code < kLevelStyle + kMaxRows) {
    // Code 3000 + i edits level row i; a row past the list is only logged by EditStyle.
    EditStyle(levelRows_, code - kLevelStyle, 1);
    return true;
  }
  if (code >= kClosetStyle && code < kClosetStyle + kMaxRows) {
    EditStyle(closetRows_, code - kClosetStyle, 0);
    return true;
  }
  return GameMode::HandleEvent(event);
}

void ChooseStyleMode::OnShutdown() {
  GameMode::OnShutdown();
  // The flag is reset before the jump, so a later shutdown does not repeat it.
  if (backToMenu_) {
    backToMenu_ = false;
    if (Velas3Script* script = GetGameScript()) script->GotoState(Velas3Script::kMainMenu, 0);
  }
}
