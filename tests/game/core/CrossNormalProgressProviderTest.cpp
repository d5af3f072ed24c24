/*
 * Checks a progress value that falls from 1 to 0 as a bone moves from its starting place to a
 * target. The provider records the direction and distance to the target once, in its first frame,
 * and later measures the bone against that record. make() therefore places both objects before it
 * runs the frame, and the tests move them afterwards.
 */
#include "game/core/CrossNormalProgressProvider.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/Level.h"

namespace {

// A bone at the origin and a target 4 along +x, inside a level; the provider starts in the first frame.
class CrossNormalTest : public ::testing::Test {
  protected:
    CrossNormalProgressProvider& make(engine::Vector3 bonePosition) {
        bone = &engine::GameObject::create("Bone", &level->transform())->transform();
        bone->setPosition(bonePosition);
        target = &engine::GameObject::create("Target", &level->transform())->transform();
        target->setPosition({4, 0, 0});
        auto* provider = engine::GameObject::create("Provider", &level->transform())
                             ->addComponent<CrossNormalProgressProvider>();
        provider->boneTransform = bone;
        provider->targetOrientation = target;
        // The start is measured in this frame, so a position set later counts as movement and not
        // as the start.
        engine.runFrames(1, 1.f / 60.f);
        return *provider;
    }

    engine::LogCapture log;
    engine::Engine engine;
    // Created in the member initialiser, which needs the engine declared above it to exist
    // already.
    Level* level = engine::GameObject::create("Level")->addComponent<Level>();
    engine::Transform* bone = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(CrossNormalTest, MeasuresOnlyAlongTheStartingLineAndStaysWithin0And1) {
    CrossNormalProgressProvider& provider = make({0, 0, 0});
    EXPECT_FLOAT_EQ(provider.originalPositionDistance, 4);
    struct Row {
        const char* where;
        engine::Vector3 bonePosition;
        float expected;
    };
    // Progress is the remaining distance along the starting line divided by 4. From (2, 3, -5) the
    // remainder along x is 2, giving 0.5, and the sideways part drops out. Past the target it is
    // -2 / 4, clamped to 0; behind the start it is 7 / 4, clamped to 1.
    for (const Row& row : {Row{"at the start", {0, 0, 0}, 1}, Row{"halfway", {2, 0, 0}, 0.5f},
                           Row{"halfway and sideways", {2, 3, -5}, 0.5f}, Row{"on the target", {4, 0, 0}, 0},
                           Row{"past the target", {6, 0, 0}, 0}, Row{"behind the start", {-3, 0, 0}, 1}}) {
        bone->setPosition(row.bonePosition);
        EXPECT_FLOAT_EQ(provider.getProgress(), row.expected) << row.where;
    }
}

TEST_F(CrossNormalTest, ABoneThatStartsOnItsTargetHasReachedItsGoal) {
    // Start and target coincide, so the distance is 0 and the direction a zero vector; progress is
    // a fixed 0 instead of a division by zero.
    CrossNormalProgressProvider& provider = make({4, 0, 0});
    EXPECT_FLOAT_EQ(provider.originalPositionDistance, 0);
    EXPECT_EQ(provider.originalPositionNormal, engine::Vector3::zero());
    EXPECT_EQ(provider.getProgress(), 0.f);
    bone->setPosition({0, 0, 0});
    EXPECT_EQ(provider.getProgress(), 0.f) << "no direction to measure along, whatever the bone does";
}

TEST_F(CrossNormalTest, TheStartIsFixedAndTheProviderNeverJoinsTheLevelsLifeCycle) {
    CrossNormalProgressProvider& provider = make({0, 0, 0});
    // The remainder is 8 - 4 = 4, and 4 / 4 gives 1. A distance measured anew from the old start
    // would be 8 and give 0.5.
    target->setPosition({8, 0, 0});
    bone->setPosition({4, 0, 0});
    EXPECT_FLOAT_EQ(provider.getProgress(), 1) << "the distance stays the one measured at the start";
    // Gives the level several frames in which it could have picked the provider up.
    engine.runFrames(8, 1.f / 60.f);
    EXPECT_FALSE(provider.didRegister);
    EXPECT_FALSE(provider.isInitialized());
}

}  // namespace
