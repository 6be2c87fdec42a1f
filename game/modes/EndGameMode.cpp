/*
 * Runs the closing ceremony. SetupDone sorts the profile's gallery by score, puts the player's
 * name into the title, and hangs a dimmed model actor with a hidden score label under each
 * "modelNub_<j>_target" item that exists. Each Cycle then checks those labels. When the stage
 * script has faded a label to alpha 60, its model brightens to white over a second, and the eighth
 * slot also starts two particle effects. Meanwhile a camera-flash script fires at a random crowd
 * point every few hundred milliseconds. The models and effects are held by weak links; the
 * destructor deletes all of them, and each SetupDone deletes the models again. A click with the
 * leave code closes the mode once and starts the level selection.
 */
#include "game/modes/EndGameMode.h"

#include "framework/Actor.h"
#include "framework/handlers/EventManager.h"
#include "framework/resources/ResourceManager.h"
#include "game/GameSoundDirector.h"
#include "game/Velas3.h"
#include "game/Velas3Script.h"
#include "levels/player/ModelHolder.h"
#include "levels/player/PlayerProfile.h"
#include "shell/Event.h"
#include "shell/system/DebugStream.h"
#include "shell/system/Random.h"
#include "shell/system/TextConvert.h"
#include "widgets/modifiers/ColorModifier.h"
#include "widgets/particles/ParticleRect.h"
#include "widgets/text/Label.h"
#include "widgets/text/TextBlock.h"

namespace {

// Grey level of a model that has not been revealed yet. LightUpRevealedModels treats a red channel
// equal to this value as "not lit yet".
constexpr int32_t kDimmed = 60;
// A score label at this alpha or higher counts as revealed.
constexpr int kRevealAlpha = 60;
constexpr int32_t kLightUpMs = 1000;
constexpr int32_t kWinnerBackTemplate = 14;
constexpr int32_t kWinnerFrontTemplate = 15;
constexpr int32_t kWinnerBackPriority = 95;
constexpr int32_t kWinnerFrontPriority = 20000;
constexpr double kModelScale = 0.4;
const zs::Point kModelOffset{-4, 45};
const zs::Point kWinnerEffectPosition{0, -100};

void PlaySound(const wchar_t* id) {
  const GameSoundDirector& sound = GetGameSoundDirector();
  if (sound.play) sound.play(id, -1.0f, std::wstring());
}

// For example, Numbered(L"modelNub_", 3, L"_target") gives "modelNub_3_target".
std::wstring Numbered(const wchar_t* prefix, int j, const wchar_t* suffix = L"") {
  return prefix + zs::IntToText(j) + suffix;
}

}  // namespace

const zs::Point EndGameMode::kCrowdPoints[kCrowdPointCount] = {
    {53, 270}, {170, 276}, {410, 281}, {498, 304}, {372, 326}, {610, 327}, {717, 323}, {160, 385}, {136, 482},
};

EndGameMode::EndGameMode() : LiveModeInstance(this) { SetName(kName); }

EndGameMode::~EndGameMode() { DeleteOwned(); }

// Only the destructor calls this. DeleteLinked goes through the weak links, so an actor that a
// script has already deleted is not touched again.
void EndGameMode::DeleteOwned() {
  for (zs::ItemRef<zs::Actor>& model : ceremonyModels_) zs::DeleteLinked(model);
  ceremonyModels_.clear();
  zs::DeleteLinked(winnerEffectBack_);
  zs::DeleteLinked(winnerEffectFront_);
}

