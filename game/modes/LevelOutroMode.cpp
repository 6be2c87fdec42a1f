/*
 * Shows the results after a runway level. SetupDone reads the score and the pass flag from the
 * runway mode. It fills photo holders with DressedModelActors for the runway's best models and for
 * the earned signature outfits, hides the stars above the earned count and fills the score scale.
 * On a pass it also records the score and the outfits in the profile. When the runway shows no
 * signature outfit, it opens page 2 at once. DoState moves kOpened to kShowing, where clicks
 * switch pages, replay the level or go on. Next and Replay both release the runway and close this
 * mode. Next starts the ceremony the first time every level has a score, and otherwise starts the
 * level selection. The photo actors are held by weak links and deleted at shutdown and in the
 * destructor.
 */
#include "game/modes/LevelOutroMode.h"

#include "data/TResourceHandle.h"
#include "framework/handlers/EventManager.h"
#include "game/GameSoundDirector.h"
#include "game/RunwayAccess.h"
#include "game/Velas3.h"
#include "game/Velas3Script.h"
#include "game/modes/EndGameMode.h"
#include "levels/player/ModelHolder.h"
#include "levels/player/ModelRecord.h"
#include "levels/player/PlayerProfile.h"
#include "levels/stages/RunwayLevelData.h"
#include "levels/stages/StageList.h"
#include "model/DressedModelActor.h"
#include "model/ModelRecordDressing.h"
#include "platform/window/WinUser.h"
#include "shell/Event.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"
#include "widgets/text/Label.h"

namespace {

constexpr double kPhotoScale = 0.5;
const zs::Color kReachedColor{0, 0, 0, 255};
const zs::Color kOpenColor{137, 137, 137, 255};
// Built once; Placeholder and the fallbacks compare genders against it.
const istring& Female() {
  static const istring female(L"female");
  return female;
}

void PlaySound(const wchar_t* id) {
  const GameSoundDirector& sound = GetGameSoundDirector();
  if (sound.play) sound.play(id, -1.0f, std::wstring());
}

std::wstring Numbered(const wchar_t* prefix, int i) { return prefix + zs::IntToText(i); }

// A signature outfit counts when it was earned: scored and worn by a model.
bool Achieved(const ModelRecord& record) { return record.score > 0 && !record.modelDescription.empty(); }

// "_0_" is the female placeholder, "_1_" the male one.
std::wstring Placeholder(const wchar_t* prefix, const istring& gender, int i) {
  // Example: ("level_outro_hs_photo_", "female", 2) gives "level_outro_hs_photo_0_2". Any gender
  // other than "female" gets "1_".
  return prefix + std::wstring(gender == Female() ? L"0_" : L"1_") + zs::IntToText(i);
}

}  // namespace

LevelOutroMode::LevelOutroMode() : LiveModeInstance(this) { SetName(kName); }

LevelOutroMode::~LevelOutroMode() { DeletePhotos(); }

// Runs in ShutdownDone and again in the destructor; the second run finds both vectors empty.
void LevelOutroMode::DeletePhotos() {
  for (zs::ItemRef<DressedModelActor>& model : photoModels_) zs::DeleteLinked(model);
  photoModels_.clear();
  for (zs::ItemRef<DressedModelActor>& model : signatureModels_) zs::DeleteLinked(model);
  signatureModels_.clear();
}

// Example: a level with three star points replaces the first three defaults and keeps the last
// two. Points beyond five are ignored, and missing level data keeps all the defaults.
std::array<int32_t, LevelOutroMode::kStarCount> LevelOutroMode::StarThresholds(int stage, int level) {
  std::array<int32_t, kStarCount> thresholds = kDefaultThresholds;
  const TResourceHandle<RunwayLevelData> data{istring(GetLevelName(stage, level))};
  if (!data) return thresholds;
  const std::vector<int32_t>& points = data->levelStarPoints;
  if (points.size() < static_cast<size_t>(kStarCount)) {
    zs::DebugStream() << L"LevelOutroMode: level " << data->name << L" gives " << points.size()
                      << L" star points of 5; the rest keep their defaults";
  }
  for (size_t i = 0; i < thresholds.size() && i < points.size(); ++i) thresholds[i] = points[i];
  return thresholds;
}

// The actor's parent is the holder item. The caller keeps a weak link to it in a photo vector so
// it can be deleted later. A missing holder creates nothing and returns null.
DressedModelActor* LevelOutroMode::AddPhoto(const std::wstring& holderName, const ModelRecord& record) {
  zs::Item* holder = FindItem(holderName);
  if (!holder) {
    zs::DebugStream() << L"LevelOutroMode: no item " << holderName << L" for a photo";
    return nullptr;
  }
  auto* model = new DressedModelActor();
  model->SetScale(kPhotoScale);
  ApplyModelRecord(record, *model);
  holder->AddChild(model);
  return model;
}

