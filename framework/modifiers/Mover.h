// Base of the modifiers that move their owner from where it stood to a destination.
#pragma once

#include "framework/modifiers/Modifier.h"
#include "shell/geometry/Point.h"

namespace zs {

class Mover : public Modifier {
 public:
  Mover();
  Mover(int32_t duration, const std::wstring& cueTarget, const zs::Point& destination);
  // The modifier attributes and "dest".
  explicit Mover(XmlData* xml);
  Mover(const Mover& other) = default;

  bool IsKindOf(int32_t typeId) const override;
  std::wstring ToString() const override;
  Mover* Clone() const override;
  void Start() override;
  // Cues, then takes itself off its owner and deletes itself.
  void Finish() override;

  virtual zs::Point GetDestination() const;
  virtual void SetDestination(const zs::Point& destination);

 protected:
  zs::Point source_;
  zs::Point destination_;
  zs::Point delta_;
};

}  // namespace zs
