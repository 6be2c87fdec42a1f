// Fades its owner actor's alpha to a target: rising, falling, or back and forth over periods.
#pragma once

#include "widgets/modifiers/Deformer.h"

namespace zs {

class Fader : public Deformer {
 public:
  Fader();
  Fader(int32_t duration, const std::wstring& cueTarget, int32_t endAlpha, int32_t cycleType, int32_t loops);
  // Element attributes: those of every modifier, "loops", "cycleType", "endAlpha" (128) and
  // "name" (default "Cycler", as every element-made cycler).
  explicit Fader(XmlData* xml);
  Fader(const Fader& other) = default;

  bool IsKindOf(int32_t typeId) const override;
  std::wstring ToString() const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  Fader* Clone() const override;
  // Takes the owner's alpha as the start and turns the direction to match the range.
  void Start() override;
  void Apply(double t, double shiftedT) override;

  int32_t GetEndAlpha() const { return endAlpha_; }
  void SetEndAlpha(int32_t alpha) { endAlpha_ = alpha; }

 protected:
  // A period is over: another begins from the start alpha, or the last leaves the end alpha.
  void EndPeriod(Actor* actor);

  double alphaRange_ = 0.0;
  int32_t endAlpha_ = 0;
  int32_t startAlpha_ = 128;
};

}  // namespace zs
