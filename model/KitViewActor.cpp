/*
 * Shows one clothing item or kit as a stack of image actors, one per layer (base, pattern,
 * shading, accent base, accent shading), drawn from the kit's image lists. The item, kit, pattern,
 * colours, back-view flag and offset category are observable properties. A setter only marks a
 * dirty bit, and only when the value changes. ApplyPropertyChanges, run at the start of every
 * Cycle and Draw, turns the bits into work: when only colours changed it re-tints the existing
 * layers; otherwise it clears the layers and rebuilds them from the kit. BeginOutlinePass and
 * EndOutlinePass temporarily show and tint the layers for an outline and then restore them.
 */
#include "model/KitViewActor.h"

#include <mutex>
#include <set>

#include "data/TResourceHandle.h"
#include "data/catalog/ClothingColor.h"
#include "data/catalog/ClothingItemData.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKit.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/ResourceManager.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"

namespace {

// Each built layer actor is named with one of these; RetintLayer and the outline pass find layers
// by this name.
const wchar_t kBaseLayer[] = L"_base";
const wchar_t kPatternLayer[] = L"_pattern";
const wchar_t kShadingLayer[] = L"_shading";
const wchar_t kAccentBaseLayer[] = L"_accent_base";
const wchar_t kAccentShadingLayer[] = L"_accent_shading";

// Multiplying by 255/255 keeps the view's own colour, so a white-tinted layer shows exactly the
// view's tint (see TintLayer).
const zs::Color kWhite(255, 255, 255, 255);

// A fault met again at every rebuild (or every frame, by a model's drawing order) is logged once.
void LogOnce(const std::wstring& line) {
  // Function-local statics, shared by every view; the set only ever grows, one entry per distinct
  // line.
  static std::mutex lock;
  static std::set<std::wstring> logged;
  {
    std::lock_guard<std::mutex> guard(lock);
    // insert(...).second is false for a line already seen; the write itself happens after the lock
    // is released.
    if (!logged.insert(line).second) return;
  }
  zs::DebugStream() << line;
}

// What a layer is drawn from and how: its image, the colour property tinting it, its priority.
struct LayerSpec {
  std::wstring image;
  const std::wstring* colorName;  // null: not colourable, tinted white
  // The layer actor's priority within the view, taken from the kit's per-layer priorities.
  int32_t priority;
  const wchar_t* name;
};

}  // namespace

// The view's own area is empty, so it is hit only where one of its visible layers is
// (HitTestChildrenActor::HitTest).
KitViewActor::KitViewActor() {
  SetName(L"KitViewActor");
  SetSize(zs::Point(0, 0));
}

KitViewActor::~KitViewActor() {
  // The layers go while the view can still take them off its child list.
  ClearLayers();
}

// ---- Properties -------------------------------------------------------------------------------

namespace {

void TraceText(const std::wstring& name, const wchar_t* property, const std::wstring& newValue,
               const std::wstring& oldValue) {
  zs::DebugStream() << name << property << L" = " << newValue << L"(was " << oldValue << L")";
}

}  // namespace

// An equal value returns before anything is marked or set. The bit is marked before Set, so a
// listener called from Set already finds it marked.
void KitViewActor::SetText(zs::ObservableValue<std::wstring>& property, int32_t bit, const std::wstring& value) {
  if (property.Get() == value) return;
  dirty_ |= bit;
  property.Set(value);
}

// Each Trace method logs a line of the form "<name>.Item = new(was old)".
void KitViewActor::TraceItem(const std::wstring& n, const std::wstring& o) { TraceText(GetName(), L".Item", n, o); }
boost::signals2::connection KitViewActor::ConnectItem(const TextSignal::slot_type& slot) { return item_.Connect(slot); }
const std::wstring& KitViewActor::GetItem() const { return item_.Get(); }
void KitViewActor::SetItem(const std::wstring& value) { SetText(item_, kDirtyItem, value); }
// Resetting stores the empty text, so it marks the bit only when a value was held.
void KitViewActor::ResetItem() { SetItem(std::wstring()); }

void KitViewActor::TraceKit(const std::wstring& n, const std::wstring& o) { TraceText(GetName(), L".Kit", n, o); }
boost::signals2::connection KitViewActor::ConnectKit(const TextSignal::slot_type& slot) { return kit_.Connect(slot); }
const std::wstring& KitViewActor::GetKit() const { return kit_.Get(); }
void KitViewActor::SetKit(const std::wstring& value) { SetText(kit_, kDirtyKit, value); }
void KitViewActor::ResetKit() { SetKit(std::wstring()); }

