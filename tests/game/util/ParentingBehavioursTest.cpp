/*
 * Runs the components that change a transform's parent, pose, scale or place among its siblings,
 * and checks both world and local values, since reparenting can keep only one of them when the
 * parents differ. Some components act while being enabled and are checked straight away; others
 * need an engine step first. Tween state is shared by the process, so the fixture clears it before
 * and after each test.
 */
#include "game/util/ParentingBehaviours.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"

namespace {

using engine::GameObject;
using engine::Vector3;

void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ParentingBehavioursTest : public ::testing::Test {
  protected:
    // Clearing on both sides keeps a smooth move started in one test from running on in the next.
    ParentingBehavioursTest() { engine::Tweens::reset(); }
    ~ParentingBehavioursTest() override { engine::Tweens::reset(); }

    // The position is set after parenting and is a world position, so with a parent the local
    // position is the difference between the two.
    GameObject* at(const char* name, Vector3 position, GameObject* parent = nullptr) {
        GameObject* o = GameObject::create(name, parent ? &parent->transform() : nullptr);
        o->transform().setPosition(position);
        return o;
    }

    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(ParentingBehavioursTest, SetParentKeepsTheWorldPoseOrTheLocalPositionWhenTold) {
    for (bool keepLocal : {false, true}) {
        SCOPED_TRACE(keepLocal);
        GameObject* oldParent = at("Old", {1, 0, 0});
        GameObject* newParent = at("New", {10, 0, 0});
        GameObject* child = at("Child", {3, 0, 0}, oldParent);
        auto* set = GameObject::create("Set")->addComponent<SetParent>();
        set->parent = &newParent->transform();
        set->child = &child->transform();
        set->keepSameLocalPosition = keepLocal;
        engine.step(0.1f);
        EXPECT_EQ(child->transform().parent(), &newParent->transform());
        // The child is at world x 3 under a parent at 1, so its local x is 2. Keeping the world
        // pose leaves it at 3; keeping the local position under the new parent puts it at 10 + 2 =
        // 12.
        expectNear(child->transform().position(), keepLocal ? Vector3(12, 0, 0) : Vector3(3, 0, 0));
    }
}

TEST_F(ParentingBehavioursTest, SetParentWithOrientationEndsOnTheOrientationsLocalPose) {
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth);
        GameObject* holder = at("Holder", {5, 0, 0});
        // World (7, 1, 0) under a holder at (5, 0, 0) is local (2, 1, 0), the position the child
        // must end with.
        GameObject* orientation = at("Orientation", {7, 1, 0}, holder);
        orientation->transform().setLocalRotation(engine::Quaternion::euler(0, 0, 90));
        orientation->transform().setLocalScale({2, 2, 2});
        GameObject* child = at("Child", {0, 0, 0});
        auto* set = GameObject::createInactive("Set")->addComponent<SetParentWithOrientation>();
        set->child = &child->transform();
        set->orientation = &orientation->transform();
        set->smooth = smooth;
        set->gameObject().setActive(true);
        // The parent changes during activation in both modes; smooth only delays the pose.
        EXPECT_EQ(child->transform().parent(), &holder->transform());
        if (smooth) {
            expectNear(child->transform().position(), {0, 0, 0});  // the world pose is kept at first
            // 0.3 s of frames lets the smooth move finish before the shared checks below.
            engine.runFrames(6, 0.05f);
        }
        expectNear(child->transform().localPosition(), {2, 1, 0});
        expectNear(child->transform().localScale(), {2, 2, 2});
        EXPECT_NEAR(child->transform().localRotation().eulerAngles().z, 90, 1e-2f);
    }
}

TEST_F(ParentingBehavioursTest, SetGrandparentAsParentMovesUpOnlyWhenTheAncestorExists) {
    GameObject* root = at("Root", {0, 0, 0});
    GameObject* middle = at("Middle", {0, 0, 0}, root);
    GameObject* underRoot = at("UnderRoot", {2, 0, 0}, root);
    GameObject* deep = at("Deep", {5, 0, 0}, middle);

    underRoot->addComponent<SetGrandparentAsParent>();  // grandCount 1 under a root: stays
    EXPECT_EQ(underRoot->transform().parent(), &root->transform());

    // Added to an active object, the component acts at once, so no frame is run. The parent of
    // `middle` exists, so `deep` moves up one level and keeps its world position.
    deep->addComponent<SetGrandparentAsParent>();
    EXPECT_EQ(deep->transform().parent(), &root->transform());
    expectNear(deep->transform().position(), {5, 0, 0});

    GameObject* other = at("Other", {0, 0, 0}, middle);
    // Inactive because grandCount must be set before the component acts; otherwise the default
    // count would already have moved `other`.
    GameObject* holder = GameObject::createInactive("Holder");
    auto* up = holder->addComponent<SetGrandparentAsParent>();
    up->optionalTransform = &other->transform();
    // Zero levels up is the present parent, so nothing changes.
    up->grandCount = 0;
    holder->setActive(true);
    EXPECT_EQ(other->transform().parent(), &middle->transform());
}

