/*
 * Checks that a HeadEffector, a component on its own object whose position is the head's target,
 * bends the spine of the biped it is linked to. The tests run whole frames, since the bend happens
 * as part of the linked FullBodyIK's work. Hands are solved on the bent spine and so must still
 * meet their targets.
 */
#include "engine/ik/head_effector.h"

#include <gtest/gtest.h>

#include "tests/engine/ik/ik_fixture.h"

namespace engine::testing {
namespace {

class HeadEffectorTest : public BipedTest {
  protected:
    HeadEffectorTest() {
        ik = addIK();
        GameObject* o = GameObject::create("HeadEffector");
        o->transform().setPosition({0.3f, 1.6f, 0.3f});
        effector = o->addComponent<HeadEffector>();
        effector->ik = ik;
    }
    FullBodyIK* ik;
    HeadEffector* effector;
};

TEST_F(HeadEffectorTest, BendsTheSpineSoTheHeadMovesTowardsItsTarget) {
    // The head starts at (0, 1.7, 0), about 0.44 from here, so it must end closer than about 0.22.
    const Vector3 target{0.3f, 1.6f, 0.3f};
    const float before = Vector3::distance(head->position(), target);
    frames(1);
    const float after = Vector3::distance(head->position(), target);
    EXPECT_LT(after, before * 0.5f);
    EXPECT_TRUE(isFinite(head->position()));
    EXPECT_EQ(pelvis->position(), Vector3(0, 1, 0));  // only the spine bends
}

TEST_F(HeadEffectorTest, WeightsScaleTheBendAndZeroLeavesThePose) {
    effector->positionWeight = 0;
    frames(1);
    EXPECT_EQ(head->position(), Vector3(0, 1.7f, 0));
    effector->positionWeight = 1;
    // The pose is restored before every frame, so the two bend weights start from the same spine
    // and can be compared.
    effector->bendWeight = 0.2f;
    frames(1);
    const float partial = Vector3::distance(head->position(), {0.3f, 1.6f, 0.3f});
    effector->bendWeight = 1;
    frames(1);
    EXPECT_LT(Vector3::distance(head->position(), {0.3f, 1.6f, 0.3f}), partial);
    ik->solver.setIKPositionWeight(0);
    frames(1);
    EXPECT_EQ(head->position(), Vector3(0, 1.7f, 0));  // fixTransforms restored it and nothing solved
}

TEST_F(HeadEffectorTest, HandsStillReachTheirTargetsAfterTheSpineBends) {
    IKEffector& hand = ik->solver.getEffector(FullBodyBipedEffector::LeftHand);
    hand.position = {-0.5f, 1.2f, 0.3f};
    hand.positionWeight = 1;
    // Leaves the arm to reach by itself, so the body cannot shift to make up for a hand solved
    // before the spine bent.
    for (auto& c : ik->solver.chains)
        c.pull = 0;
    frames(1);
    EXPECT_LT(Vector3::distance(leftHand->position(), {-0.5f, 1.2f, 0.3f}), 1e-3f);
    EXPECT_EQ(HeadEffector::effectorsOf(*ik).size(), 1u);
    // A disabled effector drops out of the list, so it no longer affects the solve.
    effector->setEnabled(false);
    EXPECT_TRUE(HeadEffector::effectorsOf(*ik).empty());
}

}  // namespace
}  // namespace engine::testing
