// An integer point in pixels, passed by value everywhere.
#pragma once

namespace zs {

// Holds a pixel position or size as two ints with component-wise arithmetic. The Point forms of *
// and / pair x with x and y with y, while the int forms apply one factor to both. Division
// truncates toward zero, as int division does.
struct Point {
  int x = 0;
  int y = 0;

  constexpr Point() = default;
  constexpr Point(int px, int py) : x(px), y(py) {}

  constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
  constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(int n) const { return {x * n, y * n}; }
  constexpr Point operator/(int n) const { return {x / n, y / n}; }
  constexpr Point operator*(Point o) const { return {x * o.x, y * o.y}; }
  constexpr Point operator/(Point o) const { return {x / o.x, y / o.y}; }
  constexpr Point& operator+=(Point o) { return *this = *this + o; }
  constexpr Point& operator-=(Point o) { return *this = *this - o; }
  constexpr Point& operator*=(int n) { return *this = *this * n; }
  constexpr Point& operator/=(int n) { return *this = *this / n; }
  constexpr bool operator==(const Point&) const = default;

  constexpr void Offset(int dx, int dy) {
    x += dx;
    y += dy;
  }
  // Inside the open square of half-side radius around other.
  constexpr bool IsNear(Point other, int radius) const {
    const int dx = x - other.x;
    const int dy = y - other.y;
    // The comparison is strict: a radius of 0 or less is never near, and a radius of 3 accepts
    // offsets of at most 2 each way.
    return (dx < 0 ? -dx : dx) < radius && (dy < 0 ? -dy : dy) < radius;
  }
};

}  // namespace zs
