/*
 * Runs one clothing rack: its slots of garments hung on a screen item, what it deals, and the
 * clicks and motions on it. Init sets the rack's index first. It then builds the master lists from
 * the level's rack definition of the matching shape, or, for a closet rack without one, from the
 * player's next unused closet style. Then it deals a name into every slot, except on the accessory
 * rack. A draw takes its gender from a random occupied dressing room and its category from the
 * rack's least-hung type. It takes the name from a forced list when one applies, else from the
 * rack's bags. A click either puts back what the mouse carries or starts a pick-up. Refill and
 * Compact keep the slots filled and packed toward slot 0, and rewrite the slot numbers of worn and
 * carried records.
 */
#include "runway/racks/Rack.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "data/ZuvoResourceRegistry.h"
#include "data/catalog/ClothingItemData.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/RandomShuffle.h"
#include "data/TResourceHandle.h"
#include "framework/Actor.h"
#include "framework/ItemTree.h"
#include "framework/resources/ResourceManager.h"
#include "levels/player/PlayerProfile.h"
#include "levels/stages/RunwayLevelData.h"
#include "model/KitViewActor.h"
#include "render/surfaces/CellSurface.h"
#include "runway/RunwayMode.h"
#include "runway/racks/ForcedItemList.h"
#include "runway/racks/Racks.h"
#include "shell/Event.h"
#include "shell/system/DebugStream.h"

namespace {

constexpr int32_t kRackItemPriority = 600;
constexpr int32_t kSelectionFramePriority = 10;
const zs::Point kSelectionFramePosition{6, 7};
constexpr const wchar_t* kSelectionFrameImage = L"runway_closet_rack_selection";
// Closet racks take no point this far right on the open panel (its edge and the closet button).
constexpr int kClosetPanelRightEdge = 775;
const zs::Point kClosetStyleGrab{20, 0};
constexpr int kScreenHeight = 600;
constexpr int kSuitsTrigger = 3;
// A rack item's "frequency" as the lists take it (0 to 100): a weight, and a name is listed once
// per unit of it.
constexpr int kMaxItemFrequency = 100;
// Rack index to the shape value matched against the level's rack definitions. Rack 1 reads shape
// 2, and racks 3 to 6 all read shape 3.
constexpr int kShapeByRack[Racks::kRackCount] = {0, 2, 1, 3, 3, 3, 3};
// The forced lists by gender and category 1 to 3.
constexpr const wchar_t* kForcedFemale[] = {L"FORCE_female_top", L"FORCE_female_bottom", L"FORCE_female_shoes"};
constexpr const wchar_t* kForcedMale[] = {L"FORCE_male_top", L"FORCE_male_bottom", L"FORCE_male_shoes"};
// The tip on the first accessories, over the accessory rack.
constexpr int kAccessoriesTrigger = 4;
const zs::Point kAccessoriesTip{695, 290};
// A slot keeps trying other accessories than the ones already on the rack this often.
constexpr int kAccessoryPasses = 20;

}  // namespace

// Every garment picture hangs under this one item, so moving it moves the whole rack.
Rack::Rack(RunwayMode& runway) : runway_(runway), rackItem_(std::make_unique<zs::Item>()) { rackItem_->SetPriority(kRackItemPriority); }

// Filled slots free their pictures before the frame and the rack item go.
Rack::~Rack() {
  for (RackItem& item : slots_) {
    if (!item.empty) item.Clear();
  }
  selectionFrame_.reset();
  rackItem_.reset();
}

// --- Layout ----------------------------------------------------------------------------------------

