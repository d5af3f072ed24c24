/*
 * Builds, combines, inverts and takes apart 4x4 transforms, whether they place an object or
 * project a view. trs() is where a quaternion becomes matrix entries; translate(), rotate(),
 * scale() and lookAt() call it with neutral values for the parts they do not set. lossyScale() and
 * rotation() go the other way and read the columns back, with rotation() relying on the sign that
 * lossyScale() picks. Results are built in a fresh matrix whose entries start at zero, so the
 * builders fill in only what they need.
 */
#include "engine/math/matrix4x4.h"

#include <stdexcept>

namespace engine {

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

// Each of the first three columns is where a unit axis lands after the rotation, times that axis's
// scale. q must have unit length, since nothing here normalises it. A 90 degree turn about y has
// q.y = q.w = 0.7071, so yy and wy are both 1: column 0 becomes (0, 0, -1) and column 2 becomes
// (1, 0, 0).
Matrix4x4 Matrix4x4::trs(Vector3 t, Quaternion q, Vector3 s) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r;
    r.m[0] = (1.0f - (yy + zz)) * s.x;
    r.m[1] = (xy + wz) * s.x;
    r.m[2] = (xz - wy) * s.x;
    r.m[4] = (xy - wz) * s.y;
    r.m[5] = (1.0f - (xx + zz)) * s.y;
    r.m[6] = (yz + wx) * s.y;
    r.m[8] = (xz + wy) * s.z;
    r.m[9] = (yz - wx) * s.z;
    r.m[10] = (1.0f - (xx + yy)) * s.z;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::translate(Vector3 translation) {
    return trs(translation, Quaternion::identity(), Vector3::one());
}
Matrix4x4 Matrix4x4::rotate(Quaternion rotation) {
    return trs(Vector3::zero(), rotation, Vector3::one());
}
Matrix4x4 Matrix4x4::scale(Vector3 scale) {
    return trs(Vector3::zero(), Quaternion::identity(), scale);
}

Matrix4x4 Matrix4x4::perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    // Cotangent of half the vertical angle: 90 degrees gives 1, so a point as high as it is deep
    // lands on the top edge.
    const float f = 1.0f / std::tan(fovYDegrees * mathf::Deg2Rad * 0.5f);
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // With zNear 1 and zFar 3 the two depth entries are -2 and -3. View z = -1 gives 2 - 3 = -1
    // with w = 1, so depth -1; z = -3 gives 6 - 3 = 3 with w = 3, so depth 1. The distances must
    // differ, and a zNear of 0 would put every point at depth 1.
    r(2, 2) = (zFar + zNear) / (zNear - zFar);
    r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    // Copies -z into w, so the later divide by w shrinks distant points; (3, 3) has to stay zero
    // for that.
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    // Each axis is scaled to a width of 2 and then shifted: left 0 and right 800 give 0.0025 and
    // an offset of -1, so x = 800 lands on 1. Opposite edges must differ.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::lookAt(Vector3 from, Vector3 to, Vector3 up) {
    return trs(from, Quaternion::lookRotation(to - from, up), Vector3::one());
}

namespace {

// 2x2 sub-determinants of the top two and bottom two rows (Laplace expansion), shared by the inverse and
// the determinant. Indexed as e(i, j) = m[i * 4 + j]: the formulas work on the transpose, and the
// inverse of a transpose is the transpose of the inverse, so writing results back the same way is right.
struct Minors {
    double e[16];
    double s[6], c[6];
    double det;
    explicit Minors(const float* m) {
        // Must run before any at() call. The product of two floats is exact in double, so the
        // subtractions below lose little to cancellation.
        for (int i = 0; i < 16; ++i)
            e[i] = m[i];
        s[0] = at(0, 0) * at(1, 1) - at(1, 0) * at(0, 1);
        s[1] = at(0, 0) * at(1, 2) - at(1, 0) * at(0, 2);
        s[2] = at(0, 0) * at(1, 3) - at(1, 0) * at(0, 3);
        s[3] = at(0, 1) * at(1, 2) - at(1, 1) * at(0, 2);
        s[4] = at(0, 1) * at(1, 3) - at(1, 1) * at(0, 3);
        s[5] = at(0, 2) * at(1, 3) - at(1, 2) * at(0, 3);
        c[5] = at(2, 2) * at(3, 3) - at(3, 2) * at(2, 3);
        c[4] = at(2, 1) * at(3, 3) - at(3, 1) * at(2, 3);
        c[3] = at(2, 1) * at(3, 2) - at(3, 1) * at(2, 2);
        c[2] = at(2, 0) * at(3, 3) - at(3, 0) * at(2, 3);
        c[1] = at(2, 0) * at(3, 2) - at(3, 0) * at(2, 2);
        c[0] = at(2, 0) * at(3, 1) - at(3, 0) * at(2, 1);
        // Every minor of the first pair of rows meets the minor made from the other two columns,
        // which is why s[0] goes with c[5]; the signs follow the parity of the column choice.
        det = s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
    }
    double at(int i, int j) const { return e[i * 4 + j]; }
};

}  // namespace

