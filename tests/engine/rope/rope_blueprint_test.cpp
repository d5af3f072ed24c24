/*
 * Checks how a blueprint turns a control-point path, a thickness and a resolution into particles.
 * Every test sets up a path, calls generate() and then reads the rest positions, spacing, masses,
 * radii or groups that the call produced. Straight paths come from straightBlueprint(); the curved
 * one is built by hand.
 */
#include "engine/rope/rope_blueprint.h"

#include <gtest/gtest.h>

#include "tests/engine/rope/rope_fixture.h"

namespace engine::testing {
namespace {

TEST(RopeBlueprintTest, ParticleCountFollowsResolutionLengthAndThickness) {
    struct Case {
        float length, thickness, resolution;
        // The expected count is length / thickness * resolution, held between 2 and 1000: 2 / 0.1
        // * 0.6 gives 12, 1 / 0.1 * 0.01 gives 0.1 and is raised to 2, and 1000 / 0.01 * 1 gives
        // 100000 and is cut to 1000.
        int particles;
    } cases[] = {{1, 0.1f, 0.5f, 5}, {2, 0.1f, 0.6f, 12}, {1, 0.1f, 0.01f, 2}, {1000, 0.01f, 1, 1000}};
    for (const Case& c : cases) {
        auto bp = straightBlueprint({0, 0, 0}, {c.length, 0, 0}, c.thickness, c.resolution);
        bp->generate();
        EXPECT_EQ(bp->particleCount(), c.particles) << c.length << " " << c.resolution;
        EXPECT_NEAR(bp->restLength(), c.length, 1e-3f * c.length);
        // N particles leave N - 1 gaps, so 5 particles on a length of 1 sit 0.25 apart.
        EXPECT_NEAR(bp->restSpacing(), c.length / float(c.particles - 1), 1e-3f * c.length);
    }
}

TEST(RopeBlueprintTest, ParticlesLieEvenlyAlongThePathWithAGroupPerControlPoint) {
    auto bp = straightBlueprint({0, 1, 0}, {0, 1, 1}, 0.1f, 0.5f);
    bp->generate();
    ASSERT_EQ(bp->particleCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bp->restPositions()[size_t(i)], Vector3(0, 1, 0.25f * float(i))) << i;
    ASSERT_EQ(bp->groups().size(), 2u);
    EXPECT_EQ(bp->groups()[0].name, "start");
    EXPECT_EQ(bp->groups()[0].particleIndices, std::vector<int>{0});
    EXPECT_EQ(bp->groups()[1].particleIndices, std::vector<int>{4});
    EXPECT_FLOAT_EQ(bp->masses()[2], 0.1f);
    EXPECT_FLOAT_EQ(bp->radii()[2], 0.05f);
}

TEST(RopeBlueprintTest, CoincidentEndsGiveTwoParticlesAtOnePlace) {
    auto bp = straightBlueprint({1, 1, 1}, {1, 1, 1}, 0.1f, 0.6f);
    EXPECT_EQ(bp->path.controlPoint(0).outTangent, Vector3(0, 0, 0));  // the zero direction
    bp->generate();
    ASSERT_EQ(bp->particleCount(), 2);
    EXPECT_EQ(bp->restPositions()[0], bp->restPositions()[1]);
    EXPECT_EQ(bp->restSpacing(), 0);
    // A path of no length has no direction to normalise, so a division by zero would show here as
    // NaN.
    EXPECT_TRUE(isFinite(bp->restPositions()[1]));
}

TEST(RopeBlueprintTest, CurvedPathsAreMeasuredAlongTheCurveAndMassesBlend) {
    RopeBlueprint bp;
    bp.thickness = 0.1f;
    bp.resolution = 1;
    bp.path.addControlPoint({0, 0, 0}, {}, {0, 1, 0}, Vector3::up(), 0.1f, 0.1f, 1, 0, Color::white(), "a");
    bp.path.addControlPoint({1, 0, 0}, {0, 1, 0}, {}, Vector3::up(), 0.3f, 0.1f, 2, 0, Color::white(), "b");
    EXPECT_GT(bp.path.length(), 1.2f);  // an arch above the chord
    // The two tangents mirror each other about x = 0.5, so half the arc length must fall there.
    EXPECT_NEAR(bp.path.pointAtDistance(bp.path.length() / 2).x, 0.5f, 1e-3f);
    bp.generate();
    // Control point masses of 0.1 and 0.3 blend to about 0.2 halfway along.
    const int mid = bp.particleCount() / 2;
    EXPECT_GT(bp.masses()[size_t(mid)], 0.15f);
    EXPECT_LT(bp.masses()[size_t(mid)], 0.25f);
    EXPECT_GT(bp.radii().back(), bp.radii().front());
    const uint32_t v = bp.version();
    bp.generate();
    EXPECT_GT(bp.version(), v);
}

}  // namespace
}  // namespace engine::testing