void KitViewActor::TracePatternName(const std::wstring& n, const std::wstring& o) {
  TraceText(GetName(), L".PatternName", n, o);
}
boost::signals2::connection KitViewActor::ConnectPatternName(const TextSignal::slot_type& slot) {
  return patternName_.Connect(slot);
}
const std::wstring& KitViewActor::GetPatternName() const { return patternName_.Get(); }
void KitViewActor::SetPatternName(const std::wstring& value) { SetText(patternName_, kDirtyPatternName, value); }
void KitViewActor::ResetPatternName() { SetPatternName(std::wstring()); }

void KitViewActor::TraceBaseColor(const std::wstring& n, const std::wstring& o) {
  TraceText(GetName(), L".BaseColor", n, o);
}
boost::signals2::connection KitViewActor::ConnectBaseColor(const TextSignal::slot_type& slot) {
  return baseColor_.Connect(slot);
}
const std::wstring& KitViewActor::GetBaseColor() const { return baseColor_.Get(); }
void KitViewActor::SetBaseColor(const std::wstring& value) { SetText(baseColor_, kDirtyBaseColor, value); }
void KitViewActor::ResetBaseColor() { SetBaseColor(std::wstring()); }

void KitViewActor::TracePatternColor(const std::wstring& n, const std::wstring& o) {
  TraceText(GetName(), L".PatternColor", n, o);
}
boost::signals2::connection KitViewActor::ConnectPatternColor(const TextSignal::slot_type& slot) {
  return patternColor_.Connect(slot);
}
const std::wstring& KitViewActor::GetPatternColor() const { return patternColor_.Get(); }
void KitViewActor::SetPatternColor(const std::wstring& value) { SetText(patternColor_, kDirtyPatternColor, value); }
void KitViewActor::ResetPatternColor() { SetPatternColor(std::wstring()); }

void KitViewActor::TraceAccentColor(const std::wstring& n, const std::wstring& o) {
  TraceText(GetName(), L".AccentColor", n, o);
}
boost::signals2::connection KitViewActor::ConnectAccentColor(const TextSignal::slot_type& slot) {
  return accentColor_.Connect(slot);
}
const std::wstring& KitViewActor::GetAccentColor() const { return accentColor_.Get(); }
void KitViewActor::SetAccentColor(const std::wstring& value) { SetText(accentColor_, kDirtyAccentColor, value); }
void KitViewActor::ResetAccentColor() { SetAccentColor(std::wstring()); }

void KitViewActor::TraceBackViewType(const bool& n, const bool& o) {
  TraceText(GetName(), L".BackViewType", zs::BoolToText(n), zs::BoolToText(o));
}
boost::signals2::connection KitViewActor::ConnectBackViewType(const BoolSignal::slot_type& slot) {
  return backViewType_.Connect(slot);
}
const bool& KitViewActor::GetBackViewType() const { return backViewType_.Get(); }
// The same equal-value rule as SetText, for the one boolean property.
void KitViewActor::SetBackViewType(const bool& value) {
  if (backViewType_.Get() == value) return;
  dirty_ |= kDirtyBackViewType;
  backViewType_.Set(value);
}
void KitViewActor::ResetBackViewType() { SetBackViewType(false); }

void KitViewActor::TraceOffsetCategory(const std::wstring& n, const std::wstring& o) {
  TraceText(GetName(), L".OffsetCategory", n, o);
}
boost::signals2::connection KitViewActor::ConnectOffsetCategory(const TextSignal::slot_type& slot) {
  return offsetCategory_.Connect(slot);
}
const std::wstring& KitViewActor::GetOffsetCategory() const { return offsetCategory_.Get(); }
void KitViewActor::SetOffsetCategory(const std::wstring& value) {
  SetText(offsetCategory_, kDirtyOffsetCategory, value);
}
void KitViewActor::ResetOffsetCategory() { SetOffsetCategory(std::wstring()); }

// Each property has two accepted spellings. The tests are separate ifs, and every name is also
// passed to the base class, whose result is returned, including for names handled here.
bool KitViewActor::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"item" || name == L"_Item") SetItem(value);
  if (name == L"kit" || name == L"_Kit") SetKit(value);
  if (name == L"pattern" || name == L"_PatternName") SetPatternName(value);
  if (name == L"baseColor" || name == L"_BaseColor") SetBaseColor(value);
  if (name == L"patternColor" || name == L"_PatternColor") SetPatternColor(value);
  if (name == L"accentColor" || name == L"_AccentColor") SetAccentColor(value);
  if (name == L"backViewType" || name == L"_BackViewType") SetBackViewType(zs::TextToBool(value));
  if (name == L"offsetCategory" || name == L"_OffsetCategory") SetOffsetCategory(value);
  return HitTestChildrenActor::SetProperty(name, value);
}

