/*
 * Manages one signature outfit slot, whose own actor is the small icon. Init reads the row's
 * outfit and gender from the level data and dresses two DressedModelActors with it: a mannequin
 * for the panel and a poster model. Layout then places the icon and mannequin in the panel, and a
 * big city picture and the poster model in the poster, nudged by per-city pixel offsets. Layout
 * reads the index and gender that Init sets, so Init must run first. Matches compares a room
 * model's four main pieces with the mannequin's and blinks the matching ones. ResetLook and
 * ResetMannequinColors clear that tint, and DressModel copies the mannequin's outfit onto a room's
 * model.
 */
#include "runway/board/SignatureOutfitEntry.h"

#include <array>
#include <string>

#include "data/catalog/ClothingItemRegistry.h"
#include "framework/resources/ResourceManager.h"
#include "levels/stages/RunwayLevelData.h"
#include "model/DressedModelActor.h"
#include "model/KitViewActor.h"
#include "data/catalog/Outfit.h"
#include "runway/RunwayMode.h"
#include "shell/system/TextConvert.h"
#include "widgets/modifiers/FlashingModifier.h"

namespace {

// kMaleModel is used for the gender "male", kFemaleModel for any other gender.
constexpr const wchar_t* kFemaleModel = L"xml/model_image_resources.xml:female_signature_model_description";
constexpr const wchar_t* kMaleModel = L"xml/model_image_resources.xml:male_signature_model_description";
// kNeutral is the add color of an untinted piece; a blinking piece flashes between kNeutral and
// kBlink.
constexpr zs::Color kNeutral{0, 0, 0, 255};
constexpr zs::Color kBlink{245, 130, 130, 255};
constexpr int32_t kBlinkMs = 500;
constexpr int kSignatureTip = 9;
const zs::Point kSignatureTipAt{150, 270};

struct Offset {
  const wchar_t* city;
  int dx, dy;
};
// Pixel nudges per city; a city missing from a table gets (0, 0).
const Offset kIconOffsets[] = {{L"Jakarta", -4, -4}, {L"Rio", -3, -2}, {L"LosAngeles", -1, 2}, {L"Paris", 0, 1}};
const Offset kFemaleBigOffsets[] = {{L"SanFrancisco", -2, 0}, {L"LosAngeles", -2, -1}, {L"Paris", -1, 0}};
const Offset kMaleBigOffsets[] = {{L"Barcelona", -4, 0}};

template <size_t N>
zs::Point CityOffset(const Offset (&table)[N], const std::wstring& city) {
  for (const Offset& o : table) {
    // The whole city name must match exactly.
    if (city == o.city) return {o.dx, o.dy};
  }
  return {0, 0};
}

// Every gender other than "male", including the empty one, gets the female pictures and model.
bool IsMale(const istring& gender) { return gender == istring(L"male"); }

// A picture of the level's city folder; a missing file is reported by the resource manager and
// leaves the actor without one.
void ShowCityPicture(zs::Actor& actor, const std::wstring& file) {
  zs::ResourceManager* resources = zs::GetResourceManager();
  if (!resources) return;
  if (zs::ResAnim* anim = resources->GetImage(file, std::wstring(), 1, 1, file, RunwayLevel::ImageFormatFor(file),
                                              std::wstring())) {
    actor.SetAnim(anim, -1, -1);
  }
}

// The main and the behind view of each compared piece, in the order one-piece, top, bottom,
// shoes.
struct PieceViews {
  const std::wstring& name;
  zs::Actor& main;
  zs::Actor& behind;
};
// The views are references into model, so the returned array must not outlive it.
std::array<PieceViews, 4> Pieces(DressedModelActor& model) {
  return {PieceViews{model.GetOnePiece(), model.GetOnePieceKit(), model.GetOnePieceBehindKit()},
          PieceViews{model.GetTop(), model.GetTopKit(), model.GetTopBehindKit()},
          PieceViews{model.GetBottom(), model.GetBottomKit(), model.GetBottomBehindKit()},
          PieceViews{model.GetShoes(), model.GetShoesKit(), model.GetShoesBehindKit()}};
}

void Blink(zs::Actor& view) {
  // Flashes the view between kNeutral and kBlink with a kBlinkMs period.
  view.AddModifier(new zs::FlashingModifier(kBlinkMs, kNeutral, kBlink, 1.0f, true, false, false), nullptr);
}

zs::Actor* FindActor(zs::Item* parent, const std::wstring& name) {
  return parent ? dynamic_cast<zs::Actor*>(parent->FindChild(name)) : nullptr;
}

}  // namespace

