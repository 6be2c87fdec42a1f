// The game's item factory: the game's own item types ("MainMenuBackground", every "Button" as a
// fixed button, the scoring show's items) before the widget set's and the framework's.
#pragma once

#include "widgets/BlocksItemFactory.h"

class Velas3ItemFactory : public zs::BlocksItemFactory {
 public:
  // Null without "itemType", whatever else the element holds; names are compared exactly.
  zs::Item* Create(zs::XmlData* xml) override;
};
