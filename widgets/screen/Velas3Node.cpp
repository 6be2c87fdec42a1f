/*
 * Builds the container item with its fixed name and no other state.
 */
#include "widgets/screen/Velas3Node.h"

namespace zs {

Velas3Node::Velas3Node() : Item(L"Velas3Node") {}

}  // namespace zs
