/*
 * Fills the actor's rectangle with one colour and, when the border colour has any alpha, lays four
 * 2-pixel strips along its inside edges. The property "color" and SetColor both set the fill,
 * which GetColor reports as the actor colour. Clone copies the fields, then the child tree.
 */
#include "widgets/screen/ColorRect.h"

#include "framework/TypeIds.h"
#include "render/Display.h"
#include "shell/geometry/Rect.h"
#include "shell/system/TextConvert.h"

namespace zs {

ColorRect::ColorRect() : Actor(L"ColorRect") {}

bool ColorRect::IsKindOf(int32_t typeId) const { return typeId == kTypeColorRect || Actor::IsKindOf(typeId); }

bool ColorRect::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"color") {
    SetColor(TextToColorDecimal(value));
    return true;
  }
  return Actor::SetProperty(name, value);
}

ColorRect* ColorRect::Clone() const {
  ColorRect* copy = new ColorRect(*this);
  CloneTreeInto(*copy);
  return copy;
}

zs::Color ColorRect::GetColor() const { return fillColor_; }
void ColorRect::SetColor(const zs::Color& color) { fillColor_ = color; }
void ColorRect::SetBorderColor(const zs::Color& color) { borderColor_ = color; }

void ColorRect::Draw(const DrawContext& context) {
  StoreDrawContext(context);
  if (Display* display = context.display) {
    const int32_t w = GetWidth();
    const int32_t h = GetHeight();
    // The fill alpha is scaled by the actor's alpha and then by the context's, each read as a
    // fraction of 255: a fill alpha of 200 with an actor alpha of 128 and a full context alpha
    // gives about 100.
    display->SetColor(fillColor_.r, fillColor_.g, fillColor_.b, fillColor_.a * alpha_ / 255 * context.alpha / 255);
    display->SetTransform(Matrix4::Multiply(GetLocalTransform(), context.transform));
    display->SetBlendMode(blendMode_);
    display->DrawRect(zs::Rect(0, 0, w, h));
    // The default border alpha of 0 skips the border; the four strips overlap at the corners.
    if (borderColor_.a != 0) {
      display->SetColor(borderColor_.r, borderColor_.g, borderColor_.b,
                        borderColor_.a * alpha_ / 255 * context.alpha / 255);
      display->DrawRect(zs::Rect(0, 0, w, 2));
      display->DrawRect(zs::Rect(0, 0, 2, h));
      display->DrawRect(zs::Rect(w - 2, 0, 2, h));
      display->DrawRect(zs::Rect(0, h - 2, w, 2));
    }
  }
  Actor::Draw(context);
}

}  // namespace zs
