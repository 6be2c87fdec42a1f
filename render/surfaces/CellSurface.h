// A window onto a sub-rectangle of another surface (one cel of an animation strip).
#pragma once

#include "render/surfaces/Surface.h"
#include "shell/geometry/Rect.h"

namespace zs {

class CellSurface : public Surface {
 public:
  CellSurface(Surface* source, const Rect& cell);

  int GetWidth() const override { return cell_.width; }
  int GetHeight() const override { return cell_.height; }
  int GetFormat() const override;
  bool Lock(unsigned flags, const Rect* rect, int& pitch, void*& bits) override;
  void Unlock() override;
  void Draw(Display& display, const Rect* source, const Rect& destination) override;
  bool IsDeviceSurface() const override { return false; }

  Surface* GetSource() const { return source_.Get(); }
  const Rect& GetCell() const { return cell_; }

 private:
  // A rectangle of the cell moved into the source's coordinates (the cell itself for none).
  Rect ToSource(const Rect* rect) const;

  SurfacePtr source_;
  Rect cell_;
};

}  // namespace zs
