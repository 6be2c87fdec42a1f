/*
 * Builds, moves and frees the pictures of one rack garment. ShowOnBust and ShowAsPhoto each start
 * a fresh root through NewRoot. They hang the garment view under it: on a bust also its "_below"
 * part, the bust and its shadow; on the accessory rack the photo instead. They then place the root
 * at the slot's position from Racks::SlotPositionOf, so rackIndex and slot must be set with
 * SetPlace first. Sizes and offsets come from small tables indexed by the gender and clothing type
 * read off the garment view after ShowClothing. AttachTo, DetachRoot and MoveTo pass the same
 * pictures between parents and records, and Clear deletes them.
 */
#include "runway/racks/RackItem.h"

#include "framework/Actor.h"
#include "framework/Item.h"
#include "framework/resources/ResourceManager.h"
#include "model/DressedModelActor.h"
#include "model/KitViewActor.h"
#include "runway/racks/Racks.h"
#include "shell/files/ByteBuffer.h"
#include "shell/files/FileSystem.h"
#include "shell/system/Random.h"

namespace {

constexpr int kTypes = 15;
constexpr const wchar_t* kCityFolder = L"images/modes/runway/cities/";
constexpr const wchar_t* kLosAngeles = L"LosAngeles";
constexpr int kLosAngelesBusts = 5;
const zs::Point kClosetOffset{20, 20};
constexpr int32_t kGarmentViewPriority = 100;
constexpr int32_t kPhotoPriority = 20;

// The display tables by gender (0 female, 1 male) and clothing type.
double GarmentScale(int gender, int type) { return gender == 1 && type <= 4 ? 0.35 : 0.4; }

// Types outside 0 to 4 get no offset; gender 1 reads the male table and any other value the female
// one.
zs::Point GarmentOffset(int gender, int type) {
  static const zs::Point kFemale[5] = {{0, 0}, {-30, 5}, {-20, 5}, {0, -5}, {0, 0}};
  static const zs::Point kMale[5] = {{0, 0}, {-10, -5}, {-10, -10}, {0, 5}, {10, 0}};
  if (type < 0 || type > 4) return {0, 0};
  return gender == 1 ? kMale[type] : kFemale[type];
}

// Only types 1 to 4 have a bust: gender 0 with type 2 gives "female_pants_bust", while type 0 or 5
// gives an empty name, and ShowOnBust then adds neither bust nor shadow.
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

// The bust is scaled by this factor times the garment's scale: a male shirt gets 2.4 × 0.35 =
// 0.84.
double BustFactor(int gender, int type) {
  if (type == 4) return gender == 1 ? 2.16 : 1.8;
  return gender == 1 ? 2.4 : 2.0;
}

// The place and tilt of each accessory photo, read by PlacePhoto for slots 0 to 3.
const zs::Point kPhotoPositions[4] = {{10, 15}, {22, 15}, {16, 15}, {20, 15}};
const double kPhotoRotations[4] = {-2.0, 4.0, -5.0, 3.0};

int GenderIndex(const KitViewActor& view) { return view.GetGender() == istring(L"male") ? 1 : 0; }

// Clothing types outside 0 to 14 count as type 0, which has no bust and no offset.
int TypeOf(const KitViewActor& view) {
  const int type = view.GetClothingType();
  return type >= 0 && type < kTypes ? type : 0;
}

// An actor showing the image file, or blank (the resource manager says why) when it cannot load.
zs::Actor* NewPicture(const std::wstring& file, int32_t priority) {
  // The actor is made whether or not the image loads, so callers always get something to attach;
  // the caller must link or delete it.
  auto* picture = new zs::Actor();
  zs::ResourceManager* resources = zs::GetResourceManager();
  if (zs::ResAnim* anim = resources ? resources->GetImage(file, L"", 1, 1, file, L"", L"default") : nullptr) {
    picture->SetAnim(anim, -1, -1);
  }
  picture->SetPriority(priority);
  return picture;
}

}  // namespace