void Rack::Init(int index, bool horizontal, int slots, int x, int y, int spacing, const std::vector<int>& types) {
  // The index is set first, because BuildDistribution and IsClosetRack read it.
  index_ = index;
  types_ = types;
  spacing_ = spacing;
  horizontal_ = horizontal;
  closetPieceCount_ = 0;
  // A rack stocked again lets its hanging garments go first.
  for (RackItem& item : slots_) {
    if (!item.empty) item.Clear();
  }
  // The master lists are rebuilt before any slot deals, since every draw below takes from them.
  BuildDistribution();
  rackItem_->SetPosition(zs::Point(x, y));
  rackItem_->SetPriority(kRackItemPriority);
  // A negative slot count gives no slots.
  slots_.resize(static_cast<size_t>(std::max(slots, 0)));
  for (int i = 0; i < SlotCount(); ++i) {
    RackItem& item = GetSlot(i);
    item.SetPlace(index, i);
    if (index == Racks::kAccessoryRack) continue;  // it starts empty
    const std::wstring name = DrawForSlot(kAnyCategory);
    // A slot with nothing to deal stays empty and off the rack item.
    if (name.empty()) continue;
    item.ShowOnBust(name, runway_.GetLevel().GetCity());
    item.AttachTo(rackItem_.get());
  }
  // Only closet racks get the frame, and only once.
  if (IsClosetRack() && !selectionFrame_) {
    selectionFrame_ = std::make_unique<zs::Actor>();
    selectionFrame_->SetAnimById(kSelectionFrameImage, -1, -1);
    selectionFrame_->SetPriority(kSelectionFramePriority);
    selectionFrame_->SetPosition(kSelectionFramePosition);
    selectionFrame_->SetVisible(false);
    rackItem_->AddChild(selectionFrame_.get());
  }
}

void Rack::AttachTo(zs::Item* parent) {
  if (!parent) {
    zs::DebugStream() << L"Rack " << index_ << L": no screen item to hang on";
    return;
  }
  parent->AddChild(rackItem_.get());
  if (IsClosetRack()) CropClosetBusts();
}

// Each bust and shadow of a closet rack is renamed, and its surface is swapped for a cell of its
// own top-left part. Pictures without a surface are only renamed.
void Rack::CropClosetBusts() {
  for (RackItem& item : slots_) {
    for (auto [picture, name] : {std::pair{item.bust.Get(), L"!!!1"}, std::pair{item.shadow.Get(), L"!!!2"}}) {
      if (!picture) continue;
      const zs::SurfacePtr surface = picture->GetSurface();
      picture->SetName(name);
      if (!surface) continue;
      const zs::Point top = zs::ConvertPoint(picture, zs::Point(0, 0), zs::kSpaceItem, zs::kSpaceRoot);
      const double scale = picture->GetScaleY();
      // What lies below the screen's bottom is cut off; a picture wholly below it keeps nothing
      // (the closet panel starts off screen), and the cell never reaches past the picture.
      int height = scale > 0.0 ? static_cast<int>((kScreenHeight - top.y) / scale - 3.0) : 0;
      // Example: a picture whose top is at y 520 on screen, at scale 1, keeps a height of (600 -
      // 520) / 1 - 3 = 77 rows.
      height = std::clamp(height, 0, surface->GetHeight());
      const int width = std::clamp(picture->GetWidth() - 5, 0, surface->GetWidth());
      picture->SetSurface(zs::SurfacePtr(new zs::CellSurface(surface.Get(), zs::Rect(0, 0, width, height))));
    }
  }
}

// The point is turned into the rack's space, and its place along the rack's axis is scaled to the
// slot count. Horizontal, with rect.x 0, width 401 (extent 400) and 4 slots, a coordinate of 250
// gives 4 * 250 / 400 = slot 2. The product is taken in 64 bits.
int Rack::SlotAt(zs::Point point, zs::Point* offset) const {
  const zs::Rect& rect = GetRect();
  const int slots = SlotCount();
  const zs::Point p = ToSpace(point);
  const int start = horizontal_ ? rect.x : rect.y;
  const int extent = (horizontal_ ? rect.width : rect.height) - 1;
  const int coordinate = horizontal_ ? p.x : p.y;
  int slot = extent > 0 ? static_cast<int>(static_cast<int64_t>(slots) * (coordinate - start) / extent) : 0;
  // Points past either end take the end slots. A rack without slots answers 0.
  slot = std::clamp(slot, 0, std::max(slots - 1, 0));
  if (offset && slots > 0) {
    // From the screen point, as the pick-up's grab offset wants it.
    if (horizontal_) {
      *offset = zs::Point(point.x - (extent / slots) * slot - rackItem_->GetX(), point.y - rect.y);
    } else {
      *offset = zs::Point(point.x - rect.x, point.y - (extent / slots) * slot - rect.y);
    }
  }
  return slot;
}