TEST_F(ParentingBehavioursTest, ResetChildPositionAndMoveParentAddsTheChildsWorldPosition) {
    GameObject* parent = at("Parent", {1, 0, 0});
    GameObject* child = at("Child", {3, 0, 0}, parent);
    GameObject* holder = GameObject::createInactive("Holder");
    auto* reset = holder->addComponent<ResetChildPositionAndMoveParent>();
    reset->parent = &parent->transform();
    reset->child = &child->transform();
    holder->setActive(true);
    // The parent at 1 moves by the child's world x of 3 and lands on 4. Adding the child's local
    // offset of 2 would give 3 instead.
    expectNear(parent->transform().position(), {4, 0, 0});
    expectNear(child->transform().localPosition(), {0, 0, 0});
    // With its local position reset, the child sits exactly on the moved parent.
    expectNear(child->transform().position(), {4, 0, 0});
}

TEST_F(ParentingBehavioursTest, SetTransformationCopiesTheLocalScaleAtOnceOrTweensThere) {
    for (float duration : {0.0f, 0.5f}) {
        SCOPED_TRACE(duration);
        // The scaled parent makes the source's local and world scale differ, so the test can tell
        // which of them is copied.
        GameObject* big = at("Big", {0, 0, 0});
        big->transform().setLocalScale({2, 2, 2});
        GameObject* source = at("Source", {5, 1, 0}, big);
        source->transform().setLocalScale({3, 1, 1});  // world scale (6, 2, 2)
        source->transform().setRotation(engine::Quaternion::euler(0, 90, 0));
        GameObject* target = at("Target", {0, 0, 0});
        auto* set = GameObject::createInactive("Set")->addComponent<SetTransformation>();
        set->target = &target->transform();
        set->optionalTransform = &source->transform();
        set->animationDuration = duration;
        set->gameObject().setActive(true);
        // One frame is enough for the immediate case; 12 frames of 0.05 s make 0.6 s, past the 0.5
        // s animation.
        engine.runFrames(duration == 0 ? 1 : 12, 0.05f);
        expectNear(target->transform().localScale(), {3, 1, 1});
        // Position and rotation are compared in world space, unlike the scale.
        expectNear(target->transform().position(), {5, 1, 0});
        EXPECT_NEAR(target->transform().rotation().eulerAngles().y, 90, 1e-2f);
    }
}

TEST_F(ParentingBehavioursTest, AMissingChildIsLoggedWithItsObjectAndSkipped) {
    GameObject* holder = GameObject::createInactive("Careless");
    holder->addComponent<ResetChildPositionAndMoveParent>();
    holder->setActive(true);
    EXPECT_TRUE(log.contains("Careless"));
    // Runs on after the logged error to show that the component without its references does not
    // break later frames.
    engine.step(0.1f);
}

TEST_F(ParentingBehavioursTest, SiblingIndexAndScaleAreSetOnce) {
    GameObject* parent = at("Parent", {0, 0, 0});
    at("A", {0, 0, 0}, parent);
    at("B", {0, 0, 0}, parent);
    GameObject* c = at("C", {0, 0, 0}, parent);
    // The index is assigned after the component is added to an active object, so it takes effect
    // in the step below. Index 0 puts C ahead of A and B.
    c->addComponent<SetTransformSiblingIndex>()->index = 0;
    auto* scale = GameObject::createInactive("Scale")->addComponent<SetTransformScale>();
    scale->target = &c->transform();
    scale->scale = {1, 2, 3};
    scale->gameObject().setActive(true);
    engine.step(0.1f);
    EXPECT_EQ(parent->transform().children().front(), &c->transform());
    EXPECT_EQ(c->transform().localScale(), Vector3(1, 2, 3));
}

}  // namespace
