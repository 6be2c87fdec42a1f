// Pulses its owner actor's colour and scale between two looks until it is removed, resting
// after every eight flashes when asked.
#pragma once

#include "framework/modifiers/Modifier.h"
#include "shell/geometry/Color.h"

namespace zs {

class FlashingModifier : public Modifier {
 public:
  // A white pulse at scale 1 every 250 ms, no pause, nothing restored: set the looks with the
  // code constructor when they matter.
  FlashingModifier();
  // The modifier attributes only; the looks are the default constructor's.
  explicit FlashingModifier(XmlData* xml);
  FlashingModifier(int32_t halfPeriod, const zs::Color& colorA, const zs::Color& colorB, float pulseScale,
                   bool useAddColor, bool restoreColor, bool pauseAfterEight);
  ~FlashingModifier() override;

  bool IsKindOf(int32_t typeId) const override;
  // Remembers the colour of the item it is attached to.
  void SetOwner(Item* owner) override;
  // Restarts the timing only; the flashing goes on where it was.
  void Start() override;
  void Apply(double t, double shiftedT) override;
  // Puts the owner back to scale 1 without an added colour, then ends itself.
  void Finish() override;

  int32_t GetFlashState() const { return flashState_; }

 protected:
  int32_t flashState_ = 0;
  // The first pulse rises from colour A.
  bool rising_ = true;
  bool pauseAfterEight_;
  bool restoreColor_;
  zs::Color savedColor_{0, 0, 0, 255};
  zs::Color colorA_;
  zs::Color colorB_;
  float pulseScale_;
  int32_t flashCount_ = 0;
  int32_t halfPeriod_;
  int32_t phaseStart_ = 0;
  bool useAddColor_;

 private:
  float PulseFactor(int32_t now);
};

}  // namespace zs
