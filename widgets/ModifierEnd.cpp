/*
 * Takes a modifier off its parent item, when it has one, then deletes it.
 */
#include "widgets/ModifierEnd.h"

#include "framework/Modifier.h"

namespace zs {

void RemoveAndDeleteModifier(Modifier* modifier) {
  if (Item* parent = modifier->GetParent()) parent->RemoveModifier(modifier);
  delete modifier;
}

}  // namespace zs