void LevelOutroMode::ShowItem(const std::wstring& name, bool visible) {
  if (zs::Item* item = FindItem(name)) item->SetVisible(visible);
}

void LevelOutroMode::SetupDone() {
  RunwayAccess* runway = GetRunwayMode();
  if (!runway) zs::DebugStream() << L"LevelOutroMode: no runway; the results show an empty level";
  PlayerProfile* profile = GetCurrentProfile();
  const int stage = profile ? profile->curStage : 0;
  const int level = profile ? profile->curLevel : 0;
  const int32_t score = runway ? runway->GetLevelScore() : 0;
  // passed can only be true when runway is non-null, so the passed branches below may use runway
  // directly.
  const bool passed = runway && runway->IsLevelPassed();
  // 1. to 5.
  SetModal(true);
  ShowBestModels();
  ShowStars(runway ? runway->LevelStarsForScore(score) : 0, score, stage, level);
  ShowSignatureOutfits(passed);
  // 6.
  if (stage == 0 && level == 0) ShowItem(L"level_outro_back_button", false);
  // 7. Nothing to show on page 1: page 2 at once, with no way back.
  if (!runway || !runway->AnySignatureOutfitVisible()) {
    RunScript(GetScriptId(L"open_page_2"), std::wstring());
    if (zs::Item* back = FindItem(L"level_outro_back_button")) back->SetEnabled(false);
  }
  // 8. and 9.
  if (profile) {
    // A failed level with no earlier score hides next, so the player can only replay it.
    if (!passed && !profile->HasLevelScore(stage, level)) ShowItem(L"level_outro_next_button", false);
    if (passed) {
      // The score and all signature outfits are stored only on a pass.
      profile->RecordLevelScore(stage, level, score);
      for (int k = 0; k < RunwayAccess::kSignatureOutfitCount; ++k) {
        profile->StoreLevelOutfit(stage, level, k, runway->GetSignatureOutfit(k));
      }
    }
  }
  // 10. and 11.
  PlaySound(passed ? L"sfx_level_end_win" : L"sfx_level_end_lose");
  // The base SetupDone is called last, once the page is filled.
  GameMode::SetupDone();
}

void LevelOutroMode::ShowBestModels() {
  RunwayAccess* runway = GetRunwayMode();
  PlayerProfile* profile = GetCurrentProfile();
  ModelHolder none;
  const ModelHolder& models = runway ? runway->GetModelHolder() : none;
  // The placeholders use the gender of style entry 0, or female when there is no runway.
  const istring gender = runway ? runway->GetStyleEntry(0).gender : Female();
  for (int i = 0; i < kPhotoCount; ++i) {
    // A slot past the holder's count shows score 0 and a placeholder instead of a photo.
    const bool exists = i < models.GetCount();
    if (auto* label = dynamic_cast<zs::Label*>(FindItem(Numbered(L"level_outro_hight_scores_photo_scores_", i)))) {
      label->SetText(zs::IntToText(exists ? models.GetScore(i) : 0));
    }
    if (!exists) {
      ShowItem(Placeholder(L"level_outro_hs_photo_", gender, i), true);
      continue;
    }
    const ModelRecord& record = models.records[static_cast<size_t>(i)];
    // Each shown record is also added to the profile's own gallery.
    if (profile) profile->GetModelHolder().Add(&record);
    if (DressedModelActor* photo = AddPhoto(Numbered(L"level_outro_hight_scores_photo_model_", i), record)) {
      photoModels_.push_back(photo);
    }
  }
}

// Stars above the earned count are hidden with their shadows.
void LevelOutroMode::ShowStars(int stars, int32_t score, int stage, int level) {
  for (int i = stars + 1; i <= kStarCount; ++i) {
    ShowItem(Numbered(L"level_outro_star_", i), false);
    ShowItem(Numbered(L"level_outro_star_shadow_", i), false);
  }
  // The scale shows the thresholds still ahead of the score, the score at its own star, and
  // leaves out the low ones the score is far past.
  const std::array<int32_t, kStarCount> thresholds = StarThresholds(stage, level);
  // Example: stars 2 and score 1500. Low is 2, so label 1 is blank, label 2 shows 1500 in black,
  // and labels 3 to 5 show thresholds in grey. With stars 5, labels 1 and 2 are blank and label 5
  // shows the score. With stars 0, all five show thresholds.
  const int low = stars < 3 ? stars : 3;
  for (int i = 1; i <= kStarCount; ++i) {
    auto* label = dynamic_cast<zs::Label*>(FindItem(Numbered(L"level_outro_score_", i)));
    if (!label) continue;
    label->SetText(zs::IntToText(thresholds[static_cast<size_t>(i - 1)]));
    if (i < low) {
      label->SetText(std::wstring());
    } else if (i == stars) {
      label->SetColor(kReachedColor);
      label->SetText(zs::IntToText(score));
    } else {
      label->SetColor(kOpenColor);
    }
  }
}