zs::Point Rack::SlotPosition(int slot) const {
  // Slot 3 with a spacing of 60 sits at (180, 0) on a horizontal rack.
  return horizontal_ ? zs::Point(spacing_ * slot, 0) : zs::Point(0, spacing_ * slot);
}

void Rack::SetItemsVisible(bool visible) {
  for (RackItem& item : slots_) {
    if (!item.empty && item.root) item.root->SetVisible(visible);
  }
}

// --- Looks -----------------------------------------------------------------------------------------

void Rack::HighlightItem(int slot) {
  // The hovered garment draws at priority slot * 100 + 140, above its neighbours, which
  // ResetItemLook puts at slot + 40. Slot 2 gets 340 against 42.
  if (slot >= 0 && slot < SlotCount()) {
    RackItem& item = GetSlot(slot);
    if (!item.empty && item.root) {
      item.root->SetPriority(slot * 100 + 140);
      item.root->SetAlpha(kHoverAlpha);
      if (item.garmentView) item.garmentView->SetOutlineEnable(true);
    }
  }
  // Any highlight on a closet rack with a named garment shows the frame, even for a slot out of
  // range.
  if (selectionFrame_ && !IsEmpty()) selectionFrame_->SetVisible(true);
}

void Rack::ResetItemLook(int slot) {
  if (slot >= 0 && slot < SlotCount()) {
    RackItem& item = GetSlot(slot);
    if (!item.empty && item.root) {
      item.root->SetPriority(slot + 40);
      item.root->SetAlpha(255);
      item.root->SetScale(1.0);
      if (item.garmentView) item.garmentView->SetOutlineEnable(false);
    }
  }
  // Resetting any one slot hides the frame, whether or not other slots stay highlighted.
  if (selectionFrame_) selectionFrame_->SetVisible(false);
}

void Rack::ResetItemLooks() {
  for (int slot = 0; slot < SlotCount(); ++slot) ResetItemLook(slot);
  if (selectionFrame_) selectionFrame_->SetVisible(false);
}

// --- Mouse -----------------------------------------------------------------------------------------

bool Rack::HitsGarment(int slot, zs::Point point) const {
  // Callers pass the slot SlotAt gave, on a rack that has slots.
  const RackItem& item = GetSlot(slot);
  return !item.empty && item.garmentView && item.garmentView->HitTest(point);
}

bool Rack::HandleEvent(int32_t kind, zs::Point point) {
  // The main rack takes nothing while the closet is open. Closet racks take points only while it
  // is open, and only left of x 775.
  const bool closetOpen = runway_.GetClosetRack().IsOpen();
  if (index_ == Racks::kMainRack && closetOpen) return false;
  if (IsClosetRack() && (!closetOpen || point.x >= kClosetPanelRightEdge)) return false;
  if (!HitTest(point) || SlotCount() == 0) return false;
  if (kind == zs::kEventButtonDown) {
    OnButtonDown(point);
  } else if (kind == zs::kEventMouseMotion) {
    OnMotion(point);
  }
  // Every hit on the rack is taken, whatever the event's kind.
  return true;
}

