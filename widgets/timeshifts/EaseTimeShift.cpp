/*
 * Creates a new cosine ease-in-out curve, or its 1-minus mirror, from an exact name, and returns
 * null for any other name.
 */
#include "widgets/timeshifts/EaseTimeShift.h"

#include "widgets/timeshifts/ManipulatedTimeShift.h"

namespace zs {

TimeShift* CreateEaseTimeShift(const std::wstring& name) {
  if (name == L"CosineEaseInOutTimeShift") return new CosineEaseInOutTimeShift();
  if (name == L"InverseCosineEaseInOutTimeShift") return new InverseCosineEaseInOutTimeShift();
  return nullptr;
}

}  // namespace zs
