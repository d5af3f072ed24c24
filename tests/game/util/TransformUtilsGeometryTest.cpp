/*
 * Checks the geometry helpers for paths, angles, averages, scaling and boxes, mostly with plain
 * values and no engine. Only the tests that collect renderer bounds build a scene, and those
 * create their own engine. Much of the weight is on edge cases: empty lists, a step of zero, a
 * normal along the vertical axis, and inactive branches of a hierarchy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/util/TransformUtils.h"

namespace {

using V2 = engine::Vector2;

struct StepCase {
    std::string name;
    std::vector<V2> path;
    float step;
    std::vector<V2> expected;
};

TEST(TransformUtilsGeometryTest, PathAsStepsTable) {
    // Length left over at a corner carries into the next segment: 0.5 before the corner and 0.5
    // after it give (1.5, 0.5). In the last case 0.5 is carried, but the next segment is only 0.2
    // long, so a point is laid at its end, 0.7, and full steps continue from there. A rest shorter
    // than a step adds no point, so the path's end appears only when a step lands on it.
    const std::vector<StepCase> cases = {
        {"straight", {{0, 0}, {2.5f, 0}}, 1.f, {{0, 0}, {1, 0}, {2, 0}}},
        {"around a corner", {{0, 0}, {1.5f, 0}, {1.5f, 1}}, 1.f, {{0, 0}, {1, 0}, {1.5f, 0.5f}}},
        {"lands on the end", {{0, 0}, {2, 0}}, 1.f, {{0, 0}, {1, 0}, {2, 0}}},
        {"short next segment",
         {{0, 0}, {0.5f, 0}, {0.7f, 0}, {3, 0}},
         1.f,
         {{0, 0}, {0.7f, 0}, {1.7f, 0}, {2.7f, 0}}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<V2> steps = TransformUtils::pathAsSteps(c.path, c.step);
        // Must stop the test on a mismatch, because the loop below indexes both lists.
        ASSERT_EQ(steps.size(), c.expected.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_NEAR(steps[i].x, c.expected[i].x, 1e-4f) << i;
            EXPECT_NEAR(steps[i].y, c.expected[i].y, 1e-4f) << i;
        }
    }
}

TEST(TransformUtilsGeometryTest, PathAsStepsRefusesAStepOfZeroOrLess) {
    // A step of zero or less would never advance along the path, so it has to be refused up front.
    for (float step : {0.f, -1.f}) {
        try {
            TransformUtils::pathAsSteps({{0, 0}, {1, 0}}, step);
            // Reached only if nothing was thrown. The try block is written out so that the message
            // can be checked as well as the type.
            ADD_FAILURE() << "no error for step " << step;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "stepLength must be > 0");
        }
    }
}

TEST(TransformUtilsGeometryTest, NumbersAndAngles) {
    // The spacing is the sum of the first two arguments, 1 + 0.5 = 1.5, and the positions are
    // centred on zero. An even count has none at zero: two positions 2 apart lie at -1 and 1.
    EXPECT_EQ(TransformUtils::getEvenDistributionAroundCenter(1, 0.5f, 3),
              (std::vector<float>{-1.5f, 0, 1.5f}));
    EXPECT_EQ(TransformUtils::getEvenDistributionAroundCenter(2, 0, 2), (std::vector<float>{-1, 1}));
    // The results match the first angle minus the second after each is brought into -180 to 180:
    // 350 becomes -10, and -10 - 10 = -20. The difference itself is not brought back, so 170 and
    // -170 give 340.
    EXPECT_FLOAT_EQ(TransformUtils::deltaAngle(350, 10), -20);
    EXPECT_FLOAT_EQ(TransformUtils::deltaAngle(10, 350), 20);
    EXPECT_FLOAT_EQ(TransformUtils::deltaAngle(170, -170), 340);  // not wrapped
    // Zero goes with either sign.
    EXPECT_TRUE(TransformUtils::sameSign(0, -3));
    EXPECT_TRUE(TransformUtils::sameSign(2, 0));
    EXPECT_TRUE(TransformUtils::sameSign(-2, -3));
    EXPECT_FALSE(TransformUtils::sameSign(2, -3));
    EXPECT_TRUE(TransformUtils::approximately(1.f, 1.05f, 0.1f));
    EXPECT_FALSE(TransformUtils::approximately(1.f, 1.05f, 0.f));
    // An average over no points would divide zero by zero; the result must be the origin, not NaN.
    const engine::Vector3 none = TransformUtils::getCenterPosition({});
    EXPECT_EQ(none, engine::Vector3(0, 0, 0));
    EXPECT_FALSE(std::isnan(none.x));
    EXPECT_EQ(TransformUtils::getCenterPosition({{0, 0, 0}, {2, 4, 6}}), engine::Vector3(1, 2, 3));
}

TEST(TransformUtilsGeometryTest, ScaleInLocalSpaceStaysFiniteForAVerticalNormal) {
    // A normal parallel to the up axis has a zero cross product with it, so tangents built that
    // way would turn into NaN when normalised. Equal factors of 2 double the vector whatever
    // tangents are chosen.
    for (engine::Vector3 normal : {engine::Vector3(0, -1, 0), engine::Vector3(0, 1, 0)}) {
        const engine::Vector3 scaled = TransformUtils::scaleVectorInLocalSpace({1, 2, 3}, normal, {2, 2, 2});
        EXPECT_TRUE(std::isfinite(scaled.x) && std::isfinite(scaled.y) && std::isfinite(scaled.z));
        EXPECT_NEAR(scaled.x, 2, 1e-4f);
        EXPECT_NEAR(scaled.y, 4, 1e-4f);
        EXPECT_NEAR(scaled.z, 6, 1e-4f);
    }
    // Along the normal only: the tangent directions keep their length.
    const engine::Vector3 squashed = TransformUtils::scaleVectorInLocalSpace({1, 2, 3}, {0, 0, 1}, {1, 1, 0});
    EXPECT_NEAR(squashed.x, 1, 1e-4f);
    EXPECT_NEAR(squashed.y, 2, 1e-4f);
    // The third factor applies along the normal, here z, so 0 flattens 3 to 0.
    EXPECT_NEAR(squashed.z, 0, 1e-4f);
}

TEST(TransformUtilsGeometryTest, EncapsulateDropsALeadingEmptyBoxAndGivesNoneForNoBoxes) {
    engine::LogCapture log;
    EXPECT_FALSE(TransformUtils::encapsulateBounds({}).has_value());
    EXPECT_TRUE(log.contains("Required at least one bounds instance in provided list"));

    // A box without size in first place is ignored. Had it counted, the result would stretch from
    // -1 to 10 on each axis instead of matching the second box.
    const engine::Bounds point{{10, 10, 10}, {0, 0, 0}};
    const engine::Bounds box{{0, 0, 0}, {1, 1, 1}};
    const auto grown = TransformUtils::encapsulateBounds({point, box});
    ASSERT_TRUE(grown.has_value());
    EXPECT_EQ(grown->center, engine::Vector3(0, 0, 0));
    EXPECT_EQ(grown->extents, engine::Vector3(1, 1, 1));
}

TEST(TransformUtilsGeometryTest, BoxesFromPointsAndMargins) {
    // Flat points give a box with no depth: z is 0 at both ends.
    engine::Bounds flat = TransformUtils::getBounds(std::vector<V2>{{1, 2}, {-1, 4}, {3, 3}});
    EXPECT_EQ(flat.min(), engine::Vector3(-1, 2, 0));
    EXPECT_EQ(flat.max(), engine::Vector3(3, 4, 0));
    // The margins are left, right, bottom, top: x grows from -1..3 to -2..5 and y from 2..4 to
    // -1..8.
    TransformUtils::addMargin(flat, 1, 2, 3, 4);
    EXPECT_EQ(flat.min(), engine::Vector3(-2, -1, 0));
    EXPECT_EQ(flat.max(), engine::Vector3(5, 8, 0));
    const std::vector<engine::Vector3> corners = TransformUtils::getBoundsCorners({{0, 0, 0}, {1, 2, 3}});
    ASSERT_EQ(corners.size(), 8u);
    // The corner order is fixed, with z changing fastest: index 0 has all minimums, index 1
    // differs only in z, and index 7 has all maximums.
    EXPECT_EQ(corners[0], engine::Vector3(-1, -2, -3));
    EXPECT_EQ(corners[1], engine::Vector3(-1, -2, 3));
    EXPECT_EQ(corners[7], engine::Vector3(1, 2, 3));
}

TEST(TransformUtilsGeometryTest, ObjectWithoutRenderersHasNoRendererBounds) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::create("Bare");
    // Called with a pointer, the function reports missing renderers as an empty optional, while
    // getMaxBounds falls back to a box of no size.
    EXPECT_FALSE(TransformUtils::getBoundsFromRenderers(&object->transform()).has_value());
    const engine::Bounds max = TransformUtils::getMaxBounds(&object->transform());
    EXPECT_EQ(max.extents, engine::Vector3(0, 0, 0));
}

// A unit cube's renderer at a world position, on a new object under `parent`.
engine::GameObject* cubeAt(const char* name, engine::Transform* parent, engine::Vector3 position) {
    engine::GameObject* object = engine::GameObject::create(name, parent);
    // A world position, set after parenting, so the parent's own offset does not shift the cube.
    object->transform().setPosition(position);
    // The renderer takes its extent from this mesh; without it there would be no unit cube to
    // measure.
    object->addComponent<engine::MeshFilter>()->setSharedMesh(
        engine::primitives::shared(engine::PrimitiveType::Cube));
    object->addComponent<engine::MeshRenderer>();
    return object;
}

TEST(TransformUtilsGeometryTest, MaxBoundsTakeEveryActiveDescendantAtAnyDepth) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::create("Root");
    // The root has no renderer, but its position still counts and sets the maximum x of 10.
    root->transform().setPosition({10, 0, 0});
    cubeAt("Near", &root->transform(), {0, 0, 0});
    engine::Transform* deep = &root->transform();
    // Each new object becomes the parent of the next, giving a chain of seven below the root.
    for (int i = 0; i < 7; ++i)
        deep = &engine::GameObject::create("Link", deep)->transform();
    cubeAt("Deep", deep, {0, 20, 0});
    // Placed far out at x = 100, with a child at -100, so that counting either one would clearly
    // show in the box.
    engine::GameObject* hidden = cubeAt("Hidden", &root->transform(), {100, 0, 0});
    cubeAt("UnderHidden", &hidden->transform(), {-100, 0, 0});
    hidden->setActive(false);

    const engine::Bounds box = TransformUtils::getMaxBounds(&root->transform());
    EXPECT_NEAR(box.min().x, -0.5f, 1e-4f);
    EXPECT_NEAR(box.max().x, 10.f, 1e-4f) << "the root's own position";
    EXPECT_NEAR(box.max().y, 20.5f, 1e-4f) << "seven levels down";
    EXPECT_NEAR(box.min().y, -0.5f, 1e-4f);

    // Below an inactive root nothing but its own renderers counts.
    cubeAt("Own", nullptr, {0, 0, 0})->transform().setParent(&hidden->transform());
    // The hidden object's own cube spans 99.5 to 100.5. The children at 0 and -100 would pull the
    // minimum down if they counted; they are switched on themselves but sit below an inactive
    // object.
    const engine::Bounds ofHidden = TransformUtils::getMaxBounds(&hidden->transform());
    EXPECT_NEAR(ofHidden.min().x, 99.5f, 1e-4f);
    EXPECT_NEAR(ofHidden.max().x, 100.5f, 1e-4f);
}

}  // namespace
