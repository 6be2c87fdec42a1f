// The fashion model every screen dresses: a model body with a main and a behind garment view for
// each of one-piece, top, bottom and shoes, and one or two views per worn accessory. Callers
// dress it through observable properties and the accessory list; a change only marks a bit, and
// the views, underwear, hair and accessories follow when the bits are applied (at the start of
// every cycle and draw, or at once by ApplyPropertyChanges). The drawing order of all parts is
// recomputed at every cycle and draw from "layer_to_priority_table" and the special layering rules.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/AccessoryKitActor.h"
#include "model/BottomKitActor.h"
#include "model/HitTestChildrenActor.h"
#include "model/KVASiblingColorAndPatternGluon.h"
#include "model/ModelBodyActor.h"
#include "model/OnePieceKitActor.h"
#include "model/ShoesKitActor.h"
#include "model/TopKitActor.h"

class Outfit;

class DressedModelActor : public HitTestChildrenActor {
 public:
  using TextSignal = zs::ObservableValue<std::wstring>::Signal;
  using AccessoryViews = std::map<std::wstring, std::shared_ptr<AccessoryKitActor>>;

  enum DirtyBit : uint32_t {
    kDirtyModelDescription = 0x01,
    kDirtyTop = 0x02,
    kDirtyBottom = 0x04,
    kDirtyShoes = 0x08,
    kDirtyOnePiece = 0x10,
    kDirtyAccessories = 0x20,
  };

  DressedModelActor();
  ~DressedModelActor() override;
  DressedModelActor(const DressedModelActor&) = delete;
  DressedModelActor& operator=(const DressedModelActor&) = delete;

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  bool HandleCommand(const std::wstring& name, zs::XmlData* xml) override;
  void Cycle() override;
  void Draw(const zs::DrawContext& context) override;
  // Tints the eight garment views and the body; accessories keep their own colours.
  void SetColor(const zs::Color& color) override;
  // The eight garment views only.
  void SetAddColor(const zs::Color& color) override;

  // Types 1 to 4 wear the piece; 5 to 14 replace the first accessory of the type (an empty name
  // only takes it off). False, and nothing changes, for any other type.
  virtual bool PutOnByType(int clothingType, const std::wstring& name);

