/*
 * Checks the joints, masses and forces that customizations put on the ragdoll of a loaded
 * character. The base fixture loads the level first; a test then adds an inactive customization,
 * sets its fields and calls run, which activates it and steps one frame, so the fields must be set
 * before run. Expected bodies are looked up by bone through body(). Where a test loops over
 * variants, the rounds share one character, so each round has to undo what it did before the next
 * begins.
 */
#include "game/characters/customizations/PhysicsCustomizations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/joint.h"
#include "tests/engine/math/printers.h"
#include "tests/game/characters/customizations/LoadedCharacterSupport.h"

namespace {

using engine::HumanBodyBones;
using engine::Vector3;

class PhysicsCustomizationsTest : public chartest::LoadedCharacterTest {
  protected:
    // Axes 0 to 2 are the linear ones and axis + 3 the angular ones. The pinned bone may stray up
    // to limit from the pin while the drive pulls it back, and it may turn freely.
    static void expectLimitedPin(const engine::ConfigurableJoint& joint, float limit) {
        EXPECT_FLOAT_EQ(joint.linearLimit().limit, limit);
        EXPECT_EQ(joint.linearLimit().bounciness, 0);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(joint.drive(axis).positionSpring, 10000) << axis;
            EXPECT_EQ(joint.drive(axis).positionDamper, 10) << axis;
            EXPECT_EQ(joint.drive(axis).maximumForce, 10000) << axis;
            EXPECT_EQ(joint.motion(axis), engine::ConfigurableJointMotion::Limited) << axis;
            EXPECT_EQ(joint.motion(axis + 3), engine::ConfigurableJointMotion::Free) << "angular " << axis;
        }
    }
};

// A limit of exactly 0 selects the FixedJoint, 0.1 the ConfigurableJoint. The bone keeps its
// default, the hips.
TEST_F(PhysicsCustomizationsTest, APinWithoutLimitIsFixedAndWithALimitSpringyAndLimited) {
    for (float limit : {0.f, 0.1f}) {
        auto* pin = add<PinBoneCharacterCustomization>();
        pin->limit = limit;
        pin->transform().setPosition({3, 0, 0});
        run(pin);
        engine::Joint* joint = pin->joint.get();
        ASSERT_NE(joint, nullptr) << limit;
        EXPECT_EQ(&joint->gameObject(), &pin->gameObject()) << "a new body on the customization's object";
        EXPECT_EQ(joint->connectedBody().get(), body(HumanBodyBones::Hips));
        ASSERT_NE(pin->gameObject().getComponent<engine::Rigidbody>(), nullptr);
        // A kinematic body without gravity stays where it is put, so the joint pulls the bone to
        // the pin and not the pin to the bone.
        EXPECT_TRUE(pin->gameObject().getComponent<engine::Rigidbody>()->isKinematic());
        EXPECT_FALSE(pin->gameObject().getComponent<engine::Rigidbody>()->useGravity());
        EXPECT_LT(Vector3::distance(pin->transform().position(),
                                    body(HumanBodyBones::Hips)->transform().position()),
                  0.05f)
            << "the pin goes to the bone";
        if (limit == 0) {
            EXPECT_NE(dynamic_cast<engine::FixedJoint*>(joint), nullptr);
        } else {
            auto* limited = dynamic_cast<engine::ConfigurableJoint*>(joint);
            ASSERT_NE(limited, nullptr);
            expectLimitedPin(*limited, 0.1f);
        }
        // Removed at once, so the next round's pin does not share the hips with this one.
        engine::destroyImmediate(&pin->gameObject());
    }
}

// The first pin keeps the default bone, the hips, and the second takes the head, so the two joints
// can be told apart.
TEST_F(PhysicsCustomizationsTest, DisablingAPinWithBreakOnDisableRemovesItOnceAndWithoutItKeepsIt) {
    auto* breaking = add<PinBoneCharacterCustomization>();
    auto* keeping = add<PinBoneCharacterCustomization>();
    keeping->bone = HumanBodyBones::Head;
    keeping->breakOnDisable = false;
    run(breaking);
    run(keeping);
    // A copy of the handle watches the first joint itself, whatever the customization's own field
    // refers to later.
    engine::Handle<engine::Joint> broken = breaking->joint;
    ASSERT_TRUE(broken.get());
    // The second round disables the pin when its joint is already gone, which must pass without an
    // error in the log.
    for (int round = 0; round < 2; ++round) {
        breaking->setEnabled(false);
        keeping->setEnabled(false);
        frames(1);
        EXPECT_FALSE(broken.get());
        EXPECT_FALSE(breaking->joint.get());
        breaking->setEnabled(true);
        keeping->setEnabled(true);
    }
    EXPECT_TRUE(keeping->joint.get()) << "breakOnDisable off";
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "PinBone"));
}

