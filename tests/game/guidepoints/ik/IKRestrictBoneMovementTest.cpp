/*
 * Checks that a bone restriction records the poses of its listed hands in a cache child, takes
 * them anew on request and holds the body effector's weight at its own value. The fixture builds
 * the rig, the plane and the restriction; a test then runs one frame, so that the cache exists
 * before it is read. Tests change a bone or a weight by hand and look again after a further frame.
 */
#include "game/guidepoints/ik/IKRestrictBoneMovement.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "tests/support/service_stand_ins.h"

namespace {

using engine::FullBodyBipedEffector;
using engine::Vector3;

// A rig with a body and both hands, its solver off, and a restriction of the two hands under a touch plane.
class IKRestrictBoneMovementTest : public ::testing::Test {
  protected:
    IKRestrictBoneMovementTest() {
        testsupport::resetServiceStandIns();
        rig = engine::GameObject::create("Character")->addComponent<engine::FullBodyIK>();
        // With the solver off, a bone stays where a test puts it, so the expected positions can be
        // exact.
        rig->setEnabled(false);
        engine::BipedReferences refs;
        refs.root = &rig->transform();
        refs.pelvis = bone("Pelvis", refs.root.get(), {0, 1, 0});
        refs.leftHand = bone("LeftHand", refs.pelvis.get(), {0.5f, 1, 0});
        refs.rightHand = bone("RightHand", refs.pelvis.get(), {-0.5f, 1, 0});
        rig->setReferences(refs);
        plane = engine::GameObject::create("Plane")->addComponent<TouchPlane>();
        // The object stays inactive until its fields are set, so that the component finds its rig,
        // kinds and weight in place when it becomes active.
        engine::GameObject* go = engine::GameObject::createInactive("Restrict", &plane->transform());
        restrict = go->addComponent<IKRestrictBoneMovement>();
        restrict->ik = rig;
        restrict->restrictedTypes = {FullBodyBipedEffector::LeftHand, FullBodyBipedEffector::RightHand};
        restrict->bodyPositionWeight = 0.25f;
        go->setActive(true);
    }

    engine::Transform* bone(const char* name, engine::Transform* parent, Vector3 at) {
        engine::Transform* t = &engine::GameObject::create(name, parent)->transform();
        t->setPosition(at);
        return t;
    }

    engine::Engine engine;
    engine::FullBodyIK* rig = nullptr;
    TouchPlane* plane = nullptr;
    IKRestrictBoneMovement* restrict = nullptr;
};

TEST_F(IKRestrictBoneMovementTest, TheFirstFrameRecordsTheRestrictedBonesInACacheOfItsOwn) {
    EXPECT_EQ(restrict->restrictedCache.get(), nullptr);
    engine.runFrames(1);
    // The test does not assign touchPlane, so the component has to find the plane, which is on its
    // parent.
    EXPECT_EQ(restrict->touchPlane.get(), plane);
    IKBoneOrientationCache* cache = restrict->restrictedCache.get();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->gameObject().name(), "Orientation Cache");
    EXPECT_EQ(cache->transform().parent(), & restrict->transform());
    EXPECT_EQ(cache->getIK(), rig);
    IKBoneOrientation* left = cache->getCachedOrientation(FullBodyBipedEffector::LeftHand);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->transform().position(), Vector3(0.5f, 1, 0));
    EXPECT_NE(cache->getCachedOrientation(FullBodyBipedEffector::RightHand), nullptr);
    EXPECT_EQ(cache->getCachedOrientation(FullBodyBipedEffector::Body), nullptr) << "only the listed kinds";
}

TEST_F(IKRestrictBoneMovementTest, SavingAgainTakesTheBonesPosesAtTheEndOfTheFrame) {
    engine.runFrames(1);
    rig->references.leftHand.get()->setPosition({0.7f, 1.2f, 0});
    restrict->startTask(restrict->doSaveBoneOrientations());
    IKBoneOrientation* left =
        restrict->restrictedCache.get()->getCachedOrientation(FullBodyBipedEffector::LeftHand);
    // The save waits for the end of a frame, so right after startTask the cache still holds the
    // first pose.
    EXPECT_EQ(left->transform().position(), Vector3(0.5f, 1, 0));
    engine.runFrames(1);
    EXPECT_EQ(left->transform().position(), Vector3(0.7f, 1.2f, 0));
}

TEST_F(IKRestrictBoneMovementTest, TheBodyWeightIsHeldAfterEveryFramesSteps) {
    engine.runFrames(1);
    // A weight written once at the start would stay 1 here; finding 0.25 shows that it is written
    // again in a later frame.
    rig->solver.getEffector(FullBodyBipedEffector::Body).positionWeight = 1;
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(rig->solver.getEffector(FullBodyBipedEffector::Body).positionWeight, 0.25f);
}

}  // namespace
