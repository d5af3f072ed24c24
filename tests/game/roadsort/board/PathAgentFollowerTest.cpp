/*
 * Checks how a follower keeps its place on a path behind a moving agent. Each move() picks a new
 * distance along the followed agent's path within a bounded step, then turns the follower towards
 * the agent's tail.
 */
#include "game/roadsort/board/PathAgentFollower.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "tests/game/roadsort/board/PathAgentTestScene.h"

namespace {

using RoadSort::PathAgent;
using RoadSort::PathAgentFollower;

class PathAgentFollowerTest : public ::testing::Test {
  protected:
    PathAgentFollower* follower(PathAgent* followed, float at) {
        auto* f = engine::GameObject::create("Follower", &scene.level->transform())
                      ->addComponent<PathAgentFollower>();
        f->followedAgent = followed;
        f->distance = at;
        // Both distances start equal, so no earlier step is pending at the first move().
        f->prevDistance = at;
        return f;
    }

    PathAgentTestScene scene;
    // Built from scene, so it has to be declared after it.
    engine::VertexPath road = scene.straightPath({1, 5}, {8, 5});
};

TEST_F(PathAgentFollowerTest, WithoutAFollowedAgentItStaysWhereItIs) {
    PathAgentFollower* f = follower(nullptr, 2.0f);
    f->transform().setPosition({1, 2, 3});
    f->move();
    EXPECT_FLOAT_EQ(f->distance, 2.0f);
    EXPECT_EQ(f->transform().position(), (engine::Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(f->getRadius(), 1.0f);
    EXPECT_EQ(f->getPath(), nullptr);
}

TEST_F(PathAgentFollowerTest, OneRadiusBehindTheTailItKeepsItsPlace) {
    // The agent's tail is at 4.0 - 0.5 = 3.5, and one radius of 0.5 behind that is 3.0, where the
    // follower already stands.
    PathAgent* agent = scene.agentAt(road, 4.0f);
    PathAgentFollower* f = follower(agent, 3.0f);
    f->move();
    EXPECT_FLOAT_EQ(f->distance, 3.0f) << "the current place is tried first and wins ties";
    EXPECT_FLOAT_EQ(f->getLastDistanceDelta(), 0.0f);
}

TEST_F(PathAgentFollowerTest, ItTrailsAMovingAgentOneRadiusBehindItsTailWithBoundedSteps) {
    PathAgent* agent = scene.agentAt(road, 1.5f);
    PathAgentFollower* f = follower(agent, 0.2f);
    for (int i = 0; i < 120; ++i) {
        const float before = f->distance;
        // The agent moves first, so the follower reacts to this frame's tail.
        agent->tick(PathAgentTestScene::kFrame);
        f->move();
        EXPECT_LE(f->distance - before, 0.14f + 1e-4f);
        EXPECT_GE(f->distance - before, -0.15f - 1e-4f);
    }
    EXPECT_NEAR(agent->distance - f->distance, 1.0f, 0.02f) << "tail 0.5 behind the centre, then 0.5 more";
    const engine::Vector3 tail = agent->transform().position() - agent->transform().forward() * 0.5f;
    // Both vectors have length 1, so a dot product of 1 means they point the same way.
    EXPECT_NEAR(
        engine::Vector3::dot(f->transform().forward(), (tail - f->transform().position()).normalized()), 1.0f,
        1e-3f)
        << "it looks at the tail";
}

}  // namespace
