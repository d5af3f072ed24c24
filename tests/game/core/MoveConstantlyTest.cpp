/*
 * Checks that a constant mover stays still until its level has started and then shifts its target
 * at a fixed rate per second. One mover works in world space with a multiplier, the other along
 * the axes of a rotated and scaled target.
 */
#include "game/core/MoveConstantly.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/Level.h"

namespace {

class MoveConstantlyTest : public ::testing::Test {
  protected:
    // The mover sits under the level, while its target is a separate object passed in by the test.
    MoveConstantly* mover(engine::Transform* target) {
        auto* move = engine::GameObject::create("Mover", &level->transform())->addComponent<MoveConstantly>();
        move->target = target;
        move->moveDelta = {1, 0, 0};
        return move;
    }

    engine::LogCapture log;
    engine::Engine engine;
    // No HUD template: the level logs that and goes on.
    Level* level = engine::GameObject::create("Level")->addComponent<Level>();
    static constexpr float kDt = 1.f / 60.f;
};

TEST_F(MoveConstantlyTest, ItWaitsForTheLevelToStartThenMovesAtItsRateInTheChosenSpace) {
    engine::Transform* plain = &engine::GameObject::create("Plain")->transform();
    engine::Transform* scaled = &engine::GameObject::create("Scaled")->transform();
    scaled->setLocalScale({2, 2, 2});
    scaled->setRotation(engine::Quaternion::euler(0, 90, 0));  // its x points along world -z
    MoveConstantly* world = mover(plain);
    world->setMultiplier(3);
    MoveConstantly* local = mover(scaled);
    local->localSpace = true;

    engine.runFrames(2, kDt);
    EXPECT_FALSE(world->initialized);
    EXPECT_EQ(plain->position().x, 0.0f) << "before the level started";

    engine.runFrames(6, kDt);
    ASSERT_TRUE(world->initialized);
    // Positions are sampled after the start, so the distances below cover exactly six frames
    // however long the wait was.
    const engine::Vector3 plainAt = plain->position(), scaledAt = scaled->position();
    engine.runFrames(6, kDt);
    // One unit per second times 3 over 6/60 s gives 0.3.
    EXPECT_NEAR(plain->position().x - plainAt.x, 3 * 6 * kDt, 1e-4f);
    // In local space the target's scale of 2 stretches the step and its rotation turns x to -z: 2
    // * 6/60 = 0.2 along -z.
    EXPECT_NEAR(scaled->position().z - scaledAt.z, -2 * 6 * kDt, 1e-4f);
    EXPECT_NEAR(scaled->position().x - scaledAt.x, 0.0f, 1e-4f);
}

}  // namespace
