/*
 * Checks that an obstacle cell turns away car entrances and accepts other placeables, including
 * null.
 */
#include "game/roadsort/board/ObstacleCellBehavior.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/roadsort/board/carroad/CarEntrancePoint.h"

namespace {

// Shows that the refusal covers subclasses too, so an exact type comparison would not do.
class DerivedEntrance : public RoadSort::CarEntrancePoint {};
class OtherPlaceable : public Jam::CellPlaceable {};

TEST(ObstacleCellBehaviorTest, RefusesCarEntrancesOnly) {
    engine::LogCapture log;
    engine::Engine engine;
    auto* obstacle = engine::GameObject::create("Obstacle")->addComponent<Jam::ObstacleCellBehavior>();
    auto* entrance = engine::GameObject::create("Entrance")->addComponent<RoadSort::CarEntrancePoint>();
    // These two are plain locals outside the scene; canPlace() gets only their addresses, and its
    // answer depends on their type.
    DerivedEntrance derived;
    OtherPlaceable other;
    EXPECT_FALSE(obstacle->canPlace(entrance, {0, 0}));
    EXPECT_FALSE(obstacle->canPlace(&derived, {0, 0}));
    EXPECT_TRUE(obstacle->canPlace(&other, {0, 0}));
    EXPECT_TRUE(obstacle->canPlace(nullptr, {0, 0}));
}

}  // namespace
