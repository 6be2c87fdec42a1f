// A 4x4 float matrix, row-major, for row vectors: translation sits in the last row, and
// Multiply(a, b) applies a first, then b.
#pragma once

namespace zs {

template <class T>
struct VectorT3;

struct Matrix4 {
  float m[16] = {};

  Matrix4() = default;
  Matrix4(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13, float m20,
          float m21, float m22, float m23, float m30, float m31, float m32, float m33);

  float At(int row, int column) const { return m[row * 4 + column]; }
  float& At(int row, int column) { return m[row * 4 + column]; }
  bool operator==(const Matrix4&) const = default;

  static Matrix4 Identity();
  static Matrix4 Multiply(const Matrix4& a, const Matrix4& b);
  static Matrix4 Translation(const VectorT3<float>& v);
  static Matrix4 Scaling(const VectorT3<float>& v);
  static Matrix4 RotationZ(float radians);
  static Matrix4 OrthoProjection(float width, float height, float nearZ, float farZ);
  // The identity when the matrix is (nearly) singular.
  static Matrix4 Inverse(const Matrix4& m);
};

}  // namespace zs
