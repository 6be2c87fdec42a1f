/*
 * Moves garments between the racks, the pointer and the dressing rooms through one drag layer that
 * every mouse motion repositions. StartDrag moves a single garment, or a closet rack's whole
 * style, off its rack into carriedItem_ or carriedGroup_ and hangs the pictures on the layer.
 * EndDrag either hands them back through the racks' ReturnItem or leaves them for the dressing
 * room that is taking them. Setup creates the cursor button and the group frame once. AttachTo
 * puts the layer on the screen and moves the screen's two highlight tags onto it. In highlight
 * mode, ShowItemScores fills the tags' labels, and the next motion shows one tag.
 */
#include "runway/racks/MouseDrugger.h"

#include <functional>
#include <map>

#include "data/catalog/ClothingItemRegistry.h"
#include "game/RunwayAccess.h"
#include "levels/styles/StyleEntry.h"
#include "scoring/rules/ScoringEngine.h"
#include "shell/system/TextConvert.h"
#include "widgets/text/Label.h"

#include "framework/Actor.h"
#include "framework/Item.h"
#include "game/GameSoundDirector.h"
#include "model/KitViewActor.h"
#include "runway/RunwayMode.h"
#include "runway/racks/Racks.h"
#include "shell/Event.h"
#include "shell/system/DebugStream.h"
#include "widgets/controls/Button.h"

namespace {

const zs::Point kCursorPosition{10, 10};
const zs::Point kGroupFramePosition{5, 5};
constexpr const wchar_t* kGroupFrameImage = L"runway_closet_rack_selection";
// The level name that CountUsedGarment compares with.
constexpr const wchar_t* kHintLevel = L"1 2";

// One garment hint: the tutorial trigger and the point where its tip shows.
struct GarmentHint {
  int trigger;
  zs::Point at;
};
// Signature outfits, suits, shuffle-all, style cards.
const GarmentHint kGarmentHints[] = {{9, {150, 270}}, {3, {35, 280}}, {13, {713, 62}}, {6, {305, 15}}};

// Plays nothing when the sound director has no play function.
void Play(const wchar_t* id) {
  const GameSoundDirector& sound = GetGameSoundDirector();
  if (sound.play) sound.play(id, -1.0f, std::wstring());
}

// Frees a filled record's pictures, then resets it to a default record.
void DeleteRecord(RackItem& item) {
  if (!item.empty) item.Clear();
  item = RackItem();
}

}  // namespace

MouseDrugger::MouseDrugger(RunwayMode& runway) : runway_(runway), dragLayer_(std::make_unique<zs::Item>()) {
  dragLayer_->SetPriority(kDragLayerPriority);
}

// Carried records are freed first. The screen's tags come off the layer before the layer itself is
// freed.
MouseDrugger::~MouseDrugger() {
  DeleteRecord(carriedItem_);
  for (RackItem& item : carriedGroup_) DeleteRecord(item);
  carriedGroup_.clear();
  ReleaseTags();
  cursorButton_.reset();
  groupFrame_.reset();
  dragLayer_.reset();
}

void MouseDrugger::ReleaseTags() {
  // Only a tag still parented to the layer is removed from it.
  for (zs::Item* tag : {leftTag_.Get(), rightTag_.Get()}) {
    if (tag && tag->GetParent() == dragLayer_.get()) dragLayer_->RemoveChild(tag);
  }
}

// May run at every level start: the button and the frame are made only once, and later calls only
// reset the layer's place and priority.
void MouseDrugger::Setup() {
  dragLayer_->SetPosition(zs::Point(0, 0));
  dragLayer_->SetPriority(kDragLayerPriority);
  if (!cursorButton_) {
    cursorButton_ = std::make_unique<zs::Button>();
    cursorButton_->SetPosition(kCursorPosition);
    cursorButton_->SetVisible(false);
    dragLayer_->AddChild(cursorButton_.get());
  }
  if (!groupFrame_) {
    groupFrame_ = std::make_unique<zs::Actor>();
    groupFrame_->SetAnimById(kGroupFrameImage, -1, -1);
    groupFrame_->SetPriority(0);
    groupFrame_->SetPosition(kGroupFramePosition);
    groupFrame_->SetVisible(false);
    dragLayer_->AddChild(groupFrame_.get());
  }
}

