// The scene-graph node every screen, widget, handler, modifier and actor is built from.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "framework/Base.h"
#include "framework/DrawContext.h"
#include "framework/ItemLeakDetector.h"
#include "shell/geometry/Matrix4.h"
#include "shell/geometry/Point.h"
#include "shell/geometry/PointF.h"
#include "shell/geometry/Rect.h"

namespace zs {

// Forward declarations only: the header holds these types by pointer or reference, so their
// headers stay out of every file that includes Item.h.
struct Event;
class EventManager;
class EvtHandler;
class Modifier;
class OwnedObject;
class TimeShift;
class XmlData;

// Inherits Base for the name, creation id, ToString and type tests that the leak report and tree
// dump read, and ItemLeakDetector, whose protected static Register and Unregister let item code
// enter itself in the live-item registry.
class Item : public Base, public ItemLeakDetector {
 public:
  Item();
  explicit Item(const std::wstring& name);
  // With assignment deleted, the copy constructor is the only way to duplicate an item; the copy's
  // subtree comes from CloneTreeInto.
  Item(const Item& other);
  Item& operator=(const Item&) = delete;
  ~Item() override;

  // Answers through type ids. Kind tests elsewhere, such as the dump trying Button, then Label,
  // then Actor, depend on overrides chaining to the base the way ItemFactory::IsKindOf does.
  bool IsKindOf(int32_t typeId) const override;
  std::wstring ToString() const override;

