// One garment of the catalogue, a kit or a clothing item, drawn as up to five tinted image
// layers taken from the kit's image lists: placed by the kit's gender and an offset category,
// drawn at the priority of the kit's layer. Every input is an observable property; a change only
// marks the view dirty, and the marks are applied at the next cycle or draw (or at once through
// ApplyPropertyChanges): colours re-tint the layers in place, anything else rebuilds them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/istring.h"
#include "model/HitTestChildrenActor.h"

class KitViewActor : public HitTestChildrenActor {
 public:
  using TextSignal = zs::ObservableValue<std::wstring>::Signal;
  using BoolSignal = zs::ObservableValue<bool>::Signal;

  // The dirty bits, one per property (the colour setters of the actor mark the three colours).
  enum DirtyBit : int32_t {
    kDirtyKit = 0x01,
    kDirtyPatternName = 0x02,
    kDirtyBaseColor = 0x04,
    kDirtyPatternColor = 0x08,
    kDirtyAccentColor = 0x10,
    kDirtyBackViewType = 0x20,
    kDirtyItem = 0x40,
    kDirtyOffsetCategory = 0x80,
    kDirtyColors = 0x1c,
  };

  KitViewActor();
  ~KitViewActor() override;

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void Cycle() override;
  void Draw(const zs::DrawContext& context) override;
  // The layers' colours derive from the view's colour and added colour.
  void SetColor(const zs::Color& color) override;
  void SetAddColor(const zs::Color& color) override;
  // The outline shows the two base layers only, in half the outline colour.
  void BeginOutlinePass() override;
  void EndOutlinePass() override;

  virtual void TraceItem(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectItem(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetItem() const;
  virtual void SetItem(const std::wstring& value);
  virtual void ResetItem();

  virtual void TraceKit(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectKit(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetKit() const;
  virtual void SetKit(const std::wstring& value);
  virtual void ResetKit();

  virtual void TracePatternName(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectPatternName(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetPatternName() const;
  virtual void SetPatternName(const std::wstring& value);
  virtual void ResetPatternName();

  virtual void TraceBaseColor(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectBaseColor(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetBaseColor() const;
  virtual void SetBaseColor(const std::wstring& value);
  virtual void ResetBaseColor();

  virtual void TracePatternColor(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectPatternColor(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetPatternColor() const;
  virtual void SetPatternColor(const std::wstring& value);
  virtual void ResetPatternColor();

  virtual void TraceAccentColor(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectAccentColor(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetAccentColor() const;
  virtual void SetAccentColor(const std::wstring& value);
  virtual void ResetAccentColor();

  virtual void TraceBackViewType(const bool& newValue, const bool& oldValue);
  virtual boost::signals2::connection ConnectBackViewType(const BoolSignal::slot_type& slot);
  virtual const bool& GetBackViewType() const;
  virtual void SetBackViewType(const bool& value);
  virtual void ResetBackViewType();

  virtual void TraceOffsetCategory(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectOffsetCategory(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetOffsetCategory() const;
  virtual void SetOffsetCategory(const std::wstring& value);
  virtual void ResetOffsetCategory();

  // An item name shows the item, a kit name the kit; any other name becomes the Kit (nothing shows).
  void ShowClothing(const std::wstring& name);
  // The item's kit, pattern and colours; the empty name empties the view.
  void ShowItem(const std::wstring& itemName);
  // The kit; pattern and colours keep their values, Item is cleared.
  void ShowKit(const std::wstring& kitName);
  // Sets the kit, then each look that is given (empty texts keep the current looks).
  void SetKitAndLooks(const std::wstring& kit, const std::wstring& pattern, const std::wstring& baseColor,
                      const std::wstring& patternColor, const std::wstring& accentColor);

  // The kit's clothing type; 0 without a kit.
  int GetClothingType() const;
  // The kit's gender; "female" without a kit.
  istring GetGender() const;
  // The position of PatternName among the kit's patterns; -1 when absent or without a kit.
  int GetPatternIndex() const;

  // Applies the marks of the properties changed since the last application.
  void ApplyPropertyChanges();
  // The view's priority becomes the "layer_to_priority_table" entry of its kit's layer; without
  // a kit, a table or an entry it stays and the fault is logged once.
  void ApplyLayerPriority();

  int32_t GetDirtyBits() const { return dirty_; }
  // The layer actors in creation order (also the view's children).
  const std::vector<std::shared_ptr<zs::Actor>>& GetLayers() const { return layers_; }

 protected:
  // Removes every child and modifier of the view and deletes the layers.
  void ClearLayers();
  void BuildLayers();
  // The layer's colour is the view's colour times c; its added colour the view's.
  void TintLayer(zs::Actor& layer, const zs::Color& c);
  void RetintLayer(const std::wstring& layerName, const std::wstring& colorName);

 private:
  void SetText(zs::ObservableValue<std::wstring>& property, int32_t bit, const std::wstring& value);

  int32_t dirty_ = 0;
  std::vector<std::shared_ptr<zs::Actor>> layers_;
  // The colour and added colour a layer had when an outline pass began.
  std::map<const zs::Actor*, std::pair<zs::Color, zs::Color>> savedOutlineColors_;
  zs::ObservableValue<std::wstring> item_;
  zs::ObservableValue<std::wstring> kit_;
  zs::ObservableValue<std::wstring> patternName_;
  zs::ObservableValue<std::wstring> baseColor_;
  zs::ObservableValue<std::wstring> patternColor_;
  zs::ObservableValue<std::wstring> accentColor_;
  zs::ObservableValue<bool> backViewType_{false};
  zs::ObservableValue<std::wstring> offsetCategory_;
};
