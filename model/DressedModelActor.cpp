/*
 * Dresses a model made of a body plus, for each of top, bottom, shoes and one-piece, a main kit
 * view and a behind view, and one or two views per accessory. Setters only store names, set dirty
 * bits and fire change signals; top or bottom clears the one-piece, and the one-piece clears both.
 * ApplyPropertyChanges later pushes the dirty names into the views, rebuilds accessory views and
 * updates the body. UpdateLayerPriorities, run from Cycle and Draw, sets drawing priorities from a
 * resource table, kit layers and special-case rules between kits. Kit or item changes made on a
 * view flow back into the properties unless the model is applying clothes itself.
 */
#include "model/DressedModelActor.h"

#include <algorithm>

#include "data/ClothingType.h"
#include "data/TResourceHandle.h"
#include "data/catalog/ClothingItemData.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKit.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "data/catalog/GameResourceHelpers.h"
#include "data/catalog/Outfit.h"
#include "data/catalog/SpecialCaseTable.h"
#include "framework/TypeIds.h"
#include "model/MakeDressedModelSnapshot.h"
#include "model/ModelFaultLog.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"
#include "widgets/particles/OutlineEmitterModifier.h"

namespace {

void TraceText(const std::wstring& name, const wchar_t* property, const std::wstring& newValue,
               const std::wstring& oldValue) {
  zs::DebugStream() << name << property << L" = " << newValue << L"(was " << oldValue << L")";
}

// The int resource is read on each call; when it is missing the fault is logged once and 0 is
// used.
int ModelBodyPriority() {
  TResourceHandle<int> priority{istring(L"ModelBodyPriority")};
  if (priority) return *priority;
  LogModelFaultOnce(L"DressedModelActor: no int ModelBodyPriority; the body is drawn at 0, below the garments");
  return 0;
}

// The drawing-order table, read at every use: the developer tools may change it while the game runs.
class PriorityTable {
 public:
  PriorityTable() : table_(istring(L"layer_to_priority_table")) {
    // The constructor only logs. A missing table, or one with fewer than 9 entries, is reported
    // once, and Entry still reads whatever entries exist; UpdateLayerPriorities reads index 8 for
    // the hair.
    if (!table_) {
      LogModelFaultOnce(L"DressedModelActor: no int array layer_to_priority_table; parts keep their priorities");
    } else if (table_->size() < 9) {
      LogModelFaultOnce(L"DressedModelActor: layer_to_priority_table has fewer than 9 entries");
    }
  }
  // False, logged once, when the layer is no index of the table: the part keeps its priority.
  bool Entry(int layer, int32_t& out) const {
    if (!table_) return false;
    // Example: with a 12-entry table, layer 8 reads entry 8, while -1 or 12 is logged and returns
    // false, leaving out untouched.
    if (layer < 0 || static_cast<size_t>(layer) >= table_->size()) {
      LogModelFaultOnce(L"DressedModelActor: layer " + zs::IntToText(layer) +
                        L" is outside layer_to_priority_table; that part keeps its priority");
      return false;
    }
    out = (*table_)[static_cast<size_t>(layer)];
    return true;
  }

 private:
  TResourceHandle<std::vector<int>> table_;
};

const SpecialCaseLayersInfo* FindRule(const std::wstring& first, const std::wstring& second) {
  // An empty kit name on either side means no rule, so a view showing nothing skips the table
  // lookup.
  if (first.empty() || second.empty()) return nullptr;
  return GetSpecialCaseTable().Find(istring(first), istring(second));
}

// A wish w >= 0 places the part at entry w + 100.
void ApplyWish(const PriorityTable& table, int wish, zs::Item& part) {
  int32_t priority = 0;
  // A negative wish leaves the part alone. For example, a wish of 3 where entry 3 is 40 gives
  // priority 140.
  if (wish >= 0 && table.Entry(wish, priority)) part.SetPriority(priority + 100);
}

// Only a view showing a defined kit has a layer to read.
void ApplyKitPriority(KitViewActor& view) {
  if (IsClothingKitName(view.GetKit())) view.ApplyLayerPriority();
}

}  // namespace

