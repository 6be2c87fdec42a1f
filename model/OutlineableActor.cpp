#include "model/OutlineableActor.h"

#include <algorithm>
#include <cmath>

#include "shell/geometry/PointF.h"
#include "shell/system/DebugStream.h"
#include "shell/system/TextConvert.h"

namespace {

void TraceLine(const std::wstring& name, const wchar_t* property, const std::wstring& newValue,
               const std::wstring& oldValue) {
  zs::DebugStream() << name << property << L" = " << newValue << L"(was " << oldValue << L")";
}

// The outline's reach in pixels: a pass draws up to (2 x reach)^2 copies, so a thickness from the
// data past it would hold the frame. The step (a float from the data) is kept where an int holds it.
constexpr int32_t kMaxOutlineThickness = 32;
constexpr float kMaxOutlineStep = 65536.0f;

std::wstring ColorText(const zs::Color& c) {
  return zs::IntToText(c.r) + L"," + zs::IntToText(c.g) + L"," + zs::IntToText(c.b) + L"," + zs::IntToText(c.a);
}

}  // namespace

OutlineableActor::OutlineableActor() = default;
OutlineableActor::~OutlineableActor() = default;

void OutlineableActor::TraceOutlineEnable(const bool& newValue, const bool& oldValue) {
  TraceLine(GetName(), L".OutlineEnable", zs::BoolToText(newValue), zs::BoolToText(oldValue));
}
boost::signals2::connection OutlineableActor::ConnectOutlineEnable(const BoolSignal::slot_type& slot) {
  return outlineEnable_.Connect(slot);
}
const bool& OutlineableActor::GetOutlineEnable() const { return outlineEnable_.Get(); }
void OutlineableActor::SetOutlineEnable(const bool& value) { outlineEnable_.Set(value); }
void OutlineableActor::ResetOutlineEnable() { SetOutlineEnable(false); }

void OutlineableActor::TraceOutlineColor(const zs::Color& newValue, const zs::Color& oldValue) {
  TraceLine(GetName(), L".OutlineColor", ColorText(newValue), ColorText(oldValue));
}
boost::signals2::connection OutlineableActor::ConnectOutlineColor(const ColorSignal::slot_type& slot) {
  return outlineColorChanged_.connect(slot);
}
const zs::Color& OutlineableActor::GetOutlineColor() const { return outlineColor_; }
void OutlineableActor::SetOutlineColor(const zs::Color& value) {
  const zs::Color old = outlineColor_;
  outlineColor_ = value;
  outlineColorChanged_(outlineColor_, old);
}
void OutlineableActor::ResetOutlineColor() { SetOutlineColor(zs::Color(0, 0, 0, 255)); }

void OutlineableActor::TraceOutlineThickness(const int32_t& newValue, const int32_t& oldValue) {
  TraceLine(GetName(), L".OutlineThickness", zs::IntToText(newValue), zs::IntToText(oldValue));
}
boost::signals2::connection OutlineableActor::ConnectOutlineThickness(const IntSignal::slot_type& slot) {
  return outlineThickness_.Connect(slot);
}
const int32_t& OutlineableActor::GetOutlineThickness() const { return outlineThickness_.Get(); }
void OutlineableActor::SetOutlineThickness(const int32_t& value) { outlineThickness_.Set(value); }
void OutlineableActor::ResetOutlineThickness() { SetOutlineThickness(0); }

void OutlineableActor::TraceOutlineThicknessStepCoefficient(const float& newValue, const float& oldValue) {
  TraceLine(GetName(), L".OutlineThicknessStepCoefficient", zs::FloatToText(newValue), zs::FloatToText(oldValue));
}
boost::signals2::connection OutlineableActor::ConnectOutlineThicknessStepCoefficient(
    const FloatSignal::slot_type& slot) {
  return outlineThicknessStepCoefficient_.Connect(slot);
}
const float& OutlineableActor::GetOutlineThicknessStepCoefficient() const {
  return outlineThicknessStepCoefficient_.Get();
}
void OutlineableActor::SetOutlineThicknessStepCoefficient(const float& value) {
  outlineThicknessStepCoefficient_.Set(value);
}
void OutlineableActor::ResetOutlineThicknessStepCoefficient() { SetOutlineThicknessStepCoefficient(0.0f); }

