/*
 * Builds and runs one runway dressing room. Setup creates the room item and attaches the
 * spotlight, style banner, power-up icon, model, platform pictures and send button under it.
 * SetStyleEntry installs an entry, and in doing so updates section tracking, the banner, the model
 * and any special runs. UpdateReadiness then decides whether the send button is enabled. OnScored
 * closes the cycle by awarding the power-up, updating the chain and emptying the room through
 * SetStyleEntry and UpdateReadiness. Most steps look up the current RunwayMode and skip their
 * runway work when there is none.
 */
#include "runway/DressingRoom.h"

#include "data/TResourceHandle.h"
#include "framework/ResourceManager.h"
#include "game/GameSoundDirector.h"
#include "game/RunwayAccess.h"
#include "levels/ModelRecord.h"
#include "model/DressedModelActor.h"
#include "model/ModelBodyActor.h"
#include "runway/RoomRules.h"
#include "runway/RunwayMode.h"
#include "widgets/Button.h"
#include "widgets/Cycler.h"
#include "widgets/FlashingModifier.h"
#include "widgets/OutlineParticleModifier.h"
#include "widgets/ParticleRect.h"
#include "widgets/ParticleSystemInstance.h"

namespace {

constexpr zs::Color kWhite{255, 255, 255, 255};
// The models' art is this wide at the runway's size.
constexpr double kModelArtWidth = 600.0;
// Particle template index for the banner's outline sparkles in ShowChainLook.
constexpr int kChainSparkleTemplate = 10;
// Flash period handed to the spotlight's FlashingModifier in StartHurryFlash.
constexpr int kHurryFlashMs = 500;

void PlaySound(const std::wstring& id) {
  // Without a sound director the room stays silent instead of failing.
  if (HasGameSoundDirector()) GetGameSoundDirector().play(id, -1.0f, std::wstring());
}

// A picture of the level's city folder on an actor; a missing file is reported by the resource
// manager and leaves the actor empty.
void ShowCityPicture(zs::Actor& actor, const std::wstring& file) {
  zs::ResourceManager* resources = zs::GetResourceManager();
  if (!resources) return;
  if (zs::ResAnim* anim = resources->GetImage(file, std::wstring(), 1, 1, file, std::wstring(), std::wstring())) {
    actor.SetAnim(anim, -1, -1);
  }
}

// Setup sends every stage piece through here: position, then priority, then attachment under the
// room item.
void Place(zs::Item& parent, zs::Item& piece, int x, int y, int priority) {
  piece.SetPosition(zs::Point{x, y});
  piece.SetPriority(priority);
  parent.AddChild(&piece);
}

}  // namespace

DressingRoom::DressingRoom() {
  const TResourceHandle<bool> modelsMode(L"VOHintsIsModelsMode");
  // When the resource is missing, models mode stays on.
  modelsMode_ = modelsMode ? *modelsMode : true;
}

DressingRoom::~DressingRoom() {
  // Only the heap-held pieces are deleted here; the other pieces are members.
  delete model_;
  delete sendButton_;
  delete superModelSparkle_;
  delete dazzleParticles_;
}

void DressingRoom::Setup(int index, int x, int y) {
  // 1.
  area_ = zs::Rect{x, y, kWidth, kHeight};
  // The index names the room and offsets its click id. Room 2, for example, becomes
  // "dressingRoom_2" with send click 2102.
  index_ = index;
  roomItem_.SetName(L"dressingRoom_" + std::to_wstring(index));
  roomItem_.SetPosition(zs::Point{x, y});
  roomItem_.SetPriority(kPriority);
  // 2.
  styleEntry_ = StyleEntry();
  // 3. to 6.
  spotlight_.SetAnimById(L"runway_spotlight_effect", -1, -1);
  Place(roomItem_, spotlight_, 10, 15, 0);
  stylePanel_.SetAnimById(L"runway_style_panel", -1, -1);
  Place(roomItem_, stylePanel_, 0, 1, 100);
  styleLabel_.SetText(std::wstring());
  if (zs::ResourceManager* resources = zs::GetResourceManager()) {
    styleLabel_.SetFont(resources->ResolveText(L"#STYLE_BANNER_FONT"));
  }
  styleLabel_.SetColor(kWhite);
  styleLabel_.SetAlign(2, 0);
  styleLabel_.SetWidth(130);
  styleLabel_.SetHeight(26);
  Place(roomItem_, styleLabel_, 35, 9, 200);
  powerUpIcon_.SetVisible(false);
  Place(roomItem_, powerUpIcon_, 6, 3, 300);
  // 7. A bare model without art has no width and keeps its own size.
  delete model_;
  model_ = new DressedModelActor();
  const int width = model_->GetWidth();
  // The scale stretches the art to kModelArtWidth: art 300 wide, for example, gets a scale of 2.0.
  model_->SetScale(width > 0 ? kModelArtWidth / width : 1.0);
  model_->SetVisible(false);
  Place(roomItem_, *model_, 0, 43, 200);
  // 8. and 9.
  std::wstring folder;
  // Without a current runway the folder is empty, so the pictures are looked up by their bare
  // names.
  if (RunwayMode* runway = RunwayMode::GetCurrent()) folder = runway->GetLevel().GetImageFolder();
  ShowCityPicture(platform_, folder + L"platform_panel.png");
  Place(roomItem_, platform_, 10, 435, 100);
  ShowCityPicture(platformShadow_, folder + L"platform_panel_shadow.png");
  Place(roomItem_, platformShadow_, -3, 439, 90);
  // 10.
  delete sendButton_;
  sendButton_ = new zs::Button();
  sendButton_->SetAnimById(L"runway_send_button", -1, -1);
  sendButton_->SetClickID(kFirstSendClick + index);
  // The button starts disabled; UpdateReadiness enables it once the model is ready.
  sendButton_->SetEnabled(false);
  sendButton_->SetClickSound(L"sfx_send_to_runway_click");
  Place(roomItem_, *sendButton_, 137, 433, 300);
  // 11.
  PlaySound(L"sfx_audience_ambient");
}

