// Wipes its owner out of sight (or into it) by narrowing its clip rectangle from one edge.
#pragma once

#include "widgets/modifiers/Deformer.h"

namespace zs {

class XmlData;

class Wiper : public Deformer {
 public:
  Wiper();
  Wiper(int32_t duration, const std::wstring& cueTarget, int32_t cycleType, int32_t wipeDirection, int32_t loops);
  // Also "direction".
  explicit Wiper(XmlData* xml);

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void Apply(double t, double shiftedT) override;

  // 0 left, 1 top, 2 right, 3 bottom.
  virtual void SetWipeDirection(int32_t direction);

 protected:
  zs::Rect WipeOut(double shiftedT, int w, int h) const;
  zs::Rect WipeIn(double shiftedT, int w, int h) const;

  int32_t wipeDirection_ = 0;
};

}  // namespace zs
