// An actor that renders itself (its children) once into a cached surface and draws that.
#pragma once

#include "framework/Actor.h"
#include "shell/geometry/Rect.h"

namespace zs {

class Display;

class BakedActor : public Actor {
 public:
  BakedActor();

  void Draw(const DrawContext& context) override;

  // Renders the actor into its own device surface of its size (made when it has none).
  virtual void Bake();

  // Draws the item into a power-of-two render target and copies the area into the surface,
  // whose size must be the area's; false when the sizes differ or the display refuses.
  static bool RenderIntoSurface(Display* display, Item* actor, const zs::Rect& area, Surface* surface,
                                const zs::Rect& source);
  // The power of two at or above the value (1 for values below 1).
  static int32_t NextPowerOfTwo(int32_t value);

 protected:
  // The display to bake with: the one the actor last drew on, else the application's.
  Display* GetBakeDisplay() const;

  bool baking_ = false;
};

}  // namespace zs
