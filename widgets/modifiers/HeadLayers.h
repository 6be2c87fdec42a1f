// What a model body offers the modifiers that shake its head: the positions of its hair and face
// layers, read and written together.
#pragma once

#include "shell/geometry/Point.h"

namespace zs {

class HeadLayers {
 public:
  virtual void GetHairAndFacePositions(zs::Point& hair, zs::Point& face) = 0;
  virtual void SetHairAndFacePositions(const zs::Point& hair, const zs::Point& face) = 0;

 protected:
  ~HeadLayers() = default;
};

}  // namespace zs