DressedModelActor::DressedModelActor() {
  // Outline particle effects trace models through these hooks.
  EnsureDressedModelHooks();
  SetName(L"DressedModelActor");
  // The body takes its priority here, once; the garments get theirs later from their kit layers.
  body_.SetPriority(ModelBodyPriority());
  AddChild(&body_);
  for (KitViewActor* view : {static_cast<KitViewActor*>(&onePieceBehind_), static_cast<KitViewActor*>(&topBehind_),
                             static_cast<KitViewActor*>(&bottomBehind_), static_cast<KitViewActor*>(&shoesBehind_),
                             static_cast<KitViewActor*>(&onePieceView_), static_cast<KitViewActor*>(&topView_),
                             static_cast<KitViewActor*>(&bottomView_), static_cast<KitViewActor*>(&shoesView_)}) {
    // Every garment view starts hidden and zero-sized; ApplyClothingToKit makes a view visible
    // once it shows a name.
    view->SetVisible(false);
    view->SetSize(zs::Point(0, 0));
    AddChild(view);
  }
  ConnectListeners();
  // Each gluon joins a main view to its behind view; the destructor detaches them before anything
  // else.
  onePieceGluon_.Attach(&onePieceView_, &onePieceBehind_);
  topGluon_.Attach(&topView_, &topBehind_);
  bottomGluon_.Attach(&bottomView_, &bottomBehind_);
  shoesGluon_.Attach(&shoesView_, &shoesBehind_);
}

DressedModelActor::~DressedModelActor() {
  // Gluons detach and listeners disconnect first, so view changes during teardown no longer reach
  // OnViewKitChanged or OnViewItemChanged.
  onePieceGluon_.Detach();
  topGluon_.Detach();
  bottomGluon_.Detach();
  shoesGluon_.Detach();
  listeners_.clear();
  // The accessory views are shared: a holder elsewhere must not find them still in this model.
  RemoveAccessoryKits();
}

// Built fresh on each call from member addresses, so the pointers stay valid for the model's life.
// The index order is top, bottom, shoes, one-piece, and ApplyPropertyChanges and
// UpdateLayerPriorities iterate in that order.
std::vector<DressedModelActor::Piece> DressedModelActor::Pieces() {
  return {{&top_, &topView_, &topBehind_, kDirtyTop, &DressedModelActor::SetTop},
          {&bottom_, &bottomView_, &bottomBehind_, kDirtyBottom, &DressedModelActor::SetBottom},
          {&shoes_, &shoesView_, &shoesBehind_, kDirtyShoes, &DressedModelActor::SetShoes},
          {&onePiece_, &onePieceView_, &onePieceBehind_, kDirtyOnePiece, &DressedModelActor::SetOnePiece}};
}

void DressedModelActor::ConnectListeners() {
  const std::vector<Piece> pieces = Pieces();
  // One-piece, top, bottom, shoes.
  const size_t order[] = {3, 0, 1, 2};
  // The order holds indices into Pieces(): 3 is the one-piece, then 0 to 2. All kit listeners
  // connect before any item listener.
  for (size_t i : order) {
    const Piece piece = pieces[i];
    listeners_.emplace_back(
        piece.main->ConnectKit([this, piece](const std::wstring& kit, const std::wstring&) { OnViewKitChanged(piece, kit); }));
  }
  for (size_t i : order) {
    const Piece piece = pieces[i];
    listeners_.emplace_back(piece.main->ConnectItem(
        [this, piece](const std::wstring& item, const std::wstring&) { OnViewItemChanged(piece, item); }));
  }
  listeners_.emplace_back(body_.ConnectDescription([this](const std::wstring& description, const std::wstring&) {
    // Comparing first keeps a body description equal to the current one from setting the dirty bit
    // again.
    if (description != GetModelDescription()) SetModelDescription(description);
  }));
}

void DressedModelActor::OnViewKitChanged(const Piece& piece, const std::wstring& kit) {
  // While ApplyPropertyChanges pushes names into the views, their signals are ignored so that they
  // do not write back.
  if (showingClothes_) return;
  // A kit change counts only when the view shows no item, because a chosen item already set the
  // property. For example, kit K picked on an empty top view leads to SetTop(K).
  if (kit != piece.property->value && piece.main->GetItem().empty()) (this->*piece.setter)(kit);
}

void DressedModelActor::OnViewItemChanged(const Piece& piece, const std::wstring& item) {
  if (showingClothes_) return;
  if (item != piece.property->value) (this->*piece.setter)(item);
}

// ---- Properties -------------------------------------------------------------------------------

bool DressedModelActor::Store(TextProperty& property, uint32_t bit, const std::wstring& value, std::wstring& old) {
  // An equal value returns false and leaves old and dirty_ untouched, so callers fire no signal. A
  // zero bit, as Style passes, stores without asking for an application.
  if (property.value == value) return false;
  old = property.value;
  property.value = value;
  dirty_ |= bit;
  return true;
}

