// Fades its owner's alpha towards an end value: rising, falling or back and forth, for a number
// of periods; removes and deletes itself when done.
#pragma once

#include <cstdint>
#include <string>

#include "framework/Modifier.h"

namespace zs {

class Fader : public Modifier {
 public:
  Fader();
  // cycleType 1 rises, 2 falls (Start picks the one the range needs), 3 goes there and back.
  Fader(int32_t duration, const std::wstring& cueTarget, int32_t endAlpha, int32_t cycleType, int32_t loops);
  // Element attributes: those of every modifier, "loops", "cycleType", "endAlpha" (128) and
  // "name" (default "Cycler", as every element-made cycler).
  explicit Fader(XmlData* xml);
  Fader(const Fader& other) = default;

  bool IsKindOf(int32_t typeId) const override;
  std::wstring ToString() const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  Fader* Clone() const override;
  void Start() override;
  void Apply(double t, double shiftedT) override;
  // Cues, then takes itself off its owner and deletes itself.
  void Finish() override;

  virtual int32_t GetLoops() const { return loops_; }
  virtual int32_t GetCycleType() const { return cycleType_; }
  virtual void SetLoops(int32_t loops) { loops_ = loops; }
  virtual void SetCycleType(int32_t type) { cycleType_ = type; }

  int32_t GetEndAlpha() const { return endAlpha_; }
  void SetEndAlpha(int32_t alpha) { endAlpha_ = alpha; }

 private:
  // One period is over: start the next or settle on the end alpha and finish.
  void EndPeriod();
  void SetOwnerAlpha(int32_t alpha);

  int32_t cycleType_ = 1;
  int32_t loops_ = 1;
  double alphaRange_ = 0.0;
  int32_t endAlpha_ = 0;
  int32_t startAlpha_ = 128;
};

}  // namespace zs
