// Base of the modifiers that deform their owner (alpha, rotation, scale, clip) over periods.
#pragma once

#include "widgets/modifiers/Cycler.h"

namespace zs {

class Deformer : public Cycler {
 public:
  Deformer() = default;
  Deformer(int32_t duration, const std::wstring& cueTarget, int32_t cycleType, int32_t loops);
  explicit Deformer(XmlData* xml) : Cycler(xml) {}
  Deformer(const Deformer& other) = default;

  // A deformer is no cycler to those looking for one.
  bool IsKindOf(int32_t typeId) const override;
  Deformer* Clone() const override;
};

}  // namespace zs