// Only the big picture exists from construction. The mannequin and poster model are made in Init,
// which is why the other methods check them for null.
SignatureOutfitEntry::SignatureOutfitEntry(RunwayMode* runway) : runway_(runway), bigPicture_(std::make_unique<zs::Actor>()) {}

SignatureOutfitEntry::~SignatureOutfitEntry() {
  mannequin_.reset();
  posterModel_.reset();
  bigPicture_.reset();
}

void SignatureOutfitEntry::Init(int row) {
  // 1.
  index_ = row;
  // A second Init replaces both models with fresh ones.
  mannequin_ = std::make_unique<DressedModelActor>();
  posterModel_ = std::make_unique<DressedModelActor>();
  hasOutfit_ = false;
  record_ = ModelRecord();
  gender_ = istring();
  // 2.
  RunwayMode* runway = runway_.Get();
  const RunwayLevelData* level = runway ? runway->GetLevel().Data() : nullptr;
  const SpecialOutfit* outfit = nullptr;
  // A row beyond the level's outfits leaves hasOutfit_ false, so the entry ends up hidden.
  if (level && row >= 0 && static_cast<size_t>(row) < level->specialOutfits.size()) {
    outfit = &level->specialOutfits[static_cast<size_t>(row)];
    const size_t genders = level->specialOutfitGenders.size();
    gender_ = static_cast<size_t>(row) < genders ? level->specialOutfitGenders[static_cast<size_t>(row)] : istring();
    // A missing or empty gender defaults to female.
    if (gender_.empty()) gender_ = istring(L"female");
    for (const std::wstring& name : *outfit) {
      if (name.empty() || !IsClothingItemName(name)) continue;
      // Each clothing name overrides the gender, so the last one wins. Names that are not clothing
      // items are skipped, and a single clothing name is enough to set hasOutfit_.
      gender_ = GetClothingItemGender(name);
      hasOutfit_ = true;
    }
  }
  // 3.
  if (hasOutfit_) {
    const wchar_t* description = IsMale(gender_) ? kMaleModel : kFemaleModel;
    // Both copies get the same description and pieces, so a match found on the mannequin also
    // holds for the poster model.
    for (DressedModelActor* model : {mannequin_.get(), posterModel_.get()}) {
      model->SetModelDescription(description);
      for (const std::wstring& name : *outfit) {
        // Non-clothing names are still put on here; only empty names are skipped.
        if (!name.empty()) model->PutOn(name);
      }
      // Built now: a view rebuilt later would drop the blinking it was given.
      model->ApplyPropertyChanges();
    }
    SetVisible(true);
    bigPicture_->SetVisible(true);
    return;
  }
  // 4.
  mannequin_->SetVisible(false);
  posterModel_->SetVisible(false);
  SetVisible(false);
  bigPicture_->SetVisible(false);
}

void SignatureOutfitEntry::Layout(zs::Item* panel, zs::Item* poster) {
  RunwayMode* runway = runway_.Get();
  const std::wstring folder = runway ? runway->GetLevel().GetImageFolder() : std::wstring();
  const std::wstring city = runway ? runway->GetLevel().GetCity() : std::wstring();
  const bool male = IsMale(gender_);
  const int i = index_;
  zs::Actor* check = FindActor(panel, L"signature_check_" + zs::IntToText(i));
  zs::Actor* posterCheck = FindActor(poster, L"signature_check2_" + zs::IntToText(i));
  // 1. The icon.
  ShowCityPicture(*this, folder + (male ? L"m_signature.png" : L"f_signature.png"));
  const zs::Point iconOffset = CityOffset(kIconOffsets, city);
  // Icons step 49 px per index; index 2 in Jakarta lands at (111, 51).
  SetPosition({i * 49 + 17 + iconOffset.x, 55 + iconOffset.y});
  SetPriority(100);
  SetScale(0.88);
  if (panel) panel->AddChild(this);
  // 2. The mannequin.
  if (mannequin_) {
    mannequin_->SetPosition({i * 49 + 11, 52});
    mannequin_->SetScale(0.263);
    mannequin_->SetPriority(200);
    // Both scale factors then become 0.9 of what SetScale left, about 0.237.
    mannequin_->SetScaleXY(mannequin_->GetScaleX() * 0.9, mannequin_->GetScaleY() * 0.9);
    if (panel) panel->AddChild(mannequin_.get());
  }
  // 3. The big picture.
  ShowCityPicture(*bigPicture_, folder + (male ? L"m_signatureBig.png" : L"f_signatureBig.png"));
  const zs::Point bigOffset = male ? CityOffset(kMaleBigOffsets, city) : CityOffset(kFemaleBigOffsets, city);
  // Big pictures step 107 px per index; index 1, male, in Barcelona lands at (139, 80).
  bigPicture_->SetPosition({i * 107 + 36 + bigOffset.x, 80 + bigOffset.y});
  // The negative priority keeps the picture under the poster model, which has priority 100.
  bigPicture_->SetPriority(-100);
  bigPicture_->SetScale(0.85);
  if (poster) poster->AddChild(bigPicture_.get());
  // 4. The poster model.
  if (posterModel_) {
    if (male) {
      posterModel_->SetPosition({i * 107 + 27, 77});
      posterModel_->SetScale(0.53);
      for (zs::Actor* moved : {check, posterCheck}) {
        if (moved) moved->SetPosition(moved->GetPosition() + zs::Point(-10, 0));
      }
    } else {
      posterModel_->SetPosition({i * 107 + 26, 76});
      posterModel_->SetScale(0.548);
    }
    posterModel_->SetPriority(100);
    posterModel_->SetScaleXY(posterModel_->GetScaleX() * 0.85, posterModel_->GetScaleY() * 0.85);
    if (poster) poster->AddChild(posterModel_.get());
  }
  // 5.
  if (check && mannequin_ && !mannequin_->IsVisible()) check->SetVisible(false);
}

