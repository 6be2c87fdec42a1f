// A cacheable actor that can draw a pulsing, coloured outline around its silhouette: before its
// normal draw it draws itself several times at small offsets, faded and with the outline colour
// added. Subclasses narrow what the outline copies show through the two pass hooks.
#pragma once

#include <string>

#include "model/V3BakedActor.h"
#include "shell/geometry/Color.h"

class OutlineableActor : public V3BakedActor {
 public:
  using BoolSignal = zs::ObservableValue<bool>::Signal;
  using ColorSignal = zs::ObservableValue<zs::Color>::Signal;
  using IntSignal = zs::ObservableValue<int32_t>::Signal;
  using FloatSignal = zs::ObservableValue<float>::Signal;

  OutlineableActor();
  ~OutlineableActor() override;

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void Draw(const zs::DrawContext& context) override;

  virtual void TraceOutlineEnable(const bool& newValue, const bool& oldValue);
  virtual boost::signals2::connection ConnectOutlineEnable(const BoolSignal::slot_type& slot);
  virtual const bool& GetOutlineEnable() const;
  virtual void SetOutlineEnable(const bool& value);
  virtual void ResetOutlineEnable();

  virtual void TraceOutlineColor(const zs::Color& newValue, const zs::Color& oldValue);
  virtual boost::signals2::connection ConnectOutlineColor(const ColorSignal::slot_type& slot);
  virtual const zs::Color& GetOutlineColor() const;
  // Stores and signals even an unchanged colour.
  virtual void SetOutlineColor(const zs::Color& value);
  // Black.
  virtual void ResetOutlineColor();

  virtual void TraceOutlineThickness(const int32_t& newValue, const int32_t& oldValue);
  virtual boost::signals2::connection ConnectOutlineThickness(const IntSignal::slot_type& slot);
  virtual const int32_t& GetOutlineThickness() const;
  virtual void SetOutlineThickness(const int32_t& value);
  virtual void ResetOutlineThickness();

  virtual void TraceOutlineThicknessStepCoefficient(const float& newValue, const float& oldValue);
  virtual boost::signals2::connection ConnectOutlineThicknessStepCoefficient(const FloatSignal::slot_type& slot);
  virtual const float& GetOutlineThicknessStepCoefficient() const;
  virtual void SetOutlineThicknessStepCoefficient(const float& value);
  virtual void ResetOutlineThicknessStepCoefficient();

  // Called before the first and after the last outline copy of a draw.
  virtual void BeginOutlinePass();
  virtual void EndOutlinePass();

  // The pulse (0.5 to 1.0, 0.75 at 0 ms) at a clock time in milliseconds.
  static float OutlinePulse(int32_t ticks);

 private:
  void DrawOutlinePass(const zs::DrawContext& context);

  zs::ObservableValue<bool> outlineEnable_{false};
  ColorSignal outlineColorChanged_;
  zs::Color outlineColor_{255, 255, 255, 255};
  zs::ObservableValue<int32_t> outlineThickness_{3};
  zs::ObservableValue<float> outlineThicknessStepCoefficient_{0.75f};
};
