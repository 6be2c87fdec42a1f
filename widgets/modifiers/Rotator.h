// Turns its owner actor to an end rotation (degrees), back, back and forth, or to random angles.
#pragma once

#include "widgets/modifiers/Deformer.h"

namespace zs {

class XmlData;

class Rotator : public Deformer {
 public:
  Rotator();
  Rotator(int32_t duration, const std::wstring& cueTarget, int32_t cycleType, double endRotation, int32_t loops);
  // Turns to 360 degrees: "endRotation" is read only by SetProperty.
  explicit Rotator(XmlData* xml);

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  // Takes the owner's rotation as the start while none was taken.
  void Start() override;
  void Apply(double t, double shiftedT) override;

  virtual void SetEndRotation(double degrees);

 protected:
  double endRotation_ = 360.0;
  double startRotation_ = 0.0;
};

}  // namespace zs
