/*
 * Runs the node of the item tree that every visible and interactive object is built on. Each frame
 * Cycle runs modifiers, then handlers, then re-sorts children by priority if the order was marked
 * dirty, then cycles the children. Drawing hands a DrawContext down with the origin and transform
 * combined level by level. Events go to the topmost child first and then to the item's own
 * handlers. Properties arrive by name, from XML or from "=(name)" references to other items.
 * Teardown stops modifiers, detaches children and deletes owned objects and handlers.
 */
#include "framework/Item.h"

#include <algorithm>
#include <list>
#include <memory>
#include <ostream>
#include <sstream>

#include "framework/ItemTree.h"
#include "framework/LogicalScreen.h"
#include "framework/ItemTreeDump.h"
#include "framework/OwnedItem.h"
#include "framework/OwnedObject.h"
#include "framework/RootItem.h"
#include "framework/TypeIds.h"
#include "framework/clocks/ClockHandler.h"
#include "framework/handlers/EventManager.h"
#include "framework/handlers/EvtHandler.h"
#include "framework/modifiers/Modifier.h"
#include "framework/modifiers/ModifierFactory.h"
#include "framework/modifiers/TimeShift.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "framework/scripts/StateMachineXml.h"
#include "shell/Event.h"
#include "shell/files/FileSystem.h"
#include "shell/geometry/VectorT3.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"