// Marks kDirtyColors even when the colour is unchanged, because there is no equality test.
void KitViewActor::SetColor(const zs::Color& color) {
  HitTestChildrenActor::SetColor(color);
  dirty_ |= kDirtyColors;
}

void KitViewActor::SetAddColor(const zs::Color& color) {
  HitTestChildrenActor::SetAddColor(color);
  dirty_ |= kDirtyColors;
}

// ---- What to show -----------------------------------------------------------------------------

void KitViewActor::ShowClothing(const std::wstring& name) {
  // Item names are tested first. A name that is neither an item nor a kit is still stored as the
  // kit, leaving the item and looks as they were; the rebuild then shows no layers unless a kit
  // resource has that name.
  if (IsClothingItemName(name)) {
    ShowItem(name);
  } else if (IsClothingKitName(name)) {
    ShowKit(name);
  } else {
    SetKit(name);
  }
}

void KitViewActor::ShowItem(const std::wstring& itemName) {
  // The looks are cleared first so that fields the item leaves empty show nothing, rather than the
  // previous item's colours.
  SetPatternName(std::wstring());
  SetBaseColor(std::wstring());
  SetPatternColor(std::wstring());
  SetAccentColor(std::wstring());
  SetItem(itemName);
  // An empty item also clears the kit, so the next application leaves the view without layers.
  if (itemName.empty()) {
    SetKit(std::wstring());
    return;
  }
  TResourceHandle<ClothingItemData> item{istring(itemName)};
  if (!item) {
    // Callers test the name first; an unknown one shows nothing rather than the old kit.
    LogOnce(L"KitViewActor: " + itemName + L" is no clothing item");
    SetKit(std::wstring());
    return;
  }
  SetKitAndLooks(item->kit.GetText(), item->pattern.GetText(), item->baseColor.GetText(),
                 item->patternColor.GetText(), item->accentColor.GetText());
}

// Empty arguments leave the current value. ShowItem clears the looks before calling this, so there
// an empty field means none.
void KitViewActor::SetKitAndLooks(const std::wstring& kit, const std::wstring& pattern, const std::wstring& baseColor,
                                  const std::wstring& patternColor, const std::wstring& accentColor) {
  SetKit(kit);
  if (!pattern.empty()) SetPatternName(pattern);
  if (!baseColor.empty()) SetBaseColor(baseColor);
  if (!patternColor.empty()) SetPatternColor(patternColor);
  if (!accentColor.empty()) SetAccentColor(accentColor);
}

// Only the item is cleared: the pattern and colours are left as they were, so a kit shown after an
// item keeps that item's looks.
void KitViewActor::ShowKit(const std::wstring& kitName) {
  SetItem(std::wstring());
  SetKitAndLooks(kitName, std::wstring(), std::wstring(), std::wstring(), std::wstring());
}

int KitViewActor::GetClothingType() const { return GetClothingKitType(GetKit()); }

istring KitViewActor::GetGender() const { return GetClothingKitGender(GetKit()); }

// -1 when there is no kit or the kit is unknown; otherwise whatever the kit's FindPattern returns
// for the current pattern name.
int KitViewActor::GetPatternIndex() const {
  if (GetKit().empty()) return -1;
  TResourceHandle<ClothingKit> kit{istring(GetKit())};
  return kit ? kit->FindPattern(GetPatternName()) : -1;
}

// ---- Applying changes -------------------------------------------------------------------------

void KitViewActor::Cycle() {
  // Changes are applied before the base Cycle, so the children cycle with up-to-date layers.
  ApplyPropertyChanges();
  HitTestChildrenActor::Cycle();
}

void KitViewActor::Draw(const zs::DrawContext& context) {
  ApplyPropertyChanges();
  HitTestChildrenActor::Draw(context);
}

