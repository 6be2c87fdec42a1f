// An image repeated to cover a minimum size: one cel drawn once, or a nine-part frame (loops are
// the top, middle and bottom rows; cels the left, middle and right pieces) tiled edge to edge.
#pragma once

#include <cstdint>

#include "framework/Actor.h"
#include "shell/geometry/Point.h"

namespace zs {

class TiledActor : public Actor {
 public:
  TiledActor();

  bool IsKindOf(int32_t typeId) const override;
  bool SetProperty(const std::wstring& name, const std::wstring& value) override;
  void SetAnim(ResAnim* anim, int32_t loop, int32_t cel) override;
  void SetAnimById(const std::wstring& id, int32_t loop, int32_t cel) override;
  // The tiled size: surface size times the tile counts (0 without a surface).
  int32_t GetImageWidth() const override;
  int32_t GetImageHeight() const override;
  int32_t GetWidth() const override;
  int32_t GetHeight() const override;
  // Anywhere on the tiles.
  bool HitTest(const zs::Point& rootPoint) override;
  void Draw(const DrawContext& context) override;

  virtual zs::Point GetMinSize() const;
  virtual void SetMinSize(const zs::Point& size);
  virtual void UpdateTiling();

  int32_t GetRows() const { return rows_; }
  int32_t GetColumns() const { return columns_; }
  bool GetColorKey() const { return colorKey_; }

 private:
  void DrawTile(Display& display, int32_t loop, int32_t cel, int32_t x, int32_t y, int32_t w, int32_t h);

  bool colorKey_ = true;
  zs::Point minSize_{0, 0};
  int32_t rows_ = 1;
  int32_t columns_ = 1;
};

}  // namespace zs