void Rack::OnButtonDown(zs::Point point) {
  MouseDrugger& drag = runway_.GetMouseDrugger();
  // A click on any rack while something is carried puts it back, wherever it came from.
  if (drag.IsDragging()) {
    drag.EndDrag(true);
    return;
  }
  zs::Point offset(0, 0);
  const int slot = SlotAt(point, &offset);
  // The hover look is cleared before the garment leaves the slot.
  ResetItemLook(slot);
  bool single = false;
  if (IsClosetRack()) {
    single = HitsGarment(slot, point);
    if (single) {
      // On a single closet garment, the offset's x drops by 20 at slot 0 and by 8 at slot 4.
      offset.x -= 20 - 3 * slot;
    } else {
      // The whole style is grabbed from the rack's top-left corner, less (20, 0).
      offset = point - zs::Point(GetRect().x, GetRect().y) - kClosetStyleGrab;
    }
    // The pictures keep their place on the open panel when the closet closes under them.
    offset.y += ToSpace(zs::Point(0, 0)).y;
    // By the place the closet's scripts gave the open panel, which follows every refill.
    offset.x -= runway_.GetClosetRack().GetPanelX() - ClosetRack::kPanelLeft;
    // Closet racks take clicks only while the closet is open, so this closes it.
    runway_.GetClosetRack().ToggleCloset();
  }
  drag.StartDrag(index_, slot, offset, point, single);
  if (index_ == Racks::kOnePieceRack) {
    if (zs::Item* button = runway_.FindItem(L"runway_signatures_button")) button->SetPressed(false);
    PlayerProfile* profile = GetCurrentProfile();
    // The suits trigger fires once: it is cleared on the first pick from the one-piece rack.
    if (profile && profile->GetTutorTrigger(kSuitsTrigger)) {
      profile->SetTutorTrigger(kSuitsTrigger, false);
      // The suits hint is due next: it is skipped, the next one comes a garment sooner.
      if (runway_.tutorialHintStep == 1) {
        // Example: with 4 used at step 1, the tally becomes 7 and the step 2. The step-2 hint then
        // shows at 9 used.
        runway_.tutorialItemsUsed += 3;
        runway_.tutorialHintStep = 2;
      }
    }
  }
}

void Rack::OnMotion(zs::Point point) {
  // Motion needs no grab offset.
  const int slot = SlotAt(point, nullptr);
  if (IsClosetRack()) {
    if (HitsGarment(slot, point)) {
      HighlightItem(slot);
    } else {
      // Off a garment, the whole closet style lights up.
      for (int i = 0; i < SlotCount(); ++i) HighlightItem(i);
    }
  } else {
    HighlightItem(slot);
  }
  MouseDrugger& drag = runway_.GetMouseDrugger();
  if (index_ != Racks::kAccessoryRack && drag.IsHighlightMode()) {
    const RackItem& item = GetSlot(slot);
    // The accessory rack shows no scores. An empty slot passes the empty name, which clears the
    // pending tag.
    drag.ShowItemScores(item.garmentView && !item.empty ? item.GetItemName() : std::wstring());
  }
  if (index_ == Racks::kOnePieceRack) {
    if (zs::Item* button = runway_.FindItem(L"runway_signatures_button")) button->SetPressed(false);
  }
}

// --- The draw --------------------------------------------------------------------------------------

bool Rack::TakeNextClosetStyle(std::vector<std::pair<std::wstring, int>>& entries) {
  // Walks the board styles in order, skipping used styles and those the player has no closet style
  // for. A style is marked used before its pieces are checked. A style whose pieces name no
  // clothing item is used up, and the walk moves on to the next. Each piece is listed once.
  PlayerProfile* profile = GetCurrentProfile();
  const RunwayLevelData* level = runway_.GetLevel().Data();
  if (!profile || !level) return false;
  for (const istring& style : level->boardStyles) {
    if (runway_.usedClosetStyles.count(style) != 0) continue;
    if (!profile->HasClosetStyle(style.GetText())) continue;
    runway_.usedClosetStyles[style] = true;
    for (const ClosetStylePiece& piece : profile->GetClosetStyle(style.GetText())) {
      if (IsClothingItemName(piece.generatedName)) entries.emplace_back(piece.generatedName, 1);
    }
    if (!entries.empty()) {
      // closetPieceCount_ counts only the pieces that name clothing items.
      closetPieceCount_ = static_cast<int>(entries.size());
      return true;
    }
  }
  return false;
}

