/*
 * Runs one runway dressing room: Setup builds its stage pieces under roomItem_, SetStyleEntry
 * occupies it with a style and brings in a model, and OnScored empties it again after the show.
 * Garments travel between the shared racks, the drag layer and wornPieces_ (one record per
 * clothing type), while the model's own kits show what is worn. Every change of dress ends in
 * UpdateReadiness, which drives the send button and the voice-over hints. Target power-ups reach
 * the room through HandleEvent while the runway has one pending, and the runway switches the
 * spotlight and particle effects on and off. Setup must run before the room is used, since it
 * creates the model and the send button that the other methods test for null.
 */
#include "runway/rooms/DressingRoom.h"

#include <cstddef>
#include <vector>

#include "data/TResourceHandle.h"
#include "framework/ItemTree.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/ResourceManager.h"
#include "game/GameSoundDirector.h"
#include "game/RunwayAccess.h"
#include "levels/player/ModelRecord.h"
#include "model/DressedModelActor.h"
#include "model/ModelBodyActor.h"
#include "platform/win32/CrtRandom.h"
#include "render/pixels/PixelFormat.h"
#include "render/pixels/PixelView.h"
#include "runway/RunwayMode.h"
#include "runway/powerups/CreatePowerUp.h"
#include "runway/rooms/RoomRules.h"
#include "runway/rooms/WearingRules.h"
#include "scoring/rules/ScoringEngine.h"
#include "shell/Event.h"
#include "shell/system/TextConvert.h"
#include "widgets/controls/Button.h"
#include "widgets/modifiers/ColorModifier.h"
#include "widgets/modifiers/Cycler.h"
#include "widgets/modifiers/FlashingModifier.h"
#include "widgets/modifiers/ModifierQueue.h"
#include "widgets/particles/OutlineParticleModifier.h"
#include "widgets/particles/OutlineParticleModifier2.h"
#include "widgets/particles/ParticleRect.h"
#include "widgets/particles/ParticleSystemInstance.h"