// With orient set, the pin is at the bone in its start frame and back at its own place, (0, 3, 0),
// one frame later.
TEST_F(PhysicsCustomizationsTest, OrientCarriesThePinBackAfterAFrameAndAMissingMuscleSkipsThePin) {
    auto* pin = add<PinBoneCharacterCustomization>();
    pin->orient = true;
    pin->transform().setPosition({0, 3, 0});
    run(pin);
    EXPECT_GT(Vector3::distance(pin->transform().position(), {0, 3, 0}), 0.5f) << "first at the bone";
    frames(1);
    EXPECT_LT(Vector3::distance(pin->transform().position(), {0, 3, 0}), 1e-4f);

    // The test ragdoll has no neck muscle. The pin then adds neither a joint nor a body to its
    // object, and the extra frames show that the message is not repeated.
    auto* neck = add<PinBoneCharacterCustomization>();
    neck->bone = HumanBodyBones::Neck;
    run(neck);
    frames(2);
    EXPECT_EQ(
        log.count("PinBoneCharacterCustomization on Customization: the ragdoll has no muscle for bone Neck"),
        1u);
    EXPECT_FALSE(neck->joint.get());
    EXPECT_EQ(neck->gameObject().getComponent<engine::Rigidbody>(), nullptr);
}

// The joint and the kinematic body go on the holder, and reparent hangs both the placeholder and
// the animator below it. Undoing this depends on the kept joint: with limit 0.1 disabling removes
// the joint and puts the parents back, with limit 0 everything stays although restoreOnDisable is
// set.
TEST_F(PhysicsCustomizationsTest, AChestPinWithALimitIsUndoneOnDisableAndAFixedOneIsNot) {
    for (float limit : {0.f, 0.1f}) {
        engine::GameObject* holder = engine::GameObject::create("Holder", &levelObject->transform());
        auto* pin = add<PinToObjectCharacterCustomizaion>();
        pin->obj = holder;
        pin->limit = limit;
        pin->reparent = true;
        pin->restoreOnDisable = true;
        run(pin);
        engine::Joint* joint = holder->getComponent<engine::Joint>();
        ASSERT_NE(joint, nullptr);
        EXPECT_EQ(joint->connectedBody().get(), body(HumanBodyBones::Chest));
        ASSERT_NE(holder->getComponent<engine::Rigidbody>(), nullptr);
        EXPECT_TRUE(holder->getComponent<engine::Rigidbody>()->isKinematic());
        EXPECT_EQ(p->transform().parent(), &holder->transform());
        EXPECT_EQ(p->getCharacter()->getAnimator()->transform().parent(), &holder->transform());
        if (limit > 0) expectLimitedPin(*pin->joint, 0.1f);

        pin->setEnabled(false);
        frames(1);
        if (limit == 0) {
            EXPECT_TRUE(holder->getComponent<engine::FixedJoint>())
                << "a fixed joint is not kept, so it stays";
            EXPECT_EQ(p->transform().parent(), &holder->transform());
        } else {
            EXPECT_EQ(holder->getComponent<engine::Joint>(), nullptr);
            EXPECT_EQ(p->transform().parent(), &levelObject->transform());
            EXPECT_EQ(p->getCharacter()->getAnimator()->transform().parent(), &levelObject->transform());
        }
        // After the fixed round both objects still hang below the holder, and after the limited
        // one the animator is below the level object. Setting both parents by hand gives the next
        // round the same start.
        p->transform().setParent(&levelObject->transform(), true);
        p->getCharacter()->getAnimator()->transform().setParent(&p->getCharacter()->transform(), true);
    }
}

TEST_F(PhysicsCustomizationsTest, DestroyingTheObjectThatCarriesTheCharacterTakesItAlongWithoutRestoring) {
    engine::GameObject* holder = engine::GameObject::create("Holder", &levelObject->transform());
    auto* pin = add<PinToObjectCharacterCustomizaion>();
    pin->obj = holder;
    pin->limit = 0.1f;
    pin->reparent = true;
    pin->restoreOnDisable = true;
    run(pin);
    ASSERT_EQ(p->transform().parent(), &holder->transform());
    // From the destroy on p dangles, so the handle is what tells whether the placeholder is still
    // there.
    engine::Handle<CharacterPlaceholder> carried(p);
    engine::destroy(holder);
    frames(2);
    EXPECT_FALSE(carried.get()) << "the placeholder went with the object it was carried by";
    // The pin hangs below the placeholder and goes with it. Even with restoreOnDisable set, that
    // must not try to move the character back to the level.
    EXPECT_FALSE(log.contains("setLevelParent")) << "nothing is put back while it goes";
}

// multiplier is the expected ratio of new to old mass: factor itself when absoluteValue is set,
// otherwise ten times factor. So Absolute3 gives 3 and Relative2 gives 2 * 10 = 20.
struct HeavyCase {
    const char* name;
    bool absoluteValue;
    float factor;
    float multiplier;
};

class HeavifyLimbTest : public PhysicsCustomizationsTest, public ::testing::WithParamInterface<HeavyCase> {};

