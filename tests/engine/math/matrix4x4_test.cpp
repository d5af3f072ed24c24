/*
 * Checks the matrix conventions the engine relies on: column-major storage, column vectors, and
 * view space looking down -z. A shared table of poses goes through trs, and the result is compared
 * with the vector and quaternion arithmetic it stands for, then inverted and taken apart again.
 * Projection and view matrices are checked by mapping points whose images are known. Raw matrix
 * cells are mostly compared with a float tolerance, while Vector3 and Quaternion results use their
 * own operator==, which is itself tolerant.
 */
#include "engine/math/matrix4x4.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/math/printers.h"

namespace engine {
namespace {

// EXPECT rather than ASSERT lets the loops finish, so one failure lists every wrong cell with its
// row and column.
void expectMatrixNear(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_NEAR(a(row, col), b(row, col), tolerance) << row << "," << col;
}

// Field order matches the arguments of Matrix4x4::trs.
struct Pose {
    Vector3 t;
    Quaternion r;
    Vector3 s;
};

// The scales differ per axis, so a mistake in scale order shows up. The last pose has determinant
// 0.01 * 4 * 1 = 0.04, which inverse() must not take for singular.
const Pose kPoses[] = {
    {{1, 2, 3}, Quaternion::euler(10, 20, 30), {1, 1, 1}},
    {{-5, 0.5f, 8}, Quaternion::euler(80, -45, 170), {2, 0.5f, 3}},
    {{0, 0, 0}, Quaternion::euler(0, 90, 0), {-1, 1, 1}},  // mirrored
    {{10, -20, 5}, Quaternion::euler(300, 200, 100), {0.01f, 4, 1}},
};

// Cell (row, col) lives at m[row + 4 * col], so the translation in column 3 fills m[12] to m[14].
TEST(Matrix4x4, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::translate({1, 2, 3});
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t(2, 3), 3.0f);
    EXPECT_EQ(t.getColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.getRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(t.position(), Vector3(1, 2, 3));
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    const Vector3 p{0.5f, -1.0f, 2.0f};
    for (const Pose& pose : kPoses) {
        const Matrix4x4 m = Matrix4x4::trs(pose.t, pose.r, pose.s);
        // Scale comes first, while the axes are still the object's own; after the rotation an
        // uneven scale would shear the result.
        const Vector3 expected = pose.t + pose.r * Vector3::scale(pose.s, p);
        EXPECT_EQ(m.multiplyPoint3x4(p), expected);
        EXPECT_EQ(m.multiplyPoint(p), expected);
        // Directions ignore the translation, hence no pose.t here.
        EXPECT_EQ(m.multiplyVector(p), pose.r * Vector3::scale(pose.s, p));
        expectMatrixNear(
            m, Matrix4x4::translate(pose.t) * Matrix4x4::rotate(pose.r) * Matrix4x4::scale(pose.s), 1e-4f);
    }
}

TEST(Matrix4x4, InverseRoundTrips) {
    for (const Pose& pose : kPoses) {
        const Matrix4x4 m = Matrix4x4::trs(pose.t, pose.r, pose.s);
        expectMatrixNear(m * m.inverse(), Matrix4x4::identity(), 1e-4f);
        expectMatrixNear(m.inverse() * m, Matrix4x4::identity(), 1e-4f);
        const Vector3 p{3, -2, 1};
        EXPECT_EQ(m.inverse().multiplyPoint3x4(m.multiplyPoint3x4(p)), p);
    }
    // A projection has a bottom row other than 0, 0, 0, 1, so a shortcut that inverts only
    // rotation, scale and translation would fail here.
    const Matrix4x4 projection = Matrix4x4::perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    expectMatrixNear(projection * projection.inverse(), Matrix4x4::identity(), 1e-4f);
}

// A matrix with no inverse yields zero() instead of infinities from dividing by a zero
// determinant.
TEST(Matrix4x4, SingularInverseIsZero) {
    EXPECT_EQ(Matrix4x4::scale({1, 0, 1}).inverse(), Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::zero().inverse(), Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::scale({2, 3, 4}).determinant(), 24.0f);
}

TEST(Matrix4x4, TransposeSwapsRowsAndColumns) {
    Matrix4x4 m;
    // Sixteen distinct values make any misplaced cell visible: m(1, 2) is 9 and m(2, 1) is 6, so
    // t(1, 2) must be 6.
    for (int i = 0; i < 16; ++i)
        m.m[i] = float(i);
    const Matrix4x4 t = m.transpose();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(t(row, col), m(col, row));
    EXPECT_EQ(t.transpose(), m);
}

TEST(Matrix4x4, RotationAndScaleComeBackOutOfTrs) {
    for (const Pose& pose : kPoses) {
        const Matrix4x4 m = Matrix4x4::trs(pose.t, pose.r, pose.s);
        // Column lengths alone would give 1, 1, 1 for the mirrored pose. The negative sign has to
        // be recovered and put on x, or the rotation would not match either.
        EXPECT_EQ(m.lossyScale(), pose.s);
        EXPECT_EQ(m.rotation(), pose.r);
        EXPECT_EQ(m.position(), pose.t);
    }
}

TEST(Matrix4x4, RowsAndColumnsCanBeSet) {
    Matrix4x4 m = Matrix4x4::identity();
    m.setColumn(1, {1, 2, 3, 4});
    EXPECT_EQ(m.getColumn(1), Vector4(1, 2, 3, 4));
    // Row 3 overwrites the 4 that setColumn left at (3, 1), while the 3 at (2, 1) stays.
    m.setRow(3, {0, 0, 0, 1});
    EXPECT_EQ(m.getRow(3), Vector4(0, 0, 0, 1));
    EXPECT_EQ(m(2, 1), 3.0f);
    EXPECT_THROW((void)m.getColumn(4), std::out_of_range);
    EXPECT_THROW(m.setRow(-1, {}), std::out_of_range);
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    EXPECT_FALSE(m.isIdentity());
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToMinusOneAndOne) {
    // Arguments are vertical field of view in degrees, aspect, near and far.
    const Matrix4x4 p = Matrix4x4::perspective(90, 2.0f, 1.0f, 100.0f);
    // View space looks down -z.
    EXPECT_NEAR(p.multiplyPoint({0, 0, -1}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.multiplyPoint({0, 0, -100}).z, 1.0f, 1e-4f);
    // fovY 90 at distance 10 spans y in [-10, 10]; aspect 2 spans x in [-20, 20].
    EXPECT_EQ(p.multiplyPoint({20, 10, -10}), Vector3(1, 1, p.multiplyPoint({0, 0, -10}).z));
    // Without the divide the result is not the projected point.
    EXPECT_NE(p.multiplyPoint3x4({20, 10, -10}), p.multiplyPoint({20, 10, -10}));
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheUnitCube) {
    // Near and far are positive distances along -z, so the box centre sits at z = -(0.5 + 10) / 2
    // = -5.25.
    const Matrix4x4 o = Matrix4x4::ortho(-4, 4, -3, 3, 0.5f, 10);
    EXPECT_EQ(o.multiplyPoint({-4, -3, -0.5f}), Vector3(-1, -1, -1));
    EXPECT_EQ(o.multiplyPoint({4, 3, -10}), Vector3(1, 1, 1));
    EXPECT_EQ(o.multiplyPoint({0, 0, -5.25f}), Vector3(0, 0, 0));
}

TEST(Matrix4x4, CameraViewIsTheFlippedInverseOfItsPose) {
    // A camera at (0, 0, -10) facing world forward sees the origin straight ahead, between near and far.
    const Matrix4x4 camera = Matrix4x4::trs({0, 0, -10}, Quaternion::identity(), Vector3::one());
    // The inverse takes the origin to (0, 0, 10); the z flip then gives (0, 0, -10), because
    // cameras face +z in the world but -z in view space.
    const Matrix4x4 view = Matrix4x4::scale({1, 1, -1}) * camera.inverse();
    EXPECT_EQ(view.multiplyPoint({0, 0, 0}), Vector3(0, 0, -10));
    const Vector3 clip = (Matrix4x4::perspective(60, 1, 0.3f, 100) * view).multiplyPoint({0, 0, 0});
    EXPECT_NEAR(clip.x, 0.0f, 1e-6f);
    EXPECT_NEAR(clip.y, 0.0f, 1e-6f);
    EXPECT_GT(clip.z, -1.0f);
    EXPECT_LT(clip.z, 1.0f);
    // World right stays on the right of the screen.
    EXPECT_GT((Matrix4x4::perspective(60, 1, 0.3f, 100) * view).multiplyPoint({1, 0, 0}).x, 0.0f);
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingItsTarget) {
    // The offset (3, 0, 4) has length 5, so five units forward land exactly on the target.
    const Vector3 from{1, 2, 3}, to{4, 2, 7};
    const Matrix4x4 m = Matrix4x4::lookAt(from, to, Vector3::up());
    EXPECT_EQ(m.position(), from);
    EXPECT_EQ(m.multiplyVector(Vector3::forward()), (to - from).normalized());
    EXPECT_EQ(m.multiplyPoint3x4(Vector3::forward() * 5.0f), to);
}

}  // namespace
}  // namespace engine
