/*
 * Presents a sub-rectangle of another surface as a surface of its own. Every lock and draw
 * rectangle is shifted by the cell's origin and passed to the source, and every call is a no-op or
 * failure when there is no source. Nothing is clipped to the cell.
 */
#include "render/surfaces/CellSurface.h"

namespace zs {

CellSurface::CellSurface(Surface* source, const Rect& cell) : source_(source), cell_(cell) {}

// Format 0 means no format when the cell has no source.
int CellSurface::GetFormat() const { return source_ ? source_->GetFormat() : 0; }

Rect CellSurface::ToSource(const Rect* rect) const {
  if (!rect) return cell_;
  // Example: with a cell at (64, 32), rectangle (10, 5, 8, 8) becomes (74, 37, 8, 8) in the
  // source.
  return Rect(rect->x + cell_.x, rect->y + cell_.y, rect->width, rect->height);
}

bool CellSurface::Lock(unsigned flags, const Rect* rect, int& pitch, void*& bits) {
  // The outputs are cleared first so a missing source leaves null bits and zero pitch.
  pitch = 0;
  bits = nullptr;
  if (!source_) return false;
  const Rect area = ToSource(rect);
  return source_->Lock(flags, &area, pitch, bits);
}

void CellSurface::Unlock() {
  if (source_) source_->Unlock();
}

void CellSurface::Draw(Display& display, const Rect* source, const Rect& destination) {
  if (!source_) return;
  const Rect area = ToSource(source);
  // The destination passes through unchanged; only the source rectangle moves into the source's
  // coordinates.
  source_->Draw(display, &area, destination);
}

}  // namespace zs
