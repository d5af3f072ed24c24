/*
 * Checks the customizations that turn a character's head, by comparing the head's rotation with
 * expected angles at known times. The scripted movements are first run on a bare object, where a
 * fixed time step puts each pose on a whole number of steps, and then on loaded characters. The
 * look-at tests place two characters, load the level and measure the angle between one head's
 * facing and the direction to the other head. Animation poses the head anew each frame and the
 * look-at customization turns it afterwards, so those tests separate whole frames from direct
 * calls to turnHead().
 */
#include "game/characters/customizations/HeadMovementCustomizations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ik/full_body_ik.h"
#include "engine/math/quaternion.h"
#include "game/guidepoints/IKUtils.h"
#include "tests/game/characters/CharacterLevelSupport.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using Type = HeadMovementEffectCharacterCustomization::Type;

// An Euler angle in -180 .. 180.
float signedAngle(float degrees) {
    // Expects 0 to 360, as Euler angles are read back: 352 becomes -8 and 3 stays 3, so small
    // turns to either side compare directly.
    return degrees > 180 ? degrees - 360 : degrees;
}

class HeadMovementTest : public chartest::CharacterLevelTest {
  protected:
    gametest::ScopedTemplate one{
        chartest::kTemplateOne, [this](engine::GameObject& root) { CharacterTestRig::build(root, &avatar); }};

    // A head movement that never wakes, driving a plain head object.
    HeadMovementEffectCharacterCustomization* standalone() {
        // Each call makes a new, unrotated head and stores it in the fixture, so a loop that calls
        // this again starts from rest. The movement's own object stays inactive, and the tests
        // call its methods directly.
        head = &engine::GameObject::create("Head")->transform();
        return engine::GameObject::createInactive("Movement")
            ->addComponent<HeadMovementEffectCharacterCustomization>();
    }
    template <class T>
    T* customization(CharacterPlaceholder& p) {
        // Active from the start, so its fields have to be set before the level loads.
        return engine::GameObject::create("Customization", &p.transform())->addComponent<T>();
    }
    engine::Transform* headOf(CharacterPlaceholder& p) {
        return IKUtils::getHead(p.getCharacter()->getAnimator());
    }
    void steps(int n) { engine.runFrames(n, kStep); }

    static constexpr float kStep = 0.025f;  // 0.075 s = 3 steps, 0.15 s = 6 steps
    engine::Transform* head = nullptr;
};

TEST_F(HeadMovementTest, TalkingNodsAboutLocalRightThroughSixStepsForFiveCycles) {
    HeadMovementEffectCharacterCustomization* movement = standalone();
    movement->talk(head, 0.1f, 0.15f);
    EXPECT_EQ(movement->tween.loops(), 5);
    // Each pair is a number of steps and the angle reached after them. The counts add up to 21
    // steps, and 21 * 0.025 s = 0.525 s is one cycle; the largest turn is the -8 after 18 steps.
    const std::vector<std::pair<int, float>> expected = {{3, 3}, {6, -2}, {3, 0}, {3, -3}, {3, -8}, {3, 0}};
    // A second cycle must give the same angles, which shows that the turns do not add up from one
    // cycle to the next.
    for (int cycle = 0; cycle < 2; ++cycle)
        for (const auto& [count, angle] : expected) {
            steps(count);
            EXPECT_NEAR(signedAngle(head->localEulerAngles().x), angle, 0.01f) << "cycle " << cycle;
            EXPECT_NEAR(signedAngle(head->localEulerAngles().y), 0, 0.01f);
        }
    // Two of the five cycles are done, leaving 63 steps. After 62 of them, step 104 of 105, the
    // tween must still run; two more steps take it past the end.
    steps(21 * 3 - 1);
    EXPECT_TRUE(movement->tween.isActive()) << "five cycles of 0.525 s";
    steps(2);
    EXPECT_FALSE(movement->tween.isActive());
}

