/*
 * Builds the city and level map and keeps it in step with the player's profile. The constructor
 * names the row pieces and creates the cursor particles. SetupDone finds the city and level
 * buttons and places each row's stars, labels and models image under "levels_set". StartSelection
 * then enables the open cities and posts toggles that choose a city and a level. Toggle events go
 * to ChooseCity, or set the profile's current level. RefreshLevelRows redraws the rows from the
 * profile's current stage whenever the shown city changes. Play and back both close the mode and
 * hand the next step to the game script.
 */
#include "game/modes/LevelSelectionMode.h"

#include <string>

#include "data/TResourceHandle.h"
#include "framework/LogicalScreen.h"
#include "framework/RootItem.h"
#include "framework/handlers/EventManager.h"
#include "framework/resources/ResourceManager.h"
#include "game/Velas3.h"
#include "game/Velas3Script.h"
#include "levels/player/PlayerProfile.h"
#include "levels/stages/RunwayLevelData.h"
#include "levels/stages/StageList.h"
#include "shell/Event.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"
#include "widgets/particles/ParticleRect.h"

namespace {

constexpr int32_t kCursorParticleTemplate = 2;
constexpr int32_t kCursorParticlePriority = 7000;
// A chosen city button is drawn above its neighbours.
constexpr int32_t kRaisedCityPriority = 10000;
constexpr int32_t kRowPriorityHigh = 300;
constexpr int32_t kRowPriorityLabels = 200;
constexpr int32_t kInteractive = 101;

// Joins a prefix and an index, e.g. Numbered(L"level_button_", 3) gives "level_button_3".
std::wstring Numbered(const wchar_t* prefix, int i) { return prefix + std::to_wstring(i); }

bool IsDeveloperMode() {
  const Velas3Script* script = GetGameScript();
  return script && script->GetDeveloperMode();
}

PlayerProfile* Profile() {
  const Velas3Script* script = GetGameScript();
  return script ? script->GetProfile() : nullptr;
}

// The toggle is queued on the root item and handled in a later cycle, not at once; with no root
// item nothing is posted.
void PostToggle(int32_t code) {
  if (zs::RootItem* root = zs::GetRootItem()) root->PostEvent(zs::kEventToggle, code, 0, 0);
}

}  // namespace

LevelSelectionMode::LevelSelectionMode() {
  SetName(kName);
  for (int i = 0; i < kLevels; ++i) {
    // Row i's star k gets a name such as "level_star_2_4" for level 2, star 4.
    for (int k = 0; k < kStars; ++k) levelStars_[i][k].SetName(Numbered(L"level_star_", i) + Numbered(L"_", k));
    scoreLabels_[i].SetName(Numbered(L"level_score_", i));
    headlineLabels_[i].SetName(Numbered(L"level_headline_", i));
    modelsImages_[i].SetName(Numbered(L"level_models_", i));
  }
  // The particles are held by a raw pointer and deleted in the destructor, while the row pieces
  // are members.
  cursorParticles_ = new zs::ParticleRect();
  cursorParticles_->SetName(L"levelSelectionCursor");
  cursorParticles_->GetSystem(0, kCursorParticleTemplate);
  cursorParticles_->SetPriority(kCursorParticlePriority);
  AddChild(cursorParticles_);
}

// The row pieces leave "levels_set" as members go; the particles are deleted first.
LevelSelectionMode::~LevelSelectionMode() {
  delete cursorParticles_;
  cursorParticles_ = nullptr;
}

void LevelSelectionMode::LoadResources() {
  if (zs::ResourceManager* resources = zs::GetResourceManager())
    resources->LoadResources(L"xml/scripts/LevelSelectionMode.xml:resources");
}

std::wstring LevelSelectionMode::GetSetupScriptId() const { return L"xml/scripts/LevelSelectionMode.xml:setup"; }
std::wstring LevelSelectionMode::GetOpenScriptId() const { return L"xml/scripts/LevelSelectionMode.xml:open"; }
std::wstring LevelSelectionMode::GetCloseScriptId() const { return L"xml/scripts/LevelSelectionMode.xml:close"; }
std::wstring LevelSelectionMode::GetShutdownScriptId() const { return L"xml/scripts/LevelSelectionMode.xml:shutdown"; }

void LevelSelectionMode::SetupDone() {
  // The switch to the open phase takes effect at the next cycle, after the screen is built.
  GameMode::SetupDone();
  BuildLevelRows();
  StartSelection();
}

