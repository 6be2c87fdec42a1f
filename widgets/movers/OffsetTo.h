// Keeps its owner at an offset from another item; runs until it is removed.
#pragma once

#include "framework/ItemRef.h"
#include "widgets/movers/MoveTo.h"

namespace zs {

class XmlData;

class OffsetTo : public MoveTo {
 public:
  OffsetTo();
  OffsetTo(const std::wstring& cueTarget, Item* target, const zs::Point& offset);
  // Also "offset"; the followed item is the one named by "cue", looked up now.
  explicit OffsetTo(XmlData* xml);

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void Apply(double t, double shiftedT) override;

  virtual void SetOffset(const zs::Point& offset);
  virtual void SetTarget(Item* target);

 protected:
  ItemRef<Item> target_;  // followed while it exists
  zs::Point offset_;
};

}  // namespace zs