TEST_F(HeadMovementTest, LookRightGlancesToItsSideAndFlipTurnsItToTheOther) {
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "flipped" : "plain");
        HeadMovementEffectCharacterCustomization* movement = standalone();
        movement->flip = flip;
        movement->lookRight(head, 0.9f, 1);
        const float a = flip ? -27.f : 27.f;
        steps(20);
        EXPECT_NEAR(signedAngle(head->localEulerAngles().y), a, 0.01f);
        steps(40);
        // The second glance is 5 degrees lower in both cases and is not mirrored: 22 degrees
        // plain, -32 flipped.
        EXPECT_NEAR(signedAngle(head->localEulerAngles().y), a - 5, 0.01f);
        EXPECT_NEAR(movement->tween.duration(), 5, 1e-4f) << "two glances and a 2 s pause";
    }
}

TEST_F(HeadMovementTest, ThePlacedMovementsPickTheirPaceAndTalkingIgnoresIntensity) {
    CharacterPlaceholder* alert = placeholder(chartest::kModelOne);
    CharacterPlaceholder* around = placeholder(chartest::kModelOne);
    CharacterPlaceholder* talking = placeholder(chartest::kModelOne);
    auto* alertMovement = customization<HeadMovementEffectCharacterCustomization>(*alert);
    auto* aroundMovement = customization<HeadMovementEffectCharacterCustomization>(*around);
    aroundMovement->movementType = Type::LookAround;
    loadLevel();
    // Nothing else poses the talking head: its turns are the nod's alone.
    ConfigurableCharacter* talker = talking->getCharacter();
    talker->getAnimator()->getComponent<engine::FullBodyIK>()->setEnabled(false);
    talker->getPuppet()->setEnabled(false);
    talker->getAnimator()->setEnabled(false);
    engine::Transform* nodding = headOf(*talking);
    // Taken once nothing else poses the head, as the rest pose from which the nod is measured.
    const Quaternion r0 = nodding->localRotation();
    // Added after loading, it customizes at once.
    engine::GameObject* talkObject = engine::GameObject::createInactive("Talk", &talking->transform());
    auto* talkMovement = talkObject->addComponent<HeadMovementEffectCharacterCustomization>();
    talkMovement->movementType = Type::TalkShort;
    // If talking used the intensity, the nod would come out far from the 8 degrees expected below.
    talkMovement->intensity = 5;
    talkObject->setActive(true);
    // Eleven steps are 0.275 s, just over the longest wait, so the tween has started whatever wait
    // was drawn.
    for (int step = 0; step < 11; ++step)
        steps(1);  // past the random wait of at most 0.25 s
    ASSERT_TRUE(talkMovement->tween.isActive());
    ASSERT_TRUE(alertMovement->tween.isActive());
    ASSERT_TRUE(aroundMovement->tween.isActive());
    EXPECT_NEAR(aroundMovement->tween.duration(), 3.5f, 1e-4f);
    EXPECT_NEAR(alertMovement->tween.duration(), 1.75f, 1e-4f) << "twice as fast";
    EXPECT_EQ(talkMovement->tween.loops(), 5);
    float largest = 0;
    // Forty steps are 1 s, more than one whole cycle of 21 steps, so the largest turn is met
    // wherever in the cycle the loop begins.
    for (int step = 0; step < 40; ++step) {
        steps(1);
        // The angle between two rotations has no sign, so the turn of -8 degrees is measured as 8.
        largest = std::fmax(largest, Quaternion::angle(nodding->localRotation(), r0));
    }
    EXPECT_NEAR(largest, 8, 0.5f) << "the nod keeps its fixed size: its largest turn is 8 degrees";

    talkMovement->setEnabled(false);
    EXPECT_FALSE(talkMovement->tween.isActive()) << "disabling kills it";
}