Matrix4x4 Matrix4x4::inverse() const {
    const Minors n(m);
    // Only an exact zero counts as singular. A uniform scale of 1e-16 has determinant 1e-48, which
    // float would round to zero but double keeps, so it still inverts.
    if (n.det == 0.0 || !std::isfinite(n.det)) return zero();
    const double k = 1.0 / n.det;
    const double* s = n.s;
    const double* c = n.c;
    auto a = [&n](int i, int j) { return n.at(i, j); };
    // The adjugate, still unscaled. It stays in double until it is multiplied by k, because its
    // entries can be too small for float even when the final quotient fits.
    const double b[16] = {
        (a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3]),
        (-a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3]),
        (a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3]),
        (-a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]),
        (-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1]),
        (a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1]),
        (-a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1]),
        (a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]),
        (a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0]),
        (-a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0]),
        (a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0]),
        (-a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]),
        (-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0]),
        (a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0]),
        (-a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0]),
        (a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]),
    };
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i)
        r.m[i] = static_cast<float>(b[i] * k);
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            r(row, col) = (*this)(col, row);
    return r;
}

float Matrix4x4::determinant() const {
    return static_cast<float>(Minors(m).det);
}

// Exact comparison, so a product such as a * a.inverse() can fail this through rounding alone.
bool Matrix4x4::isIdentity() const {
    return *this == identity();
}

Vector3 Matrix4x4::multiplyPoint(Vector3 p) const {
    // For a perspective matrix w is the view depth, so a point in the camera's own plane has w = 0
    // and no finite image.
    const Vector4 r = *this * Vector4(p, 1.0f);
    return Vector3{r.x, r.y, r.z} / r.w;
}

Vector3 Matrix4x4::multiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Lengths change with the scale. Surface normals under a non-uniform scale need the inverse
// transpose instead.
Vector3 Matrix4x4::multiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Vector4 Matrix4x4::getColumn(int index) const {
    if (index < 0 || index > 3) throw std::out_of_range("Matrix4x4 column");
    return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2], m[index * 4 + 3]};
}

Vector4 Matrix4x4::getRow(int index) const {
    if (index < 0 || index > 3) throw std::out_of_range("Matrix4x4 row");
    return {m[index], m[4 + index], m[8 + index], m[12 + index]};
}

void Matrix4x4::setColumn(int index, Vector4 c) {
    if (index < 0 || index > 3) throw std::out_of_range("Matrix4x4 column");
    m[index * 4] = c.x, m[index * 4 + 1] = c.y, m[index * 4 + 2] = c.z, m[index * 4 + 3] = c.w;
}

void Matrix4x4::setRow(int index, Vector4 r) {
    if (index < 0 || index > 3) throw std::out_of_range("Matrix4x4 row");
    m[index] = r.x, m[4 + index] = r.y, m[8 + index] = r.z, m[12 + index] = r.w;
}

Vector3 Matrix4x4::lossyScale() const {
    const Vector3 c0{m[0], m[1], m[2]}, c1{m[4], m[5], m[6]}, c2{m[8], m[9], m[10]};
    // The triple product is the determinant of the upper 3x3. Lengths lose the signs, and which
    // axis was mirrored cannot be recovered: scale({1, -2, 3}) reads back as (-1, 2, 3).
    const float mirror = Vector3::dot(Vector3::cross(c0, c1), c2) < 0.0f ? -1.0f : 1.0f;
    return {c0.magnitude() * mirror, c1.magnitude(), c2.magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    const Vector3 s = lossyScale();
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return Quaternion::identity();
    // Dividing by the negative s.x turns a mirrored basis into a proper rotation, which is all a
    // quaternion can express. For scale({1, -2, 3}) the axes become (-1, 0, 0), (0, -1, 0) and (0,
    // 0, 1), half a turn about z.
    return Quaternion::fromAxes(Vector3{m[0], m[1], m[2]} / s.x, Vector3{m[4], m[5], m[6]} / s.y,
                                Vector3{m[8], m[9], m[10]} / s.z);
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // A separate result keeps m = a * m correct, since both inputs are read until the last entry
    // is done.
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a(row, k) * b(k, col);
            r(row, col) = sum;
        }
    return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
            a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
            a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
            a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}

}  // namespace engine
