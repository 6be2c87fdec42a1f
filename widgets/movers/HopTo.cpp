/*
 * Gives the hop's offset as one half sine arch scaled by amplitude_ and polarity_, and picks the
 * axis it applies to.
 */
#include "widgets/movers/HopTo.h"

#include <cmath>

#include "framework/TypeIds.h"

namespace zs {

bool HopTo::IsKindOf(int32_t typeId) const { return typeId == kTypeHopTo || SineWaveMover::IsKindOf(typeId); }

double HopTo::Wave(double shiftedT) const { return amplitude_ * polarity_ * std::sin(3.1415 * shiftedT); }

bool HopTo::WavesOnX() const { return axis_ != 1; }

}  // namespace zs