// Without a parent, nothing is attached and the tags stay where they are.
void MouseDrugger::AttachTo(zs::Item* parent) {
  if (!parent) {
    zs::DebugStream() << L"MouseDrugger: no screen item to drag over";
    return;
  }
  parent->AddChild(dragLayer_.get());
  zs::Item* screen = &runway_;
  // A missing tag is logged and skipped, and its reference keeps its old value.
  for (auto [ref, name] : {std::pair{&leftTag_, L"highlightTag_left"}, std::pair{&rightTag_, L"highlightTag_right"}}) {
    zs::Item* tag = screen->FindItem(name);
    if (!tag) {
      zs::DebugStream() << L"MouseDrugger: no \"" << name << L"\" on the runway screen";
      continue;
    }
    // The tag leaves its screen parent, so it now moves with the layer and the pointer.
    if (zs::Item* owner = tag->GetParent()) owner->RemoveChild(tag);
    dragLayer_->AddChild(tag);
    *ref = tag;
  }
  // The score labels are looked up inside the tags that were found.
  if (zs::Item* left = leftTag_.Get()) {
    leftHighScore_ = left->FindItem(L"highlightTag_leftHighScore");
    leftLowScore_ = left->FindItem(L"highlightTag_leftLowScore");
  }
  if (zs::Item* right = rightTag_.Get()) {
    rightHighScore_ = right->FindItem(L"highlightTag_rightHighScore");
    rightLowScore_ = right->FindItem(L"highlightTag_rightLowScore");
  }
}

// A click ends highlight mode before the rooms and racks see it. A motion places the layer's
// origin at the pointer minus the grab offset. With the pointer at (300, 200) and an offset of
// (20, 10), the layer sits at (280, 190), so the grabbed spot stays under the pointer. Always
// returns false, so the event goes on to the others.
bool MouseDrugger::HandleEvent(int32_t kind, zs::Point point) {
  if (kind == zs::kEventButtonDown) {
    if (highlightMode_) SetHighlightMode(false);
  } else if (kind == zs::kEventMouseMotion) {
    if (IsDragging()) point -= grabOffset_;
    dragLayer_->SetPosition(point);
  }
  return false;
}

// Only motions in highlight mode do anything.
void MouseDrugger::ShowHighlightTags(int32_t kind, zs::Point point) {
  if (kind != zs::kEventMouseMotion || !highlightMode_) return;
  if (IsDragging()) point -= grabOffset_;
  zs::Item* left = leftTag_.Get();
  zs::Item* right = rightTag_.Get();
  // tagPending_ is set by ShowItemScores for a hovered garment and is consumed by this one motion.
  // A motion with nothing hovered brings the cursor back.
  if (tagPending_) {
    if (cursorButton_) cursorButton_->SetVisible(false);
    // After the grab offset is taken off, x 548 shows the left tag and x 549 the right one.
    const bool leftSide = point.x < kRightTagFromX;
    if (left) left->SetVisible(leftSide);
    if (right) right->SetVisible(!leftSide);
    tagPending_ = false;
  } else {
    if (cursorButton_) cursorButton_->SetVisible(true);
    if (left) left->SetVisible(false);
    if (right) right->SetVisible(false);
  }
}

// Out-of-range racks or slots carry nothing.
void MouseDrugger::StartDrag(int rack, int slot, zs::Point offset, zs::Point point, bool single) {
  if (rack < 0 || rack >= Racks::kRackCount) return;
  Rack& source = runway_.GetRacks().GetRack(rack);
  if (slot < 0 || slot >= source.SlotCount()) return;
  grabOffset_ = offset;
  // The layer starts where the next motion would put it, so the pick-up does not jump.
  dragLayer_->SetPosition(point - offset);
  // Non-closet racks, and a click on one closet garment, carry a single item. Its root is moved to
  // the layer's origin.
  if (!source.IsClosetRack() || single) {
    RackItem& item = source.GetSlot(slot);
    if (item.empty) return;  // a free or reserved slot carries nothing
    Play(L"sfx_pickup_clothes");
    item.DetachRoot();
    if (item.root) item.root->SetPosition(zs::Point(0, 0));
    item.AttachTo(dragLayer_.get());
    item.MoveTo(carriedItem_);
    // The carried garment's extras are hidden, and a leftover group frame is hidden too.
    carriedItem_.SetExtrasVisible(false);
    if (groupFrame_) groupFrame_->SetVisible(false);
    return;
  }
  // A closet rack with no named garment gives no group and plays no sound.
  if (source.IsEmpty()) return;
  Play(L"sfx_pickup_clothes");
  carriedGroup_.clear();
  for (int i = 0; i < source.SlotCount(); ++i) {
    RackItem& item = source.GetSlot(i);
    // Empty slots and slots without a name are left on the rack.
    if (item.empty || item.GetItemName().empty()) continue;
    carriedGroup_.emplace_back();
    // Each keeps its place in the rack's row, so the style moves as it hung.
    item.DetachRoot();
    item.AttachTo(dragLayer_.get());
    item.MoveTo(carriedGroup_.back());
  }
  // The frame marks the carried group as one style.
  if (groupFrame_) groupFrame_->SetVisible(true);
}