// Example: the title "Bravo, %s! 100%%" with the name "Player" gives "Bravo, Player! 100%". A
// second "%s" is copied as written because named is already set.
std::wstring EndGameMode::FormatTitle(const std::wstring& title, const std::wstring& name) {
  std::wstring out;
  bool named = false;
  for (size_t i = 0; i < title.size(); ++i) {
    if (title[i] == L'%') {
      // compare clamps its count at the end of the string, so a '%' in the last position fails
      // every test below and is copied as is.
      if (title.compare(i, 2, L"%%") == 0) {
        out += L'%';
        ++i;
        continue;
      }
      if (!named && title.compare(i, 2, L"%s") == 0) {
        out += name;
        named = true;
        ++i;
        continue;
      }
      // The "%ls" form is three characters long, so i moves on by two here and the loop's ++i adds
      // the third.
      if (!named && title.compare(i, 3, L"%ls") == 0) {
        out += name;
        named = true;
        i += 2;
        continue;
      }
    }
    out += title[i];
  }
  return out;
}

// Models left from an earlier setup are deleted before new ones are placed. flashing_ lets Cycle
// start crowd flashes from now on.
void EndGameMode::SetupDone() {
  // 1.
  for (zs::ItemRef<zs::Actor>& model : ceremonyModels_) zs::DeleteLinked(model);
  ceremonyModels_.clear();
  flashing_ = true;
  GameMode::SetupDone();
  // 2. The sort stays in the player's gallery.
  PlayerProfile* profile = GetCurrentProfile();
  if (!profile) zs::DebugStream() << L"EndGameMode: no player profile; the stage shows random models";
  ModelHolder empty;
  // When there is no profile, a local empty holder stands in, so the sort and the model placement
  // still run without a null check.
  ModelHolder& holder = profile ? profile->GetModelHolder() : empty;
  holder.SortByScore();
  // 3.
  const std::wstring name = profile ? profile->GetName() : std::wstring();
  // The title can be either a Label or a TextBlock; an item of any other type keeps its text.
  zs::Item* title = FindItem(L"title_text");
  if (auto* label = dynamic_cast<zs::Label*>(title)) {
    label->SetText(FormatTitle(label->GetText(), name));
  } else if (auto* block = dynamic_cast<zs::TextBlock*>(title)) {
    block->SetText(FormatTitle(block->GetText(), name));
  }
  // 4. and 5.
  PlaceModels();
  PlaySound(L"stage_4");
}

void EndGameMode::PlaceModels() {
  PlayerProfile* profile = GetCurrentProfile();
  ModelHolder empty;
  const ModelHolder& holder = profile ? profile->GetModelHolder() : empty;
  // Slot i counts from 0 for the holder's index, while j counts from 1 for item names. A slot
  // whose nub item is missing is skipped entirely, score label included.
  for (int i = 0; i < kModelSlots; ++i) {
    const int j = i + 1;
    zs::Item* nub = FindItem(Numbered(L"modelNub_", j, L"_target"));
    if (!nub) continue;
    zs::Actor* actor = holder.CreateModelActor(i);
    if (!actor) {
      zs::DebugStream() << L"EndGameMode: no model for slot " << j << L"; it stays empty";
    } else {
      actor->SetScale(kModelScale);
      actor->SetPosition(kModelOffset);
      // The red channel of this dim colour is the marker LightUpRevealedModels looks for.
      actor->SetColor(zs::Color(kDimmed, kDimmed, kDimmed, 255));
      actor->SetName(Numbered(L"model_", j));
      nub->AddChild(actor);
      ceremonyModels_.push_back(actor);
    }
    if (auto* label = dynamic_cast<zs::Label*>(FindItem(Numbered(L"score_label_", j)))) {
      label->SetText(zs::FormatThousands(holder.GetScore(i), nullptr, nullptr));
      // The label starts invisible. The stage script fades it in, and that alpha is what triggers
      // the model's light-up.
      label->SetAlpha(0);
    }
  }
}

void EndGameMode::Cycle() {
  LightUpRevealedModels();
  const int32_t now = GetTicks();
  if (flashing_ && now > nextFlashTime_) {
    // Example: if now is 10000 and the random value is 120, the next flash comes after 10320.
    nextFlashTime_ = now + 200 + zs::RandomInRange(0, 499);
    StartFlash(zs::RandomInRange(0, kCrowdPointCount - 1));
  }
  GameMode::Cycle();  // may delete this mode: nothing may follow
}