void DressedModelActor::TraceModelDescription(const std::wstring& n, const std::wstring& o) {
  TraceText(GetName(), L".ModelDescription", n, o);
}
boost::signals2::connection DressedModelActor::ConnectModelDescription(const TextSignal::slot_type& slot) {
  return modelDescription_.changed.connect(slot);
}
const std::wstring& DressedModelActor::GetModelDescription() const { return modelDescription_.value; }
void DressedModelActor::SetModelDescription(const std::wstring& value) {
  std::wstring old;
  if (Store(modelDescription_, kDirtyModelDescription, value, old)) modelDescription_.changed(value, old);
}
void DressedModelActor::ResetModelDescription() { SetModelDescription(std::wstring()); }

void DressedModelActor::TraceTop(const std::wstring& n, const std::wstring& o) { TraceText(GetName(), L".Top", n, o); }
boost::signals2::connection DressedModelActor::ConnectTop(const TextSignal::slot_type& slot) {
  return top_.changed.connect(slot);
}
const std::wstring& DressedModelActor::GetTop() const { return top_.value; }
void DressedModelActor::SetTop(const std::wstring& value) {
  std::wstring old;
  if (!Store(top_, kDirtyTop, value, old)) return;
  if (value.empty()) {
    // Taking the top off shows the top underwear only when no one-piece is worn.
    body_.SetTopUnderwearVisible(GetOnePiece().empty());
  } else {
    // The one-piece comes off first: its rule shows all underwear, and this piece covers its own.
    SetOnePiece(std::wstring());
    body_.SetTopUnderwearVisible(false);
  }
  // Listeners of the top hear this after any one-piece signal the clearing above fired.
  top_.changed(value, old);
}
void DressedModelActor::ResetTop() { SetTop(std::wstring()); }

void DressedModelActor::TraceBottom(const std::wstring& n, const std::wstring& o) {
  TraceText(GetName(), L".Bottom", n, o);
}
boost::signals2::connection DressedModelActor::ConnectBottom(const TextSignal::slot_type& slot) {
  return bottom_.changed.connect(slot);
}
const std::wstring& DressedModelActor::GetBottom() const { return bottom_.value; }
void DressedModelActor::SetBottom(const std::wstring& value) {
  std::wstring old;
  if (!Store(bottom_, kDirtyBottom, value, old)) return;
  if (value.empty()) {
    // Taking the bottom off shows the bottom underwear only when no one-piece is worn.
    body_.SetBottomUnderwearVisible(GetOnePiece().empty());
  } else {
    // The one-piece comes off first: its rule shows all underwear, and this piece covers its own.
    SetOnePiece(std::wstring());
    body_.SetBottomUnderwearVisible(false);
  }
  bottom_.changed(value, old);
}
void DressedModelActor::ResetBottom() { SetBottom(std::wstring()); }

void DressedModelActor::TraceShoes(const std::wstring& n, const std::wstring& o) {
  TraceText(GetName(), L".Shoes", n, o);
}
boost::signals2::connection DressedModelActor::ConnectShoes(const TextSignal::slot_type& slot) {
  return shoes_.changed.connect(slot);
}
const std::wstring& DressedModelActor::GetShoes() const { return shoes_.value; }
void DressedModelActor::SetShoes(const std::wstring& value) {
  std::wstring old;
  if (Store(shoes_, kDirtyShoes, value, old)) shoes_.changed(value, old);
}
void DressedModelActor::ResetShoes() { SetShoes(std::wstring()); }

void DressedModelActor::TraceOnePiece(const std::wstring& n, const std::wstring& o) {
  TraceText(GetName(), L".OnePiece", n, o);
}
boost::signals2::connection DressedModelActor::ConnectOnePiece(const TextSignal::slot_type& slot) {
  return onePiece_.changed.connect(slot);
}
const std::wstring& DressedModelActor::GetOnePiece() const { return onePiece_.value; }
void DressedModelActor::SetOnePiece(const std::wstring& value) {
  std::wstring old;
  // Store runs first, so GetOnePiece() already returns the new name when SetTop and SetBottom test
  // it below, which keeps their underwear hidden.
  if (!Store(onePiece_, kDirtyOnePiece, value, old)) return;
  if (value.empty()) {
    // Taking the one-piece off shows both underwear halves; a later SetTop or SetBottom with a
    // name hides its own half again.
    body_.SetBottomUnderwearVisible(true);
    body_.SetTopUnderwearVisible(true);
  } else {
    SetTop(std::wstring());
    SetBottom(std::wstring());
  }
  onePiece_.changed(value, old);
}
void DressedModelActor::ResetOnePiece() { SetOnePiece(std::wstring()); }