void KitViewActor::ApplyPropertyChanges() {
  if (dirty_ == 0) return;
  // The bits are copied and cleared before the work, so setters called during the rebuild mark
  // them for the next application instead of being lost.
  const int32_t bits = dirty_;
  dirty_ = 0;
  const int32_t rebuildBits = kDirtyKit | kDirtyPatternName | kDirtyBackViewType | kDirtyOffsetCategory;
  // With no layers yet, even a colour-only change rebuilds, because there are no actors to
  // re-tint. Example: only BaseColor changed and layers exist, so only the layer named "_base" is
  // re-tinted. The shading layers never change, and AccentColor re-tints only the accent base.
  if ((bits & rebuildBits) == 0 && !layers_.empty()) {
    // Colours only: the same layer actors take the new tints.
    if (bits & kDirtyBaseColor) RetintLayer(kBaseLayer, GetBaseColor());
    if (bits & kDirtyPatternColor) RetintLayer(kPatternLayer, GetPatternColor());
    if (bits & kDirtyAccentColor) RetintLayer(kAccentBaseLayer, GetAccentColor());
    return;
  }
  ClearLayers();
  BuildLayers();
}

// Sets the view's priority to table[kit layer]. Example: kit layer 3 with a table of size 10 gives
// SetPriority(table[3]). A missing kit or table, or a layer out of range, leaves the priority
// unchanged and is logged once.
void KitViewActor::ApplyLayerPriority() {
  TResourceHandle<ClothingKit> kit{istring(GetKit())};
  if (!kit) {
    LogOnce(L"KitViewActor: no kit \"" + GetKit() + L"\" to take a priority from; " + GetName() + L" keeps its own");
    return;
  }
  TResourceHandle<std::vector<int>> table{istring(L"layer_to_priority_table")};
  if (!table) {
    LogOnce(L"KitViewActor: no int array layer_to_priority_table; garment views keep their priorities");
    return;
  }
  const int layer = kit->GetLayer();
  if (layer < 0 || static_cast<size_t>(layer) >= table->size()) {
    LogOnce(L"KitViewActor: layer " + zs::IntToText(layer) + L" of kit " + GetKit() +
            L" is outside layer_to_priority_table; its views keep their priorities");
    return;
  }
  SetPriority((*table)[static_cast<size_t>(layer)]);
}

void KitViewActor::ClearLayers() {
  RemoveItem(false);
  // The saved outline colours are keyed by raw layer pointers, so they are emptied together with
  // the layers that own those actors.
  savedOutlineColors_.clear();
  layers_.clear();
}

void KitViewActor::BuildLayers() {
  TResourceHandle<ClothingKit> kit{istring(GetKit())};
  // This rebuild step runs only after ClearLayers, so an unknown kit leaves the view with no
  // layers.
  if (!kit) return;  // empty, at the priority it had

  // 1. The category's offset for the kit's gender, as "female_top_offset".
  zs::Point offset(0, 0);
  if (!GetOffsetCategory().empty()) {
    // Example: gender "female" and category "top" look up "female_top_offset". A missing resource
    // keeps (0,0).
    TResourceHandle<zs::Point> point{istring(GetGender().GetText() + L"_" + GetOffsetCategory() + L"_offset")};
    if (point) offset = *point;
  }
  // 2. The view's own priority.
  ApplyLayerPriority();
  // 3. Front or back lists (no kit names back-view lists, so a back view shows nothing).
  const bool back = GetBackViewType();
  TResourceHandle<std::vector<std::wstring>> images{back ? kit->GetBackImageList() : kit->GetFrontImageList()};
  // The priority has already been applied at this point, so a kit without images still moves the
  // view in the drawing order.
  if (!images) return;
  TResourceHandle<std::vector<std::wstring>> patterns{back ? kit->GetBackPatternImageList()
                                                           : kit->GetPatternImageList()};
  // 4. The layers: base, pattern, shading, accent base, accent shading; a one-entry list is a
  // plain garment with its base only.
  std::vector<LayerSpec> specs;
  const std::vector<std::wstring>& list = *images;
  if (list.size() == 1) {
    specs.push_back({list[0], &GetBaseColor(), kit->GetBasePriority(), kBaseLayer});
  } else {
    // Entries past the end read as empty. Example: a three-entry list has no accent shading layer.
    const auto entry = [&list](size_t i) { return i < list.size() ? list[i] : std::wstring(); };
    if (!entry(0).empty()) specs.push_back({entry(0), &GetBaseColor(), kit->GetBasePriority(), kBaseLayer});
    const int patternIndex = GetPatternIndex();
    // The pattern layer exists only when the pattern name resolves to a valid index into the
    // matching pattern list.
    if (patterns && patternIndex >= 0 && static_cast<size_t>(patternIndex) < patterns->size()) {
      specs.push_back({patterns.At(patternIndex), &GetPatternColor(), kit->GetPatternPriority(), kPatternLayer});
    }
    if (!entry(1).empty()) specs.push_back({entry(1), nullptr, kit->GetShadingPriority(), kShadingLayer});
    if (!entry(2).empty()) specs.push_back({entry(2), &GetAccentColor(), kit->GetAccentBasePriority(), kAccentBaseLayer});
    if (!entry(3).empty()) specs.push_back({entry(3), nullptr, kit->GetAccentShadingPriority(), kAccentShadingLayer});
  }
  // 5. Where the layers stand: the category's offset plus the kit's own.
  const zs::Point base(offset.x + kit->GetOffset().x, offset.y + kit->GetOffset().y);
  // 6. One image actor per layer whose image is defined.
  zs::ResourceManager* resources = zs::GetResourceManager();
  for (const LayerSpec& spec : specs) {
    // An empty entry (a plain pattern) has no picture.
    if (spec.image.empty() || !resources || !resources->HasDefinition(spec.image)) continue;
    auto layer = std::make_shared<zs::Actor>();
    layer->SetAnimById(spec.image, -1, -1);
    layer->SetPriority(spec.priority);
    layer->SetName(spec.name);
    if (spec.colorName == nullptr) {
      TintLayer(*layer, kWhite);
    } else if (TResourceHandle<ClothingColor> color{istring(*spec.colorName)}; color) {
      TintLayer(*layer, color->GetColor());
    }
    // An image cut from a larger picture keeps its place in it.
    zs::Point crop(0, 0);
    // Example: a crop of (4,7) with a base of (12,5) places the layer at (16,12).
    if (const zs::ResAnim* anim = layer->GetAnim()) crop = zs::Point(anim->GetCrop().x, anim->GetCrop().y);
    layer->SetPosition(zs::Point(base.x + crop.x, base.y + crop.y));
    // The view's child list holds a raw pointer; ownership stays with layers_, which ClearLayers
    // empties after removing the children.
    AddChild(layer.get());
    layers_.push_back(layer);
  }
}

