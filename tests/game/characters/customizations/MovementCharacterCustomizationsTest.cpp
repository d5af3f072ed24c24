/*
 * Hangs movement customizations below a placeholder, loads the level and checks where the
 * character's animator ends up and which clip players run on it. The fixture constructor prepares
 * the clips, the controller and the path. A test then creates a placeholder, adds a customization,
 * sets its fields and calls loadLevel last, so the fields are in place when the customization
 * starts. Results are read from the customization, from the mover component it creates, or from
 * the animator's transform after a number of frames, at 60 frames a second.
 */
#include "game/characters/customizations/MovementCharacterCustomizations.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/math/quaternion.h"
#include "game/characters/animation/PlayAnimationByClip.h"
#include "tests/engine/math/printers.h"
#include "tests/game/characters/CharacterLevelSupport.h"

namespace {

using engine::Vector3;
using Rotation = MoveAnimatorCharacterTo::RotationType;

// The test character with a looping 1 s "Walk" and a 1 s "Idle", and a straight path along x
// from 0 to 10.
class MovementCustomizationTest : public chartest::CharacterLevelTest {
  protected:
    // The members declared below are already built when this body runs, so the clips and the
    // controller can be filled here. The path hangs below the level object, which the base fixture
    // has made by now.
    MovementCustomizationTest() {
        walk = clip("Walk", true);
        idle = clip("Idle", false);
        controller.addLayer();
        controller.addState(idle);
        controller.addState(walk);
        engine::GameObject* pathObject = engine::GameObject::create("Path", &levelObject->transform());
        path = pathObject->addComponent<engine::PathCreator>();
        path->setBezierPath(engine::BezierPath({{0, 0, 0}, {10, 0, 0}}));
    }
    // The returned pointer stays valid when the vector grows, since only the owning unique_ptrs
    // move and not the clips.
    engine::AnimationClip* clip(const char* name, bool loop) {
        auto c = std::make_unique<engine::AnimationClip>(name);
        c->setLength(1);
        c->setLooping(loop);
        clips.push_back(std::move(c));
        return clips.back().get();
    }
    // The object takes the name of the type, which is why the log line expected for a missing path
    // shows the same name twice, once for the component and once for its object. It is created
    // active, so no test has to activate it after loading.
    template <class T>
    T* add(CharacterPlaceholder& p) {
        // The argument depends on T, which makes the whole create call dependent, so the template
        // keyword has to precede addComponent.
        return engine::GameObject::create(T::staticTypeName(), &p.transform())->template addComponent<T>();
    }
    engine::Animator* animatorOf(CharacterPlaceholder& p) { return p.getCharacter()->getAnimator(); }
    // The clip players running on the character's animator, by clip.
    std::vector<engine::AnimationClip*> playedClips(CharacterPlaceholder& p) {
        // A player without a clip would show up as nullptr. Comparing the whole list also catches
        // a player left running beside the expected one.
        std::vector<engine::AnimationClip*> out;
        for (auto* player : animatorOf(p)->gameObject().getComponents<PlayAnimationByClip>())
            out.push_back(player->clip.get());
        return out;
    }

    // Declared before the controller and the template, so on teardown the clips are destroyed
    // after the states that refer to them.
    std::vector<std::unique_ptr<engine::AnimationClip>> clips;
    engine::AnimatorController controller;
    engine::AnimationClip* walk = nullptr;
    engine::AnimationClip* idle = nullptr;
    engine::PathCreator* path = nullptr;
    // Each built character gets the address of the fixture's controller, so the controller is
    // declared first and outlives the template.
    gametest::ScopedTemplate one{
        chartest::kTemplateOne, [this](engine::GameObject& root) {
            CharacterTestRig::build(root, &avatar);
            root.getComponentInChildren<engine::Animator>(true)->setRuntimeAnimatorController(&controller);
        }};
};

// Duration, progress and walk clip keep their defaults. With these nothing is left to walk: the
// tween has ended by the time loadLevel returns and the idle clip's player is the only one.
TEST_F(MovementCustomizationTest, APathWalkWithTheDefaultsEndsAtOnceWithTheIdleClip) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    auto* walkAlong = add<MoveAlongPathCharacterCustomization>(*p);
    walkAlong->bezierPath = path;
    walkAlong->idle = idle;
    loadLevel();
    EXPECT_FALSE(walkAlong->tween.isActive());
    EXPECT_EQ(playedClips(*p), std::vector<engine::AnimationClip*>{idle});
}

// The placeholder stands at (4, 0, 3). The nearest point of the path from x 0 to x 10 is (4, 0,
// 0), which is 4 / 10 = 0.4 of the way, and this value replaces the -1 in the field.
TEST_F(MovementCustomizationTest, APathWalkFromBelowZeroStartsAtTheNearestPointAndStoresIt) {
    engine::GameObject* spot = engine::GameObject::create("Spot", &levelObject->transform());
    spot->transform().setPosition({4, 0, 3});
    CharacterPlaceholder* p = placeholder(chartest::kModelOne, &spot->transform());
    auto* walkAlong = add<MoveAlongPathCharacterCustomization>(*p);
    walkAlong->bezierPath = path;
    walkAlong->originalDistanceProgress = -1;
    walkAlong->targetDistanceProgress = 1;
    walkAlong->duration = 2;
    walkAlong->walk = walk;
    loadLevel(6);
    EXPECT_NEAR(walkAlong->originalDistanceProgress, 0.4f, 0.01f);
    const Vector3 body = animatorOf(*p)->transform().position();
    EXPECT_NEAR(body.z, 0, 1e-3f) << "on the path";
    EXPECT_GT(body.x, 3.99f);
    EXPECT_LT(body.x, 5.f);
    EXPECT_EQ(playedClips(*p), std::vector<engine::AnimationClip*>{walk});
    // 130 frames are about 2.2 s, longer than the duration of 2 s, so the body has reached the end
    // of the path.
    frames(130);
    EXPECT_NEAR(animatorOf(*p)->transform().position().x, 10, 1e-3f);
}