void DressedModelActor::TraceStyle(const std::wstring& n, const std::wstring& o) {
  TraceText(GetName(), L".Style", n, o);
}
boost::signals2::connection DressedModelActor::ConnectStyle(const TextSignal::slot_type& slot) {
  return style_.changed.connect(slot);
}
const std::wstring& DressedModelActor::GetStyle() const { return style_.value; }
void DressedModelActor::SetStyle(const std::wstring& value) {
  std::wstring old;
  // Bit 0 means a style change fires its signal but schedules no view update.
  if (Store(style_, 0, value, old)) style_.changed(value, old);
}
void DressedModelActor::ResetStyle() { SetStyle(std::wstring()); }

bool DressedModelActor::SetProperty(const std::wstring& name, const std::wstring& value) {
  // The keys are tested without else, and every key, matched or not, still reaches
  // OutlineableActor::SetProperty, whose result is returned.
  if (name == L"modelDescription" || name == L"_ModelDescription") SetModelDescription(value);
  if (name == L"top" || name == L"_Top") SetTop(value);
  if (name == L"bottom" || name == L"_Bottom") SetBottom(value);
  if (name == L"shoes" || name == L"_Shoes") SetShoes(value);
  if (name == L"onePiece" || name == L"_OnePiece") SetOnePiece(value);
  if (name == L"style" || name == L"_Style") SetStyle(value);
  return OutlineableActor::SetProperty(name, value);
}

bool DressedModelActor::HandleCommand(const std::wstring& name, zs::XmlData* xml) {
  return HitTestChildrenActor::HandleCommand(name, xml);
}

// ---- Dressing ---------------------------------------------------------------------------------

bool DressedModelActor::AccessoryHasType(const std::wstring& name, int clothingType) const {
  TResourceHandle<ClothingItemData> item{istring(name)};
  // An accessory's type comes from its item's kit; a name that is no item, or whose kit is not
  // found, matches no type.
  if (!item) return false;
  TResourceHandle<ClothingKit> kit{item->kit};
  return kit && kit->GetType() == clothingType;
}

void DressedModelActor::AddAccessory(const std::wstring& name) {
  // Empty and duplicate names are ignored, so accessoryNames_ stays unique and in wearing order.
  if (name.empty() || HasAccessory(name)) return;
  dirty_ |= kDirtyAccessories;
  accessoryNames_.push_back(name);
}

void DressedModelActor::RemoveAccessory(const std::wstring& name) {
  const auto it = std::find(accessoryNames_.begin(), accessoryNames_.end(), name);
  if (it == accessoryNames_.end()) return;
  dirty_ |= kDirtyAccessories;
  accessoryNames_.erase(it);
}

void DressedModelActor::RemoveAllAccessories() {
  // Iterates over a copy, because RemoveAccessory erases from the member.
  const std::vector<std::wstring> names = accessoryNames_;
  for (const std::wstring& name : names) RemoveAccessory(name);
}

void DressedModelActor::RemoveAccessoriesOfType(int clothingType) {
  const std::vector<std::wstring> names = accessoryNames_;
  for (const std::wstring& name : names) {
    // Only the first accessory of the type, in wearing order, is removed, and then the loop stops.
    if (AccessoryHasType(name, clothingType)) {
      RemoveAccessory(name);
      return;
    }
  }
}

std::wstring DressedModelActor::GetAccessoryOfType(int clothingType) const {
  for (const std::wstring& name : accessoryNames_) {
    // Returns the first match in wearing order.
    if (AccessoryHasType(name, clothingType)) return name;
  }
  return std::wstring();
}

bool DressedModelActor::HasAccessory(const std::wstring& name) const {
  return std::find(accessoryNames_.begin(), accessoryNames_.end(), name) != accessoryNames_.end();
}

bool DressedModelActor::IsNaked(bool countAccessories) const {
  const bool noPieces = GetTop().empty() && GetBottom().empty() && GetShoes().empty() && GetOnePiece().empty();
  // With countAccessories false, accessories are ignored; a model wearing only a hat is naked for
  // false but not for true.
  return noPieces && (!countAccessories || accessoryNames_.empty());
}

int DressedModelActor::GetGenderId() const { return InternString(body_.GetGender().c_str()); }