bool SignatureOutfitEntry::Matches(int room) {
  RunwayMode* runway = runway_.Get();
  if (!runway || !mannequin_ || !posterModel_ || room < 0 || room >= runway->GetDressingRooms().Count()) return false;
  DressedModelActor* model = runway->GetDressingRooms().GetRoom(room).GetModel();
  if (!model) return false;
  // An entry without an outfit has four empty names, which every model without main pieces
  // (a naked one sent by the hurry-up) would share.
  if (!hasOutfit_) return false;
  const auto worn = Pieces(*model);
  auto onMannequin = Pieces(*mannequin_);
  auto onPoster = Pieces(*posterModel_);
  bool all = true;
  // Pieces are compared in the order one-piece, top, bottom, shoes. A mismatch makes the result
  // false, but the loop goes on. So a model with matching top and bottom but other shoes still
  // blinks the top and bottom, and the method returns false.
  for (size_t p = 0; p < worn.size(); ++p) {
    const std::wstring& name = onMannequin[p].name;
    if (name != worn[p].name) {
      all = false;
      continue;
    }
    // A piece empty on both sides counts as a match but shows no tip and no blink.
    if (name.empty()) continue;
    runway->GetTutorialManager().Trigger(kSignatureTip, kSignatureTipAt, true, false, runway->IsSignatureShowcaseUp());
    // Only the first match moves the hint step from 0 to 1; any later step is left as it is.
    if (runway->tutorialHintStep == 0) runway->tutorialHintStep = 1;
    // The piece blinks in both its main and behind views, on the mannequin and on the poster
    // model.
    for (PieceViews* views : {&onMannequin[p], &onPoster[p]}) {
      Blink(views->main);
      Blink(views->behind);
    }
  }
  return all;
}

void SignatureOutfitEntry::ResetLook() {
  for (DressedModelActor* model : {mannequin_.get(), posterModel_.get()}) {
    if (!model) continue;
    for (PieceViews& views : Pieces(*model)) {
      for (zs::Actor* view : {&views.main, &views.behind}) {
        // Stopping the modifiers ends any blink, and resetting the add color then clears the tint
        // the blink left.
        view->StopModifiers();
        view->SetAddColor(kNeutral);
      }
    }
  }
}

void SignatureOutfitEntry::ResetMannequinColors() {
  // Only the mannequin's colors are reset; its modifiers keep running, and the poster model is
  // untouched.
  if (!mannequin_) return;
  for (PieceViews& views : Pieces(*mannequin_)) {
    views.main.SetAddColor(kNeutral);
    views.behind.SetAddColor(kNeutral);
  }
}

void SignatureOutfitEntry::DressModel(int room) {
  RunwayMode* runway = runway_.Get();
  if (!runway || !mannequin_ || room < 0 || room >= runway->GetDressingRooms().Count()) return;
  DressedModelActor* model = runway->GetDressingRooms().GetRoom(room).GetModel();
  if (!model) return;
  Outfit outfit;
  // The room's model receives the mannequin's whole outfit through a copy into an Outfit.
  mannequin_->CopyOutfitTo(outfit);
  model->DressFromOutfit(outfit);
}
