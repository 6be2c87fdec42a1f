/*
 * Moves the owner in a straight line from source_ to destination_ while a sine offset of one full
 * period pushes it sideways on one axis. Settings come from the constructor, from XML attributes
 * or from SetProperty text. Apply adds Wave to the eased straight-line step and snaps the owner
 * onto the destination at the end.
 */
#include "widgets/movers/SineWaveMover.h"

#include <cmath>

#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "shell/system/TextConvert.h"

namespace zs {

SineWaveMover::SineWaveMover() { SetName(L"SineWaveMover"); }

SineWaveMover::SineWaveMover(int32_t duration, const std::wstring& cueTarget, const zs::Point& destination,
                             int32_t amplitude, int32_t axis, int32_t polarity)
    : Mover(duration, cueTarget, destination), amplitude_(amplitude), axis_(axis), polarity_(polarity) {
  SetName(L"SineWaveMover");
}

SineWaveMover::SineWaveMover(XmlData* xml) : Mover(xml) {
  if (xml == nullptr) return;
  xml->GetDouble(L"amplitude", amplitude_, 100.0);
  int axis = 1;
  xml->GetInt(L"axis", axis, 1);
  axis_ = axis;
  xml->GetDouble(L"polarity", polarity_, -1.0);
}

bool SineWaveMover::IsKindOf(int32_t typeId) const {
  return typeId == kTypeSineWaveMover || Mover::IsKindOf(typeId);
}

bool SineWaveMover::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"amplitude") {
    SetAmplitude(TextToInt(value));
  } else if (name == L"axis") {
    // Only the exact text "x" selects the x axis; any other value selects y.
    SetAxis(value == L"x" ? 1 : 0);
  } else if (name == L"polarity") {
    SetPolarity(TextToInt(value));
  } else {
    return Mover::SetProperty(name, value);
  }
  return true;
}

// With amplitude 100 and polarity -1, eased progress 0.25 gives about -100. Progress 0, 0.5 and 1
// each give about 0, so the owner ends up back on its line.
double SineWaveMover::Wave(double shiftedT) const { return amplitude_ * polarity_ * std::sin(6.283 * shiftedT); }

bool SineWaveMover::WavesOnX() const { return axis_ != 0; }

void SineWaveMover::Apply(double t, double shiftedT) {
  Item* owner = GetOwner();
  if (t >= 1.0) {
    // The last call places the owner exactly, whatever truncation left behind on the way.
    if (owner) owner->SetPosition(destination_);
    Finish();
    return;
  }
  if (!owner) return;
  // The line part is truncated to whole pixels first, and the sum is truncated again once the wave
  // is added.
  int dx = static_cast<int>(delta_.x * shiftedT);
  int dy = static_cast<int>(delta_.y * shiftedT);
  const double w = Wave(shiftedT);
  if (WavesOnX()) {
    dx = static_cast<int>(w + dx);
  } else {
    dy = static_cast<int>(w + dy);
  }
  owner->SetPosition(source_ + zs::Point(dx, dy));
}

double SineWaveMover::GetPolarity() const { return polarity_; }
void SineWaveMover::SetAmplitude(int32_t amplitude) { amplitude_ = amplitude; }
void SineWaveMover::SetAxis(int32_t axis) { axis_ = axis; }
void SineWaveMover::SetPolarity(int32_t polarity) { polarity_ = polarity; }

}  // namespace zs
