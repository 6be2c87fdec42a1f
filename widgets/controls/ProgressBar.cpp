/*
 * Draws a bar in two layers: the empty image whole, then part of the full image centred on it,
 * both from cel barCel_ of loop 0. Types 0 to 2 cut the full image by percentage_; type 3 shows
 * the whole of one frame picked by FrameFor. percentage_ comes from the property, from
 * SetPercentage or from slider-changed events whose first value equals settingID_. Width and
 * height follow the empty image when it has one.
 */
#include "widgets/controls/ProgressBar.h"

#include <algorithm>

#include "framework/TypeIds.h"
#include "framework/handlers/EventManager.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/ResourceManager.h"
#include "render/Display.h"
#include "shell/Event.h"
#include "shell/system/TextConvert.h"

namespace zs {
namespace {

// Null when there is no resource manager; otherwise whatever the manager returns for the id.
ResAnim* AnimById(const std::wstring& id) {
  ResourceManager* resources = GetResourceManager();
  return resources ? resources->GetAnim(id) : nullptr;
}

}  // namespace

ProgressBar::ProgressBar() : Actor(L"ProgressBar") {}

bool ProgressBar::IsKindOf(int32_t typeId) const { return typeId == kTypeProgressBar || Actor::IsKindOf(typeId); }

int32_t ProgressBar::GetWidth() const {
  const SurfacePtr empty = animEmpty_ ? animEmpty_->GetCelSurface(0, barCel_) : SurfacePtr();
  return empty ? empty->GetWidth() : Item::GetWidth();
}

int32_t ProgressBar::GetHeight() const {
  const SurfacePtr empty = animEmpty_ ? animEmpty_->GetCelSurface(0, barCel_) : SurfacePtr();
  return empty ? empty->GetHeight() : Item::GetHeight();
}

bool ProgressBar::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"animempty") {
    SetAnimEmptyById(value);
  } else if (name == L"animfull") {
    SetAnimFullById(value);
  } else if (name == L"horizontal" || name == L"orientation") {
    SetHorizontal(TextToBool(value));
  } else if (name == L"type") {
    const int32_t type = TextToInt(value);
    // Types outside 1..3 become 0, which follows the horizontal flag.
    SetType(type >= 1 && type <= 3 ? type : 0);
  } else if (name == L"percentage") {
    // The text is read as a whole number, so a fractional percentage is not kept.
    SetPercentage(static_cast<float>(TextToInt(value)));
  } else if (name == L"settingID") {
    SetSettingID(TextToInt(value));
  } else {
    return Actor::SetProperty(name, value);
  }
  return true;
}

ProgressBar* ProgressBar::Clone() const {
  ProgressBar* copy = new ProgressBar(*this);
  CloneTreeInto(*copy);
  return copy;
}

std::wstring ProgressBar::GetAnimEmptyId() const { return animEmpty_ ? animEmpty_->GetId() : std::wstring(); }
std::wstring ProgressBar::GetAnimFullId() const { return animFull_ ? animFull_->GetId() : std::wstring(); }
float ProgressBar::GetPercentage() const { return percentage_; }
bool ProgressBar::GetHorizontal() const { return horizontal_; }
int32_t ProgressBar::GetSettingID() const { return settingID_; }
void ProgressBar::SetAnimEmpty(ResAnim* anim) { animEmpty_ = anim; }
void ProgressBar::SetAnimEmptyById(const std::wstring& id) { SetAnimEmpty(AnimById(id)); }
void ProgressBar::SetAnimFull(ResAnim* anim) { animFull_ = anim; }
void ProgressBar::SetAnimFullById(const std::wstring& id) { SetAnimFull(AnimById(id)); }
void ProgressBar::SetPercentage(float percentage) { percentage_ = percentage; }
void ProgressBar::SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
void ProgressBar::SetType(int32_t type) { type_ = type; }
void ProgressBar::SetSettingID(int32_t id) { settingID_ = id; }
void ProgressBar::SetCel(int32_t cel) { barCel_ = cel; }

int32_t ProgressBar::FrameFor(int32_t count) const {
  // Example: count 10 at 50% gives 49.99 * 10 / 100 = 4.999, truncated to frame 4; at 0% the small
  // negative value truncates to 0.
  int32_t f = std::max(0, static_cast<int32_t>((percentage_ - 0.01f) * static_cast<float>(count) / 100.0f));
  // At 100%, or any value from 99.999, the last frame is shown; a count of 0 still ends at frame 0
  // through the final max.
  if (f >= count || percentage_ >= 99.999f) f = count - 1;
  return std::max(0, f);
}

void ProgressBar::Draw(const DrawContext& context) {
  StoreDrawContext(context);
  DrawContext own;
  // Nothing, not even the children, is drawn when the draw state declines.
  if (!ApplyDrawState(context, own)) return;
  Display* display = context.display;
  const SurfacePtr empty = animEmpty_ ? animEmpty_->GetCelSurface(0, barCel_) : SurfacePtr();
  if (display && empty) empty->Draw(*display, nullptr, Rect(0, 0, empty->GetWidth(), empty->GetHeight()));
  // Types 0 to 2, and type 3 without a full image, use barCel_.
  const int32_t frame = type_ == 3 && animFull_ ? FrameFor(animFull_->GetCelCount()) : barCel_;
  const SurfacePtr full = animFull_ ? animFull_->GetCelSurface(0, frame) : SurfacePtr();
  if (display && full) {
    const int32_t fw = full->GetWidth(), fh = full->GetHeight();
    // Example: an empty image of 200x20 and a full one of 190x16 put the full image at (5, 2);
    // without an empty image it sits at the origin.
    const Point at = empty ? Point((empty->GetWidth() - fw) / 2, (empty->GetHeight() - fh) / 2) : Point(0, 0);
    Rect part(0, 0, fw, fh);
    if (type_ != 3) {
      // Type 2 cuts horizontally, type 1 vertically, and type 0 follows horizontal_.
      const bool horizontal = type_ == 2 || (type_ == 0 && horizontal_);
      // Percentages outside 0..100 would reach outside the image.
      if (horizontal) {
        // Example: a 190-wide image at 50% shows its left 95 pixels; the vertical cut likewise
        // keeps the top part.
        part.width = std::clamp(static_cast<int32_t>(percentage_ * static_cast<float>(fw) / 100.0f), 0, fw);
      } else {
        part.height = std::clamp(static_cast<int32_t>(percentage_ * static_cast<float>(fh) / 100.0f), 0, fh);
      }
    }
    // At 0% the part is empty and nothing is drawn.
    if (!part.IsEmpty()) full->Draw(*display, &part, Rect(at.x, at.y, part.width, part.height));
  }
  // Children are drawn with the context that ApplyDrawState prepared.
  DrawChildren(own);
}

bool ProgressBar::HandleEvent(Event& event) {
  // The slider's value arrives in tenths of a percent, so 735 gives 73.5; the event is passed on
  // either way.
  if (event.GetEventType() == kEventSliderChanged && event.GetEventInt(kPropFrameworkP0) == settingID_)
    SetPercentage(static_cast<float>(event.GetEventInt(kPropFrameworkP1)) / 10.0f);
  return Actor::HandleEvent(event);
}

}  // namespace zs