// City buttons start disabled; StartSelection enables the open ones.
void LevelSelectionMode::BuildLevelRows() {
  for (int i = 0; i < kCities; ++i) {
    cityButtons_[i] = FindItem(Numbered(L"city_button_", i));
    if (cityButtons_[i]) cityButtons_[i]->SetEnabled(false);
  }
  zs::Item* rows = FindItem(L"levels_set");
  if (!rows) zs::DebugStream() << L"LevelSelectionMode: no \"levels_set\" item; the level rows are not shown";
  for (int i = 0; i < kLevels; ++i) {
    levelButtons_[i] = FindItem(Numbered(L"level_button_", i));
    if (!levelButtons_[i]) zs::DebugStream() << L"LevelSelectionMode: no level button " << i;
    // Without the set or the button, that row's pieces are never added to any parent, so
    // RefreshLevelRows changes only detached items.
    if (!rows || !levelButtons_[i]) continue;
    levelButtons_[i]->SetEnabled(false);
    const zs::Point p = levelButtons_[i]->GetPosition();
    for (int k = 0; k < kStars; ++k) {
      zs::Actor& star = levelStars_[i][k];
      star.SetPriority(kRowPriorityHigh);
      // Stars are spaced 26 apart from the button's corner: star 4 sits at p + (131, 41).
      star.SetPosition(p + zs::Point(27 + 26 * k, 41));
      star.SetAnimById(L"level_star", -1, 1);
      rows->AddChild(&star);
      star.SetVisible(false);
    }
    zs::Label& score = scoreLabels_[i];
    score.SetPriority(kRowPriorityLabels);
    score.SetColor(zs::Color(0, 0, 0, 255));
    score.SetFont(L"FuturaBold18");
    score.SetPosition(p + zs::Point(160, 43));
    rows->AddChild(&score);
    score.SetVisible(false);
    zs::Label& headline = headlineLabels_[i];
    headline.SetPriority(kRowPriorityLabels);
    headline.SetColor(zs::Color(0, 10, 160, 255));
    headline.SetFont(L"FuturaBold18");
    headline.SetPosition(p + zs::Point(27, 24));
    rows->AddChild(&headline);
    headline.SetVisible(false);
    zs::Actor& models = modelsImages_[i];
    models.SetPriority(kRowPriorityHigh);
    models.SetAnimById(L"level_modelsWhite", -1, -1);
    models.SetPosition(p + zs::Point(220, 27));
    rows->AddChild(&models);
    models.SetVisible(false);
  }
}

// The profile's current stage is the last city open to the player, so cities 0 through that index
// are enabled. Developer mode enables every city.
void LevelSelectionMode::StartSelection() {
  PlayerProfile* profile = Profile();
  if (!profile) return;
  const int done = profile->GetCurrentStage();
  const int first = profile->FirstUnfinishedLevel();
  const bool developer = IsDeveloperMode();
  for (int i = 0; i < kCities; ++i) {
    if (cityButtons_[i]) cityButtons_[i]->SetEnabled(developer || i <= done);
  }
  // Handled in this order at the end of the next root cycle: a city other than the stored one
  // posts its own level-0 event after these two.
  if (developer) {
    // Developer mode reselects the stored city and level; otherwise the last open city and its
    // first unfinished level are chosen.
    PostToggle(kCityCode + profile->curStage);
    PostToggle(kLevelCode + profile->curLevel);
  } else {
    PostToggle(kCityCode + done);
    PostToggle(kLevelCode + first);
  }
  RefreshLevelRows();
}

void LevelSelectionMode::RefreshLevelRows() {
  PlayerProfile* profile = Profile();
  if (!profile) return;
  const int s = profile->curStage;
  const int done = profile->GetCurrentStage();
  int last = -1;
  // An earlier city opens all rows, because last = kLevels covers indices 0..9. The current city
  // opens rows up to its first unfinished level: with first unfinished 3, rows 0..3 open. A later
  // city keeps last at -1, so no row opens.
  if (IsDeveloperMode() || s < done) {
    last = kLevels;
  } else if (s == done) {
    last = profile->FirstUnfinishedLevel();
  }
  zs::ResourceManager* resources = zs::GetResourceManager();
  for (int i = 0; i < kLevels; ++i) {
    const bool open = i <= last;
    if (levelButtons_[i]) levelButtons_[i]->SetEnabled(open);
    for (int k = 0; k < kStars; ++k) levelStars_[i][k].SetVisible(open);
    scoreLabels_[i].SetVisible(open);
    headlineLabels_[i].SetVisible(open);
    // The models image is never shown on the first level of the first city.
    modelsImages_[i].SetVisible(open && !(s == 0 && i == 0));
    if (!open) continue;
    const int stars = profile->LevelStars(s, i);
    // Cel 0 marks an earned star and cel 1 an unearned one: with 2 stars, stars 0 and 1 get cel 0
    // and stars 2 to 4 get cel 1.
    for (int k = 0; k < kStars; ++k) levelStars_[i][k].SetCel(k < stars ? 0 : 1);
    scoreLabels_[i].SetText(zs::IntToText(profile->GetLevelScore(s, i)));
    headlineLabels_[i].SetText(
        resources ? resources->GetString(L"LevelIntroOutro.Headline." + GetLevelName(s, i), std::wstring()) : std::wstring());
    // The cel falls as the level gains recorded outfits, so it shows the outfit slots still empty.
    modelsImages_[i].SetCel(PlayerProfile::kOutfitSlots - profile->CountLevelOutfits(s, i));
  }
}

