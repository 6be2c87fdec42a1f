// A plain named container: the node the main menu is built under.
#pragma once

#include "framework/Item.h"

namespace zs {

class Velas3Node : public Item {
 public:
  Velas3Node();
};

}  // namespace zs
