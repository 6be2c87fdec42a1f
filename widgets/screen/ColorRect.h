// A filled rectangle of the actor's size, with an optional 2-pixel border along its inside.
#pragma once

#include <cstdint>

#include "framework/Actor.h"
#include "shell/geometry/Color.h"

namespace zs {

class ColorRect : public Actor {
 public:
  ColorRect();
  ColorRect(const ColorRect& other) = default;

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  ColorRect* Clone() const override;
  void Draw(const DrawContext& context) override;
  // The actor colour of a colour rectangle is its fill colour.
  zs::Color GetColor() const override;
  void SetColor(const zs::Color& color) override;

  virtual void SetBorderColor(const zs::Color& color);

  zs::Color GetBorderColor() const { return borderColor_; }

 protected:
  zs::Color fillColor_{128, 128, 128, 255};
  zs::Color borderColor_{0, 0, 0, 0};
};

}  // namespace zs
