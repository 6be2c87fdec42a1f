/*
 * Builds a plain item named Clock that attaches a ClockHandler to itself when constructed, and
 * answers type checks for the clock id.
 */
#include "framework/clocks/Clock.h"

#include "framework/TypeIds.h"
#include "framework/clocks/ClockHandler.h"

namespace zs {

Clock::Clock() : Item(L"Clock") { AddHandler(new ClockHandler()); }

bool Clock::IsKindOf(int32_t typeId) const { return typeId == kTypeClock || Item::IsKindOf(typeId); }

std::wstring Clock::ToString() const { return L" [Clock] "; }

}  // namespace zs