TEST_P(HeavifyLimbTest, TheHandForearmAndUpperArmGetHeavierAndBackOnce) {
    const std::vector<HumanBodyBones> arm{HumanBodyBones::RightHand, HumanBodyBones::RightLowerArm,
                                          HumanBodyBones::RightUpperArm};
    // Read before run, so the test compares ratios and does not depend on the masses of the rig.
    std::vector<float> before;
    for (HumanBodyBones bone : arm)
        before.push_back(body(bone)->mass());
    // The left hand shows that the other arm is left alone.
    const float otherMass = body(HumanBodyBones::LeftHand)->mass();
    auto* heavy = add<HeavifyLimbCharacterCustomization>();
    heavy->absoluteValue = GetParam().absoluteValue;
    heavy->factor = GetParam().factor;
    run(heavy);
    ASSERT_TRUE(heavy->heavified);
    for (size_t i = 0; i < arm.size(); ++i)
        EXPECT_FLOAT_EQ(body(arm[i])->mass(), before[i] * GetParam().multiplier) << i;
    EXPECT_FLOAT_EQ(body(HumanBodyBones::LeftHand)->mass(), otherMass);
    // The second call finds the limb already light and must change nothing. Dividing again would
    // leave a tenth of the mass in the default case.
    for (int call = 0; call < 2; ++call) {
        heavy->setHeavified(false);
        for (size_t i = 0; i < arm.size(); ++i)
            EXPECT_FLOAT_EQ(body(arm[i])->mass(), before[i]) << "call " << call;
    }
}

INSTANTIATE_TEST_SUITE_P(Factors, HeavifyLimbTest,
                         ::testing::Values(HeavyCase{"Defaults", false, 1, 10},
                                           HeavyCase{"Absolute3", true, 3, 3},
                                           HeavyCase{"Relative2", false, 2, 20}),
                         [](const ::testing::TestParamInfo<HeavyCase>& info) { return info.param.name; });

TEST_F(PhysicsCustomizationsTest, AHeavyLimbWithoutBodiesAboveItLogsAndChangesNothing) {
    // Without the forearm's joints the chain from the hand ends at the forearm, so there is only
    // one body above the hand where two are needed.
    engine::Rigidbody* forearm = body(HumanBodyBones::RightLowerArm);
    for (engine::Joint* j : forearm->gameObject().getComponents<engine::Joint>())
        engine::destroyImmediate(j);
    const float hand = body(HumanBodyBones::RightHand)->mass();
    auto* heavy = add<HeavifyLimbCharacterCustomization>();
    run(heavy);
    EXPECT_EQ(
        log.count("HeavifyLimbCharacterCustomization on Customization: the bone RightHand has no two bodies "
                  "above it to make heavier"),
        1u);
    EXPECT_FALSE(heavy->heavified);
    // Not even the hand, whose own body exists, is made heavier.
    EXPECT_FLOAT_EQ(body(HumanBodyBones::RightHand)->mass(), hand);
}

// The force field itself is rewritten over time: the warm-up value at the start, the value it had
// at Loaded after about 2 s, and lateForce after about 10 s. The frame of run counts too, so the
// first check comes after 111 frames, 111 / 60 = 1.85 s.
TEST_F(PhysicsCustomizationsTest, AConstantForceWarmsUpThenTakesItsLoadedValueThenItsLateOne) {
    auto* push = add<ApplyConstantForceToBoneCharacterCustomization>();
    push->warmUpForce = {1, 0, 0};
    push->force = {2, 0, 0};
    push->lateForce = {3, 0, 0};
    run(push);
    EXPECT_EQ(push->rb.get(), body(HumanBodyBones::Chest));
    EXPECT_EQ(push->force, Vector3(1, 0, 0));
    // The edit holds until the next switch and is then overwritten, which shows that the loaded
    // value was stored before the warm-up replaced it.
    push->force = {9, 9, 9};  // an edit after Loaded
    frames(110);              // 1.85 s
    EXPECT_EQ(push->force, Vector3(9, 9, 9));
    frames(20);  // 2.18 s
    EXPECT_EQ(push->force, Vector3(2, 0, 0)) << "the value it had at Loaded";
    frames(460);  // 9.85 s
    EXPECT_EQ(push->force, Vector3(2, 0, 0));
    // Now 611 frames have passed, about 10.18 s, so the late value has come in since the check at
    // 9.85 s.
    frames(20);
    EXPECT_EQ(push->force, Vector3(3, 0, 0));
}

TEST_F(PhysicsCustomizationsTest, AConstantForcePushesItsBoneEveryStep) {
    puppet->setMode(engine::Ragdoll::Mode::Active);
    // With both weights at 0 the ragdoll does not hold the chest to the animated pose. The 30
    // frames that follow let it settle before start is read, so the distance measured comes from
    // the push.
    puppet->pinWeight = 0;
    puppet->muscleWeight = 0;
    frames(30);
    const float start = body(HumanBodyBones::Chest)->transform().position().x;
    auto* push = add<ApplyConstantForceToBoneCharacterCustomization>();
    // Only the warm-up force is set, because the 21 frames up to the check, 0.35 s, lie within the
    // warm-up.
    push->warmUpForce = {4000, 0, 0};
    run(push);
    frames(20);
    EXPECT_GT(body(HumanBodyBones::Chest)->transform().position().x - start, 0.1f);
}

}  // namespace