// turns is the expected result: true when the body ends up facing as the customization does, false
// when it still faces along the path.
struct EndTurnCase {
    const char* name;
    Rotation rotation;
    bool turns;
};

class EndTurnTest : public MovementCustomizationTest, public ::testing::WithParamInterface<EndTurnCase> {};

// The customization faces -z and the path runs along +x, 90 degrees apart, so a body cannot be
// within 1 degree of both. The walk takes 0.5 s of the 90 frames (1.5 s), which leaves about a
// second for a turn at the end.
TEST_P(EndTurnTest, OnlyTheEndRotationsTurnToTheCustomizationAtTheEnd) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    auto* walkAlong = add<MoveAlongPathCharacterCustomization>(*p);
    walkAlong->transform().setRotation(engine::Quaternion::euler(0, 180, 0));
    walkAlong->bezierPath = path;
    walkAlong->targetDistanceProgress = 0.5f;
    walkAlong->duration = 0.5f;
    walkAlong->rotation = GetParam().rotation;
    loadLevel();
    frames(90);
    const engine::Quaternion facing = animatorOf(*p)->transform().rotation();
    // The path runs along +x: during the walk the body turns that way, whatever the rotation type.
    const Vector3 forward = facing * Vector3(0, 0, 1);
    const float toPath = engine::Vector3::angle(forward, {1, 0, 0});
    const float toCustomization = engine::Quaternion::angle(facing, walkAlong->transform().rotation());
    if (GetParam().turns) {
        EXPECT_LT(toCustomization, 1.f);
    } else {
        EXPECT_LT(toPath, 1.f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EndTurnTest,
                         ::testing::Values(EndTurnCase{"None", Rotation::None, false},
                                           EndTurnCase{"AtEnd", Rotation::RotateAtEnd, true},
                                           EndTurnCase{"ToMovementAndAtEnd",
                                                       Rotation::RotateToMovementAndAtEnd, true}),
                         [](const ::testing::TestParamInfo<EndTurnCase>& info) { return info.param.name; });

TEST_F(MovementCustomizationTest, APathWalkWithoutAPathReportsItAndLeavesTheCharacter) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    auto* walkAlong = add<MoveAlongPathCharacterCustomization>(*p);
    walkAlong->walk = walk;
    loadLevel();
    EXPECT_EQ(
        log.count("MoveAlongPathCharacterCustomization on MoveAlongPathCharacterCustomization has no Bezier "
                  "path to walk"),
        1u);
    // A walk clip is set, so the empty list shows that the missing path stops the customization
    // before it adds a clip player.
    EXPECT_TRUE(playedClips(*p).empty());
    EXPECT_FALSE(walkAlong->tween.isActive());
}

struct WalkToCase {
    const char* name;
    bool idleIsWalk;
};

class WalkToTest : public MovementCustomizationTest, public ::testing::WithParamInterface<WalkToCase> {};

TEST_P(WalkToTest, AnIdleThatIsTheLoopingWalkKeepsWalking) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    engine::GameObject* goal = engine::GameObject::create("Goal", &levelObject->transform());
    goal->transform().setPosition({2, 0, 0});
    auto* walkTo = add<MoveToCharacterCustomization>(*p);
    walkTo->target = goal;
    walkTo->walk = walk;
    walkTo->idle = GetParam().idleIsWalk ? walk : idle;
    loadLevel();
    // The mover is added to the goal object, not to the character, and refers to the character's
    // animator.
    auto* mover = goal->getComponent<MoveAnimatorCharacterTo>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->animator.get(), animatorOf(*p));
    EXPECT_TRUE(mover->walk.empty());
    EXPECT_TRUE(mover->idle.empty());
    EXPECT_EQ(mover->walkClip.get(), walk);
    // A looping walk given as idle is not handed on, so the mover has no clip to change to on
    // arrival.
    EXPECT_EQ(mover->idleClip.get(), GetParam().idleIsWalk ? nullptr : idle);
    EXPECT_FLOAT_EQ(mover->idleFadeDuration, 0.15f);
    frames(90);
    EXPECT_EQ(animatorOf(*p)->transform().position(), Vector3(2, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, WalkToTest,
                         ::testing::Values(WalkToCase{"IdleIsTheWalk", true}, WalkToCase{"OwnIdle", false}),
                         [](const ::testing::TestParamInfo<WalkToCase>& info) { return info.param.name; });

TEST_F(MovementCustomizationTest, ConstantMotionScalesWithItsMultiplier) {
    CharacterPlaceholder* p = placeholder(chartest::kModelOne);
    auto* slide = add<MoveConstantlyCharacterCustomization>(*p);
    slide->moveDelta = {1, 0, 0};
    // Set before loading, so the body has not slid when start is read.
    slide->multiplier = 0;
    loadLevel();
    engine::Transform& body = animatorOf(*p)->transform();
    const Vector3 start = body.position();
    frames(30);
    EXPECT_EQ(body.position(), start) << "a multiplier of 0 holds it in place";
    // Changes the speed of a motion that is already running, without restarting the customization.
    slide->setMultiplier(2);
    frames(30);
    EXPECT_NEAR(body.position().x - start.x, 1, 1e-3f) << "2 units a second for half a second";
}

}  // namespace