  // The tree dump, GetSubtreeBounds and RootItem::Render walk this list in stored order, so its
  // order after SortChildren is the order in which the root draws its screens.
  virtual const std::vector<Item*>& GetChildren() const;
  // -1 means no click id; the dump leaves that value out.
  virtual int32_t GetClickID() const;
  virtual Item* GetOwner() const;
  virtual zs::Rect GetClipRect() const;
  virtual std::wstring GetCueTarget() const;
  virtual zs::Point GetDrawOrigin() const;
  virtual int32_t GetHeight() const;
  virtual const std::vector<OwnedObject*>& GetOwnedObjects() const;
  virtual bool IsModal() const;
  // Null at the top of the tree; every parent walk in ItemTree ends there.
  virtual Item* GetParent() const;
  virtual zs::Point GetPosition() const;
  virtual zs::PointF GetPositionF() const;
  virtual int32_t GetPriority() const;
  virtual zs::Point GetSize() const;
  virtual int32_t GetTicks() const;
  virtual bool IsVisible() const;
  virtual bool IsEnabled() const;
  virtual bool IsMouseOver() const;
  virtual bool IsPressed() const;
  virtual bool IsSelected() const;
  virtual int32_t GetImageWidth() const;
  virtual int32_t GetImageHeight() const;
  virtual int32_t GetWidth() const;
  virtual int32_t GetX() const;
  virtual int32_t GetY() const;
  virtual void SetClickID(int32_t id);
  virtual void SetOwner(Item* owner);
  virtual void SetClipRect(const zs::Rect& rect);
  virtual void SetCueTarget(const std::wstring& name);
  virtual void SetClipChildren(bool clip);
  virtual void SetAcceptsMouseEvents(bool accepts);
  virtual void SetAcceptsKeyEvents(bool accepts);
  virtual void SetAcceptsInputEvents(bool accepts);
  virtual void SetEventManager(EventManager* manager);
  virtual void SetHeight(int32_t height);
  virtual void SetIsOnIgnoresTrans(bool ignores);
  virtual void SetSize(const zs::Point& size);
  virtual void SetModal(bool modal);
  virtual void SetPosition(const zs::Point& position);
  virtual void SetPositionF(float x, float y);
  virtual void MoveBy(const zs::Point& delta);
  virtual void SetPriority(int32_t priority);
  virtual void LoadProperties(const std::wstring& id);
  virtual void LoadChildProperties(XmlData* xml, const std::wstring& path);
  virtual bool SetProperty(const std::wstring& name, const std::wstring& value);
  virtual void SetVisible(bool visible);
  virtual void SetEnabled(bool enabled);
  virtual void SetMouseOver(bool mouseOver);
  virtual void SetPressed(bool pressed);
  virtual void SetSelected(bool selected);
  virtual void SetWidth(int32_t width);
  virtual void InvalidateChildOrder();
  virtual void AddModifier(Modifier* modifier, TimeShift* timeShift);
  virtual void AddModifierWithShiftName(Modifier* modifier, const std::wstring& shiftName);
  virtual void AddHandler(EvtHandler* handler);
  virtual void AddChild(Item* child);
  virtual bool CenterInParent(bool x, bool y);
  virtual void ResetClipRect();
  virtual void OnClick(int32_t button);
  virtual Item* Clone() const;
  virtual bool HandleCommand(const std::wstring& name, XmlData* xml);
  // With toParent true, the point moves from this item's space into its parent's.
  // ConvertPointBetween calls it that way when walking up, and with false when walking down from
  // the outermost item.
  virtual zs::Point TransformPoint(const zs::Point& point, bool toParent) const;
  virtual void Cue(Base* sender, int32_t kind, intptr_t data);
  virtual void Cycle();
  virtual void DeleteLater();
  virtual void AddModifierFromXml(XmlData* xml, Item* target, const std::wstring& cueTarget);
  virtual void RunCommandFromXml(XmlData* xml, Item* target);
  virtual void SetProperties(XmlData* xml, Item* target);
  virtual void OnDoubleClick(int32_t button);
  virtual void Draw(const DrawContext& context);
  virtual void DrawChildren(const DrawContext& context);
  virtual void DumpAncestors(std::wostream& stream) const;
  virtual void DumpTree(std::wostream& stream, int32_t depth, bool withModifiers) const;
  virtual Item* FindChild(const std::wstring& name) const;
  virtual zs::Rect GetVisibleClipRect() const;
  virtual Item* FindItem(const std::wstring& name);
  virtual void CollectByKind(std::vector<Item*>& list, int32_t typeId);
  // Null when this item has no handler of that kind, which lets FindHandlerInAncestors go on to
  // the parent.
  virtual EvtHandler* GetHandler(int32_t typeId) const;
  virtual Item* LookupItem(const std::wstring& name);
  virtual Item* GetTargetItem(XmlData* xml, const std::wstring& attribute, Item* defaultItem);
  // The starting rectangle of GetSubtreeBounds and BoundsUpTo; IsChildInClip takes only its width
  // and height.
  virtual zs::Rect GetLocalBounds() const;
  virtual Modifier* GetModifier(int32_t typeId) const;
  virtual zs::Rect GetBoundsInParent() const;
  virtual zs::Rect GetBoundsUpToActor() const;
  // ItemTree's bounds and clip helpers read only m[12] and m[13] as the offset and m[0] and m[5]
  // as the scale, so any rotation is left out of their results.
  virtual Matrix4 GetLocalTransform() const;
  virtual zs::Rect GetBoundsInRoot() const;
  virtual zs::Rect GetChildrenBounds(const zs::Rect& acc, bool recursive) const;
  virtual bool HandleEvent(Event& event);
  virtual bool ContainsItem(const Item* item) const;
  // BoundsUpTo with stopAtActor ends its walk at the first ancestor that answers true.
  virtual bool IsActor() const;
  virtual bool HasAncestor(const Item* item) const;
  virtual bool IsPointInClip(const zs::Point& rootPoint) const;
  virtual bool HitTest(const zs::Point& rootPoint);
  virtual void AddOwnedObject(OwnedObject* object);
  virtual Item* ResolveValue(const std::wstring& text);
  virtual std::wstring TranslateText(const std::wstring& text);
  virtual void OnAddedToParent();
  virtual void OnRemovedFromParent();
  // RootItem overrides this to reset the handled flag and to record or convert events of type 7
  // before passing them here.
  virtual bool DispatchEvent(Event& event);
  virtual void PauseOthers(bool pause);
  virtual void Pause(bool pause);
  virtual void RemoveItem(bool detach);
  virtual void RemoveHandlers();
  virtual void RemoveHandler(EvtHandler* handler);
  virtual void RemoveHandlersOfKind(int32_t typeId);
  virtual void RemoveChild(Item* child);
  virtual void RemoveModifier(Modifier* modifier);
  virtual std::wstring ResolveName(const std::wstring& text) const;
  virtual bool RunScript(const std::wstring& id, const std::wstring& cueTarget);
  virtual void StopModifiers();
  virtual void RemoveModifiersOfKind(int32_t typeId);
  virtual void OnStateChanged();
  virtual void SortChildren();
  // The root's override points the tree back at the event manager it owns.
  virtual void RefreshEventManager();
  virtual void SetParent(Item* item);
  // Writes the developer file describing the whole tree under the root item.
  virtual bool DumpItemTree();