void DressedModelActor::PutOn(const std::wstring& name) {
  int type = 0;
  // Item names are tried before kit names; a name that is neither changes nothing.
  if (IsClothingItemName(name)) {
    type = GetClothingItemType(name);
  } else if (IsClothingKitName(name)) {
    type = GetClothingKitType(name);
  } else {
    return;
  }
  switch (type) {
    case CT_Shirt: SetTop(name); break;
    case CT_Pants: SetBottom(name); break;
    case CT_Shoes: SetShoes(name); break;
    case CT_Suit: SetOnePiece(name); break;
    default:
      // Other types become accessories only when the name is an accessory item or kit.
      if (IsAccessoryItem(name) || IsAccessoryKit(name)) AddAccessory(name);
      break;
  }
}

bool DressedModelActor::PutOnByType(int clothingType, const std::wstring& name) {
  switch (clothingType) {
    // The four main types set their piece even for an empty name, which takes it off.
    case CT_Shirt: SetTop(name); return true;
    case CT_Pants: SetBottom(name); return true;
    case CT_Shoes: SetShoes(name); return true;
    case CT_Suit: SetOnePiece(name); return true;
    default: break;
  }
  // False only for a type that is neither a main piece nor an accessory. An empty name with an
  // accessory type removes one accessory of that type and adds nothing, since AddAccessory ignores
  // empty names.
  if (!IsAccessoryType(clothingType)) return false;
  RemoveAccessoriesOfType(clothingType);
  AddAccessory(name);
  return true;
}

void DressedModelActor::Undress() {
  RemoveAllAccessories();
  // Clearing the one-piece first shows all underwear; the top and bottom then clear, and their
  // setters return early when already empty.
  SetOnePiece(std::wstring());
  SetTop(std::wstring());
  SetBottom(std::wstring());
  SetShoes(std::wstring());
}

void DressedModelActor::DressFromOutfit(const Outfit& outfit) {
  SetShoes(outfit.GetShoes());
  // A one-piece in the outfit wins: SetOnePiece clears top and bottom, and the outfit's top and
  // bottom are not read.
  if (!outfit.GetOnePiece().empty()) {
    SetOnePiece(outfit.GetOnePiece());
  } else {
    SetTop(outfit.GetTop());
    SetBottom(outfit.GetBottom());
  }
  RemoveAllAccessories();
  for (const std::wstring& name : outfit.GetAccessories()) AddAccessory(name);
  // The application runs now rather than on the next cycle, so views and priorities already match
  // the outfit on return.
  ApplyPropertyChanges();
  UpdateLayerPriorities();
}

void DressedModelActor::CopyOutfitTo(Outfit& outfit) {
  // Applying first flushes dirty views as a side effect of copying; the scoring subclass relies on
  // this re-entry.
  ApplyPropertyChanges();
  outfit.SetShoes(GetShoes());
  if (!GetOnePiece().empty()) {
    outfit.SetOnePiece(GetOnePiece());
  } else {
    outfit.SetTop(GetTop());
    outfit.SetBottom(GetBottom());
  }
  // Accessories are added to whatever the outfit already holds; the outfit is not emptied first.
  for (const std::wstring& name : accessoryNames_) outfit.AddAccessory(name);
}

void DressedModelActor::CopyLookFrom(DressedModelActor& other) {
  // Copying from itself returns at once.
  if (&other == this) return;
  Outfit outfit;
  other.CopyOutfitTo(outfit);
  DressFromOutfit(outfit);
  SetModelDescription(other.GetModelDescription());
  body_.CopyLookFrom(other.body_);
  UpdateLayerPriorities();
}

// ---- Applying ---------------------------------------------------------------------------------

void DressedModelActor::ApplyClothingToKit(KitViewActor& view, const std::wstring& name) {
  view.ShowClothing(name);
  // The view applies its own changes immediately and is shown only for a non-empty name.
  view.ApplyPropertyChanges();
  view.SetVisible(!name.empty());
}

