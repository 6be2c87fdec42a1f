// A 3-vector; points transform as row vectors (p' = p x M) without division by w.
#pragma once

#include "shell/geometry/Matrix4.h"

namespace zs {

template <class T>
struct VectorT3 {
  T x{};
  T y{};
  T z{};

  constexpr VectorT3() = default;
  constexpr VectorT3(T px, T py, T pz) : x(px), y(py), z(pz) {}
  constexpr bool operator==(const VectorT3&) const = default;

  VectorT3 Transform(const Matrix4& m) const {
    return {static_cast<T>(x * m.At(0, 0) + y * m.At(1, 0) + z * m.At(2, 0) + m.At(3, 0)),
            static_cast<T>(x * m.At(0, 1) + y * m.At(1, 1) + z * m.At(2, 1) + m.At(3, 1)),
            static_cast<T>(x * m.At(0, 2) + y * m.At(1, 2) + z * m.At(2, 2) + m.At(3, 2))};
  }
};

}  // namespace zs
