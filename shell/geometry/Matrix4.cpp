/*
 * Builds, combines and inverts 4x4 row-major matrices meant for row vectors. Inverse works by
 * cofactors: Minor strikes out one row and one column, Cofactor adds the checkerboard sign, and
 * both the determinant and the adjugate are built from them.
 */
#include "shell/geometry/Matrix4.h"

#include <cmath>

#include "shell/geometry/VectorT3.h"

namespace zs {

namespace {

// Determinant of the 3x3 minor left when row r and column c are struck out.
float Minor(const Matrix4& a, int r, int c) {
  // rows and cols list the three indices that are kept, in order: striking out row 1 leaves rows
  // {0, 2, 3}.
  int rows[3];
  int cols[3];
  for (int i = 0, n = 0; i < 4; ++i) {
    if (i != r) rows[n++] = i;
  }
  for (int i = 0, n = 0; i < 4; ++i) {
    if (i != c) cols[n++] = i;
  }
  auto e = [&](int i, int j) { return a.At(rows[i], cols[j]); };
  // Expands the 3x3 determinant along its first row.
  return e(0, 0) * (e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1)) - e(0, 1) * (e(1, 0) * e(2, 2) - e(1, 2) * e(2, 0)) +
         e(0, 2) * (e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0));
}

float Cofactor(const Matrix4& a, int r, int c) { return ((r + c) % 2 == 0 ? 1.0f : -1.0f) * Minor(a, r, c); }

}  // namespace

Matrix4::Matrix4(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13, float m20,
                 float m21, float m22, float m23, float m30, float m31, float m32, float m33)
    : m{m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33} {}

Matrix4 Matrix4::Identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

Matrix4 Matrix4::Multiply(const Matrix4& a, const Matrix4& b) {
  Matrix4 r;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      float sum = 0.0f;
      // Row i of a times column j of b, so a point times the result equals the point times a, then
      // times b.
      for (int k = 0; k < 4; ++k) sum += a.At(i, k) * b.At(k, j);
      r.At(i, j) = sum;
    }
  }
  return r;
}

Matrix4 Matrix4::Translation(const VectorT3<float>& v) {
  Matrix4 r = Identity();
  r.At(3, 0) = v.x;
  r.At(3, 1) = v.y;
  r.At(3, 2) = v.z;
  return r;
}

Matrix4 Matrix4::Scaling(const VectorT3<float>& v) { return {v.x, 0, 0, 0, 0, v.y, 0, 0, 0, 0, v.z, 0, 0, 0, 0, 1}; }

Matrix4 Matrix4::RotationZ(float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // A row vector (1, 0) comes out as (c, s), so a quarter turn sends it to (0, 1).
  return {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

Matrix4 Matrix4::OrthoProjection(float width, float height, float nearZ, float farZ) {
  Matrix4 r;
  r.At(0, 0) = 2.0f / width;
  r.At(1, 1) = 2.0f / height;
  // Together with the next line, z maps to (z - nearZ) / (farZ - nearZ): with near 1 and far 11, z
  // = 1 gives 0 and z = 11 gives 1. x and y get no offset, so -width/2..width/2 maps to -1..1.
  r.At(2, 2) = 1.0f / (farZ - nearZ);
  r.At(3, 2) = nearZ / (nearZ - farZ);
  r.At(3, 3) = 1.0f;
  return r;
}

Matrix4 Matrix4::Inverse(const Matrix4& a) {
  float det = 0.0f;
  // Cofactor expansion along row 0.
  for (int c = 0; c < 4; ++c) det += a.At(0, c) * Cofactor(a, 0, c);
  // A near-zero determinant returns the identity rather than dividing by it.
  if (std::fabs(det) < 0.0001f) return Identity();
  const float scale = 1.0f / det;
  Matrix4 r;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) r.At(i, j) = Cofactor(a, j, i) * scale;  // the adjugate is transposed
  }
  return r;
}

}  // namespace zs
