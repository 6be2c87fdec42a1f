// An integer rectangle in pixels; its right and bottom edges are inclusive (x + width - 1).
#pragma once

#include <algorithm>

#include "shell/geometry/Point.h"

namespace zs {

// Holds a rectangle as position and size, where GetRight and GetBottom name the last pixel inside
// it. The setters and geometry methods change fields in place without checks, so width or height
// may drop to zero or below, which IsEmpty reports. ClipTo uses Touches to choose between
// Intersect and collapsing to an empty size.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr Rect() = default;
  constexpr Rect(int px, int py, int w, int h) : x(px), y(py), width(w), height(h) {}
  constexpr Rect(Point position, Point size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  constexpr int GetX() const { return x; }
  constexpr int GetY() const { return y; }
  constexpr int GetWidth() const { return width; }
  constexpr int GetHeight() const { return height; }
  constexpr void SetX(int v) { x = v; }
  constexpr void SetY(int v) { y = v; }
  constexpr void SetWidth(int v) { width = v; }
  constexpr void SetHeight(int v) { height = v; }
  constexpr Point GetPosition() const { return {x, y}; }
  constexpr Point GetSize() const { return {width, height}; }
  constexpr int GetRight() const { return x + width - 1; }
  constexpr int GetBottom() const { return y + height - 1; }
  constexpr Point GetTopLeft() const { return {x, y}; }
  constexpr Point GetTopRight() const { return {GetRight(), y}; }
  constexpr Point GetBottomLeft() const { return {x, GetBottom()}; }
  constexpr Point GetBottomRight() const { return {GetRight(), GetBottom()}; }
  constexpr bool operator==(const Rect&) const = default;

  // Half-open in pixels: x 0 with width 10 holds p.x from 0 through 9.
  constexpr bool Contains(Point p) const { return x <= p.x && p.x < x + width && y <= p.y && p.y < y + height; }
  constexpr bool IsEmpty() const { return width < 1 || height < 1; }

  // May leave a width or height of 0 or less when the two do not meet.
  constexpr void Intersect(const Rect& o) {
    const int right = std::min(GetRight(), o.GetRight());
    const int bottom = std::min(GetBottom(), o.GetBottom());
    x = std::max(x, o.x);
    y = std::max(y, o.y);
    // x 0 width 10 against x 5 width 10: right is min(9, 14) = 9, x becomes 5, and width is 9 - 5
    // + 1 = 5.
    width = right - x + 1;
    height = bottom - y + 1;
  }

  // Adjacent rectangles count as touching.
  constexpr bool Touches(const Rect& o) const {
    return x + width >= o.x && y + height >= o.y && o.x + o.width >= x && o.y + o.height >= y;
  }

  constexpr void ClipTo(const Rect& o) {
    // An empty clip leaves this rectangle unchanged.
    if (o.IsEmpty()) return;
    if (Touches(o)) {
      // Adjacent rectangles also reach this branch: x 0 width 10 clipped to x 10 ends with width
      // 0.
      Intersect(o);
    } else {
      width = 0;
      height = 0;
    }
  }

  constexpr bool Overlaps(const Rect& o) const {
    return std::min(GetRight(), o.GetRight()) - std::max(x, o.x) > 0 &&
           std::min(GetBottom(), o.GetBottom()) - std::max(y, o.y) > 0;
  }

  // Empty rectangles take part like any other.
  constexpr void Union(const Rect& o) {
    const int right = std::max(GetRight(), o.GetRight());
    const int bottom = std::max(GetBottom(), o.GetBottom());
    x = std::min(x, o.x);
    y = std::min(y, o.y);
    // x 0 width 4 joined with x 10 width 2: right is max(3, 11) = 11, x is 0, and width is 12.
    width = right - x + 1;
    height = bottom - y + 1;
  }
};

}  // namespace zs