void DressedModelActor::ApplyPropertyChanges() {
  // 1. Later changes, made by the steps below, wait for the next application.
  const uint32_t bits = dirty_;
  // A zero mask returns before any work, so each call from Cycle and Draw costs little when
  // nothing changed.
  if (bits == 0) return;
  dirty_ = 0;
  const std::vector<Piece> pieces = Pieces();
  // This flag makes OnViewKitChanged and OnViewItemChanged ignore the view signals fired below; it
  // is cleared before the accessory steps.
  showingClothes_ = true;
  // 2. Main views; the gluons hand their looks on to the behind views.
  for (const Piece& piece : pieces) {
    if (bits & piece.bit) ApplyClothingToKit(*piece.main, piece.property->value);
  }
  // 3. Behind views show the "_below" part of the main view's kit.
  for (const Piece& piece : pieces) {
    // Runs after all main views are updated, because the behind name comes from the main view's
    // new kit. For example, coat_kit gives coat_below_kit if that kit is defined; otherwise the
    // name is empty and the behind view hides.
    if (bits & piece.bit) ApplyClothingToKit(*piece.behind, MakeBelowName(piece.main->GetKit()));
  }
  showingClothes_ = false;
  // 4. The behind bottom just above the behind top.
  if (bottomBehind_.GetPriority() < 1000 && topBehind_.GetPriority() < 1000) {
    bottomBehind_.SetPriority(topBehind_.GetPriority() + 10);
  }
  // 5. The first accessory, in key order, just below the behind top.
  if (!accessoryNames_.empty() && topBehind_.GetPriority() < 1000) {
    // Only one accessory view is moved, the first in key order whose priority is below 1000, not
    // the first one worn. A behind top at 200 gives it 190.
    for (const auto& [name, view] : accessoryViews_) {
      if (view->GetPriority() < 1000) {
        view->SetPriority(topBehind_.GetPriority() - 10);
        break;
      }
    }
  }
  // 6. Accessories, rebuilt all together.
  if (bits & kDirtyAccessories) {
    // Every accessory view is dropped and rebuilt. The hair is settled in between, from the
    // current names, before the views are recreated.
    RemoveAccessoryKits();
    UpdateHairForHeadwear();
    for (const std::wstring& name : accessoryNames_) AddAccessoryKits(name);
  }
  // 7. The body's look.
  if (bits & kDirtyModelDescription) body_.SetDescription(GetModelDescription());
  // 8. An outline particle effect follows the new clothes.
  if (auto* outline = dynamic_cast<zs::OutlineEmitterModifier*>(GetModifier(zs::kTypeOutlineParticleModifier2))) {
    // Runs only when an outline particle modifier of this type is attached.
    outline->RetraceOutline();
  }
  // 9. A dressed model plays no idle animation.
  if (!IsNaked(true)) {
    // Accessories count here, so a model wearing only a hat also stops idling.
    body_.StopAnimations();
    body_.SetIdleAllowed(false);
  } else {
    body_.SetIdleAllowed(true);
  }
  // 10.
  if (IsChildOrderDirty()) SortChildren();
}

void DressedModelActor::RemoveAccessoryKits() {
  // Children are removed before the maps are cleared. The views are shared pointers, so another
  // holder keeps them alive but detached.
  for (AccessoryViews* views : {&accessoryViews_, &accessoryBelowViews_}) {
    for (const auto& [name, view] : *views) RemoveChild(view.get());
    views->clear();
  }
}

void DressedModelActor::AddAccessoryKits(const std::wstring& name) {
  auto view = std::make_shared<AccessoryKitActor>();
  // The map entry keeps the view alive while the model holds only the raw pointer as a child; a
  // second build for the same name replaces the entry.
  accessoryViews_[name] = view;
  view->ShowClothing(name);
  view->ApplyPropertyChanges();
  AddChild(view.get());
  const std::wstring below = MakeBelowName(name);
  // A below view exists only when MakeBelowName finds a defined below name for the accessory.
  if (below.empty()) return;
  auto belowView = std::make_shared<AccessoryKitActor>();
  accessoryBelowViews_[name] = belowView;
  belowView->ShowClothing(below);
  belowView->ApplyPropertyChanges();
  AddChild(belowView.get());
}

std::shared_ptr<AccessoryKitActor> DressedModelActor::FindAccessoryKit(const std::wstring& name) const {
  const auto it = accessoryViews_.find(name);
  return it == accessoryViews_.end() ? nullptr : it->second;
}

std::shared_ptr<AccessoryKitActor> DressedModelActor::FindAccessoryBelowKit(const std::wstring& name) const {
  const auto it = accessoryBelowViews_.find(name);
  return it == accessoryBelowViews_.end() ? nullptr : it->second;
}

void DressedModelActor::Cycle() {
  // Cycle applies pending changes before the base cycle and reorders after it.
  ApplyPropertyChanges();
  V3BakedActor::Cycle();
  UpdateLayerPriorities();
}

void DressedModelActor::Draw(const zs::DrawContext& context) {
  ApplyPropertyChanges();
  // A set frozenOrder_ skips the reorder at draw time only; Cycle reorders regardless.
  if (!frozenOrder_) UpdateLayerPriorities();
  OutlineableActor::Draw(context);
}

