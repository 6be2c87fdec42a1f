/*
 * Builds and tears down the actors of one rack slot's garment. ShowOnBust and ShowAsPhoto each
 * start a fresh root actor through NewRoot and hang layers under it. ShowOnBust adds the garment,
 * an optional "below" piece, and a city bust with its shadow. ShowAsPhoto adds a tilted photo, or
 * the bare garment when no photo file exists. Scales, offsets and priorities come from small
 * tables indexed by gender (0 female, 1 male) and clothing type. SetPlace must come first, since
 * every priority and the root's position derive from the slot and rack index. Clear deletes every
 * actor and nulls its pointer. MoveTo assigns this item to a target and only marks itself empty.
 */
#include "runway/RackItem.h"

#include "framework/Actor.h"
#include "framework/Item.h"
#include "framework/ResourceManager.h"
#include "model/DressedModelActor.h"
#include "model/KitViewActor.h"
#include "runway/Racks.h"
#include "runway/RunwayMode.h"
#include "shell/ByteBuffer.h"
#include "shell/FileSystem.h"
#include "shell/Random.h"

namespace {

// TypeOf maps any clothing type outside 0 to 14 to type 0.
constexpr int kTypes = 15;
constexpr const wchar_t* kCityFolder = L"images/modes/runway/cities/";
constexpr const wchar_t* kLosAngeles = L"LosAngeles";
constexpr int kLosAngelesBusts = 5;
constexpr int kAccessoriesTrigger = 4;
const zs::Point kAccessoriesTip{695, 290};
const zs::Point kClosetOffset{20, 20};
constexpr int32_t kGarmentViewPriority = 100;
constexpr int32_t kPhotoPriority = 20;

// The display tables by gender (0 female, 1 male) and clothing type.
double GarmentScale(int gender, int type) { return gender == 1 && type <= 4 ? 0.35 : 0.4; }

// Types outside 0 to 4 get no offset. For example, a male type 2 garment is shifted by (-10, -10),
// and a female type 2 garment by (-20, 5).
zs::Point GarmentOffset(int gender, int type) {
  static const zs::Point kFemale[5] = {{0, 0}, {-30, 5}, {-20, 5}, {0, -5}, {0, 0}};
  static const zs::Point kMale[5] = {{0, 0}, {-10, -5}, {-10, -10}, {0, 5}, {10, 0}};
  if (type < 0 || type > 4) return {0, 0};
  return gender == 1 ? kMale[type] : kFemale[type];
}

// For example, gender 0 with type 2 gives "female_pants_bust". Type 0 and types above 4 give an
// empty name, so ShowOnBust then builds no bust and no shadow.
std::wstring BustName(int gender, int type) {
  static const wchar_t* const kPieces[5] = {nullptr, L"shirt", L"pants", L"shoes", L"suit"};
  if (type < 1 || type > 4) return std::wstring();
  return std::wstring(gender == 1 ? L"male_" : L"female_") + kPieces[type] + L"_bust";
}

zs::Point BustOffset(int gender, int type) {
  static const zs::Point kFemale[5] = {{0, 0}, {-21, 10}, {3, 11}, {5, 4}, {10, 25}};
  static const zs::Point kMale[5] = {{0, 0}, {4, 1}, {7, 12}, {3, 6}, {25, 25}};
  if (type < 0 || type > 4) return {0, 0};
  return gender == 1 ? kMale[type] : kFemale[type];
}

// This factor is multiplied by the garment scale. A male suit gives 2.16 * 0.35 = 0.756, and a
// female shirt gives 2.0 * 0.4 = 0.8.
double BustFactor(int gender, int type) {
  if (type == 4) return gender == 1 ? 2.16 : 1.8;
  return gender == 1 ? 2.4 : 2.0;
}

// PlacePhoto reads these by slot 0 to 3; any other slot uses entry 0.
const zs::Point kPhotoPositions[4] = {{10, 15}, {22, 15}, {16, 15}, {20, 15}};
const double kPhotoRotations[4] = {-2.0, 4.0, -5.0, 3.0};

// Any gender other than "male" counts as female (0).
int GenderIndex(const KitViewActor& view) { return view.GetGender() == istring(L"male") ? 1 : 0; }

int TypeOf(const KitViewActor& view) {
  const int type = view.GetClothingType();
  return type >= 0 && type < kTypes ? type : 0;
}

// An actor showing the image file, or blank (the resource manager says why) when it cannot load.
zs::Actor* NewPicture(const std::wstring& file, int32_t priority) {
  auto* picture = new zs::Actor();
  zs::ResourceManager* resources = zs::GetResourceManager();
  if (zs::ResAnim* anim = resources ? resources->GetImage(file, L"", 1, 1, file, L"", L"default") : nullptr) {
    picture->SetAnim(anim, -1, -1);
  }
  picture->SetPriority(priority);
  return picture;
}

// The pointer is nulled, so checks such as the ones in SetExtrasVisible and GetItemName see the
// actor as gone.
template <class T>
void Delete(T*& item) {
  delete item;
  item = nullptr;
}

}  // namespace