namespace {

constexpr zs::Color kWhite{255, 255, 255, 255};
// The models' art is this wide at the runway's size.
constexpr double kModelArtWidth = 600.0;
// Particle template numbers for the chain look's banner sparkle, the Dazzle particles and the
// super model's outline and sparkle; each is handed to its modifier or particle system as it is.
constexpr int kChainSparkleTemplate = 10;
constexpr int kHurryFlashMs = 500;
constexpr int kRoomDazzleTemplate = 3;
constexpr int kSuperModelOutlineTemplate = 11;
constexpr int kSuperModelSparkleTemplate = 12;
// Draws the super model's sparkle well above the room's own pieces (priorities 0 to 300) and the
// SwapStyle list, whose priorities start at 9000.
constexpr int32_t kSuperModelSparklePriority = 20000;
// The spotlight's Dazzle colours: pairs of a bright step and a dimmed one for palette entries 3
// to 22 (wrapping), then white.
constexpr int kDazzleFirst = 3;
// With a palette of 13 colours, entries 3 to 22 wrap as 3 to 12, then 0 to 9. That makes twenty
// bright and dim pairs before the closing white, 20 × (450 + 900) + 800 = 27800 ms in all.
constexpr int kDazzleLast = 22;
constexpr int32_t kDazzleBrightMs = 450;
constexpr int32_t kDazzleDimMs = 900;
constexpr int32_t kDazzleWhiteMs = 800;
// A dimmed step keeps the bright step's colour and takes this alpha out of 255.
constexpr uint8_t kDazzleDimAlpha = 70;
constexpr zs::Color kDazzlePalette[] = {
    {255, 156, 0, 255},  {255, 228, 0, 255},  {228, 255, 0, 255},  {54, 255, 49, 255},  {0, 255, 126, 255},
    {0, 255, 192, 255},  {49, 248, 255, 255}, {49, 156, 255, 255}, {73, 49, 255, 255},  {170, 49, 255, 255},
    {255, 49, 228, 255}, {255, 49, 93, 255},  {255, 49, 49, 255},
};
// The SwapStyle list: one panel per style down the room.
constexpr int kChoiceRowHeight = 48;
// Above the room's own pieces, which use priorities 0 to 300, so the list covers the banner, the
// model and the button.
constexpr int32_t kChoicePriority = 9000;
constexpr int kChoiceLabelWidth = 148;
constexpr int kChoiceLabelHeight = 26;

// Without a sound director the call is skipped, so rooms work without sound.
void PlaySound(const std::wstring& id) {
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

// An int constant of the registry, read each time; the default when it is not defined.
int IntConstant(const wchar_t* name, int fallback) {
  // A fresh handle is made on each call, so a constant changed while running is seen by the next
  // call.
  const TResourceHandle<int32_t> value{istring(name)};
  return value ? *value : fallback;
}

// The clothing type of a carried or worn garment, 0 when it names none.
int TypeOfRecord(const RackItem& record) {
  // Records without a garment view, and types outside 0 to kTypes - 1, map to type 0.
  const int type = record.garmentView ? record.garmentView->GetClothingType() : 0;
  return type >= 0 && type < WearingRules::kTypes ? type : 0;
}

// The alpha bounding box of a picture: only pictures whose fourth byte is alpha are scanned,
// under a lock that is always released; any other picture counts whole.
zs::Rect AlphaBounds(zs::Surface& picture) {
  const zs::Rect whole(0, 0, picture.GetWidth(), picture.GetHeight());
  const int format = picture.GetFormat();
  if (format != zs::A8R8G8B8 && format != zs::A8B8G8R8) return whole;
  // A failed lock still gets its Unlock below, so the surface does not stay locked on that path.
  const zs::PixelView pixels = zs::LockPixelView(picture, nullptr, true, false);
  if (!pixels.bits) {
    picture.Unlock();
    return whole;
  }
  int top = -1, bottom = -1;
  // The first pass looks at rows only. Each row stops at its first opaque pixel, which is enough
  // to count it, and this gives top and bottom.
  for (int y = 0; y < pixels.height; ++y) {
    const uint8_t* row = pixels.bits + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
    for (int x = 0; x < pixels.width; ++x) {
      if (row[x * pixels.bytesPerPixel + 3] != 0) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
    }
  }
  int left = -1, right = -1;
  // The second pass scans only the rows from top to bottom for the leftmost and rightmost opaque
  // column; the top >= 0 test skips it when no row had one.
  for (int y = top; top >= 0 && y <= bottom; ++y) {
    const uint8_t* row = pixels.bits + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
    for (int x = 0; x < pixels.width; ++x) {
      if (row[x * pixels.bytesPerPixel + 3] == 0) continue;
      if (left < 0 || x < left) left = x;
      if (x > right) right = x;
    }
  }
  picture.Unlock();
  // A fully clear picture leaves a box no point lies in.
  if (top < 0) return zs::Rect(0, 0, 0, 0);
  // Width and height are end minus start: opaque columns 4 to 9 and rows 2 to 5 give Rect(4, 2, 5,
  // 3).
  return zs::Rect(left, top, right - left, bottom - top);
}

// Sets position and priority before adding the piece, so it joins its parent already placed.
void Place(zs::Item& parent, zs::Item& piece, int x, int y, int priority) {
  piece.SetPosition(zs::Point{x, y});
  piece.SetPriority(priority);
  parent.AddChild(&piece);
}

}  // namespace

DressingRoom::DressingRoom(RunwayMode& runway) : runway_(runway) {
  const TResourceHandle<bool> modelsMode(L"VOHintsIsModelsMode");
  // Without the constant, hints run in models mode. The flag picks which counter and which
  // constants WearItem uses.
  modelsMode_ = modelsMode ? *modelsMode : true;
}

DressingRoom::~DressingRoom() {
  // The racks keep worn garments' slots reserved and leave their pictures to the room.
  for (RackItem& worn : wornPieces_) {
    if (!worn.empty) worn.Clear();
  }
  // Destroys the SwapStyle panels and labels, which takes them out of the room item before the
  // item itself goes.
  ClearStyleChoice();
  delete model_;
  delete sendButton_;
  delete superModelSparkle_;
  delete dazzleParticles_;
}

void DressingRoom::Setup(int index, int x, int y) {
  // 1.
  area_ = zs::Rect{x, y, kWidth, kHeight};
  index_ = index;
  roomItem_.SetName(L"dressingRoom_" + std::to_wstring(index));
  roomItem_.SetPosition(zs::Point{x, y});
  roomItem_.SetPriority(kPriority);
  // 2.
  styleEntry_ = StyleEntry();
  // 3. to 6.
  spotlight_.SetAnimById(L"runway_spotlight_effect", -1, -1);
  // Priorities order the pieces within the room: spotlight 0, shadow 90, panel and platform 100,
  // label and model 200, icon and button 300.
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
  // Scales the art to 600 wide: a model 1200 wide gets 0.5.
  model_->SetScale(width > 0 ? kModelArtWidth / width : 1.0);
  model_->SetVisible(false);
  Place(roomItem_, *model_, 0, 43, 200);
  // 8. and 9.
  const std::wstring folder = runway_.GetLevel().GetImageFolder();
  ShowCityPicture(platform_, folder + L"platform_panel.png");
  Place(roomItem_, platform_, 10, 435, 100);
  ShowCityPicture(platformShadow_, folder + L"platform_panel_shadow.png");
  Place(roomItem_, platformShadow_, -3, 439, 90);
  // 10.
  delete sendButton_;
  sendButton_ = new zs::Button();
  sendButton_->SetAnimById(L"runway_send_button", -1, -1);
  // Each room's button has its own click id, 2100 plus the room index, so room 2 sends 2102.
  sendButton_->SetClickID(kFirstSendClick + index);
  // Stays disabled until UpdateReadiness finds the model dressed.
  sendButton_->SetEnabled(false);
  sendButton_->SetClickSound(L"sfx_send_to_runway_click");
  Place(roomItem_, *sendButton_, 137, 433, 300);
  // 11.
  PlaySound(L"sfx_audience_ambient");
}

void DressingRoom::AttachTo(zs::Item* parent) {
  // A null parent leaves the room detached.
  if (parent) parent->AddChild(&roomItem_);
}

// Unlike SetStyleEntry, nothing else changes: no section tracking, banner, icon, model or special
// run.
void DressingRoom::StoreStyleEntry(const StyleEntry& entry) { styleEntry_ = entry; }

void DressingRoom::SetStyleEntry(const StyleEntry& entry) {
  // 1.
  runway_.GetScoreAndResults().TrackStyleSection(styleEntry_, entry);
  // 2. and 3. A style list still shown belongs to the entry that goes: a click on it would give
  // the new (or empty) entry a style.
  ClearStyleChoice();
  styleEntry_ = entry;
  styleLabel_.SetText(StripStyleGenderPrefix(entry.style.GetText()));
  // 4. An index no power-up has leaves the icon hidden.
  const std::unique_ptr<PowerUpInterface> powerUp = CreatePowerUp(entry.powerUp, &runway_);
  if (powerUp) powerUpIcon_.SetAnimById(powerUp->GetImageName(), -1, -1);
  powerUpIcon_.SetVisible(powerUp != nullptr);
  // 5.
  if (!entry.style.empty()) TakeNextModel(entry.gender);
  // 6.
  ScoreAndResults& board = runway_.GetScoreAndResults();
  // Each count is multiplied by 1000, so a pairs count of 3 starts a model-pairs run of 3000.
  if (entry.pairs > 0) board.StartSpecialRun(SpecialRun::kModelPairs, entry.pairs * 1000);
  if (entry.climax > 0) board.StartSpecialRun(SpecialRun::kClimax, entry.climax * 1000);
  if (entry.doubleTime > 0) board.StartSpecialRun(SpecialRun::kDoubleTime, entry.doubleTime * 1000);
  // 7.
  if (model_) model_->SetVisible(!entry.style.empty());
}

void DressingRoom::TakeNextModel(const istring&) {
  std::wstring description;
  // The queue belongs to the runway and is shared by all rooms. Each model taken pops one
  // description, and an empty queue gives an empty description.
  auto& queue = runway_.modelDescriptionQueue;
  if (!queue.empty()) {
    description = queue.front();
    queue.pop_front();
  }
  // The description is used up even when there is no model.
  if (!model_) return;
  model_->SetStyle(styleEntry_.style.GetText());
  model_->SetModelDescription(description);
  model_->ApplyPropertyChanges();
  model_->GetBody().ApplyPropertyChanges();
}

bool DressingRoom::IsModelDressedForRunway() const {
  if (!model_) return false;
  // Passes whether each of top, bottom, shoes and one-piece is worn; which combinations count is
  // up to the room rules.
  return RoomRules::IsDressedForRunway(!model_->GetTop().empty(), !model_->GetBottom().empty(),
                                       !model_->GetShoes().empty(), !model_->GetOnePiece().empty());
}

void DressingRoom::UpdateReadiness() {
  // 1. and 2.
  ready_ = IsOccupied() && IsModelDressedForRunway();
  // Taken before the pairs check, so a room held back only by a model-pairs run is still dressed
  // to walk.
  dressedToWalk_ = ready_;
  if (ready_) {
    ScoreAndResults& board = runway_.GetScoreAndResults();
    if (board.IsSpecialRunActive(SpecialRun::kModelPairs) &&
        RoomRules::PairsHoldSingleModels(board.ModelsRemaining(), runway_.GetDressingRooms().Count())) {
      ready_ = false;
    }
  }
  // 3. and 4.
  if (sendButton_) sendButton_->SetEnabled(ready_);
  // Called after the room's own button changes, so the send-all buttons see this room's new state.
  runway_.GetScoreAndResults().UpdateSendAllButtons();
  // 5.
  if (ready_) {
    ShowSendTip();
    // In models mode the hint judges the last garment put on here each time the room is found
    // ready. In the other mode PutOnDraggedItems judges each garment at once.
    if (lastPlacedPiece_ && modelsMode_) WearItem(*lastPlacedPiece_);
  }
  // 6. Which room wears which signature outfit is worked out anew.
  runway_.GetScoreAndResults().GetSignatureOutfits().UpdateMatches();
}

void DressingRoom::ShowSendTip() {
  if (!sendButton_) return;
  // The tip point is in the room's parent's space: the room position plus the button position plus
  // the offset.
  const zs::Point at{roomItem_.GetX() + sendButton_->GetX() + kSendTipOffset.x,
                     roomItem_.GetY() + sendButton_->GetY() + kSendTipOffset.y};
  runway_.GetTutorialManager().Trigger(2, at, true, false, runway_.IsSignatureShowcaseUp());
}

void DressingRoom::OnScored(int32_t score) {
  // 1.
  SetSuperModel(false);
  wearsSignatureOutfit_ = false;
  signatureOutfitIndex_ = -1;
  // 2.
  if (styleEntry_.powerUp != -1 && runway_.GetLevel().OutfitStarsForScore(score) >= 3) {
    runway_.GetPowerUpSlots().Add(styleEntry_.powerUp);
  }
  // 3. The newer show keeps the chain itself.
  const TResourceHandle<bool> scoringMode2(L"WIP_ScoringMode2");
  if (!(scoringMode2 && *scoringMode2)) {
    runway_.GetScoreAndResults().UpdateStyleChain(GetStyleName(), score);
  }
  // 4. The scored outfit leaves with the model, and its garments leave the racks for good.
  for (int type = 0; type < WearingRules::kTypes; ++type) {
    RackItem& worn = GetWornPiece(type);
    if (worn.empty) continue;
    // Rack and slot are read first, because ReturnPiece can empty the record when the rack takes
    // the garment back.
    const int rack = worn.rackIndex;
    const int slot = worn.slot;
    ReturnPiece(type);
    if (!worn.empty) {
      // No rack takes it back: its pictures go here.
      worn.Clear();
      continue;
    }
    // Taken back: the rack slot that now holds the garment is cleared as well.
    runway_.GetRacks().GetItem(rack, slot).Clear();
  }
  if (model_) model_->Undress();
  // 5. and 6.
  SetStyleEntry(StyleEntry());
  UpdateReadiness();
}

void DressingRoom::ShowChainLook(const std::wstring& chainStyle) {
  // Any other style, or an empty one, stops all of the panel's modifiers, the sparkle included,
  // and shows its first cel again.
  if (GetStyleName() != chainStyle) {
    stylePanel_.StopModifiers();
    stylePanel_.SetCel(0);
    return;
  }
  // Each panel refresh asks for the look again: one cycler is enough.
  if (!stylePanel_.GetModifier(zs::kTypeCycler)) {
    // Cycles the banner's cels every 1000 with a repeat count of INT_MAX.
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
  // Only a shown model walks in, that is, the model of an occupied room.
  if (model_ && model_->IsVisible()) model_->GetBody().RequestEnterAnim();
}

void DressingRoom::StartHurryFlash() {
  // Flashes between the spotlight's current colour and the same colour fully transparent, each
  // step lasting 500.
  const zs::Color color = spotlight_.GetColor();
  zs::Color faded = color;
  faded.a = 0;
  spotlight_.AddModifier(new zs::FlashingModifier(kHurryFlashMs, color, faded, 1.0f, false, true, false), nullptr);
  runway_.GetTutorialManager().Trigger(5, zs::Point{136, 77}, true, false, runway_.IsSignatureShowcaseUp());
}

void DressingRoom::EndHurryFlash() {
  spotlight_.StopModifiers();
  // Stopping the flash can leave the spotlight part-faded, so its alpha is restored.
  spotlight_.SetAlpha(255);
}

void DressingRoom::StartDazzle() {
  // 1.
  spotlight_.StopModifiers();
  spotlight_.SetColor(kWhite);
  // 2.
  auto* queue = new zs::ModifierQueue();
  constexpr int kPaletteSize = static_cast<int>(std::size(kDazzlePalette));
  for (int l = kDazzleFirst; l <= kDazzleLast; ++l) {
    const zs::Color bright = kDazzlePalette[l % kPaletteSize];
    zs::Color dim = bright;
    dim.a = kDazzleDimAlpha;
    queue->AddModifier(new zs::ColorModifier(kDazzleBrightMs, bright));
    queue->AddModifier(new zs::ColorModifier(kDazzleDimMs, dim));
  }
  queue->AddModifier(new zs::ColorModifier(kDazzleWhiteMs, kWhite));
  spotlight_.AddModifier(queue, nullptr);
  // 3. A system that has finished its emission stays finished.
  if (dazzleParticles_) {
    // A second Dazzle reuses the particle rect and resumes its emission instead of making another.
    if (zs::ParticleSystemInstance* system = dazzleParticles_->FindSystem(0)) system->HoldEmission(false);
    return;
  }
  dazzleParticles_ = new zs::ParticleRect();
  // Created once and kept for the room's life; EndDazzle only holds its emission.
  dazzleParticles_->GetSystem(0, kRoomDazzleTemplate);
  Place(roomItem_, *dazzleParticles_, 0, 0, 0);
}

void DressingRoom::EndDazzle() {
  spotlight_.StopModifiers();
  // White undoes whatever colour the stopped queue had reached.
  spotlight_.SetColor(kWhite);
  if (dazzleParticles_) {
    if (zs::ParticleSystemInstance* system = dazzleParticles_->FindSystem(0)) system->HoldEmission(true);
  }
}

void DressingRoom::FillModelRecord(ModelRecord& record) const {
  if (!model_) return;
  record.modelDescription = model_->GetModelDescription();
  record.hair = model_->GetBody().GetHair();
  record.face = model_->GetBody().GetFace();
  // Entry 0, and any type without a worn piece, stays empty. Entries 1 to 4 come from the model's
  // fixed kits and 5 onwards from its accessories.
  record.items.fill(std::wstring());
  record.items[1] = model_->GetTop();
  record.items[2] = model_->GetBottom();
  record.items[3] = model_->GetShoes();
  record.items[4] = model_->GetOnePiece();
  for (int type = 5; type < ModelRecord::kItemTypes; ++type) {
    record.items[static_cast<size_t>(type)] = model_->GetAccessoryOfType(type);
  }
}

// --- Dressing the model ------------------------------------------------------------------------

bool DressingRoom::HandleEvent(int32_t kind, zs::Point point) {
  // Points outside the room fall through to the caller with false.
  if (!area_.Contains(point)) return false;
  if (kind == zs::kEventButtonDown) {
    // A pending target power-up takes the click before any style list or drag.
    if (runway_.targetPowerUpPending) {
      // Part of the room only while its model shows; otherwise the runway decides.
      if (!model_ || !model_->IsVisible()) return false;
      PlaySound(L"sfx_powerUp_received");
      switch (runway_.pendingPowerUpType) {
        case PowerUpInterface::kMatchPieces:
          ApplyMatchPieces();
          break;
        case PowerUpInterface::kSwapStyle:
          ApplySwapStyle();
          break;
        case PowerUpInterface::kSuperModel:
          SetSuperModel(true);
          break;
        default:
          break;
      }
      // The power-up is used up whatever its type, even a type this room does not handle.
      runway_.pendingPowerUpType = -1;
      runway_.SetPendingPowerUp(false, std::wstring());
      return true;
    }
    // While a SwapStyle list shows, every click in the room goes to it; a click below the list
    // returns false.
    if (styleChoicePending_) return ChooseStyleAt(point - zs::Point(area_.x, area_.y));
    MouseDrugger& drag = runway_.GetMouseDrugger();
    if (!drag.IsDragging()) {
      // Without a drag, an empty room lets the click through. An occupied room takes off a piece
      // below the banner, or queues its style card when the click is on the banner.
      if (!IsOccupied()) return false;
      const zs::Point p = point - zs::Point(area_.x, area_.y);
      if (p.y > WearingRules::kBannerHeight) {
        TakeOffAt(p);
      } else {
        runway_.styleCardQueue.push_back(GetStyleName());
      }
      return true;
    }
    if (!IsOccupied()) return false;
    // A carried garment of the other gender plays one of two refusal sounds and returns false, so
    // the runway can handle the click.
    if (drag.GetCarriedGender() == GetGender()) {
      PutOnDraggedItems();
      return true;
    }
    PlaySound(L"sfx_gender_" + zs::IntToText(crt_rand() % 2));
    return false;
  }
  if (kind == zs::kEventMouseMotion) {
    // Knowing which types are worn lets the wearing rules pick a piece by the pointer's height.
    // Type 0 means none and clears the shown scores.
    bool worn[WearingRules::kTypes] = {};
    for (int type = 0; type < WearingRules::kTypes; ++type) worn[type] = !GetWornPiece(type).empty;
    const int type = WearingRules::PieceAtHeight(point.y, worn);
    const KitViewActor* view = type != 0 ? GetWornPiece(type).garmentView.Get() : nullptr;
    runway_.GetMouseDrugger().ShowItemScores(view ? view->GetItem() : std::wstring());
  }
  // Every other event inside the room counts as handled.
  return true;
}

void DressingRoom::PutOnDraggedItems() {
  MouseDrugger& drag = runway_.GetMouseDrugger();
  Racks& racks = runway_.GetRacks();
  // 1.
  std::vector<RackItem>& group = drag.GetCarriedGroup();
  const bool carriedGroup = !group.empty();
  std::vector<RackItem*> records;
  if (carriedGroup) {
    for (RackItem& item : group) {
      // Group pieces lose their offset within the group and their extras before they are worn.
      if (item.root) item.root->SetPosition(zs::Point(0, 0));
      item.SetExtrasVisible(false);
      records.push_back(&item);
    }
  } else {
    records.push_back(&drag.GetCarriedItem());
  }
  // 2.
  for (RackItem* record : records) {
    const int type = TypeOfRecord(*record);
    // Types that the wearing rules say this type replaces go back to their racks first.
    for (int replaced : WearingRules::ReturnedBy(type)) {
      if (!GetWornPiece(replaced).empty) ReturnPiece(replaced);
    }
    RackItem& worn = GetWornPiece(type);
    if (!worn.empty) {
      // The model shows the old piece until the next line replaces it.
      worn.DetachRoot();
      // When no rack takes the old piece back, its pictures are cleared here.
      if (!racks.ReturnItem(worn)) worn.Clear();
    }
    // The model is updated before the records move, so the old kit is replaced rather than
    // removed.
    ShowPieceOnModel(record->garmentView.Get(), false);
    if (zs::Item* button = runway_.FindItem(L"runway_signatures_button")) button->SetPressed(false);
  }
  // 3.
  drag.EndDrag(false);
  // 4.
  for (RackItem* record : records) {
    const int type = TypeOfRecord(*record);
    // The hint details are copied before MoveTo hands the record's contents to the worn record.
    PlacedPiece placed;
    placed.rackIndex = record->rackIndex;
    placed.itemName = record->GetItemName();
    placed.gender = record->garmentView ? record->garmentView->GetGender() : GetGender();
    record->MoveTo(GetWornPiece(type));
    if (modelsMode_) {
      // In models mode only the latest piece is kept, and UpdateReadiness judges it once the model
      // is ready.
      lastPlacedPiece_ = placed;
    } else {
      WearItem(placed);
    }
  }
  // 5.
  UpdateReadiness();
  // 6.
  if (carriedGroup) {
    if (zs::Actor* frame = drag.GetGroupFrame()) frame->SetVisible(false);
    // The group is emptied last: the pointers in records point into it until the loop above has
    // moved them out.
    group.clear();
  }
}

void DressingRoom::TakeOffAt(zs::Point p) {
  // 1. and 2. The highest value wins; on a tie the lowest type.
  int values[WearingRules::kTypes];
  zs::Point offsets[WearingRules::kTypes];
  for (int type = WearingRules::kTypes - 1; type >= 0; --type) {
    values[type] = -1;
    if (!GetWornPiece(type).empty) PieceHitValue(type, p, values[type], offsets[type]);
  }
  int chosen = -1;
  int best = -1;
  for (int type = 0; type < WearingRules::kTypes; ++type) {
    if (values[type] > best) {
      best = values[type];
      chosen = type;
    }
  }
  // With no worn piece under the point, nothing changes and readiness stays as it was.
  if (chosen < 0) return;
  // 3.
  MouseDrugger& drag = runway_.GetMouseDrugger();
  RackItem& worn = GetWornPiece(chosen);
  // The model drops the piece before its record moves to the drag layer.
  ShowPieceOnModel(worn.garmentView.Get(), true);
  RackItem& carried = drag.GetCarriedItem();
  worn.MoveTo(carried);
  if (carried.root) carried.root->SetPosition(zs::Point(0, 0));
  carried.AttachTo(drag.GetDragLayer());
  zs::Point grab = offsets[chosen];
  if (const KitViewActor* view = carried.garmentView.Get()) {
    // The offset is in the garment's art. Scaling it by the view and adding the view's position
    // puts it in the carried item's space: art offset (40, 20) at scale 0.5, with the view at (10,
    // 0), gives (30, 10).
    grab = zs::Point(static_cast<int>(grab.x * view->GetScaleX()), static_cast<int>(grab.y * view->GetScaleY())) +
           view->GetPosition();
  }
  drag.SetGrabOffset(grab);
  // The piece sits under the pointer at once, as the next motion would put it.
  if (zs::Item* layer = drag.GetDragLayer()) layer->SetPosition(p + zs::Point(area_.x, area_.y) - grab);
  // 4.
  UpdateReadiness();
  PlaySound(L"sfx_unuse_clothes");
  if (zs::Item* button = runway_.FindItem(L"runway_signatures_button")) button->SetPressed(false);
}

KitViewActor* DressingRoom::WornView(int type) {
  if (!model_) return nullptr;
  switch (type) {
    case WearingRules::kTop:
      return &model_->GetTopKit();
    case WearingRules::kBottom:
      return &model_->GetBottomKit();
    case WearingRules::kShoes:
      return &model_->GetShoesKit();
    case WearingRules::kOnePiece:
      return &model_->GetOnePieceKit();
    default:
      break;
  }
  // Other types below 5 have no kit. Accessories are looked up by the name the model wears for the
  // type.
  if (type < 5 || type >= WearingRules::kTypes) return nullptr;
  const std::wstring name = model_->GetAccessoryOfType(type);
  if (name.empty()) return nullptr;
  return model_->FindAccessoryKit(name).get();
}

bool DressingRoom::PieceHitValue(int type, zs::Point p, int& value, zs::Point& offset) {
  // 1.
  KitViewActor* view = WornView(type);
  if (!view) return false;
  // 2. The view's own picture, else its first image layer's.
  zs::Actor* pictured = view;
  zs::SurfacePtr picture = view->GetSurface();
  if (!picture) {
    const auto& children = view->GetChildren();
    pictured = children.empty() ? nullptr : dynamic_cast<zs::Actor*>(children.front());
    if (!pictured) return false;
    picture = pictured->GetSurface();
    if (!picture) {
      if (const zs::ResAnim* anim = pictured->GetAnim()) picture = anim->GetCelSurface(0, 0);
    }
  }
  if (!picture) return false;
  // 3.
  const zs::Rect box = AlphaBounds(*picture);
  // 4.
  const zs::Point corner = zs::ConvertPointBetween(zs::Point(box.x, box.y), pictured, model_, true);
  const double scaleX = model_->GetScaleX();
  const double scaleY = model_->GetScaleY();
  zs::Rect rect(corner.x, corner.y, static_cast<int>(scaleX * box.width), static_cast<int>(scaleY * box.height));
  // Both the box and the pointer end up in root space, so they can be compared directly.
  rect = zs::ConvertRect(model_, rect, zs::kSpaceItem, zs::kSpaceRoot);
  const zs::Point at = zs::ConvertPoint(&roomItem_, p, zs::kSpaceItem, zs::kSpaceRoot);
  // 5.
  if (!rect.Contains(at)) {
    // A miss still counts as tested: true with value -1, which TakeOffAt never picks.
    value = -1;
    return true;
  }
  value = view->GetPriority() + WearingRules::HitBonus(type);
  // Converts back from root pixels to the garment's art: 30 pixels right of the box at scale 0.5
  // is 60 in the art. A zero scale gives 0.
  offset = zs::Point(scaleX != 0.0 ? static_cast<int>((at.x - rect.x) / scaleX) : 0,
                     scaleY != 0.0 ? static_cast<int>((at.y - rect.y) / scaleY) : 0);
  return true;
}

void DressingRoom::ShowPieceOnModel(const KitViewActor* view, bool remove) {
  if (!model_ || !view) return;
  // The model keys the piece by its clothing type, and an empty name takes that type off.
  model_->PutOnByType(view->GetClothingType(), remove ? std::wstring() : view->GetItem());
}

void DressingRoom::ReturnPiece(int type) {
  RackItem& worn = GetWornPiece(type);
  ShowPieceOnModel(worn.garmentView.Get(), true);
  // When the rack declines, the record keeps its contents; OnScored checks the empty flag
  // afterwards.
  runway_.GetRacks().ReturnItem(worn);
}

void DressingRoom::WearItem(const PlacedPiece& garment) {
  // 1.
  const int n = IntConstant(modelsMode_ ? L"VOHintsEveryNthModelDressed" : L"VOHintsItemsRandomUpperLimit", 4);
  const int matched = IntConstant(L"VOHintsMatchedScoreLimit", 200);
  const int mismatched = IntConstant(L"VOHintsMismatchedScoreLimit", 50);
  // 2.
  int& countdown = modelsMode_ ? runway_.voHintCounter : voHintCountdown_;
  const int c = countdown;
  countdown = c - 1;
  // Counts down through 0: with n = 4, the hint is judged on the fifth call after a reset (4, 3,
  // 2, 1, 0).
  if (c > 0) return;
  // 3.
  if (!modelsMode_) {
    const int leastCards = IntConstant(L"VOHintsMinStylesOnLevel", 2);
    const RunwayLevelData* level = runway_.GetLevel().Data();
    const int cards = level ? static_cast<int>(level->showCardEntries.size()) : 0;
    // Too few show cards returns before the reset, so the count stays below zero and the next call
    // tries again.
    if (cards < leastCards) return;
    voHintCountdown_ = n != 0 ? crt_rand() % n : 0;
    // A draw of 0 becomes 1, so the next judgement comes on the second call at the earliest.
    if (voHintCountdown_ == 0) voHintCountdown_ = 1;
  } else {
    // A limit of 0 counts as 1.
    runway_.voHintCounter = n != 0 ? n : 1;
  }
  // 4. and 5.
  if (garment.rackIndex == Racks::kAccessoryRack) return;
  if (garment.gender != GetGender()) return;
  // 6. and 7.
  const auto result = GetScoringEngine().ScoreItem(garment.itemName, styleEntry_.style, 1.0f);
  const int score = result ? result->score : 0;
  // With the defaults, scores of 200 or more play one of four matched sounds and scores of 50 or
  // less one of three mismatched sounds; scores in between stay silent.
  if (score >= matched) {
    PlaySound(L"sfx_style_matched_" + zs::IntToText(crt_rand() % 4));
  } else if (score <= mismatched) {
    PlaySound(L"sfx_style_mismatched_" + zs::IntToText(crt_rand() % 3));
  }
}

RackItem* DressingRoom::FindWornRackItem(int rack, int slot) {
  for (RackItem& worn : wornPieces_) {
    if (!worn.empty && worn.rackIndex == rack && worn.slot == slot) return &worn;
  }
  return nullptr;
}

// --- The target power-ups ------------------------------------------------------------------------

void DressingRoom::PutOnFromRack(RackItem& slot, int type) {
  // The model wears the garment before the slot's pictures leave the rack and its contents move to
  // the worn record.
  ShowPieceOnModel(slot.garmentView.Get(), false);
  slot.DetachRoot();
  slot.MoveTo(GetWornPiece(type));
}

void DressingRoom::ApplyMatchPieces() {
  Racks& racks = runway_.GetRacks();
  const istring& gender = GetGender();
  auto scoreOf = [this](const RackItem& item) {
    const auto result = GetScoringEngine().ScoreItem(item.GetItemName(), styleEntry_.style, 1.0f);
    return result ? result->score : 0;
  };
  auto suits = [&gender](const RackItem& item) {
    return !item.empty && item.garmentView && item.garmentView->GetGender() == gender;
  };
  // 1. The best top, bottom and shoes of the main rack; a tie keeps the lower slot.
  constexpr int kTop = WearingRules::kTop, kBottom = WearingRules::kBottom, kShoes = WearingRules::kShoes;
  // Indexed by clothing type. Starting at 0 means a garment scoring 0 or less is never chosen.
  int bestScore[4] = {0, 0, 0, 0};
  RackItem* best[4] = {nullptr, nullptr, nullptr, nullptr};
  Rack& main = racks.GetRack(Racks::kMainRack);
  for (int slot = 0; slot < main.SlotCount(); ++slot) {
    RackItem& item = main.GetSlot(slot);
    if (!suits(item)) continue;
    const int type = item.garmentView->GetClothingType();
    if (type != kTop && type != kBottom && type != kShoes) continue;
    const int score = scoreOf(item);
    if (score > bestScore[type]) {
      bestScore[type] = score;
      best[type] = &item;
    }
  }
  // 2. The one-piece only when it beats top and bottom together.
  Rack& onePieces = racks.GetRack(Racks::kOnePieceRack);
  RackItem* onePiece = onePieces.SlotCount() > 0 ? &onePieces.GetSlot(0) : nullptr;
  // For example, top 150 and bottom 120 make 270: a one-piece scoring 300 replaces both, while one
  // scoring 270 does not. Only the first slot of the one-piece rack is considered.
  if (onePiece && (!suits(*onePiece) || scoreOf(*onePiece) <= bestScore[kTop] + bestScore[kBottom])) onePiece = nullptr;
  auto worn = [this](int type) { return !GetWornPiece(type).empty; };
  if (onePiece) {
    // 3. A worn one-piece goes back too: its record is about to take the new one.
    if (worn(kTop)) ReturnPiece(kTop);
    if (worn(kBottom)) ReturnPiece(kBottom);
    if (worn(WearingRules::kOnePiece)) ReturnPiece(WearingRules::kOnePiece);
    PutOnFromRack(*onePiece, WearingRules::kOnePiece);
  } else {
    // 4.
    for (int type : {kTop, kBottom}) {
      if (!best[type]) continue;
      // A worn one-piece is returned for the first of top and bottom. After that the second finds
      // it gone and returns only its own type.
      if (worn(WearingRules::kOnePiece)) {
        ReturnPiece(WearingRules::kOnePiece);
      } else if (worn(type)) {
        ReturnPiece(type);
      }
      PutOnFromRack(*best[type], type);
    }
  }
  // 5.
  if (best[kShoes]) {
    if (worn(kShoes)) ReturnPiece(kShoes);
    PutOnFromRack(*best[kShoes], kShoes);
  }
  // 6.
  UpdateReadiness();
}

void DressingRoom::ApplySwapStyle() {
  // 1. A list still shown goes first, so that none of its pieces is left behind.
  ClearStyleChoice();
  // Set first, so clicks in the room go to the list from now on.
  styleChoicePending_ = true;
  // 2. Every style of the level, of either gender.
  const RunwayLevelData* level = runway_.GetLevel().Data();
  if (!level) return;
  std::wstring font;
  if (zs::ResourceManager* resources = zs::GetResourceManager()) font = resources->ResolveText(L"#STYLE_BANNER_FONT");
  int i = 0;
  for (const istring& style : level->boardStyles) {
    auto panel = std::make_unique<zs::Actor>();
    panel->SetAnimById(L"runway_style_panel", -1, -1);
    // Rows are 48 apart, with each label drawn over its panel: the third style (i = 2) has its
    // panel at y 97 with priority 9004, and its label at y 101 with priority 9005.
    Place(roomItem_, *panel, 0, 1 + kChoiceRowHeight * i, kChoicePriority + 2 * i);
    auto label = std::make_unique<zs::Label>();
    label->SetText(StripStyleGenderPrefix(style.GetText()));
    label->SetFont(font);
    label->SetColor(kWhite);
    label->SetAlign(2, 0);
    label->SetWidth(kChoiceLabelWidth);
    label->SetHeight(kChoiceLabelHeight);
    Place(roomItem_, *label, 20, 5 + kChoiceRowHeight * i, kChoicePriority + 1 + 2 * i);
    // The vectors own each panel and label, and ClearStyleChoice deletes them.
    choicePanels_.push_back(std::move(panel));
    choiceLabels_.push_back(std::move(label));
    // Kept in row order, so ChooseStyleAt can index it by the clicked row.
    choiceStyles_.push_back(style.GetText());
    ++i;
  }
}

bool DressingRoom::ChooseStyleAt(zs::Point p) {
  // 1.
  const int n = static_cast<int>(choicePanels_.size());
  // Points above the list or below its last row leave the list open.
  if (p.y >= kChoiceRowHeight * n || p.y < 0) return false;
  // 2.
  const std::wstring& chosen = choiceStyles_[static_cast<size_t>(p.y / kChoiceRowHeight)];
  // Only the style and the banner change; the gender, the power-up and the model stay as they
  // were.
  styleEntry_.style = istring(chosen);
  styleLabel_.SetText(StripStyleGenderPrefix(chosen));
  // 3.
  ClearStyleChoice();
  return true;
}

void DressingRoom::ClearStyleChoice() {
  // Each panel and label leaves the room item as it is deleted.
  choicePanels_.clear();
  choiceLabels_.clear();
  choiceStyles_.clear();
  // Clicks go back to dressing the model.
  styleChoicePending_ = false;
}

void DressingRoom::SetSuperModel(bool on) {
  // 1.
  superModel_ = on;
  if (on) {
    // 2.
    StopModelAnimations();
    if (superModelSparkle_) {
      if (zs::ParticleSystemInstance* system = superModelSparkle_->FindSystem(0)) system->HoldEmission(false);
    } else {
      superModelSparkle_ = new zs::ParticleRect();
      superModelSparkle_->GetSystem(0, kSuperModelSparkleTemplate);
      // Made once and kept; later calls only resume its emission.
      Place(roomItem_, *superModelSparkle_, 0, 0, kSuperModelSparklePriority);
    }
    // The check keeps this method from adding a second outline modifier to the model.
    if (model_ && !model_->GetModifier(zs::kTypeOutlineParticleModifier2)) {
      model_->AddModifier(new zs::OutlineParticleModifier2(kSuperModelOutlineTemplate), nullptr);
    }
    return;
  }
  // 3.
  if (superModelSparkle_) {
    // Switching off holds the sparkle's emission instead of deleting it, so the same particle rect
    // serves the next super model.
    if (zs::ParticleSystemInstance* system = superModelSparkle_->FindSystem(0)) system->HoldEmission(true);
  }
  if (model_) model_->RemoveModifiersOfKind(zs::kTypeOutlineParticleModifier2);
}
