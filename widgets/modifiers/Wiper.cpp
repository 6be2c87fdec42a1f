/*
 * Hides or reveals the owner item by setting its clip rectangle on each call from the eased
 * progress, for cycle type 1 (WipeOut) or 2 (WipeIn) and a direction 0-3. WipeOut shrinks the
 * shown rectangle as shiftedT grows, and WipeIn widens it from the opposite side. Once t reaches
 * 1, Apply clears the clip when NextLoop starts another pass. Otherwise it calls Finish, and the
 * last clip stays in place.
 */
#include "widgets/modifiers/Wiper.h"

#include <algorithm>

#include "framework/TypeIds.h"
#include "framework/resources/XmlData.h"
#include "shell/system/TextConvert.h"

namespace zs {

Wiper::Wiper() { SetName(L"Wiper"); }

Wiper::Wiper(int32_t duration, const std::wstring& cueTarget, int32_t cycleType, int32_t wipeDirection,
             int32_t loops)
    : Deformer(duration, cueTarget, cycleType, loops), wipeDirection_(wipeDirection) {
  SetName(L"Wiper");
}

Wiper::Wiper(XmlData* xml) : Deformer(xml) {
  if (xml != nullptr) xml->GetInt(L"direction", wipeDirection_, 0);
}

bool Wiper::IsKindOf(int32_t typeId) const { return typeId == kTypeWiper || Deformer::IsKindOf(typeId); }

bool Wiper::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name != L"direction") return Deformer::SetProperty(name, value);
  SetWipeDirection(TextToInt(value));
  return true;
}

zs::Rect Wiper::WipeOut(double shiftedT, int w, int h) const {
  // Clamped so a shiftedT above 1 cannot give a negative size: with w 200 and shiftedT 0.25, l is
  // 50, and direction 0 gives Rect(50, 0, 150, h).
  const int l = std::min(static_cast<int>(shiftedT * w), w);
  const int m = std::min(static_cast<int>(shiftedT * h), h);
  zs::Rect r;
  switch (wipeDirection_) {
    case 0:
      r = zs::Rect(l, 0, w - l, h);
      break;
    case 1:
      r = zs::Rect(0, m, w, h - m);
      break;
    case 2:
      r = zs::Rect(0, 0, w - l, h);
      break;
    case 3:
      r = zs::Rect(0, 0, w, h - m);
      break;
    default:
      // An unknown direction returns the default rectangle and skips the one-pixel step.
      return r;
  }
  // An empty clip would draw the owner whole; one pixel shows next to nothing.
  if (r.IsEmpty()) r = zs::Rect(r.x, r.y, 1, 1);
  return r;
}

zs::Rect Wiper::WipeIn(double shiftedT, int w, int h) const {
  // With w 200 and shiftedT 0.25, x is 150: direction 0 shows from 150 on, and direction 2 keeps
  // the first 50 columns.
  const int x = static_cast<int>((1.0 - shiftedT) * w);
  const int y = static_cast<int>((1.0 - shiftedT) * h);
  switch (wipeDirection_) {
    case 0:
      return zs::Rect(x, 0, w, h);
    case 1:
      return zs::Rect(0, y, w, h);
    case 2:
      return zs::Rect(0, 0, w - x, h);
    case 3:
      return zs::Rect(0, 0, w, h - y);
    default:
      return zs::Rect();
  }
}

void Wiper::Apply(double t, double shiftedT) {
  Item* owner = GetOwner();
  if (!owner || (cycleType_ != 1 && cycleType_ != 2)) return;
  const int w = owner->GetWidth();
  const int h = owner->GetHeight();
  // Width and height are read again on every call, so the clip follows the owner's current size.
  owner->SetClipRect(cycleType_ == 1 ? WipeOut(shiftedT, w, h) : WipeIn(shiftedT, w, h));
  if (t < 1.0) return;
  if (NextLoop()) {
    // Clearing the clip lets each new pass start from the whole owner.
    owner->ResetClipRect();
    return;
  }
  Finish();
}

void Wiper::SetWipeDirection(int32_t direction) { wipeDirection_ = direction; }

}  // namespace zs