// Only an exact "_item" at the end is cut off. For example, "red_dress_item" gives
// "images/photos/red_dress_photo.png", while a name without the suffix keeps its whole stem.
std::wstring RackItem::PhotoFileOf(const std::wstring& name) {
  static const std::wstring kSuffix = L"_item";
  std::wstring stem = name;
  if (stem.size() >= kSuffix.size() && stem.compare(stem.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0) {
    stem.resize(stem.size() - kSuffix.size());
  }
  return L"images/photos/" + stem + L"_photo.png";
}

// Call this before ShowOnBust or ShowAsPhoto. NewRoot, the layer priorities and the root position
// all read slot and rackIndex.
void RackItem::SetPlace(int rack, int slotIndex) {
  rackIndex = rack;
  slot = slotIndex;
}

// Does nothing when there is no parent or when nothing has been shown yet.
void RackItem::AttachTo(zs::Item* parent) {
  if (parent && root) parent->AddChild(root);
}

void RackItem::DetachRoot() {
  if (root && root->GetParent()) root->GetParent()->RemoveChild(root);
}

void RackItem::SetExtrasVisible(bool visible) {
  if (bust) bust->SetVisible(visible);
  if (shadow) shadow->SetVisible(visible);
}

// Deletes nothing. Afterwards the target holds whatever the assignment gives it, and this item
// only reads as empty.
void RackItem::MoveTo(RackItem& target) {
  target = *this;
  empty = true;
}

// Calling it a second time deletes nothing, because each pointer has already been nulled.
void RackItem::Clear() {
  // The children first: each leaves the root as it goes.
  Delete(garmentView);
  Delete(belowView);
  Delete(bust);
  Delete(shadow);
  Delete(photo);
  Delete(garmentLayer);
  Delete(belowLayer);
  Delete(root);
  empty = true;
}

std::wstring RackItem::GetItemName() const { return garmentView ? garmentView->GetItem() : std::wstring(); }

// Garments on these racks are drawn shifted by kClosetOffset, which is (20, 20).
bool RackItem::OnClosetRack() const {
  return rackIndex >= Racks::kFirstClosetRack && rackIndex < Racks::kFirstClosetRack + Racks::kClosetRackCount;
}

// The root's priority follows the slot; for example, slot 2 gives 22.
void RackItem::NewRoot() {
  empty = false;
  root = new zs::Actor();
  root->SetPriority(slot + 20);
}

// The city comes from the current runway's level. Without a runway the city is empty, and the bust
// folder becomes "images/modes/runway/cities//".
void RackItem::ShowOnBust(const std::wstring& name) {
  const RunwayMode* runway = RunwayMode::GetCurrent();
  ShowOnBust(name, runway ? runway->GetLevel().GetCity() : std::wstring());
}

void RackItem::ShowOnBust(const std::wstring& name, const std::wstring& city) {
  NewRoot();
  garmentLayer = new zs::Item();
  // Layers stack by slot. For slot 1, the below layer is at 20, the shadow at 25, the bust at 30
  // and the garment layer at 40, so the garment draws over its bust.
  garmentLayer->SetPriority((slot + 3) * 10);
  root->AddChild(garmentLayer);
  garmentView = new KitViewActor();
  garmentView->SetPriority(kGarmentViewPriority);
  garmentView->ShowClothing(name);

  const int gender = GenderIndex(*garmentView);
  const int type = TypeOf(*garmentView);
  const zs::Point closet = OnClosetRack() ? kClosetOffset : zs::Point(0, 0);
  const double scale = GarmentScale(gender, type);
  garmentView->SetScale(scale);
  garmentView->SetPosition(GarmentOffset(gender, type) + closet);
  garmentLayer->AddChild(garmentView);

  // The below piece's name is tried from the garment name first, then from its kit. When neither
  // gives a name, no below layer is built.
  std::wstring below = MakeBelowName(name);
  if (below.empty()) below = MakeBelowName(garmentView->GetKit());
  if (!below.empty()) {
    belowLayer = new zs::Item();
    belowLayer->SetPriority((slot + 1) * 10);
    root->AddChild(belowLayer);
    belowView = new KitViewActor();
    belowView->SetPriority((slot + 1) * 10);
    belowView->ShowClothing(below);
    belowView->ApplyPropertyChanges();
    belowView->SetScale(scale);
    // The below piece takes the garment's scale, position and colours, so the two draw as one
    // piece.
    belowView->SetPosition(garmentView->GetPosition());
    belowView->SetVisible(true);
    belowView->SetPatternName(garmentView->GetPatternName());
    belowView->SetBaseColor(garmentView->GetBaseColor());
    belowView->SetPatternColor(garmentView->GetPatternColor());
    belowView->SetAccentColor(garmentView->GetAccentColor());
    belowView->SetAlpha(255);
    belowLayer->AddChild(belowView);
  }

  const std::wstring bustName = BustName(gender, type);
  if (!bustName.empty()) {
    const std::wstring folder = kCityFolder + city + L"/";
    std::wstring variant;
    // In "LosAngeles", shirts and pants draw one of five numbered bust pictures at random, such as
    // "female_shirt_bust3.png". The shadow keeps the unnumbered name.
    if (city == kLosAngeles && (type == 1 || type == 2)) variant = std::to_wstring(zs::RandomInRange(1, kLosAngelesBusts));
    const double bustScale = BustFactor(gender, type) * scale;
    const zs::Point place = BustOffset(gender, type) + closet;
    bust = NewPicture(folder + bustName + variant + L".png", (slot + 2) * 10);
    shadow = NewPicture(folder + bustName + L"_shadow.png", slot * 10 + 15);
    // NewPicture always returns an actor, even a blank one, so both bust and shadow get the same
    // scale and place.
    for (zs::Actor* picture : {bust, shadow}) {
      picture->SetScale(bustScale);
      picture->SetPosition(place);
      root->AddChild(picture);
    }
  }
  // Children are placed relative to the root, so this one position moves the whole slot.
  root->SetPosition(Racks::SlotPositionOf(rackIndex, slot));
}

// garmentView is built either way, so GetItemName still answers, but it joins the root only when
// no photo file can be read.
void RackItem::ShowAsPhoto(const std::wstring& name) {
  NewRoot();
  garmentView = new KitViewActor();
  garmentView->SetPriority(slot * 10 + 100);
  garmentView->ShowClothing(name);
  const int gender = GenderIndex(*garmentView);
  const int type = TypeOf(*garmentView);
  garmentView->SetScale(GarmentScale(gender, type));
  garmentView->SetPosition(GarmentOffset(gender, type));

  const std::wstring file = PhotoFileOf(name);
  zs::ResourceManager* resources = zs::GetResourceManager();
  zs::FileSystem* files = resources ? resources->GetFileSystem() : nullptr;
  zs::ByteBuffer bytes;
  // The file is read only to learn whether it exists; the bytes are not used.
  if (files && files->ReadFile(bytes, file)) {
    photo = NewPicture(file, kPhotoPriority);
    if (zs::SurfacePtr surface = photo->GetSurface()) {
      // Turning about the centre keeps the tilt from PlacePhoto from swinging the photo away from
      // its place.
      photo->SetRotationPoint(zs::Point(surface->GetWidth() / 2, surface->GetHeight() / 2));
    }
    PlacePhoto();
    root->AddChild(photo);
  } else {
    root->AddChild(garmentView);
  }
  root->SetPosition(Racks::SlotPositionOf(rackIndex, slot));

  RunwayMode* runway = RunwayMode::GetCurrent();
  // Only a garment shown on the accessory rack fires tutorial trigger 4, at kAccessoriesTip.
  if (runway && rackIndex == Racks::kAccessoryRack) {
    runway->GetTutorialManager().Trigger(kAccessoriesTrigger, kAccessoriesTip, true, false, runway->IsSignatureShowcaseUp());
  }
}

void RackItem::PlacePhoto() {
  if (!photo) return;
  // For example, slot 2 puts the photo at (16, 15) with rotation -5.0.
  const int place = slot >= 0 && slot < 4 ? slot : 0;
  photo->SetPosition(kPhotoPositions[place]);
  photo->SetRotation(kPhotoRotations[place]);
}
