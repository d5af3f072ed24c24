// 4x4 float matrix, column-major: m[col * 4 + row], so m[12..14] hold a translation and the layout
// uploads to OpenGL as is. Points are column vectors: (a * b) applies b first.
//
// Clip-space conventions are OpenGL's: perspective() and ortho() expect a right-handed view space with
// the camera looking down -z and map the visible depth range to z in [-1, 1]. The world is left-handed
// (z forward), so a camera's view matrix is the inverse of its TRS with z flipped:
//     view = Matrix4x4::scale({1, 1, -1}) * cameraTrs.inverse()
// and a point in front of the camera ends up at negative view-space z, as perspective() expects.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {};

    // Unchecked; row and col in 0..3.
    float operator()(int row, int col) const { return m[col * 4 + row]; }
    float& operator()(int row, int col) { return m[col * 4 + row]; }

    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 identity();
    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 trs(Vector3 translation, Quaternion rotation, Vector3 scale);
    static Matrix4x4 translate(Vector3 translation);
    static Matrix4x4 rotate(Quaternion rotation);
    static Matrix4x4 scale(Vector3 scale);
    // OpenGL projection (see the header comment); fovY in degrees, near and far as positive distances.
    static Matrix4x4 perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Places an object at `from` facing `to` (a model matrix, not a view matrix): columns are the
    // right, up and forward of lookRotation(to - from, up), and the translation is from.
    static Matrix4x4 lookAt(Vector3 from, Vector3 to, Vector3 up);

    // The zero matrix when this matrix is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;

    // Full transform with the perspective divide by w.
    Vector3 multiplyPoint(Vector3 p) const;
    // Affine transform: ignores the bottom row, so it is cheaper but wrong for projections.
    Vector3 multiplyPoint3x4(Vector3 p) const;
    // Direction transform: the upper 3x3 only, no translation.
    Vector3 multiplyVector(Vector3 v) const;

    // Throw std::out_of_range outside 0..3.
    Vector4 getColumn(int index) const;
    Vector4 getRow(int index) const;
    void setColumn(int index, Vector4 column);
    void setRow(int index, Vector4 row);

    Vector3 position() const { return {m[12], m[13], m[14]}; }
    // Column lengths; x turns negative when the matrix mirrors (negative determinant).
    Vector3 lossyScale() const;
    // The rotation part of a TRS matrix (scale divided out; mirroring folded into x as in lossyScale).
    Quaternion rotation() const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
    // Exact, component by component.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
};

}  // namespace engine
