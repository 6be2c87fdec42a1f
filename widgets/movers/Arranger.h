// Lays out its owner's children in a column or a row, at start, on every new child and every
// frame; it never finishes.
#pragma once

#include "framework/modifiers/Modifier.h"

namespace zs {

class XmlData;

class Arranger : public Modifier {
 public:
  Arranger();
  Arranger(int32_t layoutType, bool centerX, bool centerY);
  // Also "layoutType", "centerX" and "centerY".
  explicit Arranger(XmlData* xml);

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  // The layout; progress plays no part.
  void Apply(double t, double shiftedT) override;
  void Start() override;

  virtual void PlaceChild(Item* child, const zs::Point& point);
  virtual int32_t GetChildHeight(Item* item);
  virtual int32_t GetChildWidth(Item* item);

  int32_t GetLayoutType() const { return layoutType_; }
  bool GetCenterX() const { return centerX_; }
  bool GetCenterY() const { return centerY_; }

 protected:
  bool centerX_ = true;
  bool centerY_ = true;
  int32_t layoutType_ = 1;
};

}  // namespace zs
