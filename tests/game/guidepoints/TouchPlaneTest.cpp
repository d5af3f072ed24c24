#include "game/guidepoints/TouchPlane.h"

#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

void expectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(TouchPlaneTest, SnapsAlongThePlanesForwardAxisOntoItsPosition) {
    engine::Engine engine;
    auto* plane = engine::GameObject::create("Plane")->addComponent<TouchPlane>();
    plane->transform().setPosition({0, 0, 5});
    expectNear(plane->snapToPlane({1, 2, 9}), {1, 2, 5});
    expectNear(plane->snapToPlane({1, 2, 5}), {1, 2, 5});
    // Turned a quarter about y its forward axis is +x.
    plane->transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    expectNear(plane->snapToPlane({3, 1, 7}), {0, 1, 7});
}

}  // namespace