void DressedModelActor::SetColor(const zs::Color& color) {
  HitTestChildrenActor::SetColor(color);
  // Sets the colour on all eight garment views and then the body.
  for (KitViewActor* view : {static_cast<KitViewActor*>(&onePieceBehind_), static_cast<KitViewActor*>(&topBehind_),
                             static_cast<KitViewActor*>(&bottomBehind_), static_cast<KitViewActor*>(&shoesBehind_),
                             static_cast<KitViewActor*>(&onePieceView_), static_cast<KitViewActor*>(&topView_),
                             static_cast<KitViewActor*>(&bottomView_), static_cast<KitViewActor*>(&shoesView_)}) {
    view->SetColor(color);
  }
  body_.SetColor(color);
}

void DressedModelActor::SetAddColor(const zs::Color& color) {
  HitTestChildrenActor::SetAddColor(color);
  for (KitViewActor* view : {static_cast<KitViewActor*>(&onePieceBehind_), static_cast<KitViewActor*>(&topBehind_),
                             static_cast<KitViewActor*>(&bottomBehind_), static_cast<KitViewActor*>(&shoesBehind_),
                             static_cast<KitViewActor*>(&onePieceView_), static_cast<KitViewActor*>(&topView_),
                             static_cast<KitViewActor*>(&bottomView_), static_cast<KitViewActor*>(&shoesView_)}) {
    view->SetAddColor(color);
  }
}

// ---- Outlines ---------------------------------------------------------------------------------

void DressedModelActor::SetTopOutlineEnable(bool enable) {
  // Each main view and its behind view share one outline setting.
  topView_.SetOutlineEnable(enable);
  topBehind_.SetOutlineEnable(enable);
}
void DressedModelActor::SetTopOutlineColor(const zs::Color& color) {
  topView_.SetOutlineColor(color);
  topBehind_.SetOutlineColor(color);
}
void DressedModelActor::SetBottomOutlineEnable(bool enable) {
  bottomView_.SetOutlineEnable(enable);
  bottomBehind_.SetOutlineEnable(enable);
}
void DressedModelActor::SetBottomOutlineColor(const zs::Color& color) {
  bottomView_.SetOutlineColor(color);
  bottomBehind_.SetOutlineColor(color);
}
void DressedModelActor::SetShoesOutlineEnable(bool enable) {
  shoesView_.SetOutlineEnable(enable);
  shoesBehind_.SetOutlineEnable(enable);
}
void DressedModelActor::SetShoesOutlineColor(const zs::Color& color) {
  shoesView_.SetOutlineColor(color);
  shoesBehind_.SetOutlineColor(color);
}
void DressedModelActor::SetAccessoriesOutlineEnable(bool enable) {
  // Only accessories whose views exist are touched; names added since the last application have no
  // view yet and are skipped.
  for (const std::wstring& name : accessoryNames_) {
    if (auto view = FindAccessoryKit(name)) view->SetOutlineEnable(enable);
    if (auto below = FindAccessoryBelowKit(name)) below->SetOutlineEnable(enable);
  }
}
void DressedModelActor::SetAccessoriesOutlineColor(const zs::Color& color) {
  for (const std::wstring& name : accessoryNames_) {
    if (auto view = FindAccessoryKit(name)) view->SetOutlineColor(color);
    if (auto below = FindAccessoryBelowKit(name)) below->SetOutlineColor(color);
  }
}

// ---- Drawing order and headwear ---------------------------------------------------------------