void DressingRoom::AttachTo(zs::Item* parent) {
  if (parent) parent->AddChild(&roomItem_);
}

// Unlike SetStyleEntry, this leaves the banner, model, tracking and special runs untouched.
void DressingRoom::StoreStyleEntry(const StyleEntry& entry) { styleEntry_ = entry; }

void DressingRoom::SetStyleEntry(const StyleEntry& entry) {
  RunwayMode* runway = RunwayMode::GetCurrent();
  // 1.
  if (runway) runway->GetScoreAndResults().TrackStyleSection(styleEntry_, entry);
  // 2. and 3.
  styleEntry_ = entry;
  styleLabel_.SetText(StripStyleGenderPrefix(entry.style.GetText()));
  // 4. The power-ups' pictures come with the power-ups themselves.
  powerUpIcon_.SetVisible(false);
  // 5.
  if (!entry.style.empty()) TakeNextModel(entry.gender);
  // 6.
  if (runway) {
    ScoreAndResults& board = runway->GetScoreAndResults();
    // Each entry count is scaled by 1000 before starting its run; pairs 3, for example, passes
    // 3000.
    if (entry.pairs > 0) board.StartSpecialRun(SpecialRun::kModelPairs, entry.pairs * 1000);
    if (entry.climax > 0) board.StartSpecialRun(SpecialRun::kClimax, entry.climax * 1000);
    if (entry.doubleTime > 0) board.StartSpecialRun(SpecialRun::kDoubleTime, entry.doubleTime * 1000);
  }
  // 7.
  if (model_) model_->SetVisible(!entry.style.empty());
}

// The gender argument is not used. The queue's front description is consumed even when there is no
// model, and an empty queue gives an empty description.
void DressingRoom::TakeNextModel(const istring&) {
  std::wstring description;
  if (RunwayMode* runway = RunwayMode::GetCurrent()) {
    auto& queue = runway->modelDescriptionQueue;
    if (!queue.empty()) {
      description = queue.front();
      queue.pop_front();
    }
  }
  if (!model_) return;
  // The style is read from styleEntry_, so callers must store the entry before this runs, as
  // SetStyleEntry does.
  model_->SetStyle(styleEntry_.style.GetText());
  model_->SetModelDescription(description);
  model_->ApplyPropertyChanges();
  model_->GetBody().ApplyPropertyChanges();
}

bool DressingRoom::IsModelDressedForRunway() const {
  if (!model_) return false;
  return RoomRules::IsDressedForRunway(!model_->GetTop().empty(), !model_->GetBottom().empty(),
                                       !model_->GetShoes().empty(), !model_->GetOnePiece().empty());
}

void DressingRoom::UpdateReadiness() {
  RunwayMode* runway = RunwayMode::GetCurrent();
  // 1. and 2.
  ready_ = IsOccupied() && IsModelDressedForRunway();
  if (ready_ && runway) {
    ScoreAndResults& board = runway->GetScoreAndResults();
    // During a model-pairs run, RoomRules decides from the models remaining and the room count
    // whether a single ready model is held back.
    if (board.IsSpecialRunActive(SpecialRun::kModelPairs) &&
        RoomRules::PairsHoldSingleModels(board.ModelsRemaining(), runway->GetDressingRooms().Count())) {
      ready_ = false;
    }
  }
  // 3. and 4.
  if (sendButton_) sendButton_->SetEnabled(ready_);
  // The send-all buttons are refreshed on every call, ready or not, after the room's own button.
  if (runway) runway->GetScoreAndResults().UpdateSendAllButtons();
  // 5.
  if (ready_) ShowSendTip();
  // 6. Which room wears which signature outfit is worked out anew.
  wearsSignatureOutfit_ = false;
  // These are cleared on each check, so SetSignatureOutfit has to run after UpdateReadiness to
  // stick.
  signatureOutfitIndex_ = -1;
}