namespace zs {

namespace {

// Compares pointers, so two equal but distinct objects both count as absent; used to keep children
// and modifiers free of duplicates.
template <typename T>
bool Contains(const std::vector<T*>& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// Width and height start at the logical screen size. The event manager is only found if a root is
// reachable now; otherwise PrepareToDraw and Draw retry while it is still null.
Item::Item() : Base(L"Item"), height_(GetLogicalHeight()), width_(GetLogicalWidth()) {
  Register(this);
  RefreshEventManager();
}

Item::Item(const std::wstring& name) : Base(name), height_(GetLogicalHeight()), width_(GetLogicalWidth()) {
  Register(this);
  RefreshEventManager();
}

// Copies the state the clone keeps; children and modifiers are copied by Clone, handlers and
// owned objects are not copied at all, and the copy starts without a parent.
Item::Item(const Item& other)
    : Base(other),
      ItemLeakDetector(other),
      isOnIgnoresTrans_(other.isOnIgnoresTrans_),
      modal_(other.modal_),
      visible_(other.visible_),
      enabled_(other.enabled_),
      mouseOver_(other.mouseOver_),
      pressed_(other.pressed_),
      childOrderDirty_(other.childOrderDirty_),
      selected_(other.selected_),
      clickID_(other.clickID_),
      height_(other.height_),
      owner_(other.owner_),
      eventManager_(other.eventManager_),
      priority_(other.priority_),
      drawContext_(other.drawContext_),
      width_(other.width_),
      clipChildren_(other.clipChildren_),
      acceptsMouseEvents_(other.acceptsMouseEvents_),
      acceptsKeyEvents_(other.acceptsKeyEvents_),
      clipRect_(other.clipRect_),
      cueTarget_(other.cueTarget_),
      position_(other.position_) {
  Register(this);
}

Item::~Item() {
  // Weak links read null from here on, also while the rest of the teardown runs.
  if (life_) life_->item = nullptr;
  // An owner must not delete this item a second time.
  if (parent_) parent_->ReleaseOwnedItem(this);
  RemoveHandlers();
  RemoveItem(true);
  Unregister(this);
}

// Made on first request; each later call returns the same shared block, whose item pointer the
// destructor sets to null, so a holder of the block can outlive the item safely for reading.
std::shared_ptr<const Item::Life> Item::GetLife() const {
  if (!life_) {
    life_ = std::make_shared<Life>();
    life_->item = const_cast<Item*>(this);
  }
  return life_;
}

bool Item::IsKindOf(int32_t typeId) const { return typeId == kTypeItem || Base::IsKindOf(typeId); }

// For example, a modal item named "hud" at (10.7, 20) gives "hud [Item] pri=3 pos=10,20 vis=1
// size=64x32 MODAL".
std::wstring Item::ToString() const {
  std::wostringstream out;
  out << Base::ToString() << L" [Item] pri=" << priority_ << L" pos=" << GetX() << L"," << GetY()
      << L" vis=" << (visible_ ? 1 : 0) << L" size=" << width_ << L"x" << height_;
  if (modal_) out << L" MODAL";
  return out.str();
}

// Yields an empty string when the item has no modifiers, so callers can append the result
// unconditionally.
std::wstring Item::DescribeModifiers() const {
  if (modifiers_.empty()) return std::wstring();
  std::wostringstream out;
  out << L" _modifiers[ " << modifiers_.size() << L" ]{";
  for (const Modifier* m : modifiers_) out << m->ToString() << L", ";
  out << L"}";
  return out.str();
}

const std::vector<Item*>& Item::GetChildren() const { return children_; }
int32_t Item::GetClickID() const { return clickID_; }
Item* Item::GetOwner() const { return owner_; }
zs::Rect Item::GetClipRect() const { return clipRect_; }
std::wstring Item::GetCueTarget() const { return cueTarget_; }

// The origin the parent passed down plus this item's truncated position: an origin of (100,50) and
// a position of (10.7,5) give (110,55).
zs::Point Item::GetDrawOrigin() const {
  return zs::Point(drawContext_.origin.x + GetX(), drawContext_.origin.y + GetY());
}

int32_t Item::GetHeight() const { return height_; }
const std::vector<OwnedObject*>& Item::GetOwnedObjects() const { return ownedObjects_; }
bool Item::IsModal() const { return modal_; }
Item* Item::GetParent() const { return parent_; }
zs::Point Item::GetPosition() const { return zs::Point(GetX(), GetY()); }
zs::PointF Item::GetPositionF() const { return position_; }
int32_t Item::GetPriority() const { return priority_; }
zs::Point Item::GetSize() const { return zs::Point(width_, height_); }

// Uses this item's own clock handler first, then the nearest ancestor's, and then the root's for
// an item with no parent. If no clock is found anywhere, the result is 0.
int32_t Item::GetTicks() const {
  if (const EvtHandler* clock = GetHandler(kTypeClockHandler)) return clock->GetTicks();
  if (parent_) return parent_->GetTicks();
  const RootItem* root = GetRootItem();
  if (root && root != this) return root->GetTicks();
  return 0;
}

bool Item::IsVisible() const { return visible_; }
bool Item::IsEnabled() const { return enabled_; }
bool Item::IsMouseOver() const { return mouseOver_; }
bool Item::IsPressed() const { return pressed_; }
bool Item::IsSelected() const { return selected_; }
int32_t Item::GetImageWidth() const { return width_; }
int32_t Item::GetImageHeight() const { return height_; }
int32_t Item::GetWidth() const { return width_; }
// The float position is truncated toward zero, so 10.7 reads as 10 and -1.5 as -1.
int32_t Item::GetX() const { return static_cast<int32_t>(position_.x); }
int32_t Item::GetY() const { return static_cast<int32_t>(position_.y); }
void Item::SetClickID(int32_t id) { clickID_ = id; }
void Item::SetOwner(Item* owner) { owner_ = owner; }
void Item::SetClipRect(const zs::Rect& rect) { clipRect_ = rect; }
void Item::SetCueTarget(const std::wstring& name) { cueTarget_ = name; }
void Item::SetClipChildren(bool clip) { clipChildren_ = clip; }
void Item::SetAcceptsMouseEvents(bool accepts) { acceptsMouseEvents_ = accepts; }
void Item::SetAcceptsKeyEvents(bool accepts) { acceptsKeyEvents_ = accepts; }

void Item::SetAcceptsInputEvents(bool accepts) {
  SetAcceptsMouseEvents(accepts);
  SetAcceptsKeyEvents(accepts);
}

void Item::SetEventManager(EventManager* manager) { eventManager_ = manager; }
void Item::SetHeight(int32_t height) { height_ = height; }
void Item::SetIsOnIgnoresTrans(bool ignores) { isOnIgnoresTrans_ = ignores; }

void Item::SetSize(const zs::Point& size) {
  width_ = size.x;
  height_ = size.y;
}

void Item::SetModal(bool modal) { modal_ = modal; }

// Integer positions replace both float coordinates and drop any fractional part the item had.
void Item::SetPosition(const zs::Point& position) {
  position_.x = static_cast<float>(position.x);
  position_.y = static_cast<float>(position.y);
}

void Item::SetPositionF(float x, float y) {
  position_.x = x;
  position_.y = y;
}

// Works on the truncated position, so (10.7,5) moved by (1,0) lands on (11,5), not (11.7,5).
void Item::MoveBy(const zs::Point& delta) { SetPosition(GetPosition() + delta); }

// The new order only takes effect at the parent's next Cycle, PrepareToDraw or Draw, which sort
// while the dirty flag is set.
void Item::SetPriority(int32_t priority) {
  priority_ = priority;
  if (parent_) parent_->InvalidateChildOrder();
}

// The id names a file and a section. A missing resource manager, document or section quietly
// leaves the item unchanged.
void Item::LoadProperties(const std::wstring& id) {
  std::wstring file;
  std::wstring section;
  XmlData::SplitId(id, file, section);
  ResourceManager* resources = GetResourceManager();
  XmlData* document = resources ? resources->GetXml(file) : nullptr;
  if (!document) return;
  std::unique_ptr<XmlData> element(document->CreateFromPath(section));
  if (element) SetProperties(element.get(), this);
}

void Item::LoadChildProperties(XmlData* xml, const std::wstring& path) {
  if (!xml) return;
  std::unique_ptr<XmlData> element(xml->CreateFromPath(path));
  if (element) SetProperties(element.get(), this);
}

// Returns false only for a name it does not know, so the caller can try other handlers. The
// reference lookup runs for every key, though name, isOnIgnoresTrans, modal, selected, clickID and
// verbose ignore its result. For example, size "=(panel)" copies the panel's width and height.
bool Item::SetProperty(const std::wstring& name, const std::wstring& value) {
  // A value "=(name)" copies the named item's value for the keys that allow it.
  Item* ref = ResolveValue(value);
  if (name == L"clipRect") {
    SetClipRect(ref ? zs::Rect(ref->GetX(), ref->GetY(), ref->GetWidth(), ref->GetHeight()) : TextToRect(value));
  } else if (name == L"isOnIgnoresTrans") {
    SetIsOnIgnoresTrans(TextToBool(value));
  } else if (name == L"modal") {
    SetModal(TextToBool(value));
  } else if (name == L"size") {
    SetSize(ref ? ref->GetSize() : TextToPoint(value));
  } else if (name == L"name") {
    SetName(value);
  } else if (name == L"x") {
    // Only x changes; the current y is kept, truncated to an integer.
    SetPosition(zs::Point(ref ? ref->GetX() : TextToInt(value), GetY()));
  } else if (name == L"y") {
    SetPosition(zs::Point(GetX(), ref ? ref->GetY() : TextToInt(value)));
  } else if (name == L"position") {
    SetPosition(ref ? ref->GetPosition() : TextToPoint(value));
  } else if (name == L"priority") {
    SetPriority(ref ? ref->GetPriority() : TextToInt(value));
  } else if (name == L"visible") {
    SetVisible(ref ? ref->IsVisible() : TextToBool(value));
  } else if (name == L"enabled") {
    SetEnabled(ref ? ref->IsEnabled() : TextToBool(value));
  } else if (name == L"selected") {
    SetSelected(TextToBool(value));
  } else if (name == L"clickID") {
    SetClickID(TextToInt(value));
  } else if (name == L"height") {
    SetHeight(ref ? ref->GetHeight() : TextToInt(value));
  } else if (name == L"width") {
    SetWidth(ref ? ref->GetWidth() : TextToInt(value));
  } else if (name == L"verbose") {
    SetVerbose(TextToInt(value));
  } else {
    return false;
  }
  return true;
}

void Item::SetVisible(bool visible) { visible_ = visible; }

// The hook runs on every call, even when the value does not change; the same holds for the three
// setters below.
void Item::SetEnabled(bool enabled) {
  enabled_ = enabled;
  OnStateChanged();
}

void Item::SetMouseOver(bool mouseOver) {
  mouseOver_ = mouseOver;
  OnStateChanged();
}

void Item::SetPressed(bool pressed) {
  pressed_ = pressed;
  OnStateChanged();
}

void Item::SetSelected(bool selected) {
  selected_ = selected;
  OnStateChanged();
}

void Item::SetWidth(int32_t width) { width_ = width; }
void Item::InvalidateChildOrder() { childOrderDirty_ = true; }

// A null modifier is ignored. Adding a modifier that is already present does not list it twice,
// but its time shift is replaced and Start runs again. Listed modifiers are deleted by
// StopModifiers.
void Item::AddModifier(Modifier* modifier, TimeShift* timeShift) {
  if (!modifier) return;
  modifier->SetTimeShift(timeShift);
  if (!Contains(modifiers_, modifier)) modifiers_.push_back(modifier);
  modifier->SetOwner(this);
  modifier->SetParent(this);
  modifier->Start();
}

void Item::AddModifierWithShiftName(Modifier* modifier, const std::wstring& shiftName) {
  AddModifier(modifier, CreateTimeShiftByName(shiftName));
}

// Handlers are not checked for duplicates. RemoveHandlers deletes every listed handler, including
// on destruction.
void Item::AddHandler(EvtHandler* handler) {
  if (!handler) return;
  handlers_.push_back(handler);
  handler->SetOwner(this);
}

void Item::AddChild(Item* child) {
  if (!child) return;
  // A child that is this item or one of its ancestors would make the tree a loop.
  if (child == this || HasAncestor(child)) {
    DebugStream() << L"AddChild refused: " << child->GetName() << L" would contain itself under "
                  << GetName();
    return;
  }
  // A child already in the list is not added again, and its arrangers have placed it already.
  if (Contains(children_, child)) return;
  // Only a child that does not already name this item as its parent is linked, given the order
  // hook and marked for sorting.
  if (child->GetParent() != this) {
    child->SetParent(this);
    children_.push_back(child);
    child->OnAddedToParent();
    InvalidateChildOrder();
  }
  // Arrangers place the new child at once.
  for (size_t i = 0; i < modifiers_.size(); ++i) {
    if (modifiers_[i]->IsKindOf(kTypeArranger)) modifiers_[i]->Apply(0.0, 0.0);
  }
}

// Uses integer division: a 50-wide child in a 101-wide parent gets x = 25. Returns false and
// leaves the position alone when there is no parent.
bool Item::CenterInParent(bool x, bool y) {
  if (!parent_) return false;
  zs::Point p = GetPosition();
  if (x) p.x = (parent_->GetWidth() - GetWidth()) / 2;
  if (y) p.y = (parent_->GetHeight() - GetHeight()) / 2;
  SetPosition(p);
  return true;
}

void Item::ResetClipRect() { clipRect_ = zs::Rect(); }
void Item::OnClick(int32_t) {}

// The copy constructor copies plain state; CloneTreeInto then adds copies of the children and
// modifiers.
Item* Item::Clone() const {
  Item* copy = new Item(*this);
  CloneTreeInto(*copy);
  return copy;
}

// Children are attached before any modifier is copied, so the copy's arrangers do not run for them
// here. Copied modifiers are not started, unlike those passed to AddModifier.
void Item::CloneTreeInto(Item& copy) const {
  for (const Item* child : children_) {
    if (Item* c = child->Clone()) copy.AddChild(c);
  }
  for (const Modifier* modifier : modifiers_) {
    // Modifiers that cannot copy themselves answer null; the copy goes without them.
    Modifier* m = modifier->Clone();
    if (!m) continue;
    m->SetOwner(&copy);
    m->SetParent(&copy);
    copy.modifiers_.push_back(m);
  }
}

// CenterInParent centres on both axes unless the XML sets x or y to false. Returns false for a
// command it does not know.
bool Item::HandleCommand(const std::wstring& name, XmlData* xml) {
  if (name == L"CenterInParent") {
    bool x = true;
    bool y = true;
    if (xml) {
      xml->GetBool(L"x", x, true);
      xml->GetBool(L"y", y, true);
    }
    CenterInParent(x, y);
  } else if (name == L"RemoveItem") {
    RemoveItem(true);
  } else if (name == L"StopModifiers") {
    StopModifiers();
  } else {
    return false;
  }
  return true;
}

// Only a translation by the truncated position: the point (5,5) with position (10,20) maps to
// (15,25) toward the parent and to (-5,-15) back.
zs::Point Item::TransformPoint(const zs::Point& point, bool toParent) const {
  const zs::Point offset = GetPosition();
  return toParent ? point + offset : point - offset;
}

void Item::Cue(Base*, int32_t, intptr_t) {}

// Modifiers run before handlers, and both run before sorting and the children, so priority changes
// made this frame order the children before they cycle.
void Item::Cycle() {
  // Counts are read again each step: a modifier added during the walk runs this frame.
  for (size_t i = 0; i < modifiers_.size(); ++i) modifiers_[i]->Cycle();
  for (size_t i = 0; i < handlers_.size(); ++i) handlers_[i]->Cycle();
  if (childOrderDirty_) SortChildren();
  CycleChildren();
}

// Each child is guarded on its own, so one that throws is logged and its later siblings still
// cycle.
void Item::CycleChildren() {
  for (size_t i = 0; i < children_.size(); ++i) {
    Item* child = children_[i];
    try {
      child->Cycle();
    } catch (...) {
      DebugStream() << L"Exception!! " << child->GetName() << L"::Cycle() * child of " << GetName() << L" *";
    }
  }
}

// Without a reachable root, nothing is queued and the item is not deleted.
void Item::DeleteLater() {
  if (RootItem* root = GetRootItem()) root->QueueDelete(this);
}

// The modifier's time shift is named by the XML's timeShift attribute, and its cue target is set
// before it is added to the target.
void Item::AddModifierFromXml(XmlData* xml, Item* target, const std::wstring& cueTarget) {
  if (!xml) return;
  if (!target) {
    DebugStream() << L"AddModifier: no target item for " << xml->ToText();
    return;
  }
  ModifierFactory* factory = GetModifierFactory();
  Modifier* modifier = factory ? factory->Create(xml) : nullptr;
  if (!modifier) return;
  modifier->SetCueTarget(cueTarget);
  std::wstring shift;
  xml->GetString(L"timeShift", shift, std::wstring());
  target->AddModifierWithShiftName(modifier, shift);
}

// Without XML the command type is empty, which Item's own HandleCommand rejects.
void Item::RunCommandFromXml(XmlData* xml, Item* target) {
  if (!target) return;
  std::wstring type;
  if (xml) xml->GetString(L"type", type, std::wstring());
  target->HandleCommand(type, xml);
}

namespace {

// The "properties" ids being applied on this thread: an id that names itself (directly or
// through others) would otherwise recurse without end.
thread_local std::vector<std::wstring> gPropertiesInProgress;

}  // namespace

// Plain attributes go to SetProperty. A "properties" attribute applies the shared XML of that id
// recursively. For example, X with properties="A", where A refers to B and B back to A: A and B
// are applied once, and B's reference to A is skipped because A is still in progress.
void Item::SetProperties(XmlData* xml, Item* target) {
  if (!xml || !target) return;
  std::list<std::wstring> names;
  xml->GetAttributeNames(names);
  for (const std::wstring& name : names) {
    std::wstring value;
    xml->GetString(name, value, std::wstring());
    if (name != L"properties") {
      target->SetProperty(name, value);
      continue;
    }
    if (std::find(gPropertiesInProgress.begin(), gPropertiesInProgress.end(), value) != gPropertiesInProgress.end()) {
      DebugStream() << L"properties " << value << L" refer to themselves; not applied again";
      continue;
    }
    ResourceManager* resources = GetResourceManager();
    XmlData* shared = resources ? resources->GetXml(value) : nullptr;
    if (!shared) continue;
    // A copy of our own: the shared document may be walked by others at the same time.
    std::unique_ptr<XmlData> element(shared->CreateFromPath(std::wstring()));
    if (!element) continue;
    // The id stays on the list only while its own nested properties are applied, so the same id
    // may be used again by later siblings.
    gPropertiesInProgress.push_back(value);
    SetProperties(element.get(), target);
    gPropertiesInProgress.pop_back();
  }
}
void Item::OnDoubleClick(int32_t) {}

// Takes the context for this item so GetDrawOrigin and other later readers see it.
void Item::PrepareToDraw(const DrawContext& context) {
  if (childOrderDirty_) SortChildren();
  drawContext_ = context;
  if (!eventManager_) RefreshEventManager();
}

// Children receive this item's draw origin and its local transform combined with the one passed
// down.
void Item::Draw(const DrawContext& context) {
  if (childOrderDirty_) SortChildren();
  drawContext_ = context;
  DrawContext childContext = context;
  childContext.origin = GetDrawOrigin();
  childContext.transform = Matrix4::Multiply(GetLocalTransform(), context.transform);
  if (!eventManager_) RefreshEventManager();
  DrawChildren(childContext);
}

// Invisible children are skipped, and with clipping on so are those outside the clip rect. A child
// that throws is logged and the rest still draw.
void Item::DrawChildren(const DrawContext& context) {
  PrepareToDraw(context);
  for (size_t i = 0; i < children_.size(); ++i) {
    Item* child = children_[i];
    if (!child->IsVisible()) continue;
    try {
      if (clipChildren_ && !IsChildInClip(*child, context.transform, clipRect_)) continue;
      child->Draw(context);
    } catch (...) {
      DebugStream() << L"Exception!! " << child->GetName() << L"::Draw() * child of " << GetName() << L" *";
    }
  }
}

void Item::DumpAncestors(std::wostream& stream) const {
  stream << L"Ancestors of " << GetName() << L"\n";
  for (const Item* a = parent_; a; a = a->GetParent()) stream << L" <> " << a->ToString() << L"\n";
  stream << L"End Ancestor list.\n";
}

// Each level is indented by one "> ", and modifiers are printed one level deeper, before the
// children.
void Item::DumpTree(std::wostream& stream, int32_t depth, bool withModifiers) const {
  for (int32_t i = 0; i < depth; ++i) stream << L"> ";
  stream << ToString() << L"\n";
  if (withModifiers) {
    for (const Modifier* m : modifiers_) m->DumpTree(stream, depth + 1, withModifiers);
  }
  for (const Item* child : children_) child->DumpTree(stream, depth + 1, withModifiers);
}

// Looks at direct children only and returns the first with a matching name.
Item* Item::FindChild(const std::wstring& name) const {
  for (Item* child : children_) {
    if (child->GetName() == name) return child;
  }
  return nullptr;
}

// Starts from the logical screen in root space and intersects every non-empty clip rect on the way
// to the root. With no clip anywhere it returns an all-zero rect; otherwise it converts the
// intersection back to this item's space.
zs::Rect Item::GetVisibleClipRect() const {
  zs::Rect acc(0, 0, GetLogicalWidth(), GetLogicalHeight());
  bool clipped = false;
  for (const Item* it = this; it; it = it->GetParent()) {
    const zs::Rect clip = it->GetClipRect();
    if (clip.IsEmpty()) continue;
    acc.ClipTo(ConvertRect(it, clip, kSpaceItem, kSpaceRoot));
    clipped = true;
  }
  if (!clipped) return zs::Rect(0, 0, 0, 0);
  return ConvertRect(this, acc, kSpaceRoot, kSpaceItem);
}

// Depth first, this item before its children, children in list order; the first match wins.
Item* Item::FindItem(const std::wstring& name) {
  if (GetName() == name) return this;
  for (size_t i = 0; i < children_.size(); ++i) {
    if (Item* found = children_[i]->FindItem(name)) return found;
  }
  return nullptr;
}

void Item::CollectByKind(std::vector<Item*>& list, int32_t typeId) {
  if (IsKindOf(typeId)) list.push_back(this);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->CollectByKind(list, typeId);
}

EvtHandler* Item::GetHandler(int32_t typeId) const {
  for (EvtHandler* h : handlers_) {
    if (h->IsKindOf(typeId)) return h;
  }
  return nullptr;
}

// Looks at this item, then its direct children, then the whole tree from the root.
Item* Item::LookupItem(const std::wstring& name) {
  if (GetName() == name) return this;
  if (Item* child = FindChild(name)) return child;
  RootItem* root = GetRootItem();
  return root ? root->FindItem(name) : nullptr;
}

// "$parent" returns the parent even when it is null, so the default is not used in that case.
Item* Item::GetTargetItem(XmlData* xml, const std::wstring& attribute, Item* defaultItem) {
  std::wstring name;
  // An empty name names no item (unnamed items must not match it).
  if (!xml || !xml->GetString(attribute, name, std::wstring())) return defaultItem;
  if (name == L"$this") return this;
  if (name == L"$parent") return parent_;
  Item* found = LookupItem(name);
  return found ? found : defaultItem;
}

zs::Rect Item::GetLocalBounds() const { return zs::Rect(0, 0, GetWidth(), GetHeight()); }

Modifier* Item::GetModifier(int32_t typeId) const {
  for (Modifier* m : modifiers_) {
    if (m->IsKindOf(typeId)) return m;
  }
  return nullptr;
}

// Only the corner is converted to the parent's space; the width and height stay the local ones.
zs::Rect Item::GetBoundsInParent() const {
  const zs::Rect local = GetLocalBounds();
  const zs::Point origin = ConvertPoint(this, zs::Point(local.x, local.y), kSpaceItem, kSpaceParent);
  return zs::Rect(origin.x, origin.y, local.width, local.height);
}

zs::Rect Item::GetBoundsUpToActor() const { return BoundsUpTo(this, true); }

Matrix4 Item::GetLocalTransform() const {
  return Matrix4::Translation(VectorT3<float>(position_.x, position_.y, 0.0f));
}

zs::Rect Item::GetBoundsInRoot() const { return BoundsUpTo(this, false); }

// With recursion, each child's own descendants are folded into the same rectangle after the child
// itself.
zs::Rect Item::GetChildrenBounds(const zs::Rect& acc, bool recursive) const {
  zs::Rect result = acc;
  for (const Item* child : children_) {
    result.Union(child->GetBoundsInRoot());
    if (recursive) result = child->GetChildrenBounds(result, true);
  }
  return result;
}

// Handlers are asked in the order they were added, and the first that returns true ends the
// search.
bool Item::HandleEvent(Event& event) {
  for (size_t i = 0; i < handlers_.size(); ++i) {
    if (handlers_[i]->HandleEvent(event)) return true;
  }
  return false;
}

// A null item is never contained; an item always contains itself.
bool Item::ContainsItem(const Item* item) const { return item == this || (item && item->HasAncestor(this)); }
bool Item::IsActor() const { return IsKindOf(kTypeActor); }

bool Item::HasAncestor(const Item* item) const {
  if (!item) return false;
  for (const Item* a = parent_; a; a = a->GetParent()) {
    if (a == item) return true;
  }
  return false;
}

// A non-empty clip rect decides at each level. Without one, only actors test their own bounds.
// Each ancestor then repeats the test from the original root point.
bool Item::IsPointInClip(const zs::Point& rootPoint) const {
  const zs::Point local = ConvertPoint(this, rootPoint, kSpaceRoot, kSpaceItem);
  if (!clipRect_.IsEmpty()) {
    if (!clipRect_.Contains(local)) return false;
  } else if (IsActor() && !GetLocalBounds().Contains(local)) {
    return false;
  }
  return parent_ ? parent_->IsPointInClip(rootPoint) : true;
}

bool Item::HitTest(const zs::Point&) { return false; }

void Item::AddOwnedObject(OwnedObject* object) { ownedObjects_.push_back(object); }

void Item::AddOwnedItem(Item* item) {
  if (item) AddOwnedObject(new OwnedItem(item));
}

// Removes the first holder of the item, calls Release on it before deleting it, and returns true;
// false when no holder matches.
bool Item::ReleaseOwnedItem(Item* item) {
  for (auto it = ownedObjects_.begin(); it != ownedObjects_.end(); ++it) {
    auto* holder = dynamic_cast<OwnedItem*>(*it);
    if (!holder || holder->GetItem() != item) continue;
    ownedObjects_.erase(it);
    holder->Release();
    delete holder;
    return true;
  }
  return false;
}

// Needs at least "=(" plus one character and ")": "=(hud)" yields "hud". The search covers this
// subtree, then the parent's subtree with "$this" and "$parent" resolved against the parent, then
// each higher ancestor in the same way, and finally the root.
Item* Item::ResolveValue(const std::wstring& text) {
  if (text.size() < 4 || text.compare(0, 2, L"=(") != 0 || text.back() != L')') return nullptr;
  const std::wstring name = text.substr(2, text.size() - 3);
  if (name.empty()) return nullptr;
  if (Item* found = FindItem(name)) return found;
  if (parent_) {
    if (Item* found = parent_->FindItem(parent_->ResolveName(name))) return found;
    if (Item* found = parent_->ResolveValue(text)) return found;
  }
  RootItem* root = GetRootItem();
  return root ? root->FindItem(name) : nullptr;
}

// Goes to the topmost ancestor, which returns the text unchanged unless a derived type overrides
// this.
std::wstring Item::TranslateText(const std::wstring& text) { return parent_ ? parent_->TranslateText(text) : text; }

void Item::OnAddedToParent() {}
void Item::OnRemovedFromParent() {}

// A disabled item neither handles events nor passes them to its children. The mouse and key
// filters only apply once an event manager is known. An unhandled event on a modal item can still
// be reported as consumed, so items below it do not get it.
bool Item::DispatchEvent(Event& event) {
  if (!enabled_) return false;
  if (eventManager_) {
    if (!acceptsMouseEvents_ && eventManager_->IsMouseEvent(event)) return false;
    if (!acceptsKeyEvents_ && eventManager_->IsKeyEvent(event)) return false;
  }
  // Topmost first; a child removed during the walk must not shift the index past the end.
  for (size_t i = children_.size(); i-- > 0;) {
    if (i >= children_.size()) continue;
    if (children_[i]->DispatchEvent(event)) return true;
  }
  if (HandleEvent(event)) return true;
  if (modal_) return eventManager_ ? eventManager_->IsModalBlocked(event) : EventManager::ModalBlocks(event);
  return false;
}

// Without a clock handler on this item, both calls do nothing.
void Item::PauseOthers(bool pause) {
  if (EvtHandler* clock = GetHandler(kTypeClockHandler)) clock->PauseOthers(pause);
}

void Item::Pause(bool pause) {
  if (EvtHandler* clock = GetHandler(kTypeClockHandler)) clock->Pause(pause);
}

// Children are unlinked recursively but not deleted. Modifiers and owned objects are deleted, and
// detaching from the parent happens last.
void Item::RemoveItem(bool detach) {
  StopModifiers();
  while (!children_.empty()) {
    Item* c = children_.back();
    // A child that no longer names a parent would not take itself off this list, so it is popped
    // first.
    if (!c->GetParent()) {
      children_.pop_back();
      c->OnRemovedFromParent();
    }
    c->RemoveItem(true);
    // A child whose parent field names another item cannot take itself off this list.
    if (!children_.empty() && children_.back() == c) {
      children_.pop_back();
      c->OnRemovedFromParent();
    }
  }
  std::vector<OwnedObject*> owned;
  // The list is emptied first, so a release call made while an owned object is deleted finds
  // nothing to erase.
  owned.swap(ownedObjects_);
  for (OwnedObject* o : owned) delete o;
  if (detach && parent_) parent_->RemoveChild(this);
}

void Item::RemoveHandlers() {
  std::vector<EvtHandler*> handlers;
  handlers.swap(handlers_);
  for (EvtHandler* h : handlers) delete h;
}

// Only unlinks the handler; the caller keeps it and must delete it.
void Item::RemoveHandler(EvtHandler* handler) {
  auto it = std::find(handlers_.begin(), handlers_.end(), handler);
  if (it != handlers_.end()) handlers_.erase(it);
}

void Item::RemoveHandlersOfKind(int32_t typeId) {
  // The handler that moves into a freed index is looked at too, so none of the kind stays behind.
  for (size_t i = 0; i < handlers_.size();) {
    if (handlers_[i]->IsKindOf(typeId)) {
      // Erased handlers are not deleted.
      handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

// The parent link is cleared before erasing, and the hook runs after, once the child is fully out
// of the list.
void Item::RemoveChild(Item* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  child->SetParent(nullptr);
  children_.erase(it);
  child->OnRemovedFromParent();
}

// Unlinks the owner and parent even when the modifier was not listed; it is not deleted.
void Item::RemoveModifier(Modifier* modifier) {
  if (!modifier) return;
  auto it = std::find(modifiers_.begin(), modifiers_.end(), modifier);
  if (it != modifiers_.end()) modifiers_.erase(it);
  modifier->SetOwner(nullptr);
  modifier->SetParent(nullptr);
}

std::wstring Item::ResolveName(const std::wstring& text) const {
  if (text == L"$this") return GetName();
  // Without a parent "$parent" names nothing: the empty name matches no item.
  if (text == L"$parent") return parent_ ? parent_->GetName() : std::wstring();
  return text;
}

// The machine is set to delete itself, and the result is whatever RunById reports for this item
// and cue target.
bool Item::RunScript(const std::wstring& id, const std::wstring& cueTarget) {
  auto* machine = new StateMachineXml(id);
  machine->SetName(id);
  machine->SetAutoDelete(true);
  return machine->RunById(id, this, cueTarget);
}

// Swapped out first, so a modifier that reaches this item while being deleted sees an empty list.
void Item::StopModifiers() {
  std::vector<Modifier*> modifiers;
  modifiers.swap(modifiers_);
  for (Modifier* m : modifiers) delete m;
}

// Repeats until no modifier of the kind is left, removing and deleting one per pass.
void Item::RemoveModifiersOfKind(int32_t typeId) {
  while (Modifier* m = GetModifier(typeId)) {
    RemoveModifier(m);
    delete m;
  }
}

void Item::OnStateChanged() {}

// A stable sort keeps equal priorities in insertion order: priorities [2,1,2] become [1,2,2] with
// the two 2s in their first order. Lower priorities draw first and get events last.
void Item::SortChildren() {
  std::stable_sort(children_.begin(), children_.end(),
                   [](const Item* a, const Item* b) { return a->GetPriority() < b->GetPriority(); });
  childOrderDirty_ = false;
}

// Leaves the current manager in place when no root is reachable.
void Item::RefreshEventManager() {
  if (RootItem* root = GetRootItem()) eventManager_ = root->GetEventManager();
}

void Item::SetParent(Item* item) { parent_ = item; }

// Returns false when there is no default file system.
bool Item::DumpItemTree() {
  FileSystem* files = FileSystem::GetDefault();
  return files && WriteItemTreeDump(*files, GetRootItem());
}

}  // namespace zs