void DressedModelActor::UpdateLayerPriorities() {
  // 1.
  const PriorityTable table;
  // 2. The hair joins the model, so that garments can cover it or not.
  int32_t hairPriority = body_.GetHairLayer().GetPriority();
  // The hair keeps its current priority unless table entry 8 exists. For example, entry 8 equal to
  // 30 puts the hair at 180.
  if (table.Entry(8, hairPriority)) hairPriority += 150;
  // The hair is parented to this model on every update at the computed priority, so garment
  // priorities sort around it.
  body_.SetHairParent(this, hairPriority);
  // 3. Worn pieces at their kit's layer.
  for (const Piece& piece : Pieces()) {
    // Pieces not worn keep their priorities, and ApplyKitPriority also skips kit names that are
    // not defined.
    if (!piece.property->value.empty()) ApplyKitPriority(*piece.main);
  }
  // 4. Special cases between main pieces, worn or not.
  const auto pair = [&table](KitViewActor& first, KitViewActor& second) {
    // Pairs are tested whether or not the piece is worn; a view takes part only if it still shows
    // a kit, since FindRule rejects empty names.
    if (const SpecialCaseLayersInfo* rule = FindRule(first.GetKit(), second.GetKit())) {
      ApplyWish(table, rule->first_wants_layer, first);
      ApplyWish(table, rule->second_wants_layer, second);
    }
  };
  pair(topView_, bottomView_);
  pair(bottomView_, shoesView_);
  // The shoes are tested after the bottom and again after the one-piece, so the one-piece rule's
  // wish for the shoes wins.
  pair(onePieceView_, shoesView_);
  // 5. Accessories against the top, bottom, one-piece and hair; later ones win.
  for (const auto& [name, view] : accessoryViews_) {
    // The accessory first takes its kit layer, then each matching rule overrides it. A later rule
    // or a later accessory overwrites an earlier wish for the same view.
    ApplyKitPriority(*view);
    const std::wstring& kit = view->GetKit();
    for (KitViewActor* other : {static_cast<KitViewActor*>(&topView_), static_cast<KitViewActor*>(&bottomView_),
                                static_cast<KitViewActor*>(&onePieceView_)}) {
      if (const SpecialCaseLayersInfo* rule = FindRule(kit, other->GetKit())) {
        ApplyWish(table, rule->first_wants_layer, *view);
        ApplyWish(table, rule->second_wants_layer, *other);
      }
    }
    if (const SpecialCaseLayersInfo* rule = FindRule(kit, body_.GetHair())) {
      ApplyWish(table, rule->first_wants_layer, *view);
      int32_t priority = 0;
      // The hair's wish reparents the hair at entry plus 100, replacing the placement from step 2.
      // For example, entry 5 equal to 20 gives 120.
      if (rule->second_wants_layer >= 0 && table.Entry(rule->second_wants_layer, priority)) {
        body_.SetHairParent(this, priority + 100);
      }
    }
  }
  // 6.
  if (IsChildOrderDirty()) SortChildren();
}

void DressedModelActor::UpdateHairForHeadwear() {
  bool hairHidden = false;
  bool hat = false;
  for (const std::wstring& name : accessoryNames_) {
    const int type = GetClothingTypeByName(istring(name));
    // An accessory of hair type replaces the body's own hair, which is hidden while any is worn.
    hairHidden = hairHidden || type == CT_Hair;
    hat = hat || type == CT_Hat;
  }
  // Visibility equal to hairHidden means it is wrong, so it is set to the opposite; otherwise
  // nothing is touched.
  if (body_.IsHairVisible() == hairHidden) body_.SetHairVisible(!hairHidden);
  if (!hat) {
    // Without a hat, the saved plain hair comes back and the save is cleared.
    if (!hatlessHair_.empty()) {
      body_.SetHair(hatlessHair_);
      hatlessHair_.clear();
    }
    return;
  }
  // The plain hair is saved only once, so a later call does not save the hat variant as the plain
  // hair.
  if (hatlessHair_.empty()) hatlessHair_ = body_.GetHair();
  const std::wstring variant = hatlessHair_ + L"_hat";
  // The hat variant is the plain name plus "_hat", used only when IsHairHiddenByHat accepts it for
  // the body's gender; otherwise the plain hair is restored.
  if (IsHairHiddenByHat(variant, istring(body_.GetGender()))) {
    body_.SetHair(variant);
  } else if (!hatlessHair_.empty()) {
    body_.SetHair(hatlessHair_);
    hatlessHair_.clear();
  }
}

// Inserts "_below" before the first marker found, in list order, and keeps the result only if it
// is defined; coat_fullcolor_item gives coat_below_fullcolor_item. Once a marker matches, an
// undefined candidate returns empty without trying the later markers.
std::wstring MakeBelowName(const std::wstring& name) {
  const bool item = IsClothingItemName(name);
  // Item names are tried first, so a name that is both an item and a kit is treated as an item.
  const bool kit = !item && IsClothingKitName(name);
  if (!item && !kit) return std::wstring();
  const std::vector<const wchar_t*> markers =
      item ? std::vector<const wchar_t*>{L"_fullcolor", L"_colorized", L"_item"}
           : std::vector<const wchar_t*>{L"_fullcolor", L"_kit"};
  for (const wchar_t* marker : markers) {
    const size_t at = name.find(marker);
    if (at == std::wstring::npos) continue;
    std::wstring candidate = name;
    candidate.insert(at, L"_below");
    const bool defined = item ? IsClothingItemName(candidate) : IsClothingKitName(candidate);
    return defined ? candidate : std::wstring();
  }
  return std::wstring();
}