  // Owns another item among the owned objects, so it is deleted with this one.
  void AddOwnedItem(Item* item);
  // Takes the item out of the owned objects without deleting it; false when it was not owned.
  bool ReleaseOwnedItem(Item* item);

  // The modifier part of the debug text (empty without modifiers).
  std::wstring DescribeModifiers() const;
  // Const views: callers cannot change the lists through them.
  const std::vector<Modifier*>& GetModifiers() const { return modifiers_; }
  const std::vector<EvtHandler*>& GetHandlers() const { return handlers_; }
  EventManager* GetEventManager() const { return eventManager_; }
  const DrawContext& GetDrawContext() const { return drawContext_; }
  bool GetClipChildren() const { return clipChildren_; }
  bool GetAcceptsMouseEvents() const { return acceptsMouseEvents_; }
  bool GetAcceptsKeyEvents() const { return acceptsKeyEvents_; }
  bool GetIsOnIgnoresTrans() const { return isOnIgnoresTrans_; }
  bool IsChildOrderDirty() const { return childOrderDirty_; }

  // What weak links (ItemRef) read: it outlives the item and names it until its deletion.
  struct Life {
    // ItemRef::Get reads this pointer, so once it is null every link to the item reads null.
    Item* item = nullptr;
  };
  // All weak links to one item share the returned object. The method is const so that a link to a
  // const item works; ItemRef converts to const Item* to call it.
  std::shared_ptr<const Life> GetLife() const;

 protected:
  // Sorts when the order was invalidated, stores the context and fetches a missing event manager.
  void PrepareToDraw(const DrawContext& context);
  // Keeps a copy of the context; GetDrawContext returns the last one stored.
  void StoreDrawContext(const DrawContext& context) { drawContext_ = context; }
  // Adds clones of this item's children and modifiers to a fresh copy.
  void CloneTreeInto(Item& copy) const;

  bool isOnIgnoresTrans_ = false;
  bool modal_ = false;
  bool visible_ = true;
  bool enabled_ = true;
  bool mouseOver_ = false;
  bool pressed_ = false;
  // While set, RootItem::Render and PrepareToDraw sort the children before drawing.
  bool childOrderDirty_ = false;
  bool selected_ = false;
  std::vector<Item*> children_;
  int32_t clickID_ = -1;
  int32_t height_;
  std::vector<OwnedObject*> ownedObjects_;
  std::vector<Modifier*> modifiers_;
  Item* owner_ = nullptr;
  // On the root this holds the address of the root's own manager member.
  EventManager* eventManager_ = nullptr;
  int32_t priority_ = 0;
  DrawContext drawContext_;
  int32_t width_;
  std::vector<EvtHandler*> handlers_;
  bool clipChildren_ = false;
  bool acceptsMouseEvents_ = true;
  bool acceptsKeyEvents_ = true;
  zs::Rect clipRect_;
  std::wstring cueTarget_;
  Item* parent_ = nullptr;
  zs::PointF position_;

 private:
  void CycleChildren();

  mutable std::shared_ptr<Life> life_;  // made by the first weak link; a clone gets its own
};

}  // namespace zs