// A model lights up once, when the stage script has faded its label in far enough.
void EndGameMode::LightUpRevealedModels() {
  for (int j = 1; j <= kModelSlots; ++j) {
    auto* label = dynamic_cast<zs::Actor*>(FindItem(Numbered(L"score_label_", j)));
    auto* model = dynamic_cast<zs::Actor*>(FindItem(Numbered(L"model_", j)));
    if (!label || !model) continue;
    // Once lit, the model's red channel is 61 or higher, so this test skips it and it lights up
    // only once. A label at alpha 59 still waits.
    if (model->GetColor().r != kDimmed || label->GetAlpha() < kRevealAlpha) continue;
    model->SetColor(zs::Color(kDimmed + 1, kDimmed + 1, kDimmed + 1, 255));
    model->AddModifier(new zs::ColorModifier(kLightUpMs, zs::Color(255, 255, 255, 255)), nullptr);
    // Only the eighth slot starts the winner effects.
    if (j == kModelSlots) StartWinnerEffects();
  }
}

void EndGameMode::StartWinnerEffects() {
  // The effects start once; a non-null link means they are already running.
  if (winnerEffectBack_ || winnerEffectFront_) return;
  const struct {
    zs::ItemRef<zs::ParticleRect>& link;
    int32_t priority;
    int32_t templateId;
  } effects[] = {{winnerEffectBack_, kWinnerBackPriority, kWinnerBackTemplate},
                 {winnerEffectFront_, kWinnerFrontPriority, kWinnerFrontTemplate}};
  // The back effect gets priority 95 and template 14; the front effect gets priority 20000 and
  // template 15. Both sit at (0, -100) in this mode.
  for (const auto& e : effects) {
    auto* effect = new zs::ParticleRect();
    effect->SetPosition(kWinnerEffectPosition);
    effect->SetPriority(e.priority);
    effect->GetSystem(0, e.templateId);
    AddChild(effect);
    e.link = effect;
  }
}

void EndGameMode::StartFlash(int point) {
  if (point < 0 || point >= kCrowdPointCount) return;
  const zs::Point p = kCrowdPoints[point];
  // The flash script reads these strings, so they must be defined before RunScript. Example: point
  // 0 at (53, 270) gives X "-169" and Y "48", with the name "EndGameMode_temp".
  if (zs::ResourceManager* resources = zs::GetResourceManager()) {
    resources->DefineString(L"_SM2_NAME_", GetName() + L"_temp");
    resources->DefineString(L"_SM2_X_", zs::IntToText(p.x - kFlashOffset));
    resources->DefineString(L"_SM2_Y_", zs::IntToText(p.y - kFlashOffset));
  }
  RunScript(GetScriptId(L"crowd_camera_flash_script"), std::wstring());
}

// Taken in any state until the mode closes: a second click while it closes starts nothing more.
bool EndGameMode::HandleEvent(zs::Event& event) {
  if (event.GetEventType() == zs::kEventButtonClick &&
      static_cast<int32_t>(event.GetEventInt(zs::kPropFrameworkP0)) == kLeaveCode) {
    const int32_t state = GetState();
    // States kClose through kEnd cover a mode that is already closing, so a click in that range is
    // swallowed without action.
    if (leaving_ || (state >= kClose && state <= kEnd)) return true;
    leaving_ = true;
    // The mode switches to closing first; the level selection is started afterwards.
    GotoState(kClose, 0);
    PlaySound(L"MUSIC_MainMenu");
    if (Velas3Script* flow = GetGameScript()) {
      flow->StartLevelSelection();
    } else {
      zs::DebugStream() << L"EndGameMode: no main flow to start the level selection";
    }
    return true;
  }
  return GameMode::HandleEvent(event);
}