void LevelOutroMode::ShowSignatureOutfits(bool passed) {
  // Both titles are hidden first, so only the one that matches the result is shown.
  ShowItem(L"signature_outfits_title_win", false);
  ShowItem(L"signature_outfits_title_lose", false);
  ShowItem(passed ? L"signature_outfits_title_win" : L"signature_outfits_title_lose", true);
  RunwayAccess* runway = GetRunwayMode();
  for (int k = 0; k < RunwayAccess::kSignatureOutfitCount; ++k) {
    // Without a runway, an empty record fails Achieved, so every slot shows its locked
    // placeholder.
    const ModelRecord record = runway ? runway->GetSignatureOutfit(k) : ModelRecord();
    if (Achieved(record)) {
      const std::wstring holder = Numbered(L"signature_outfits_so_photo_model_", k);
      ShowItem(holder, true);
      if (DressedModelActor* photo = AddPhoto(holder, record)) signatureModels_.push_back(photo);
    } else {
      const istring gender = runway ? runway->GetSignatureOutfitGender(k) : Female();
      ShowItem(Placeholder(L"signature_outfits_so_photo_locked_", gender, k), true);
    }
  }
}

void LevelOutroMode::DoState() {
  // Leaving kOpened points the target cue at -1 and enters kShowing, the only state in which
  // HandleEvent acts on clicks.
  if (GetState() == kOpened) {
    CueTarget(-1, 0);
    GotoState(kShowing, 0);
    return;
  }
  GameMode::DoState();
}

bool LevelOutroMode::HandleEvent(zs::Event& event) {
  const int kind = event.GetEventType();
  if (GetState() == kShowing && (kind == zs::kEventButtonClick || kind == zs::kEventButtonDoubleClick)) {
    switch (static_cast<int32_t>(event.GetEventInt(zs::kPropFrameworkP0))) {
      case kNext:
        // Next and replay act once. The page buttons still work after a leaving click.
        if (!leaving_) Next();
        return true;
      case kReplay:
        if (!leaving_) Replay();
        return true;
      case kPageOne: RunScript(GetScriptId(L"open_page_1"), std::wstring()); return true;
      case kPageTwo: RunScript(GetScriptId(L"open_page_2"), std::wstring()); return true;
      default: break;
    }
  }
  return GameMode::HandleEvent(event);
}

// The runway's outro flags are cleared before it is closed.
void LevelOutroMode::ReleaseRunway() {
  RunwayAccess* runway = GetRunwayMode();
  if (!runway) return;
  runway->SetEndingToOutro(false);
  runway->SetModelsSent(false);
  runway->OnClose();
}

void LevelOutroMode::Next() {
  // leaving_ is set and the mode is closed before the next mode is started.
  leaving_ = true;
  ReleaseRunway();
  GotoState(kClose, 0);
  Velas3Script* flow = GetGameScript();
  PlayerProfile* profile = GetCurrentProfile();
  // The high bit of GetKeyState is set while Shift is held down.
  const bool shiftHeld = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  const bool forced = flow && flow->GetDeveloperMode() && shiftHeld;
  // endSequenceShowed limits the ceremony to one automatic showing per profile; developer mode
  // with Shift held forces it.
  if (forced || (profile && profile->AllLevelsScored() && !profile->endSequenceShowed)) {
    if (profile) profile->endSequenceShowed = true;
    if (flow) {
      // The ceremony opens at a priority above this mode's, raised by kModePriorityOverMenu.
      flow->StartMode<EndGameMode>(GetPriority() + Velas3Script::kModePriorityOverMenu);
    } else {
      zs::DebugStream() << L"LevelOutroMode: no main flow to start the ceremony";
    }
    return;
  }
  PlaySound(L"MUSIC_MainMenu");
  if (flow) {
    flow->StartLevelSelection();
  } else {
    zs::DebugStream() << L"LevelOutroMode: no main flow to start the level selection";
  }
}

// The profile's current stage and level are left as they are: the same level plays again.
void LevelOutroMode::Replay() {
  leaving_ = true;
  ReleaseRunway();
  GotoState(kClose, 0);
  if (Velas3Script* flow = GetGameScript()) {
    flow->StartLevel();
  } else {
    zs::DebugStream() << L"LevelOutroMode: no main flow to play the level again";
  }
}

void LevelOutroMode::ShutdownDone() {
  // The photos are deleted and the modal state cleared before the base class finishes the
  // shutdown.
  DeletePhotos();
  SetModal(false);
  GameMode::ShutdownDone();
}