std::wstring RackItem::PhotoFileOf(const std::wstring& name) {
  static const std::wstring kSuffix = L"_item";
  std::wstring stem = name;
  // Only a trailing "_item" is cut: "hat_item" gives "images/photos/hat_photo.png", while
  // "item_hat" stays whole.
  if (stem.size() >= kSuffix.size() && stem.compare(stem.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0) {
    stem.resize(stem.size() - kSuffix.size());
  }
  return L"images/photos/" + stem + L"_photo.png";
}

void RackItem::SetPlace(int rack, int slotIndex) {
  rackIndex = rack;
  slot = slotIndex;
}

void RackItem::AttachTo(zs::Item* parent) {
  if (zs::Actor* r = root.Get(); parent && r) parent->AddChild(r);
}

void RackItem::DetachRoot() {
  zs::Actor* r = root.Get();
  if (r && r->GetParent()) r->GetParent()->RemoveChild(r);
}

void RackItem::SetExtrasVisible(bool visible) {
  if (zs::Actor* b = bust.Get()) b->SetVisible(visible);
  if (zs::Actor* s = shadow.Get()) s->SetVisible(visible);
}

// Both records now link the same pictures, and the target takes this record's place and its empty
// flag as it was; callers that need the target occupied set that flag themselves, as
// Racks::ReturnItem does.
void RackItem::MoveTo(RackItem& target) {
  target = *this;
  empty = true;
}

void RackItem::Clear() {
  // The children first: each leaves the root as it goes.
  zs::DeleteLinked(garmentView);
  zs::DeleteLinked(belowView);
  zs::DeleteLinked(bust);
  zs::DeleteLinked(shadow);
  zs::DeleteLinked(photo);
  zs::DeleteLinked(garmentLayer);
  zs::DeleteLinked(belowLayer);
  zs::DeleteLinked(root);
  // rackIndex and slot are kept, so the slot can be filled again where it stands.
  empty = true;
}

std::wstring RackItem::GetItemName() const {
  const KitViewActor* view = garmentView.Get();
  return view ? view->GetItem() : std::wstring();
}

bool RackItem::OnClosetRack() const {
  return rackIndex >= Racks::kFirstClosetRack && rackIndex < Racks::kFirstClosetRack + Racks::kClosetRackCount;
}

// The root's priority follows the slot, so slot 3 gets 23. The old link is overwritten, not freed,
// so earlier pictures must be cleared first.
void RackItem::NewRoot() {
  empty = false;
  auto* made = new zs::Actor();
  made->SetPriority(slot + 20);
  root = made;
}

void RackItem::ShowOnBust(const std::wstring& name, const std::wstring& city) {
  NewRoot();
  zs::Actor* r = root.Get();
  auto* layer = new zs::Item();
  garmentLayer = layer;
  // Within one slot the root's children sort by these priorities: for slot 2 the below layer is
  // 30, the shadow 35, the bust 40 and the garment layer 50.
  layer->SetPriority((slot + 3) * 10);
  r->AddChild(layer);
  auto* view = new KitViewActor();
  garmentView = view;
  view->SetPriority(kGarmentViewPriority);
  view->ShowClothing(name);

  const int gender = GenderIndex(*view);
  const int type = TypeOf(*view);
  // Closet rack garments and busts sit a further (20, 20) in.
  const zs::Point closet = OnClosetRack() ? kClosetOffset : zs::Point(0, 0);
  const double scale = GarmentScale(gender, type);
  view->SetScale(scale);
  view->SetPosition(GarmentOffset(gender, type) + closet);
  layer->AddChild(view);

  // The "_below" part is named from the item, else from the view's kit; when both give an empty
  // name no below layer is made.
  std::wstring below = MakeBelowName(name);
  if (below.empty()) below = MakeBelowName(view->GetKit());
  if (!below.empty()) {
    auto* underLayer = new zs::Item();
    belowLayer = underLayer;
    underLayer->SetPriority((slot + 1) * 10);
    r->AddChild(underLayer);
    auto* under = new KitViewActor();
    belowView = under;
    under->SetPriority((slot + 1) * 10);
    under->ShowClothing(below);
    under->ApplyPropertyChanges();
    under->SetScale(scale);
    under->SetPosition(view->GetPosition());
    under->SetVisible(true);
    // The below part copies the garment's scale, place, pattern and colours, so the two read as
    // one garment.
    under->SetPatternName(view->GetPatternName());
    under->SetBaseColor(view->GetBaseColor());
    under->SetPatternColor(view->GetPatternColor());
    under->SetAccentColor(view->GetAccentColor());
    under->SetAlpha(255);
    underLayer->AddChild(under);
  }

  const std::wstring bustName = BustName(gender, type);
  if (!bustName.empty()) {
    const std::wstring folder = kCityFolder + city + L"/";
    std::wstring variant;
    // Only in Los Angeles do shirt and pants busts take a numbered variant, e.g.
    // "female_shirt_bust3.png"; the shadow file never carries the variant.
    if (city == kLosAngeles && (type == 1 || type == 2)) variant = std::to_wstring(zs::RandomInRange(1, kLosAngelesBusts));
    const double bustScale = BustFactor(gender, type) * scale;
    const zs::Point place = BustOffset(gender, type) + closet;
    zs::Actor* bustPicture = NewPicture(folder + bustName + variant + L".png", (slot + 2) * 10);
    zs::Actor* shadowPicture = NewPicture(folder + bustName + L"_shadow.png", slot * 10 + 15);
    bust = bustPicture;
    shadow = shadowPicture;
    for (zs::Actor* picture : {bustPicture, shadowPicture}) {
      picture->SetScale(bustScale);
      picture->SetPosition(place);
      r->AddChild(picture);
    }
  }
  r->SetPosition(Racks::SlotPositionOf(rackIndex, slot));
}

void RackItem::ShowAsPhoto(const std::wstring& name) {
  NewRoot();
  zs::Actor* r = root.Get();
  auto* view = new KitViewActor();
  garmentView = view;
  // The view's priority is slot × 10 + 100, so slot 2 gets 120.
  view->SetPriority(slot * 10 + 100);
  view->ShowClothing(name);
  const int gender = GenderIndex(*view);
  const int type = TypeOf(*view);
  view->SetScale(GarmentScale(gender, type));
  view->SetPosition(GarmentOffset(gender, type));

  const std::wstring file = PhotoFileOf(name);
  zs::ResourceManager* resources = zs::GetResourceManager();
  zs::FileSystem* files = resources ? resources->GetFileSystem() : nullptr;
  zs::ByteBuffer bytes;
  // The file is read only to learn whether it exists. The garment view is made either way so
  // GetItemName and HasGarment work, but only one of the two, photo or view, joins the root.
  if (files && files->ReadFile(bytes, file)) {
    zs::Actor* picture = NewPicture(file, kPhotoPriority);
    photo = picture;
    // The photo turns about its centre only when its image gave a surface.
    if (zs::SurfacePtr surface = picture->GetSurface()) {
      picture->SetRotationPoint(zs::Point(surface->GetWidth() / 2, surface->GetHeight() / 2));
    }
    PlacePhoto();
    r->AddChild(picture);
  } else {
    r->AddChild(view);
  }
  r->SetPosition(Racks::SlotPositionOf(rackIndex, slot));
}

void RackItem::PlacePhoto() {
  zs::Actor* picture = photo.Get();
  if (!picture) return;
  // Slots above 3, or negative ones, reuse slot 0's place and tilt.
  const int place = slot >= 0 && slot < 4 ? slot : 0;
  picture->SetPosition(kPhotoPositions[place]);
  picture->SetRotation(kPhotoRotations[place]);
}
