/*
 * Drives bone pins, their weight setter, the two-pin cross-fade and the stretch holder through
 * whole engine frames, and compares the bone's local pose or the pins' weights with values worked
 * out by hand. The fixture builds an arm with one bone and a writer that overwrites the bone's
 * pose in every update, so what happens in the late update is measured against a fresh pose. Tests
 * add pins beside the bone, set their switches, run frames of a sixtieth of a second and read the
 * outcome.
 */
#include "game/characters/behaviours/PinAnimatorBone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/support/test_names.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Stands in for the animator: writes the bone's animated local pose in every frame's update, before the
// late update in which the pins act.
class PoseWriter : public engine::Behaviour {
    PP_TYPE_INLINE(PoseWriter, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> bone;
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    Vector3 scale{1, 1, 1};

  protected:
    // The whole local pose is overwritten, so nothing a pin did in the previous frame survives
    // into the next blend. An empty handle skips the write.
    void update() override {
        if (engine::Transform* t = bone.get()) {
            t->setLocalPosition(position);
            t->setLocalRotation(rotation);
            t->setLocalScale(scale);
        }
    }
};

class PinAnimatorBoneTest : public ::testing::Test {
  protected:
    PinAnimatorBoneTest() {
        arm = engine::GameObject::create("Arm");
        // The bone and the pins share the arm as parent, so a pin's local pose and the bone's can
        // be compared number for number.
        bone = &engine::GameObject::create("Bone", &arm->transform())->transform();
        writer = arm->addComponent<PoseWriter>();
        writer->bone = bone;
        writer->position = Vector3(0, 1, 0);
        // This pose has to match kAnimated and the expected position (0, 1, 0) in the cases below.
        writer->rotation = Quaternion::euler(10, 40, 20);
        writer->scale = Vector3(1, 1, 1);
    }
    // Sets the pin's pose and bone only. Its weight and its position, rotation and scale switches
    // keep the component's defaults until the test changes them.
    PinAnimatorBone* pinAt(Vector3 position, Quaternion rotation, Vector3 scale) {
        engine::GameObject* object = engine::GameObject::create("Pin", &arm->transform());
        object->transform().setLocalPosition(position);
        object->transform().setLocalRotation(rotation);
        object->transform().setLocalScale(scale);
        auto* pin = object->addComponent<PinAnimatorBone>();
        pin->bone = bone;
        return pin;
    }
    void frames(int n) { engine.runFrames(n, 1.f / 60.f); }