// Only a garment used on a model counts toward the tutorial hints. Putting back plays the drop-off
// sound instead.
void MouseDrugger::EndDrag(bool returnToRack) {
  if (returnToRack) {
    Play(L"sfx_drop_off_clothes");
  } else {
    Play(L"sfx_use_clothes");
    CountUsedGarment();
  }
  // A group and a single item are not carried together, so the group path returns before the
  // single one.
  if (!carriedGroup_.empty()) {
    for (RackItem& item : carriedGroup_) item.DetachRoot();
    if (!returnToRack) return;  // the dressing room takes the group
    for (RackItem& item : carriedGroup_) {
      // A record the racks refuse is freed, so its pictures are not left behind.
      if (!runway_.GetRacks().ReturnItem(item)) DeleteRecord(item);
      item = RackItem();
    }
    if (groupFrame_) groupFrame_->SetVisible(false);
    carriedGroup_.clear();
    return;
  }
  carriedItem_.DetachRoot();
  if (!returnToRack) return;
  // An empty carried record is only reset.
  if (!carriedItem_.empty && !runway_.GetRacks().ReturnItem(carriedItem_)) DeleteRecord(carriedItem_);
  carriedItem_ = RackItem();
}

void MouseDrugger::CancelDrag() {
  // Does nothing while nothing is carried.
  if (IsDragging()) EndDrag(true);
}

istring MouseDrugger::GetCarriedGender() const {
  // The group's first garment stands for the whole group.
  const RackItem& item = carriedGroup_.empty() ? carriedItem_ : carriedGroup_.front();
  // A record without a garment view reads as female.
  return item.garmentView ? item.garmentView->GetGender() : istring(L"female");
}

// The tally grows in every level, but the hints show only in level "1 2", at every third garment.
// At 3 used, step 0 fires trigger 9 at (150, 270). At 6, step 1 fires trigger 3. Steps past 3
// still advance but show nothing. Rack::OnButtonDown can move the tally and the step forward.
void MouseDrugger::CountUsedGarment() {
  runway_.tutorialItemsUsed += 1;
  if (runway_.GetLevelName() != kHintLevel) return;
  if (runway_.tutorialItemsUsed <= 0 || runway_.tutorialItemsUsed % 3 != 0) return;
  const int step = runway_.tutorialHintStep;
  if (step >= 0 && step < static_cast<int>(std::size(kGarmentHints))) {
    const GarmentHint& hint = kGarmentHints[step];
    runway_.GetTutorialManager().Trigger(hint.trigger, hint.at, true, false, runway_.IsSignatureShowcaseUp());
  }
  runway_.tutorialHintStep += 1;
}

// Turning the mode on shows nothing until the next motion. Turning it off hides the cursor and
// both tags at once.
void MouseDrugger::SetHighlightMode(bool on) {
  highlightMode_ = on;
  if (on) return;
  if (cursorButton_) cursorButton_->SetVisible(false);
  if (zs::Item* left = leftTag_.Get()) left->SetVisible(false);
  if (zs::Item* right = rightTag_.Get()) right->SetVisible(false);
}

void MouseDrugger::ShowItemScores(const std::wstring& name) {
  // 1. and 2.
  tagPending_ = !name.empty();
  if (name.empty()) return;
  const RunwayLevelData* level = runway_.GetLevel().Data();
  if (!level) return;
  // Only styles of the garment's gender are scored, with a style's gender read from its name and
  // defaulting to female.
  const istring gender = GetClothingItemGender(name);
  // 3. Highest score first; a later style with an equal score takes the entry.
  std::map<int, std::wstring, std::greater<int>> best;
  for (const istring& style : level->boardStyles) {
    if (GenderFromName(style.GetText(), istring(L"female")) != gender) continue;
    // A style that ScoreItem gives no result for scores 0.
    const auto result = GetScoringEngine().ScoreItem(name, style, 1.0f);
    // For scores 1200 for style A, 800 for B and 1200 for C, the map holds {1200: C, 800: B}. The
    // high labels then show C and the low labels show B.
    best[result ? result->score : 0] = style.GetText();
  }
  // 4. Labels without an entry keep their text.
  auto text = [](const std::pair<const int, std::wstring>& entry) {
    // A best entry of 0 blanks the label.
    if (entry.first == 0) return std::wstring();
    return zs::FormatThousands(entry.first, L"", L"") + L" - " + StripStyleGenderPrefix(entry.second);
  };
  auto show = [](const zs::ItemRef<zs::Item>& ref, const std::wstring& line) {
    if (auto* label = dynamic_cast<zs::Label*>(ref.Get())) label->SetText(line);
  };
  auto entry = best.begin();
  // Styles of the garment's gender are what fill the map. With none, every label keeps its text.
  if (entry == best.end()) return;
  show(leftHighScore_, text(*entry));
  show(rightHighScore_, text(*entry));
  // With one entry, the low labels keep their old text.
  if (++entry == best.end()) return;
  show(leftLowScore_, text(*entry));
  show(rightLowScore_, text(*entry));
}

// Does nothing before Setup has made the button.
void MouseDrugger::SetCursorImage(const std::wstring& name) {
  if (!cursorButton_) return;
  if (name.empty()) {
    cursorButton_->SetVisible(false);
    return;
  }
  cursorButton_->SetAnimById(name, -1, -1);
  cursorButton_->SetVisible(true);
}
