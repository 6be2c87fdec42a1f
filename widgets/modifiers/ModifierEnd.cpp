/*
 * Takes a modifier off whichever item holds it, then deletes it.
 */
#include "widgets/modifiers/ModifierEnd.h"

#include "framework/modifiers/Modifier.h"

namespace zs {

void RemoveAndDeleteModifier(Modifier* modifier) {
  if (Item* parent = modifier->GetParent()) parent->RemoveModifier(modifier);
  delete modifier;
}

}  // namespace zs