    // Declared before the engine, so it is constructed first and destroyed last and covers the
    // engine's whole life.
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* arm = nullptr;
    engine::Transform* bone = nullptr;
    PoseWriter* writer = nullptr;
};

struct PinCase {
    std::string name;
    float weight;
    bool position, rotation, scale, ignoreY;
    Vector3 expectedPosition;
    Quaternion expectedRotation;
    Vector3 expectedScale;
};

class PinAnimatorBoneCases : public PinAnimatorBoneTest, public ::testing::WithParamInterface<PinCase> {};

// The animated pose: position (0, 1, 0), rotation (10, 40, 20), scale 1. The pin: position (2, 0, 0),
// rotation (50, 80, 5), scale 3.
const Quaternion kAnimated = Quaternion::euler(10, 40, 20);
const Quaternion kPinned = Quaternion::euler(50, 80, 5);

// Rotation and scale blend with the weight held to 0..1: scale at 0.5 is 1 + (3 - 1) * 0.5 = 2,
// and weight 2 gives 3, not 5. Position is copied at weight 1 and at -1 alike, while 0 leaves it
// alone. Ignoring y first mixes a target by Euler angle, x 50 and z 5 from the pin with y 40 from
// the animation, and then blends towards that.
INSTANTIATE_TEST_SUITE_P(
    Weights, PinAnimatorBoneCases,
    ::testing::Values(
        PinCase{"FullWeightTakesThePin", 1, true, true, true, false, {2, 0, 0}, kPinned, {3, 3, 3}},
        PinCase{"HalfWeightBlendsRotationAndScale",
                0.5f,
                false,
                true,
                true,
                false,
                {0, 1, 0},
                Quaternion::lerp(kAnimated, kPinned, 0.5f),
                {2, 2, 2}},
        PinCase{"ZeroWeightLeavesEverything", 0, true, true, true, false, {0, 1, 0}, kAnimated, {1, 1, 1}},
        PinCase{"NegativeWeightStillCopiesThePosition",
                -1,
                true,
                true,
                true,
                false,
                {2, 0, 0},
                kAnimated,
                {1, 1, 1}},
        PinCase{"WeightAboveOneScalesAsOne", 2, false, false, true, false, {0, 1, 0}, kAnimated, {3, 3, 3}},
        PinCase{"IgnoredYKeepsTheAnimatedYAngle",
                1,
                false,
                true,
                false,
                true,
                {0, 1, 0},
                Quaternion::euler(50, 40, 5),
                {1, 1, 1}},
        PinCase{"IgnoredYAtHalfWeightBlendsTowardsTheMixedTarget",
                0.5f,
                false,
                true,
                false,
                true,
                {0, 1, 0},
                Quaternion::lerp(kAnimated, Quaternion::euler(50, 40, 5), 0.5f),
                {1, 1, 1}}),
    [](const auto& info) { return testsupport::testNameOf(info.param.name); });

TEST_P(PinAnimatorBoneCases, EachFrameAfterAnimationTheBoneTakesThePinByItsWeight) {
    const PinCase& c = GetParam();
    PinAnimatorBone* pin = pinAt({2, 0, 0}, kPinned, {3, 3, 3});
    pin->weight = c.weight;
    pin->position = c.position;
    pin->rotation = c.rotation;
    pin->scale = c.scale;
    pin->ignoredAxis.y = c.ignoreY;
    for (int frame = 0; frame < 3; ++frame) {
        frames(1);  // the animation writes its pose again each frame: the result does not build up
        EXPECT_NEAR((bone->localPosition() - c.expectedPosition).magnitude(), 0, 1e-4f);
        EXPECT_NEAR(Quaternion::angle(bone->localRotation(), c.expectedRotation), 0, 0.05f);
        EXPECT_NEAR((bone->localScale() - c.expectedScale).magnitude(), 0, 1e-4f);
    }
}

TEST_F(PinAnimatorBoneTest, HalfWeightIsTheHalfwayRotationBetweenAnimationAndPin) {
    writer->rotation = Quaternion::identity();
    PinAnimatorBone* pin = pinAt({}, Quaternion::euler(60, 0, 0), {1, 1, 1});
    pin->rotation = true;
    pin->weight = 0.5f;
    // In a second frame a blend that fed on its own result would reach 45 degrees instead of 30.
    frames(2);
    EXPECT_NEAR(Quaternion::angle(bone->localRotation(), Quaternion::euler(30, 0, 0)), 0, 0.05f);
}

TEST_F(PinAnimatorBoneTest, APinWithoutItsBoneLogsOnceAndTheOthersGoOn) {
    PinAnimatorBone* lost = pinAt({}, kPinned, {1, 1, 1});
    // Clears the bone that pinAt has set; four frames then have to give one log line, not four.
    lost->bone = {};
    lost->rotation = true;
    PinAnimatorBone* fine = pinAt({5, 0, 0}, kPinned, {1, 1, 1});
    fine->position = true;
    frames(4);
    EXPECT_EQ(log.count("PinAnimatorBone on Pin has no bone to pin"), 1u);
    EXPECT_NEAR(bone->localPosition().x, 5, 1e-5f);
}

TEST_F(PinAnimatorBoneTest, TheWeightSetterSetsAtOnceForNoDurationAndStopsWhereItIsWhenKilled) {
    PinAnimatorBone* pin = pinAt({}, kPinned, {1, 1, 1});
    // Created inactive so that the fields are filled in before the first enabling, which is when
    // the setter applies them.
    engine::GameObject* object = engine::GameObject::createInactive("Setter");
    auto* setter = object->addComponent<SetPinAnimatorBoneWeight>();
    setter->bone = pin;
    setter->pinWeight = 0.25f;
    setter->duration = 0;
    object->setActive(true);
    EXPECT_FLOAT_EQ(pin->weight, 0.25f) << "in the enabling call";

    // Enabling is what starts a change, so the setter is switched off before it gets its new
    // values and on again after.
    setter->setEnabled(false);
    setter->pinWeight = 1;
    setter->duration = 1;
    setter->killTweenWhenDisabled = true;
    setter->setEnabled(true);
    frames(30);
    setter->setEnabled(false);
    const float halfway = pin->weight;
    EXPECT_GT(halfway, 0.25f);
    EXPECT_LT(halfway, 1);
    // Longer than the half second that was left: a tween still running would have reached 1 by
    // now.
    frames(60);
    EXPECT_FLOAT_EQ(pin->weight, halfway);
}

TEST_F(PinAnimatorBoneTest, TheCrossFadeRunsBothPhasesFromFixedStartsAndResumesWhereItPaused) {
    PinAnimatorBone* from = pinAt({}, kPinned, {1, 1, 1});
    PinAnimatorBone* to = pinAt({}, kPinned, {1, 1, 1});
    // Both weights start away from the fade's own 1 and 0. Had it begun from 0.4, the first
    // readings would be 0.1 and 0.85 instead of 0.25 and 0.75.
    from->weight = 0.4f;
    to->weight = 0.4f;
    auto* fade = engine::GameObject::create("Fade")->addComponent<FadeBetweenTwoAnimatorBonePins>();
    fade->from = from;
    fade->to = to;
    fade->duration = 1;
    frames(30);  // half of phase one, eased (out quad: 0.75 of the way)
    EXPECT_NEAR(from->weight, 0.25f, 1e-3f);
    EXPECT_NEAR(to->weight, 0.75f, 1e-3f);

    fade->setEnabled(false);
    frames(60);
    EXPECT_NEAR(from->weight, 0.25f, 1e-3f) << "paused";
    fade->setEnabled(true);
    // Out quad at 0.75 s: 1 - 0.25 * 0.25 = 0.9375 of the way from 1 to 0, which leaves 0.0625.
    frames(15);
    EXPECT_NEAR(from->weight, 0.0625f, 1e-3f) << "resumed at 0.5 s of the phase, now at 0.75 s";

    // The phase computes the weight from its fixed ends, so this foreign value is overwritten and
    // the phase still finishes at 0.
    from->weight = 0.9f;  // someone else writes the weight meanwhile
    frames(15);
    EXPECT_NEAR(from->weight, 0, 1e-3f);
    EXPECT_NEAR(to->weight, 1, 1e-3f);
    frames(30);  // phase two runs back from fixed starts
    EXPECT_NEAR(from->weight, 0.75f, 1e-3f);
    EXPECT_NEAR(to->weight, 0.25f, 1e-3f);
    frames(30 + 30);  // and phase one again
    EXPECT_NEAR(from->weight, 0.25f, 1e-3f);
}

TEST_F(PinAnimatorBoneTest, TheStretchHolderKeepsItsStartLocalPositionAgainstTheAnimation) {
    engine::GameObject* hand = engine::GameObject::create("Hand", &arm->transform());
    hand->transform().setLocalPosition(Vector3(0, -1, 0));
    hand->addComponent<LimbStretchHack>();
    writer->bone = &hand->transform();
    writer->position = Vector3(0, -3, 0);  // the animation stretches the limb
    frames(3);
    EXPECT_NEAR((hand->transform().localPosition() - Vector3(0, -1, 0)).magnitude(), 0, 1e-6f);
}

// The default duration is 0: an endless sequence of no length must not hold up the frame.
TEST_F(PinAnimatorBoneTest, ACrossFadeOfNoDurationKeepsTheFrameGoing) {
    PinAnimatorBone* from = pinAt({}, kPinned, {1, 1, 1});
    PinAnimatorBone* to = pinAt({}, kPinned, {1, 1, 1});
    auto* fade = engine::GameObject::create("Fade")->addComponent<FadeBetweenTwoAnimatorBonePins>();
    fade->from = from;
    fade->to = to;
    frames(3);
    // Which phase the fade stands in is left open. Fixed are the range and the sum, as the two
    // weights mirror each other.
    EXPECT_GE(from->weight, 0);
    EXPECT_LE(from->weight, 1);
    EXPECT_FLOAT_EQ(from->weight + to->weight, 1);
}

}  // namespace