void Rack::BuildDistribution() {
  master_.Clear();
  std::vector<std::pair<std::wstring, int>> entries;
  const RunwayLevelData* level = runway_.GetLevel().Data();
  const RackDefinition* definition = nullptr;
  // When several definitions share the shape, the last one is used.
  if (level && index_ >= 0 && index_ < Racks::kRackCount) {
    for (const RackDefinition& rack : level->racks) {
      if (rack.shape == kShapeByRack[index_]) definition = &rack;
    }
  }
  if (definition) {
    for (const ClothingDistribution& entry : definition->distribution) entries.emplace_back(entry.item, entry.frequency);
  } else if (IsClosetRack()) {
    TakeNextClosetStyle(entries);
  }
  // Entries naming no known clothing item are skipped.
  for (auto [name, frequency] : entries) {
    const TResourceHandle<ClothingItemData> item{istring(name)};
    if (!item) continue;
    // Each unit of frequency is one more copy of the name in the list.
    if (frequency > kMaxItemFrequency) {
      zs::DebugStream() << L"rack: frequency " << frequency << L" of " << name << L" read as " << kMaxItemFrequency;
      frequency = kMaxItemFrequency;
    }
    // Accessory types all go into category 5's list.
    ClothingBag::Names& names = master_.At(item->gender, ClothingBag::CategoryOf(item->type));
    for (int i = 0; i < frequency; ++i) names.push_back(name);
  }
  // Every list is shuffled once after it is built.
  master_.ShuffleAll();
}

std::wstring Rack::DrawItemName(const istring& gender, int category) {
  // Only categories 1 to 3 can be forced, and only while "FORCE_ForceClothingOnRack" is defined. A
  // male bottom reads "FORCE_male_bottom". Any gender other than male reads the female constants.
  category = ClothingBag::CategoryOf(category);
  if (category >= 1 && category <= 3 && GetResourceRegistry().IsDefined(L"FORCE_ForceClothingOnRack")) {
    const bool male = gender == istring(L"male");
    const wchar_t* constant = (male ? kForcedMale : kForcedFemale)[category - 1];
    // A defined forced list has the last word, even when it names nothing.
    if (ForcedItemList* forced = ForcedItemList::ForConstant(constant)) return forced->Next();
  }
  return bags_.Deal(master_, gender, category, IsClosetRack());
}

std::wstring Rack::DrawForSlot(int category) {
  // For a randomly chosen occupied room's model.
  const istring gender = runway_.GetDressingRooms().RandomRoomGender();
  // A slot asked for any category takes the rack's least-hung type.
  return DrawItemName(gender, category == kAnyCategory ? ChooseCategory() : category);
}

int Rack::ChooseCategory() const {
  // A rack without types asks for category 0.
  if (types_.empty()) return 0;
  std::map<int, int> counts;
  bool any = false;
  for (const RackItem& item : slots_) {
    if (item.empty || !item.garmentView) continue;
    // Only garment views are counted. Types the rack does not list never win.
    ++counts[item.garmentView->GetClothingType()];
    any = true;
  }
  if (!any) return types_.front();
  int best = types_.front();
  int bestCount = counts[best];
  for (int type : types_) {
    // The comparison is strict, so ties go to the earliest type in types_. Types {1, 2, 3} with
    // counts {2, 1, 1} give 2.
    if (counts[type] < bestCount) {
      best = type;
      bestCount = counts[type];
    }
  }
  return best;
}

bool Rack::IsEmpty() const {
  for (const RackItem& item : slots_) {
    // A filled slot without a name counts as empty.
    if (!item.empty && !item.GetItemName().empty()) return false;
  }
  return true;
}

