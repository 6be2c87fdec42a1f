// The demo screen's dressed mannequin until the game has its dressed model: the model's body,
// face and hair images with garment views of clothing items over them, each drawn from its
// kit's image layers tinted with the item's colours, in the kits' layer order.
#pragma once

#include <string>
#include <vector>

#include "framework/Item.h"

class DemoMannequin : public zs::Item {
 public:
  // Images and items that are not defined are left out.
  DemoMannequin(const std::vector<std::wstring>& modelImages, const std::vector<std::wstring>& items);

  // Loads the images such a mannequin shows, so that building it decodes nothing (any thread).
  static void LoadImages(const std::vector<std::wstring>& modelImages, const std::vector<std::wstring>& items);
};
