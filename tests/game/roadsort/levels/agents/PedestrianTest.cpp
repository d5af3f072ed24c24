#include "game/roadsort/levels/agents/Pedestrian.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/util/RotateBehaviours.h"

namespace {

TEST(PedestrianTest, OrientedToMovementItTurnsToFaceWhereItWalks) {
    engine::LogCapture log;
    engine::Engine engine;
    auto* pedestrian = engine::GameObject::create("Pedestrian")->addComponent<RoadSort::Pedestrian>();
    OrientToMovement* orient = pedestrian->orientToMovement();
    EXPECT_EQ(pedestrian->orientToMovement(), orient) << "one component, however often it is asked";
    engine.step(0.02f);
    for (int frame = 0; frame < 10; ++frame) {
        pedestrian->transform().setPosition(pedestrian->transform().position() + engine::Vector3{0.1f, 0, 0});
        engine.step(0.02f);
    }
    EXPECT_LT(engine::Quaternion::angle(pedestrian->transform().rotation(),
                                        engine::Quaternion::lookRotation({1, 0, 0})),
              1.0f);
}

}  // namespace