  virtual void TraceModelDescription(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectModelDescription(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetModelDescription() const;
  virtual void SetModelDescription(const std::wstring& value);
  virtual void ResetModelDescription();

  virtual void TraceTop(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectTop(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetTop() const;
  virtual void SetTop(const std::wstring& value);
  virtual void ResetTop();

  virtual void TraceBottom(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectBottom(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetBottom() const;
  virtual void SetBottom(const std::wstring& value);
  virtual void ResetBottom();

  virtual void TraceShoes(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectShoes(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetShoes() const;
  virtual void SetShoes(const std::wstring& value);
  virtual void ResetShoes();

  virtual void TraceOnePiece(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectOnePiece(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetOnePiece() const;
  virtual void SetOnePiece(const std::wstring& value);
  virtual void ResetOnePiece();

  virtual void TraceStyle(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectStyle(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetStyle() const;
  virtual void SetStyle(const std::wstring& value);
  virtual void ResetStyle();

  // Applies and clears the dirty bits; changes made meanwhile wait for the next application.
  virtual void ApplyPropertyChanges();
  // Sets the priorities of the hair, the worn pieces and the accessories, then sorts.
  virtual void UpdateLayerPriorities();
  // Hides the hair under a hair accessory and swaps in the hat variant of the hair under a hat.
  void UpdateHairForHeadwear();

  // Wears an item or kit by its clothing type; any other name is ignored.
  void PutOn(const std::wstring& name);
  void AddAccessory(const std::wstring& name);
  void RemoveAccessory(const std::wstring& name);
  // Takes off the first worn accessory of the type only.
  void RemoveAccessoriesOfType(int clothingType);
  void RemoveAllAccessories();
  void Undress();
  // Shoes, then the one-piece or top and bottom, then the accessories in the outfit's order.
  void DressFromOutfit(const Outfit& outfit);
  void CopyOutfitTo(Outfit& outfit);
  // The other's clothes, description, face, hair and hair visibility.
  void CopyLookFrom(DressedModelActor& other);
  void SetHatlessHair(const std::wstring& hair) { hatlessHair_ = hair; }
  const std::wstring& GetHatlessHair() const { return hatlessHair_; }

  const std::vector<std::wstring>& GetAccessoryNames() const { return accessoryNames_; }
  std::shared_ptr<AccessoryKitActor> FindAccessoryKit(const std::wstring& name) const;
  std::shared_ptr<AccessoryKitActor> FindAccessoryBelowKit(const std::wstring& name) const;
  const AccessoryViews& GetAccessoryKits() const { return accessoryViews_; }
  bool HasAccessory(const std::wstring& name) const;
  // The first worn accessory item whose kit has the type; the empty text when none.
  std::wstring GetAccessoryOfType(int clothingType) const;
  bool IsNaked(bool countAccessories) const;
  int GetGenderId() const;

  ModelBodyActor& GetBody() { return body_; }
  const ModelBodyActor& GetBody() const { return body_; }
  OnePieceKitActor& GetOnePieceKit() { return onePieceView_; }
  TopKitActor& GetTopKit() { return topView_; }
  BottomKitActor& GetBottomKit() { return bottomView_; }
  ShoesKitActor& GetShoesKit() { return shoesView_; }
  OnePieceKitActor& GetOnePieceBehindKit() { return onePieceBehind_; }
  TopKitActor& GetTopBehindKit() { return topBehind_; }
  BottomKitActor& GetBottomBehindKit() { return bottomBehind_; }
  ShoesKitActor& GetShoesBehindKit() { return shoesBehind_; }

  void SetTopOutlineEnable(bool enable);
  void SetTopOutlineColor(const zs::Color& color);
  void SetBottomOutlineEnable(bool enable);
  void SetBottomOutlineColor(const zs::Color& color);
  void SetShoesOutlineEnable(bool enable);
  void SetShoesOutlineColor(const zs::Color& color);
  void SetAccessoriesOutlineEnable(bool enable);
  void SetAccessoriesOutlineColor(const zs::Color& color);

  uint32_t GetDirtyBits() const { return dirty_; }
  // From now on drawing keeps the order the last application left (a snapshot's copy).
  void FreezeDrawingOrder() { frozenOrder_ = true; }

 private:
  // A text stored before its signal fires, so that the underwear rules run in between.
  struct TextProperty {
    std::wstring value;
    TextSignal changed;
  };
  // One piece's property, its main and behind views and its dirty bit.
  struct Piece {
    TextProperty* property;
    KitViewActor* main;
    KitViewActor* behind;
    uint32_t bit;
    void (DressedModelActor::*setter)(const std::wstring&);
  };

  // Stores, marks and runs the rule; false when the value was already held.
  bool Store(TextProperty& property, uint32_t bit, const std::wstring& value, std::wstring& old);
  void ConnectListeners();
  void OnViewKitChanged(const Piece& piece, const std::wstring& kit);
  void OnViewItemChanged(const Piece& piece, const std::wstring& item);
  void ApplyClothingToKit(KitViewActor& view, const std::wstring& name);
  void RemoveAccessoryKits();
  void AddAccessoryKits(const std::wstring& name);
  bool AccessoryHasType(const std::wstring& name, int clothingType) const;
  std::vector<Piece> Pieces();

  uint32_t dirty_ = 0;
  std::vector<std::wstring> accessoryNames_;
  AccessoryViews accessoryViews_;
  AccessoryViews accessoryBelowViews_;
  std::wstring hatlessHair_;
  ModelBodyActor body_;
  Internals::KVASiblingColorAndPatternGluon<OnePieceKitActor, OnePieceKitActor> onePieceGluon_;
  Internals::KVASiblingColorAndPatternGluon<TopKitActor, TopKitActor> topGluon_;
  Internals::KVASiblingColorAndPatternGluon<BottomKitActor, BottomKitActor> bottomGluon_;
  Internals::KVASiblingColorAndPatternGluon<ShoesKitActor, ShoesKitActor> shoesGluon_;
  OnePieceKitActor onePieceBehind_;
  TopKitActor topBehind_;
  BottomKitActor bottomBehind_;
  ShoesKitActor shoesBehind_;
  OnePieceKitActor onePieceView_;
  TopKitActor topView_;
  BottomKitActor bottomView_;
  ShoesKitActor shoesView_;
  TextProperty modelDescription_;
  TextProperty top_;
  TextProperty bottom_;
  TextProperty shoes_;
  TextProperty onePiece_;
  TextProperty style_;
  // The model's own edits of its views are not the outside edits the view listeners follow.
  bool showingClothes_ = false;
  bool frozenOrder_ = false;
  std::vector<boost::signals2::scoped_connection> listeners_;
};

// The name of the "_below" part of an item or kit (before "_fullcolor", else "_colorized" or
// "_item" for items, "_kit" for kits), when that part is defined; otherwise the empty text.
std::wstring MakeBelowName(const std::wstring& name);