void OutlineableActor::BeginOutlinePass() {}
void OutlineableActor::EndOutlinePass() {}

bool OutlineableActor::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"outlineEnable" || name == L"_OutlineEnable") SetOutlineEnable(zs::TextToBool(value));
  if (name == L"outlineColor" || name == L"_OutlineColor") SetOutlineColor(zs::TextToColorDecimal(value));
  if (name == L"outlineThickness" || name == L"_OutlineThickness") {
    const int32_t thickness = zs::TextToInt(value);
    if (thickness > kMaxOutlineThickness) {
      zs::DebugStream() << GetName() << L": outline thickness " << thickness << L" drawn as " << kMaxOutlineThickness;
    }
    SetOutlineThickness(thickness);
  }
  if (name == L"outlineThicknessStepCoefficient" || name == L"_OutlineThicknessStepCoefficient") {
    SetOutlineThicknessStepCoefficient(zs::TextToFloat(value));
  }
  return V3BakedActor::SetProperty(name, value);
}

float OutlineableActor::OutlinePulse(int32_t ticks) {
  const float s = std::sin(static_cast<float>(ticks) * 0.0046875f);
  return 1.0f - (s + 1.0f) * 0.25f;
}

void OutlineableActor::Draw(const zs::DrawContext& context) {
  // The cache holds the actor alone; its outline is drawn around the cached image later.
  if (GetOutlineEnable() && !IsBaking()) DrawOutlinePass(context);
  V3BakedActor::Draw(context);
}

void OutlineableActor::DrawOutlinePass(const zs::DrawContext& context) {
  // 1. The hook narrows what the copies show.
  BeginOutlinePass();
  // 2. The pulse follows the actor's clock, so it stops while that clock is paused.
  const float pulse = OutlinePulse(GetTicks());
  // 3. Faded copies.
  const int32_t alpha = GetAlpha();
  SetAlpha(static_cast<int32_t>(static_cast<float>(alpha) * pulse * 0.165f));
  // 4. The exact position, fractions included, is what is restored afterwards.
  const zs::PointF position = GetPositionF();
  // 5. The pulsed outline colour as the added colour (which keeps no alpha of its own).
  zs::Color outline = GetOutlineColor();
  outline.r = static_cast<uint8_t>(static_cast<float>(outline.r) * pulse);
  outline.g = static_cast<uint8_t>(static_cast<float>(outline.g) * pulse);
  outline.b = static_cast<uint8_t>(static_cast<float>(outline.b) * pulse);
  const zs::Color addColor = GetAddColor();
  SetAddColor(outline);
  // 6. A grid of copies around the actor, off the axes: the thickness rounded up to whole steps.
  const int32_t thickness = std::clamp(GetOutlineThickness(), 1, kMaxOutlineThickness);
  const float wanted = static_cast<float>(thickness) * GetOutlineThicknessStepCoefficient() + 0.5f;
  const int32_t step = wanted >= 1.0f ? static_cast<int32_t>(std::min(wanted, kMaxOutlineStep)) : 1;
  const int32_t reach = step * ((step + thickness - 1) / step);
  for (int32_t dy = -reach; dy <= reach; dy += step) {
    for (int32_t dx = -reach; dx <= reach; dx += step) {
      if (dx == 0 || dy == 0) continue;
      SetPositionF(position.x + static_cast<float>(dx), position.y + static_cast<float>(dy));
      V3BakedActor::Draw(context);
    }
  }
  // 7. Everything back as it was found.
  SetAddColor(addColor);
  SetPositionF(position.x, position.y);
  SetAlpha(alpha);
  EndOutlinePass();
}
