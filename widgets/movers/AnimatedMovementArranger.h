// An arranger that glides actor children to their places with a mover of its own duration and
// curve, both observable properties.
#pragma once

#include <string>

#include "widgets/ObservableValue.h"
#include "widgets/movers/Arranger.h"

namespace zs {

class XmlData;

class AnimatedMovementArranger : public Arranger {
 public:
  using TextSignal = ObservableValue<std::wstring>::Signal;
  using IntSignal = ObservableValue<int32_t>::Signal;

  AnimatedMovementArranger();
  AnimatedMovementArranger(int32_t layoutType, bool centerX, bool centerY);
  // The arranger attributes only; the move properties keep their defaults.
  explicit AnimatedMovementArranger(XmlData* xml);

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void PlaceChild(Item* child, const zs::Point& point) override;

  virtual void TraceMoveTimeShift(const std::wstring& newValue, const std::wstring& oldValue);
  virtual boost::signals2::connection ConnectMoveTimeShift(const TextSignal::slot_type& slot);
  virtual const std::wstring& GetMoveTimeShift() const;
  virtual void SetMoveTimeShift(const std::wstring& value);
  virtual void ResetMoveTimeShift();

  virtual void TraceMoveDuration(int32_t newValue, int32_t oldValue);
  virtual boost::signals2::connection ConnectMoveDuration(const IntSignal::slot_type& slot);
  virtual const int32_t& GetMoveDuration() const;
  virtual void SetMoveDuration(int32_t value);
  virtual void ResetMoveDuration();

 private:
  ObservableValue<std::wstring> moveTimeShift_{L"CosineEaseInOutTimeShift"};
  ObservableValue<int32_t> moveDuration_{250};
};

}  // namespace zs