void DressingRoom::ShowSendTip() {
  RunwayMode* runway = RunwayMode::GetCurrent();
  if (!runway || !sendButton_) return;
  // The tip sits at room position plus button position plus the offset. For a room at (0, 0) that
  // is (137+25, 433+25) = (162, 458).
  const zs::Point at{roomItem_.GetX() + sendButton_->GetX() + kSendTipOffset.x,
                     roomItem_.GetY() + sendButton_->GetY() + kSendTipOffset.y};
  runway->GetTutorialManager().Trigger(2, at, true, false, runway->IsSignatureShowcaseUp());
}

void DressingRoom::OnScored(int32_t score) {
  RunwayMode* runway = RunwayMode::GetCurrent();
  // 1.
  superModel_ = false;
  wearsSignatureOutfit_ = false;
  signatureOutfitIndex_ = -1;
  // 2.
  if (runway && styleEntry_.powerUp != -1 && runway->GetLevel().OutfitStarsForScore(score) >= 3) {
    runway->GetPowerUpSlots().Add(styleEntry_.powerUp);
  }
  // 3. The newer show keeps the chain itself.
  const TResourceHandle<bool> scoringMode2(L"WIP_ScoringMode2");
  // A missing resource counts as the older scoring, which updates the chain from here.
  if (runway && !(scoringMode2 && *scoringMode2)) {
    runway->GetScoreAndResults().UpdateStyleChain(GetStyleName(), score);
  }
  // 4. The scored outfit leaves with the model.
  if (model_) model_->Undress();
  // 5. and 6.
  SetStyleEntry(StyleEntry());
  UpdateReadiness();
}

void DressingRoom::ShowChainLook(const std::wstring& chainStyle) {
  if (GetStyleName() != chainStyle) {
    // Any room whose style does not match drops its cycling and sparkles and returns its banner to
    // the first cel.
    stylePanel_.StopModifiers();
    stylePanel_.SetCel(0);
    return;
  }
  // Each panel refresh asks for the look again: one cycler is enough.
  if (!stylePanel_.GetModifier(zs::kTypeCycler)) {
    stylePanel_.AddModifier(new zs::Cycler(1000, std::wstring(), 1, 2147483647, std::wstring()), nullptr);
  }
  if (!stylePanel_.GetModifier(zs::kTypeOutlineParticleModifier)) {
    stylePanel_.AddModifier(new zs::OutlineParticleModifier(kChainSparkleTemplate), nullptr);
  }
}

void DressingRoom::StopModelAnimations() {
  if (model_) model_->GetBody().StopAnimations();
}

void DressingRoom::StartModelEntrance() {
  // Only a visible model, which means an occupied room, is asked to walk in.
  if (model_ && model_->IsVisible()) model_->GetBody().RequestEnterAnim();
}

void DressingRoom::StartHurryFlash() {
  const zs::Color color = spotlight_.GetColor();
  zs::Color faded = color;
  // The spotlight flashes between its current colour and that same colour made fully transparent.
  faded.a = 0;
  spotlight_.AddModifier(new zs::FlashingModifier(kHurryFlashMs, color, faded, 1.0f, false, true, false), nullptr);
  if (RunwayMode* runway = RunwayMode::GetCurrent()) {
    runway->GetTutorialManager().Trigger(5, zs::Point{136, 77}, true, false, runway->IsSignatureShowcaseUp());
  }
}

void DressingRoom::EndHurryFlash() {
  spotlight_.StopModifiers();
  // Alpha is restored to opaque because stopping the flash may leave it partway through a fade.
  spotlight_.SetAlpha(255);
}

// The Dazzle look itself comes with the power-ups.
void DressingRoom::StartDazzle() {}

void DressingRoom::EndDazzle() {
  spotlight_.StopModifiers();
  spotlight_.SetColor(kWhite);
  if (dazzleParticles_) {
    // Emission of the first particle system is held rather than removed, so particles already
    // emitted can finish.
    if (zs::ParticleSystemInstance* system = dazzleParticles_->FindSystem(0)) system->HoldEmission(true);
  }
}

void DressingRoom::FillModelRecord(ModelRecord& record) const {
  if (!model_) return;
  record.modelDescription = model_->GetModelDescription();
  record.hair = model_->GetBody().GetHair();
  record.face = model_->GetBody().GetFace();
  // Clearing first leaves slot 0 and any type the model lacks empty. Slots 1 to 4 hold the fixed
  // pieces, and slots from 5 on hold the accessory of that type.
  record.items.fill(std::wstring());
  record.items[1] = model_->GetTop();
  record.items[2] = model_->GetBottom();
  record.items[3] = model_->GetShoes();
  record.items[4] = model_->GetOnePiece();
  for (int type = 5; type < ModelRecord::kItemTypes; ++type) {
    record.items[static_cast<size_t>(type)] = model_->GetAccessoryOfType(type);
  }
}

bool DressingRoom::HandleEvent(int32_t, zs::Point) { return false; }
