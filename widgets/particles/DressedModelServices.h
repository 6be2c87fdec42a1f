// What the outline particle effects need of the dressed-model display, which is built above this
// library: the model code installs both operations; without them no owner counts as a model.
#pragma once

#include <functional>

#include "render/surfaces/Surface.h"

namespace zs {

class Actor;
class Item;

struct DressedModelServices {
  // Whether the item is a dressed model.
  std::function<bool(const Item& item)> isDressedModel;
  // An image of the model rendered with the scale and rotation, sized by its bounds times the factors.
  std::function<SurfacePtr(Actor& model, double scale, double rotation, double widthFactor, double heightFactor)>
      makeSnapshot;
};

void InstallDressedModelServices(const DressedModelServices& services);
const DressedModelServices& GetDressedModelServices();

}  // namespace zs
