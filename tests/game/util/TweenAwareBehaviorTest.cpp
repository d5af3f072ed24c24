/*
 * Checks that tweens registered with the component die when it is disabled or its object is
 * deactivated or destroyed, while an unregistered tween runs on. Tween state is static and would
 * carry over between tests, so the fixture resets it before and after each one.
 */
#include "game/util/TweenAwareBehavior.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace {

class TweenAwareBehaviorTest : public ::testing::Test {
  protected:
    TweenAwareBehaviorTest() { engine::Tweens::reset(); }
    ~TweenAwareBehaviorTest() override { engine::Tweens::reset(); }

    // Runs the value to 1 in one second. The float is captured by reference and must outlive the
    // tween's last update.
    engine::TweenHandle tweenOf(float& value) {
        return engine::Tweens::to([&value] { return value; }, [&value](float v) { value = v; }, 1.f, 1.f);
    }

    engine::LogCapture log;
    engine::Engine engine;
    // Initialisers run in declaration order: the object needs the engine, and the owner needs the
    // object.
    engine::GameObject* object = engine::GameObject::create("Owner");
    TweenAwareBehavior* owner = object->addComponent<TweenAwareBehavior>();
};

TEST_F(TweenAwareBehaviorTest, DisablingKillsTheRegisteredTweensOnly) {
    float registered = 0, other = 0;
    engine::TweenHandle mine = owner->registerTween(tweenOf(registered));
    engine::TweenHandle theirs = tweenOf(other);
    EXPECT_EQ(owner->tweens.size(), 1u);

    owner->setEnabled(false);
    // Ten frames of 0.05 s make 0.5 s, half of the duration, so the unregistered tween has moved
    // but not ended.
    engine.runFrames(10, 0.05f);

    EXPECT_FALSE(mine.isActive());
    EXPECT_FLOAT_EQ(registered, 0.f);
    EXPECT_TRUE(theirs.isActive());
    EXPECT_GT(other, 0.f);
}

TEST_F(TweenAwareBehaviorTest, DeactivatingOrDestroyingTheObjectKillsThemToo) {
    float a = 0, b = 0;
    engine::TweenHandle first = owner->registerTween(tweenOf(a));
    object->setActive(false);
    EXPECT_FALSE(first.isActive());

    object->setActive(true);
    engine::TweenHandle second = owner->registerTween(tweenOf(b));
    engine::destroy(object);
    // Unlike destroyImmediate, destroy is given a step to take effect before the check.
    engine.step(0.05f);
    EXPECT_FALSE(second.isActive());
}

}  // namespace