void Rack::Hang(int slot, const std::wstring& name) {
  RackItem& item = GetSlot(slot);
  if (index_ == Racks::kAccessoryRack) {
    // Accessories show as photos, and each one hung fires the accessories tip over the rack.
    item.ShowAsPhoto(name);
    runway_.GetTutorialManager().Trigger(kAccessoriesTrigger, kAccessoriesTip, true, false,
                                         runway_.IsSignatureShowcaseUp());
  } else {
    item.ShowOnBust(name, runway_.GetLevel().GetCity());
  }
  item.AttachTo(rackItem_.get());
}

void Rack::Refill(bool one, int category) {
  if (IsClosetRack()) {
    const RunwayLevelData* level = runway_.GetLevel().Data();
    const size_t styles = level ? level->boardStyles.size() : 0;
    // A closet rack restocks only when the level has five or more board styles and some are still
    // unused. It then takes the next style and fills every slot.
    const bool moreStyles = styles >= 5 && runway_.usedClosetStyles.size() < styles;
    // A slot with pictures hangs, is carried or is worn: the rack keeps its style meanwhile.
    const bool bare = std::none_of(slots_.begin(), slots_.end(), [](const RackItem& item) { return item.HasGarment(); });
    if (!moreStyles || !bare) return;
    BuildDistribution();
    one = false;
  }
  // The accessory rack fills only one slot per call.
  if (index_ == Racks::kAccessoryRack && !one) return;
  bool dealt = false;
  // Slots with a garment are skipped. With one, only the first bare slot is tried, even when it
  // deals nothing.
  for (int slot = 0; slot < SlotCount(); ++slot) {
    if (GetSlot(slot).HasGarment()) continue;
    std::wstring name = DrawForSlot(category);
    if (!name.empty()) {
      dealt = true;
      if (index_ == Racks::kAccessoryRack) {
        // The rack shows each accessory once: other names are tried for a while, and the last
        // pass places nothing.
        for (int pass = 1; !name.empty(); ++pass) {
          if (pass == kAccessoryPasses) {
            name.clear();
          } else if (std::any_of(slots_.begin(), slots_.end(), [&](const RackItem& item) {
                       return item.HasGarment() && item.GetItemName() == name;
                     })) {
            // Each redraw takes another name from the same bag or forced list.
            name = DrawForSlot(category);
          } else {
            break;
          }
        }
      }
      if (!name.empty()) Hang(slot, name);
    }
    if (one) break;
  }
  // Signature outfits are refreshed whenever a name was drawn, even one the accessory passes then
  // dropped.
  if (dealt) runway_.GetScoreAndResults().GetSignatureOutfits().RefreshRackPieces();
}

// Moves each later garment-holding slot into the first bare one, keeping their order. Slots [A, -,
// -, B] become [A, B, -, -] with B's slot set to 1. Then no garment is left after slot 2, so the
// loop stops.
void Rack::Compact() {
  for (int i = 0; i < SlotCount(); ++i) {
    if (GetSlot(i).HasGarment()) continue;
    int j = i + 1;
    while (j < SlotCount() && !GetSlot(j).HasGarment()) ++j;
    if (j >= SlotCount()) break;
    std::swap(slots_[static_cast<size_t>(i)], slots_[static_cast<size_t>(j)]);
    // Both swapped records get their new slot numbers, so ReturnItem puts each back where it now
    // belongs.
    GetSlot(i).slot = i;
    GetSlot(j).slot = j;
    RackItem& moved = GetSlot(i);
    // A carried or worn garment takes its new place when it comes back to the rack.
    if (!moved.empty && moved.root) moved.root->SetPosition(SlotPosition(i));
    moved.PlacePhoto();
    // A dressing room still wearing the garment from slot j is pointed at slot i.
    if (RackItem* worn = runway_.GetDressingRooms().FindWornRackItem(index_, j)) worn->slot = i;
    RackItem& carried = runway_.GetMouseDrugger().GetCarriedItem();
    // A garment being carried from slot j also moves to slot i, and its photo is placed again.
    if (!carried.empty && carried.rackIndex == index_ && carried.slot == j) {
      carried.slot = i;
      carried.PlacePhoto();
    }
  }
}