void KitViewActor::TintLayer(zs::Actor& layer, const zs::Color& c) {
  const zs::Color k = GetColor();
  // Per-channel product with integer division. Example: a view colour of (255,128,255,255) times a
  // colour of (200,200,100,255) gives (200,100,100,255).
  layer.SetColor(zs::Color(k.r * c.r / 255, k.g * c.g / 255, k.b * c.b / 255, k.a * c.a / 255));
  layer.SetAddColor(GetAddColor());
}

void KitViewActor::RetintLayer(const std::wstring& layerName, const std::wstring& colorName) {
  // A kit without that layer, for example one with no accent, makes this a no-op.
  auto* layer = dynamic_cast<zs::Actor*>(FindChild(layerName));
  if (!layer) return;
  // An empty name re-tints to white, that is, to the view's colour alone; an unknown name leaves
  // the layer as it is.
  if (colorName.empty()) {
    TintLayer(*layer, kWhite);
  } else if (TResourceHandle<ClothingColor> color{istring(colorName)}; color) {
    TintLayer(*layer, color->GetColor());
  }
}

// ---- Outline ----------------------------------------------------------------------------------

void KitViewActor::BeginOutlinePass() {
  const zs::Color& outline = GetOutlineColor();
  // Each channel is halved by a right shift with alpha forced to 255. Example: an outline of
  // (255,100,0) adds (127,50,0,255).
  const zs::Color half(outline.r >> 1, outline.g >> 1, outline.b >> 1, 255);
  for (const std::shared_ptr<zs::Actor>& layer : layers_) {
    const bool shown = layer->GetName() == kBaseLayer || layer->GetName() == kAccentBaseLayer;
    layer->SetVisible(shown);
    // The pair saved is the view's own colour and added colour, not the layer's. EndOutlinePass
    // puts back only the added colour from it.
    savedOutlineColors_[layer.get()] = std::make_pair(GetColor(), GetAddColor());
    if (shown) layer->SetAddColor(half);
  }
}

void KitViewActor::EndOutlinePass() {
  for (const std::shared_ptr<zs::Actor>& layer : layers_) {
    // Every layer is made visible again, including any that were hidden before the pass began.
    layer->SetVisible(true);
    const auto saved = savedOutlineColors_.find(layer.get());
    if (saved != savedOutlineColors_.end()) layer->SetAddColor(saved->second.second);
  }
  // The pass changed the view's added colour, which marked the colours: the layers re-tint.
  ApplyPropertyChanges();
}
