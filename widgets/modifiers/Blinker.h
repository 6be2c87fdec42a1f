// Blinks its owner: one visibility in the first half of each period, the other in the second.
#pragma once

#include "framework/modifiers/Modifier.h"

namespace zs {

class XmlData;

class Blinker : public Modifier {
 public:
  Blinker();
  Blinker(int32_t duration, const std::wstring& cueTarget);
  Blinker(int32_t duration, int32_t loops, const std::wstring& cueTarget);
  Blinker(int32_t duration, int32_t loops, bool stateOnWhenDone, const std::wstring& cueTarget);
  // Also "loops", "stateOnWhenDone" and "stateOnWhenStart" (integers).
  explicit Blinker(XmlData* xml);

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void Apply(double t, double shiftedT) override;
  // Leaves the owner in the done state, then ends itself.
  void Finish() override;

  virtual int32_t GetLoops() const;
  virtual bool GetStateOnWhenDone() const;
  virtual bool GetStateOnWhenStart() const;
  virtual void SetLoops(int32_t loops);
  virtual void SetStateOnWhenDone(bool on);
  virtual void SetStateOnWhenStart(bool on);

 protected:
  int32_t loops_ = 1;
  bool stateOnWhenDone_ = true;
  bool stateOnWhenStart_ = true;
};

}  // namespace zs
