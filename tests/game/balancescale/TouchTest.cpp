/*
 * Checks how touches on the screen are measured against boxes in the scene and how the closest
 * candidate is picked. A touch distance is the gap between the touch point and the box plus a
 * hundredth of the box's distance from the camera, so boxes under the same touch are ranked by
 * depth. The scene tests aim through the middle of the screen, which keeps the expected numbers
 * simple. The list rules are tested without a scene, on candidates of fixed distance.
 */
#include "game/balancescale/TouchUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/render/camera.h"
#include "engine/render/primitives.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/balancescale/TouchableCubeObject.h"
#include "game/balancescale/TouchableRendererObject.h"

namespace {

using BalanceScale::TouchableCubeObject;
using BalanceScale::TouchableObject;
using BalanceScale::TouchableRendererObject;
using BalanceScale::TouchUtils;

// The camera keeps its default pose unless a test moves it, so the middle of the screen looks
// along +z from the origin.
class TouchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* object = engine::GameObject::create("Main Camera");
        object->tag = "MainCamera";
        camera = object->addComponent<engine::Camera>();
        engine.runFrames(1);
    }
    // The middle of the screen: the camera's forward ray.
    engine::Vector2 centre() const { return {camera->pixelWidth() * 0.5f, camera->pixelHeight() * 0.5f}; }

    // A unit cube, reaching 0.5 to each side of its position. findRenderer is called by hand so
    // that the touch bounds can be taken from the cube's renderer.
    TouchableRendererObject* rendererTouchable(engine::Vector3 position) {
        engine::GameObject* cube = engine::createPrimitive(engine::PrimitiveType::Cube);
        cube->transform().setPosition(position);
        auto* touchable = cube->addComponent<TouchableRendererObject>();
        touchable->findRenderer();
        return touchable;
    }

    engine::Engine engine;
    engine::Camera* camera = nullptr;
};

// The touch is inside both boxes, so the gap is 0 and just the camera term is left: 12 * 0.01 and
// 10 * 0.01. The far box is listed first, so list order cannot produce the right answer.
TEST_F(TouchTest, InsideTwoBoxesTheNearerRanksFirst) {
    TouchableRendererObject* far = rendererTouchable({0, 0, 12});
    TouchableRendererObject* near = rendererTouchable({0, 0, 10});
    const std::vector<TouchableObject*> both{far, near};
    const std::vector<float> distances = TouchUtils::getDistancesToTouch(centre(), both);
    EXPECT_NEAR(distances[0], 0.12f, 1e-5f);
    EXPECT_NEAR(distances[1], 0.10f, 1e-5f);
    EXPECT_EQ(TouchUtils::getClosest(centre(), both, 1.0f), near);
}

TEST_F(TouchTest, ATouchBesideAStackBoxAddsTheCameraTerm) {
    // A unit box 10 units from the camera whose near side is 0.3 units beside the touch.
    auto* object = engine::GameObject::create("StackBox");
    // The depth is chosen so that 0.8 squared plus z squared is 100, a camera distance of exactly
    // 10. The near side is at 0.8 - 0.5 = 0.3, which gives 0.3 + 10 * 0.01 = 0.4.
    object->transform().setPosition({0.8f, 0, std::sqrt(100.0f - 0.64f)});
    auto* box = object->addComponent<TouchableCubeObject>();
    engine::Vector3 closest;
    EXPECT_NEAR(box->getTouchDistance(centre(), closest), 0.4f, 1e-4f);
    EXPECT_NEAR(closest.x, 0.3f, 1e-4f);
    EXPECT_NEAR(box->lastTouchPosition.x, 0, 1e-4f);
    EXPECT_EQ(box->lastClosestPosition, engine::Vector3::zero()) << "getDistanceToTouch's form keeps it";
    // The form without an output argument is the one that stores the closest point in the object.
    box->getTouchDistance(centre());
    EXPECT_NEAR(box->lastClosestPosition.x, 0.3f, 1e-4f);
}

TEST_F(TouchTest, ACameraLookingStraightDownGivesZeroTouchPoints) {
    // This pitch turns the ray through the middle of the screen onto -y. The box at the origin is
    // 10 units away, hence the 0.1 below.
    camera->transform().setEulerAngles({90, 0, 0});
    camera->transform().setPosition({0, 10, 0});
    TouchableRendererObject* touchable = rendererTouchable({0, 0, 0});
    EXPECT_EQ(touchable->getTouchPositionOnPlane(centre()), engine::Vector3::zero());
    const float distance = touchable->getTouchDistance(centre());
    EXPECT_TRUE(std::isfinite(distance));
    EXPECT_NEAR(distance, 0.1f, 1e-4f) << "the origin lies inside the box; only the camera term remains";
}

TEST_F(TouchTest, AToucheableWithoutARendererHasAZeroBoxAtTheOrigin) {
    auto* object = engine::GameObject::create("Bare");
    // Placed away from the origin to show that the fallback box does not follow the object's own
    // position.
    object->transform().setPosition({0, 0, 5});
    auto* touchable = object->addComponent<TouchableRendererObject>();
    touchable->findRenderer();
    const engine::Bounds box = touchable->getTouchBounds();
    EXPECT_EQ(box.center, engine::Vector3::zero());
    EXPECT_EQ(box.extents, engine::Vector3::zero());
}

// A candidate of a fixed distance, for the list rules alone.
struct FixedDistance {
    float distance;
    // Matches the call that getClosest makes on its candidates; the closest point is left
    // unwritten.
    float getTouchDistance(engine::Vector2, engine::Vector3&) const { return distance; }
};

TEST(TouchUtilsTest, GetClosestTakesOnlyDistancesStrictlyBelowTheLimit) {
    FixedDistance atLimit{0.4f}, below{0.39f}, alsoBelow{0.39f};
    EXPECT_EQ(TouchUtils::getClosest<FixedDistance>({}, {&atLimit}, 0.4f), nullptr);
    EXPECT_EQ(TouchUtils::getClosest<FixedDistance>({}, {&atLimit, &below, &alsoBelow}, 0.4f), &below)
        << "the earlier of two equal distances stays";
}

TEST(TouchUtilsTest, CombiningListsKeepsTheirOrder) {
    FixedDistance a{1}, b{2}, c{3};
    const std::vector<FixedDistance*> first{&a, &b};
    EXPECT_EQ(TouchUtils::combineTouchables(first, &c), (std::vector<FixedDistance*>{&a, &b, &c}));
    const std::vector<FixedDistance*> second{&c};
    // Passing the same list twice repeats its entries: combining does not remove duplicates.
    EXPECT_EQ(TouchUtils::combineTouchables(first, second, first),
              (std::vector<FixedDistance*>{&a, &b, &c, &a, &b}));
}

}  // namespace
