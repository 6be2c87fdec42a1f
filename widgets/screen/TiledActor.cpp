/*
 * Covers a minimum size by tiling an image: SetMinSize and SetAnim recompute the tile counts from
 * the surface size, and the size accessors report the tiled size while a surface exists. Draw
 * either draws the surface once or draws a nine-part grid whose row picks the loop and whose
 * column picks the cel. SetAnim and SetAnimById replace the loop and cel they are given by 0.
 */
#include "widgets/screen/TiledActor.h"

#include <algorithm>

#include "framework/ItemTree.h"
#include "framework/TypeIds.h"
#include "framework/resources/ResAnim.h"
#include "render/Display.h"
#include "shell/geometry/Rect.h"
#include "shell/system/TextConvert.h"

namespace zs {

TiledActor::TiledActor() : Actor(L"TiledActor") {}

bool TiledActor::IsKindOf(int32_t typeId) const { return typeId == kTypeTiledActor || Actor::IsKindOf(typeId); }

bool TiledActor::SetProperty(const std::wstring& name, const std::wstring& value) {
  if (name == L"minSize") {
    SetMinSize(TextToPoint(value));
  } else if (name == L"colorKey") {
    colorKey_ = TextToBool(value);
  } else {
    return Actor::SetProperty(name, value);
  }
  return true;
}

void TiledActor::SetAnim(ResAnim* anim, int32_t, int32_t) {
  // The requested loop and cel are ignored; the first cel is set and the tiling is recomputed from
  // it.
  Actor::SetAnim(anim, 0, 0);
  UpdateTiling();
}

void TiledActor::SetAnimById(const std::wstring& id, int32_t, int32_t) { Actor::SetAnimById(id, 0, 0); }

int32_t TiledActor::GetImageWidth() const { return surface_ ? surface_->GetWidth() * columns_ : 0; }
int32_t TiledActor::GetImageHeight() const { return surface_ ? surface_->GetHeight() * rows_ : 0; }
// Without a surface the item's own size stands.
int32_t TiledActor::GetWidth() const { return surface_ ? GetImageWidth() : Item::GetWidth(); }
int32_t TiledActor::GetHeight() const { return surface_ ? GetImageHeight() : Item::GetHeight(); }

bool TiledActor::HitTest(const zs::Point& rootPoint) {
  return GetLocalBounds().Contains(ConvertPoint(this, rootPoint, kSpaceRoot, kSpaceItem));
}

zs::Point TiledActor::GetMinSize() const { return minSize_; }

void TiledActor::SetMinSize(const zs::Point& size) {
  minSize_ = size;
  UpdateTiling();
}

void TiledActor::UpdateTiling() {
  // A minimum width of 0 leaves the counts as they are, so tiling stays off until a minimum size
  // is set.
  if (!surface_ || minSize_.x == 0) return;
  const int32_t w = surface_->GetWidth();
  const int32_t h = surface_->GetHeight();
  if (w <= 0 || h <= 0) return;
  // At least one tile each way, whatever the data asks.
  columns_ = std::max(1, (minSize_.x - 1) / w + 1);
  rows_ = std::max(1, (minSize_.y - 1) / h + 1);
  // The item becomes whole tiles in size, at least the minimum.
  SetSize(zs::Point(columns_ * w, rows_ * h));
}

void TiledActor::DrawTile(Display& display, int32_t loop, int32_t cel, int32_t x, int32_t y, int32_t w, int32_t h) {
  // Each tile takes its cel from the animation; without one it falls back to the surface.
  SurfacePtr tile = anim_ ? anim_->GetCelSurface(loop, cel) : surface_;
  if (tile) tile->Draw(display, nullptr, zs::Rect(x, y, w, h));
}

void TiledActor::Draw(const DrawContext& context) {
  StoreDrawContext(context);
  DrawContext own = context;
  own.transform = Matrix4::Multiply(GetLocalTransform(), context.transform);
  Display* display = context.display;
  if (display && surface_) {
    display->SetTransform(own.transform);
    display->SetColor(255, 255, 255, context.alpha);
    display->SetTextureFactor(addColor_.r, addColor_.g, addColor_.b);
    display->SetBlendMode(blendMode_);
    const int32_t w = surface_->GetWidth();
    const int32_t h = surface_->GetHeight();
    // Without an animation, or with one of a single cel, the surface is drawn once and the counts
    // are reset to 1, overriding any tiling.
    if (!anim_ || (anim_->GetLoopCount() == 1 && anim_->GetCelCount() == 1)) {
      columns_ = rows_ = 1;
      surface_->Draw(*display, nullptr, zs::Rect(0, 0, w, h));
      SetSize(zs::Point(w, h));
    } else {
      UpdateTiling();
      // Rows pick the loop and columns the cel: 4 rows give loops 0, 1, 1, 2, so the middle pieces
      // repeat and the end pieces close the frame.
      for (int32_t row = 0; row < rows_; ++row) {
        // A single row or column shows only its first piece: the end piece would cover it.
        const int32_t loop = row == 0 ? 0 : (row == rows_ - 1 ? 2 : 1);
        for (int32_t column = 0; column < columns_; ++column) {
          const int32_t cel = column == 0 ? 0 : (column == columns_ - 1 ? 2 : 1);
          // Every piece is placed as if it were the surface's size, edge to edge.
          DrawTile(*display, loop, cel, column * w, row * h, w, h);
        }
      }
    }
  }
  // Children get the combined transform whether or not anything was drawn.
  DrawChildren(own);
}

}  // namespace zs