// The first mode state cues the target and moves to kInteractive, the only state in which play and
// back clicks are acted on.
void LevelSelectionMode::DoState() {
  if (GetState() == kFirstModeState) {
    CueTarget(-1, 0);
    GotoState(kInteractive, 0);
    return;
  }
  GameMode::DoState();
}

void LevelSelectionMode::Cycle() {
  if (cursorParticles_) cursorParticles_->SetPosition(zs::GetMousePosition());
  GameMode::Cycle();
}

// A new city redraws the rows and posts the level-0 toggle, so the current level resets in a later
// cycle. Choosing the city already shown changes nothing in the profile.
void LevelSelectionMode::ChooseCity(int city) {
  PlayerProfile* profile = Profile();
  if (profile && city != profile->curStage) {
    profile->curStage = city;
    RefreshLevelRows();
    PostToggle(kLevelCode);
  }
  zs::Item* button = cityButtons_[city].Get();
  if (!button) return;
  // The raised button gets back the priority it had before it was raised. If the new city has no
  // button, the previous one stays raised and selectedCity_ is unchanged.
  if (selectedCity_ >= 0) {
    if (zs::Item* previous = cityButtons_[selectedCity_].Get()) previous->SetPriority(selectedCityPriority_);
  }
  selectedCity_ = city;
  selectedCityPriority_ = button->GetPriority();
  button->SetPriority(kRaisedCityPriority);
}

bool LevelSelectionMode::HandleEvent(zs::Event& event) {
  const int32_t kind = event.GetEventType();
  const int32_t code = static_cast<int32_t>(event.GetEventInt(zs::kPropFrameworkP0));
  if ((kind == zs::kEventButtonClick || kind == zs::kEventButtonDoubleClick) && GetState() == kInteractive) {
    // Once leaving, further play or back clicks are swallowed, so StartLevel or the main-menu
    // switch runs only once.
    if (leaving_ && (code == kPlay || code == kBack)) return true;
    if (code == kPlay) {
      // Only a defined level can be played: any other choice keeps the map.
      const PlayerProfile* profile = Profile();
      const std::wstring level = profile ? GetLevelName(profile->curStage, profile->curLevel) : std::wstring();
      // A level with no RunwayLevelData resource leaves leaving_ unset, so the player can still
      // choose another level.
      if (!TResourceHandle<RunwayLevelData>(istring(level))) {
        zs::DebugStream() << L"LevelSelectionMode: city " << (profile ? profile->curStage : -1) << L" level "
                          << (profile ? profile->curLevel : -1) << L" is not defined; nothing to play";
        return true;
      }
      leaving_ = true;
      GotoState(kClose, 0);
      if (Velas3Script* script = GetGameScript()) script->StartLevel();
      return true;
    }
    if (code == kBack) {
      leaving_ = true;
      GotoState(kClose, 0);
      if (Velas3Script* script = GetGameScript()) script->GotoState(Velas3Script::kMainMenu, 0);
      return true;
    }
  } else if (kind == zs::kEventToggle && code >= kCityCode && code < kCityCode + kCities) {
    ChooseCity(code - kCityCode);
    return true;
  } else if (kind == zs::kEventToggle && code >= kLevelCode && code < kLevelCode + kLevels) {
    // The level toggle only records the choice and still passes on to GameMode::HandleEvent,
    // unlike the city toggle, which is consumed.
    if (PlayerProfile* profile = Profile()) profile->curLevel = code - kLevelCode;
  }
  return GameMode::HandleEvent(event);
}
