// Scales its owner actor to end scales, back, back and forth, or to random scales in between.
#pragma once

#include "widgets/modifiers/Deformer.h"

namespace zs {

class XmlData;

class Scaler : public Deformer {
 public:
  Scaler();
  Scaler(int32_t duration, const std::wstring& cueTarget, int32_t cycleType, double endScaleX, double endScaleY,
         int32_t loops);
  // Also "endScaleX" and "endScaleY".
  explicit Scaler(XmlData* xml);

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  // Takes the owner's scales as the start while none was taken.
  void Start() override;
  void Apply(double t, double shiftedT) override;

  virtual void SetEndScaleX(double scale);
  virtual void SetEndScaleY(double scale);

 protected:
  void SetScales(Actor* actor, double k);
  // A random value between start and end in hundredths; the start itself when they do not differ.
  static double RandomBetween(double start, double end);

  double endScaleX_ = 1.0;
  double endScaleY_ = 1.0;
  double startScaleX_ = 0.0;
  double startScaleY_ = 0.0;
};

}  // namespace zs
