// What the drawing walk hands down the tree: screen origin, display, accumulated alpha and transform.
#pragma once

#include <cstdint>

#include "shell/geometry/Matrix4.h"
#include "shell/geometry/Point.h"

namespace zs {

class Display;

struct DrawContext {
  DrawContext();
  DrawContext(const DrawContext& other) = default;
  DrawContext& operator=(const DrawContext& other) = default;
  ~DrawContext() {}

  zs::Point origin;
  Display* display;
  int32_t alpha;
  Matrix4 transform;
  void* extra;
};

}  // namespace zs
