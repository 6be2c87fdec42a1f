/*
 * An Item subclass whose only additions are its type id, a fixed debug string and a ClockHandler
 * added at construction.
 */
#include "framework/Clock.h"

#include "framework/ClockHandler.h"
#include "framework/TypeIds.h"

namespace zs {

Clock::Clock() : Item(L"Clock") { AddHandler(new ClockHandler()); }

bool Clock::IsKindOf(int32_t typeId) const { return typeId == kTypeClock || Item::IsKindOf(typeId); }

std::wstring Clock::ToString() const { return L" [Clock] "; }

}  // namespace zs
