// The last step of the modifiers that end themselves: off the parent's modifier list, then gone.
#pragma once

namespace zs {

class Modifier;

// Removes the modifier from its parent (its owner, or the queue running it) and deletes it. The
// caller returns at once and touches nothing of the modifier afterwards.
void RemoveAndDeleteModifier(Modifier* modifier);

}  // namespace zs