class HeadLookAtTest : public HeadMovementTest {
  protected:
    // Call before loadLevel(), since it creates both placeholders. Seen from the origin, 4 to the
    // side and 3 ahead is about 53 degrees off the forward axis, well clear of the 20 degrees the
    // tests compare with. A maxAngleDelta of 0 means no limit.
    HeadKeepLookingAtTargetCustomization* watcher(float maxAngleDelta) {
        looker = placeholder(chartest::kModelOne);
        other = placeholder(chartest::kModelOne);
        other->transform().setPosition(Vector3(4, 0, 3));
        auto* look = customization<HeadKeepLookingAtTargetCustomization>(*looker);
        look->other = other;
        look->maxAngleDelta = maxAngleDelta;
        return look;
    }
    // The direction is worked out again from the current head positions on each call, and both
    // characters must have spawned. The result is 0 only when the whole rotation matches,
    // including any tilt about the view direction.
    float angleToTarget() {
        engine::Transform* own = headOf(*looker);
        const Vector3 towards = headOf(*other)->position() - own->position();
        return Quaternion::angle(own->rotation(), Quaternion::lookRotation(towards));
    }
    CharacterPlaceholder* looker = nullptr;
    CharacterPlaceholder* other = nullptr;
};

TEST_F(HeadLookAtTest, WithoutALimitTheHeadFacesTheOtherHeadEveryFrame) {
    watcher(0);
    loadLevel();
    // Several frames are checked because animation poses the head again in each one, and a single
    // turn after loading would not last.
    for (int frame = 0; frame < 3; ++frame) {
        frames(1);
        EXPECT_NEAR(angleToTarget(), 0, 0.1f);
    }
}

TEST_F(HeadLookAtTest, ALimitTurnsAtMostThatManyDegreesATurnUntilItArrives) {
    HeadKeepLookingAtTargetCustomization* look = watcher(5);
    loadLevel();
    // Each frame the animation poses the head again and the member turns it from there, after animation.
    const float afterFrame = angleToTarget();
    EXPECT_GT(afterFrame, 20) << "the target is well to the side";
    // Turn after turn within one frame, nothing poses the head in between.
    std::vector<float> angles{afterFrame};
    // Twelve turns of 5 degrees cover 60 degrees, enough to arrive from the starting angle; turns
    // left over must keep the head on target.
    for (int turn = 0; turn < 12; ++turn) {
        look->turnHead();
        angles.push_back(angleToTarget());
    }
    for (size_t i = 1; i < angles.size(); ++i) {
        // A turn may close at most 5 degrees, with 0.01 for rounding, and the next check forbids
        // any step away from the target.
        EXPECT_GE(angles[i], angles[i - 1] - 5.01f) << "turn " << i;
        EXPECT_LE(angles[i], angles[i - 1]) << "turn " << i;
    }
    EXPECT_NEAR(angles[1], afterFrame - 5, 0.01f);
    EXPECT_NEAR(angles.back(), 0, 0.1f);
}

TEST_F(HeadLookAtTest, TheHeadStopsTurningOnceTheOtherCharacterIsGone) {
    HeadKeepLookingAtTargetCustomization* look = watcher(0);
    loadLevel();
    engine::Transform* own = headOf(*looker);
    // Destroys the spawned character and leaves its placeholder in place, so the customization
    // loses its target while running.
    engine::destroy(other->instance.get());
    frames(2);
    EXPECT_FALSE(look->target.get());
    // The pose after the loss is the reference: three more frames must not turn the head away from
    // it.
    const Quaternion settled = own->rotation();
    frames(3);
    EXPECT_NEAR(Quaternion::angle(own->rotation(), settled), 0, 0.01f);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "HeadKeepLookingAtTargetCustomization"));
}

TEST_F(HeadLookAtTest, WithoutTheOtherCharacterItLogsOnceAndLeavesTheHeadToItsAnimation) {
    HeadKeepLookingAtTargetCustomization* look = watcher(0);
    // Clears only the customization's reference. The fixture still holds the second character, so
    // angleToTarget() can go on measuring.
    look->other = {};
    loadLevel();
    // Five frames would repeat the message if the missing head were reported each time.
    frames(5);
    EXPECT_EQ(
        log.count(
            "HeadKeepLookingAtTargetCustomization on Customization finds no head of the other character"),
        1u);
    EXPECT_GT(angleToTarget(), 20);
}

}  // namespace
