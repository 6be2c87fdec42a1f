// Moves its owner to a destination while a full sine period swings it across the path.
#pragma once

#include "framework/modifiers/Mover.h"

namespace zs {

class XmlData;

class SineWaveMover : public Mover {
 public:
  SineWaveMover();
  SineWaveMover(int32_t duration, const std::wstring& cueTarget, const zs::Point& destination, int32_t amplitude,
                int32_t axis, int32_t polarity);
  // Also "amplitude", "axis" (non-zero waves on x) and "polarity".
  explicit SineWaveMover(XmlData* xml);

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void Apply(double t, double shiftedT) override;

  virtual double GetPolarity() const;
  virtual void SetAmplitude(int32_t amplitude);
  virtual void SetAxis(int32_t axis);
  virtual void SetPolarity(int32_t polarity);

 protected:
  // The wave's offset for the eased progress, and whether it goes on x.
  virtual double Wave(double shiftedT) const;
  virtual bool WavesOnX() const;

  double amplitude_ = 100.0;
  int32_t axis_ = 1;
  double polarity_ = -1.0;
};

}  // namespace zs
