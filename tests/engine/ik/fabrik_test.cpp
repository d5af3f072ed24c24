/*
 * Checks the FABRIK solver on a straight chain whose root must stay at the origin. The fixture
 * builds the bones in the scene and hands them to a FABRIK component. The tests set a target on
 * its solver, run engine frames or call solve() directly, and read the result back from the
 * transforms. A solve writes into those transforms, so the pose carries over within a test, and
 * restorePose() is called where a case must begin from the rest pose.
 */
#include "engine/ik/fabrik.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ik/rotation_limit.h"
#include "tests/engine/ik/ik_fixture.h"

namespace engine::testing {
namespace {

class FabrikTest : public ::testing::Test {
  protected:
    // Four bones of length 1 up the y axis from the origin (tip at y = 4).
    FabrikTest() {
        Transform* parent = nullptr;
        // Five transforms make four bones. Each is a child of the one before, so the local offsets
        // of 1 add up and Bone4 ends at y = 4.
        for (int i = 0; i < 5; ++i) {
            GameObject* o = GameObject::create("Bone" + std::to_string(i), parent);
            o->transform().setLocalPosition(i == 0 ? Vector3{} : Vector3{0, 1, 0});
            bones.push_back(&o->transform());
            parent = &o->transform();
        }
        GameObject* holder = GameObject::create("FABRIK");
        fabrik = holder->addComponent<FABRIK>();
        fabrik->solver.setChain(bones);
    }
    Vector3 tip() const { return bones.back()->position(); }
    void expectLengthsKept() const {
        for (size_t i = 0; i + 1 < bones.size(); ++i)
            EXPECT_NEAR(Vector3::distance(bones[i]->position(), bones[i + 1]->position()), 1, 1e-4f) << i;
        EXPECT_EQ(bones[0]->position(), Vector3(0, 0, 0));
    }
    void frames(int n) { engine.runFrames(n, 0.25f); }

    LogCapture log;
    Engine engine;
    std::vector<Transform*> bones;
    FABRIK* fabrik;
};

TEST_F(FabrikTest, ReachableTargetsAreReached) {
    // The chain is 4 long and these lie about 2.83, 1.41, 2.29 and 3.54 from the root, so all are
    // within reach.
    const Vector3 targets[] = {{2, 2, 0}, {0, 1, 1}, {-1, 0.5f, -2}, {0.5f, 3.5f, 0.2f}};
    for (Vector3 target : targets) {
        fabrik->restorePose();
        fabrik->solver.ikPosition = target;
        frames(1);
        EXPECT_LT(Vector3::distance(tip(), target), 1e-3f) << target.x << "," << target.y << "," << target.z;
        expectLengthsKept();
    }
}

TEST_F(FabrikTest, UnreachableTargetStretchesTheChainStraightAtIt) {
    // About 14.1 from the root, so the tip should stop 4 out, near (2.83, 0, 2.83).
    const Vector3 target{10, 0, 10};
    fabrik->solver.ikPosition = target;
    fabrik->solve();
    ASSERT_TRUE(isFinite(tip()));
    expectLengthsKept();
    EXPECT_LT(Vector3::angle(tip(), target), 0.1f);
    EXPECT_NEAR(tip().magnitude(), 4, 1e-3f);
}

TEST_F(FabrikTest, WeightBlendsTheTargetFromTheTip) {
    fabrik->solver.ikPosition = {2, 2, 0};
    fabrik->solver.setIKPositionWeight(0);
    fabrik->solve();
    EXPECT_EQ(tip(), Vector3(0, 4, 0));
    // Weight 0 left the chain at rest, so half weight aims midway between (0, 4, 0) and (2, 2, 0),
    // at (1, 3, 0).
    fabrik->solver.setIKPositionWeight(0.5f);
    fabrik->solve();
    EXPECT_LT(Vector3::distance(tip(), {1, 3, 0}), 1e-3f);
}

TEST_F(FabrikTest, TargetTransformWinsOverThePosition) {
    GameObject* t = GameObject::create("Target");
    t->transform().setPosition({1, 2, 1});
    fabrik->solver.target = &t->transform();
    // Out of reach, so the tip can only arrive at (1, 2, 1) by following the transform.
    fabrik->solver.ikPosition = {9, 9, 9};
    fabrik->solve();
    EXPECT_LT(Vector3::distance(tip(), {1, 2, 1}), 1e-3f);
}

TEST_F(FabrikTest, SolvesTheSameWayEveryFrame) {
    fabrik->solver.ikPosition = {1.5f, 2, 1};
    frames(1);
    std::vector<Vector3> first;
    for (Transform* b : bones)
        first.push_back(b->position());
    for (bool fix : {true, false}) {
        // With this off and no animation running, a solve starts from the last solution and must
        // leave it in place.
        fabrik->fixTransforms = fix;
        frames(3);
        for (size_t i = 0; i < bones.size(); ++i)
            EXPECT_LT(Vector3::distance(bones[i]->position(), first[i]), 1e-4f) << fix << " bone " << i;
    }
}

TEST_F(FabrikTest, HingeLimitHoldsOnItsBone) {
    auto* hinge = bones[0]->gameObject().addComponent<HingeRotationLimit>();
    hinge->axis = {0, 0, 1};
    hinge->min = -30;
    hinge->max = 30;
    fabrik->solver.ikPosition = {3, 1, 1};  // wants the root bone turned far down about z, and about x
    fabrik->solve();
    const Quaternion root = bones[0]->localRotation();
    EXPECT_GE(hinge->angleOf(root), -30.001f);
    EXPECT_LE(hinge->angleOf(root), 30.001f);
    EXPECT_EQ(root, Quaternion::angleAxis(hinge->angleOf(root), {0, 0, 1}));  // turns about z only
    expectLengthsKept();
    // Without the limit the same target is reached: it lies about 3.32 from the root, within the
    // chain's 4.
    fabrik->restorePose();
    fabrik->solver.useRotationLimits = false;
    fabrik->solve();
    EXPECT_LT(Vector3::distance(tip(), {3, 1, 1}), 1e-3f);
}

TEST_F(FabrikTest, DegenerateChainsSolveNothingAndNeverGiveNaN) {
    fabrik->solver.ikPosition = {0, 0, 0};  // the root itself: bones fold back, lengths kept
    fabrik->solve();
    EXPECT_TRUE(isFinite(tip()));
    expectLengthsKept();

    FabrikSolver one;
    one.setChain({bones[0]});
    EXPECT_FALSE(one.isValid());
    one.solve();
    EXPECT_EQ(one.tipPosition(), Vector3(0, 0, 0));

    // Two bones at the same place.
    bones[1]->setLocalPosition({0, 0, 0});
    // The first bone now has length 0 and so no direction of its own; expectLengthsKept() would
    // not fit here.
    fabrik->solver.ikPosition = {0, 5, 0};
    fabrik->solve();
    EXPECT_TRUE(isFinite(tip()));
}

}  // namespace
}  // namespace engine::testing
