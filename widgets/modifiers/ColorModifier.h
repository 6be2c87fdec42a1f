// Tints its owner actor from its colour to a target colour, then ends itself.
#pragma once

#include "framework/modifiers/Modifier.h"
#include "shell/geometry/Color.h"

namespace zs {

class XmlData;

class ColorModifier : public Modifier {
 public:
  ColorModifier();
  ColorModifier(int32_t duration, const zs::Color& color);
  // Also "color".
  explicit ColorModifier(XmlData* xml);

  bool IsKindOf(int32_t typeId) const override;
  void Start() override;
  // Follows the raw progress: the curve plays no part.
  void Apply(double t, double shiftedT) override;
  void Finish() override;

 protected:
  zs::Color targetColor_{0, 0, 0, 255};
  zs::Color startColor_{0, 0, 0, 255};
};

}  // namespace zs
