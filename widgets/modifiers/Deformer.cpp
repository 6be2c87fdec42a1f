/*
 * Builds deformers on the cycler machinery, starting without a frame list.
 */
#include "widgets/modifiers/Deformer.h"

#include "framework/TypeIds.h"

namespace zs {

Deformer::Deformer(int32_t duration, const std::wstring& cueTarget, int32_t cycleType, int32_t loops)
    : Cycler(duration, cueTarget, cycleType, loops, std::wstring()) {}

// Skips Cycler::IsKindOf, so asking for the cycler type id gets false.
bool Deformer::IsKindOf(int32_t typeId) const { return typeId == kTypeDeformer || Modifier::IsKindOf(typeId); }

Deformer* Deformer::Clone() const { return new Deformer(*this); }

}  // namespace zs
