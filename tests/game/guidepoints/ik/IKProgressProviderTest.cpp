/*
 * Checks how progress is derived from the distance between bones and their pose targets: a record
 * divides the distance still to go by the one it started with, and the provider averages the
 * records that count. The first fixture supplies a character and a provider on an inactive object;
 * a test configures it, activates it and runs a frame, because the records are made at the end of
 * the enabling frame. Bones are then moved by hand and another frame refreshes the result. The
 * second fixture drives a single record with no provider around it, so its values can be read
 * without running a frame.
 */
#include "game/guidepoints/ik/IKProgressProvider.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "game/guidepoints/AndProgressProvider.h"
#include "game/guidepoints/ik/IKGuidePoint.h"
#include "game/guidepoints/ik/IKHeadGuidePoint.h"

namespace {

using engine::FullBodyBipedEffector;
using engine::Vector3;
using Record = IKProgressProvider::OrientationProgress;

// Without a parent the object stands at the top of the scene.
engine::Transform* object(const char* name, engine::Transform* parent = nullptr) {
    return &engine::GameObject::create(name, parent)->transform();
}

// A character whose hands and pelvis are the IK's bones, and beside it a pose: an orientation cache under
// the provider's object with the hands' targets 5 units along +x of each hand and the body's target on
// the pelvis. The IK component is disabled: the tests move the bones themselves.
class IKProgressProviderTest : public ::testing::Test {
  protected:
    IKProgressProviderTest() {
        ik = engine::GameObject::create("Character")->addComponent<engine::FullBodyIK>();
        ik->setEnabled(false);
        engine::BipedReferences refs;
        refs.root = &ik->transform();
        refs.pelvis = object("Pelvis", refs.root.get());
        // Both hands hang from the pelvis, so moving the pelvis carries them along; a test that
        // moves both places the hand last.
        refs.leftHand = object("LeftHand", refs.pelvis.get());
        refs.rightHand = object("RightHand", refs.pelvis.get());
        refs.leftHand->setPosition({0, 1, 0});
        refs.rightHand->setPosition({0, 2, 0});
        // Has to come before any call of orientation(), which reads the effectors' bones from the
        // solver.
        ik->setReferences(refs);
        leftHand = refs.leftHand.get();
        rightHand = refs.rightHand.get();
        pelvis = refs.pelvis.get();
        container = object("Container");
    }

    // Creates one target of the pose. The parent decides its role: under the cache it becomes a
    // record of the provider, elsewhere it is just a place to measure to.
    IKBoneOrientation* orientation(engine::Transform* under, FullBodyBipedEffector kind, Vector3 at) {
        auto* o = engine::GameObject::create("Target", under)->addComponent<IKBoneOrientation>();
        o->effectorType = kind;
        o->ik = ik;
        o->bone = ik->solver.getEffector(kind).bone;
        o->transform().setPosition(at);
        return o;
    }

    // The provider goes on an inactive object, so that its fields are set before it wakes.
    IKProgressProvider* makeProvider(bool withCache = true) {
        auto* go = engine::GameObject::create("Provider", container);
        // An active object could wake the component as soon as it is added, before the caller has
        // set its fields.
        go->setActive(false);
        auto* provider = go->addComponent<IKProgressProvider>();
        if (withCache) {
            auto* cache =
                engine::GameObject::create("Pose", &go->transform())->addComponent<IKBoneOrientationCache>();
            cache->ik = ik;
            leftTarget = orientation(&cache->transform(), FullBodyBipedEffector::LeftHand, {5, 1, 0});
            rightTarget = orientation(&cache->transform(), FullBodyBipedEffector::RightHand, {5, 2, 0});
            // Lies on its own bone, so the body starts with nothing to go; tests that want plain
            // averages of the hands ignore it or choose other types.
            orientation(&cache->transform(), FullBodyBipedEffector::Body, pelvis->position());
        }
        return provider;
    }

    void frame() { engine.step(0.05f); }
    // Counts by name among the direct children, so a second follower left over from an earlier
    // enabling would show.
    static int followers(const IKProgressProvider& provider) {
        int n = 0;
        for (engine::Transform* c : provider.transform().children())
            n += c->gameObject().name() == IKProgressProvider::kBodyFollowerName;
        return n;
    }

    // A member is constructed before the constructor body runs, so the engine is there when the
    // body creates its first object.
    engine::Engine engine;
    engine::FullBodyIK* ik = nullptr;
    engine::Transform* leftHand = nullptr;
    engine::Transform* rightHand = nullptr;
    engine::Transform* pelvis = nullptr;
    engine::Transform* container = nullptr;
    IKBoneOrientation* leftTarget = nullptr;
    IKBoneOrientation* rightTarget = nullptr;
};

TEST_F(IKProgressProviderTest, ReportsOneUntilTheEndOfTheEnablingFrameThenTheMeanOfTheCountedRecords) {
    IKProgressProvider* provider = makeProvider();
    // Ignoring a kind keeps its record, hence the three records below, and merely leaves it out of
    // the mean.
    provider->ignoredEffectors = {FullBodyBipedEffector::Body};
    provider->gameObject().setActive(true);
    EXPECT_FLOAT_EQ(provider->getProgress(), 1) << "asked before its set-up ran";
    // Moved before the set-up has run, so the record starts here, 2 from its target at x = 5, and
    // not at the 5 of the original pose.
    leftHand->setPosition({3, 1, 0});
    EXPECT_FLOAT_EQ(provider->getProgress(), 1) << "still not set up";
    frame();
    ASSERT_EQ(provider->orientationProgreses.size(), 3u);
    EXPECT_FLOAT_EQ(provider->getProgress(), 1) << "the records start where the bones stand at the set-up";

    leftHand->setPosition({4.2f, 1, 0});  // 0.8 of its 2 still to go: 0.4
    rightHand->setPosition({1, 2, 0});    // 4 of 5: 0.8
    frame();
    EXPECT_FLOAT_EQ(provider->getProgress(), 0.6f) << "the ignored body record does not count";

    auto* head = engine::GameObject::create("HeadGuide", container)->addComponent<IKHeadGuidePoint>();
    head->head = pelvis;
    // Placed under the container and not under the cache, so that it serves the head point without
    // adding a fourth record.
    head->targetOrientation =
        &orientation(container, FullBodyBipedEffector::Body, pelvis->position())->transform();
    provider->headPoint = head;
    frame();
    // The hands keep the remaining weight: 0.75 * 0.6 + 0.25 * 0 = 0.45.
    EXPECT_FLOAT_EQ(provider->getProgress(), 0.45f) << "a head on its target at 0, weighted 0.25";
}

TEST_F(IKProgressProviderTest, WithoutAnOrientationCacheItStaysAtOne) {
    IKProgressProvider* provider = makeProvider(false);
    provider->gameObject().setActive(true);
    // The set-up still completes without a pose; it just finds nothing to record, and the initial
    // 1 stands.
    engine.runFrames(3, 0.05f);
    EXPECT_TRUE(provider->initialized);
    EXPECT_TRUE(provider->orientationProgreses.empty());
    EXPECT_FLOAT_EQ(provider->getProgress(), 1);
}

TEST_F(IKProgressProviderTest, OnlyIgnoredRecordsLeaveTheLastResult) {
    IKProgressProvider* provider = makeProvider();
    provider->ignoredEffectors = {FullBodyBipedEffector::Body, FullBodyBipedEffector::LeftHand,
                                  FullBodyBipedEffector::RightHand};
    provider->gameObject().setActive(true);
    // The left hand stands on its target, which would read 0 if it counted. With no record to
    // average, the previous result of 1 is kept.
    leftHand->setPosition({5, 1, 0});
    engine.runFrames(3, 0.05f);
    EXPECT_FLOAT_EQ(provider->getProgress(), 1);
}

TEST_F(IKProgressProviderTest, ADisabledProviderRecomputesOnlyWhenAsked) {
    IKProgressProvider* provider = makeProvider();
    provider->setTypes({FullBodyBipedEffector::LeftHand});
    provider->gameObject().setActive(true);
    frame();
    provider->setEnabled(false);
    // Cleared by hand so that no earlier request is pending when the bone moves.
    provider->progressRequested = false;
    leftHand->setPosition({2.5f, 1, 0});
    frame();
    EXPECT_FLOAT_EQ(provider->lastProgress, 1) << "not asked: nothing recomputed";
    // Asking does two things: it returns the stored result and marks the provider for one
    // recomputation. The new value, 2.5 / 5 = 0.5, is therefore seen a frame later.
    EXPECT_FLOAT_EQ(provider->getProgress(), 1) << "the answer is the last result";
    frame();
    EXPECT_FLOAT_EQ(provider->getProgress(), 0.5f)
        << "recomputed once at the end of the frame it was asked in";
}

TEST_F(IKProgressProviderTest, OtherUpdateMomentsRecomputeInTheirPhase) {
    for (auto moment :
         {SmoothFollowTransform::UpdateType::Update, SmoothFollowTransform::UpdateType::LateUpdate,
          SmoothFollowTransform::UpdateType::FixedUpdate}) {
        IKProgressProvider* provider = makeProvider();
        provider->updateType = moment;
        provider->setTypes({FullBodyBipedEffector::RightHand});
        provider->gameObject().setActive(true);
        // The previous pass left the hand at x = 2.5. It goes back before the set-up runs, so that
        // the start distance is 5 in every pass.
        rightHand->setPosition({0, 2, 0});
        engine.runFrames(2, 0.05f);
        rightHand->setPosition({2.5f, 2, 0});
        engine.runFrames(2, 0.05f);
        EXPECT_FLOAT_EQ(provider->getProgress(), 0.5f) << int(moment);
        // Removes this pass's provider, and the frame after it lets the removal take effect before
        // the next one is built under the same container.
        engine::destroy(&provider->gameObject());
        frame();
    }
}

TEST_F(IKProgressProviderTest, AutocompleteTweensTheEffectorLinearlyAndTheRecordReportsZeroAfterwards) {
    IKProgressProvider* provider = makeProvider();
    leftTarget->transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    provider->gameObject().setActive(true);
    frame();
    provider->setTypes({FullBodyBipedEffector::LeftHand});
    Record* record = provider->findOrientationProgress(FullBodyBipedEffector::LeftHand);
    ASSERT_NE(record, nullptr);
    engine::IKEffector& effector = ik->solver.getEffector(FullBodyBipedEffector::LeftHand);
    // Sets a known start for the tween, since the disabled IK does not keep the effector on the
    // bone. Halfway to the target is then x = 2.5 and a turn of 45 of the 90 degrees.
    effector.position = {0, 1, 0};
    effector.rotation = engine::Quaternion::identity();

    provider->autocomplete(0.5f);
    EXPECT_TRUE(record->autocompleting);
    engine.runFrames(5, 0.05f);  // 0.25 s
    EXPECT_NEAR(effector.position.x, 2.5f, 1e-4f);
    EXPECT_NEAR(effector.rotation.eulerAngles().y, 45, 1e-3f);
    // The tween moves the effector and not the bone, which is still 5 of 5 away.
    EXPECT_FLOAT_EQ(record->getProgress(), 1) << "meanwhile the bone's own distance";
    // Eleven frames make 0.55 s, just past the half second. From here the record answers 0 because
    // it is marked as completed, although its bone has not moved.
    engine.runFrames(6, 0.05f);
    EXPECT_NEAR(effector.position.x, 5, 1e-4f);
    EXPECT_TRUE(record->autocompleted);
    EXPECT_FLOAT_EQ(record->getProgress(), 0);
    EXPECT_FLOAT_EQ(provider->getProgress(), 0);

    // Drops the completed mark and the old start distance, so the unmoved bone is once more at the
    // beginning.
    record->reset();
    EXPECT_FLOAT_EQ(record->getProgress(), 1) << "measured afresh from the current pose";
}

TEST_F(IKProgressProviderTest, SetTypesLeavesTheOtherRecordsFindable) {
    IKProgressProvider* provider = makeProvider();
    provider->gameObject().setActive(true);
    frame();
    provider->setTypes({FullBodyBipedEffector::RightHand});
    ASSERT_EQ(provider->orientationProgreses.size(), 1u);
    EXPECT_EQ(provider->orientationProgreses[0]->orientation.get(), rightTarget);
    // The selection narrows the list that is averaged, while the lookup searches the full set made
    // at the set-up. It returns null for a kind that has no target in the pose.
    ASSERT_NE(provider->findOrientationProgress(FullBodyBipedEffector::LeftHand), nullptr);
    EXPECT_EQ(provider->findOrientationProgress(FullBodyBipedEffector::LeftHand)->orientation.get(),
              leftTarget);
    EXPECT_NE(provider->findOrientationProgress(FullBodyBipedEffector::Body), nullptr);
    EXPECT_EQ(provider->findOrientationProgress(FullBodyBipedEffector::LeftFoot), nullptr);

    provider->setMeasureUsingEffectors(true);
    // The left hand is outside the current selection, so this shows that the switch reaches the
    // unselected records too.
    EXPECT_TRUE(provider->findOrientationProgress(FullBodyBipedEffector::LeftHand)->measureUsingEffector);
    provider->setMeasureUsingCrossLine(true, false);
    EXPECT_TRUE(provider->orientationProgreses[0]->measureUsingCrossLine);
}

TEST_F(IKProgressProviderTest, TheKindsOfTheGuidePointsBesideItAreMeasuredWhenNoneAreGiven) {
    IKProgressProvider* provider = makeProvider();
    auto* guide = engine::GameObject::create("Guide", container)->addComponent<IKGuidePoint>();
    // Set before the provider is activated, because the set-up fills the empty types from the
    // guide points it finds.
    guide->effectorType = FullBodyBipedEffector::RightHand;
    provider->gameObject().setActive(true);
    frame();
    ASSERT_EQ(provider->types.size(), 1u);
    ASSERT_EQ(provider->orientationProgreses.size(), 1u);
    EXPECT_EQ(provider->orientationProgreses[0]->orientation.get(), rightTarget);
}

TEST_F(IKProgressProviderTest, EnablingAgainMakesOneSetOfRecordsAndOneBodyFollower) {
    IKProgressProvider* provider = makeProvider();
    provider->measureOrientationRelativeToBody = true;
    provider->gameObject().setActive(true);
    frame();
    ASSERT_EQ(provider->orientationProgreses.size(), 3u);
    ASSERT_EQ(followers(*provider), 1);
    // Three enablings in all. If each added its own set there would be 9 records and 3 followers.
    // The frame inside the loop is needed for the set-up to run again.
    for (int i = 0; i < 2; ++i) {
        provider->setEnabled(false);
        provider->setEnabled(true);
        frame();
    }
    EXPECT_EQ(provider->orientationProgreses.size(), 3u);
    EXPECT_EQ(provider->allOrientationProgresses.size(), 3u);
    EXPECT_EQ(followers(*provider), 1);
    EXPECT_EQ(provider->orientationProgreses[0]->relativePivotTransform.get(),
              provider->bodyBoneTransform.get());
}

TEST_F(IKProgressProviderTest, RelativeToTheBodyTheTargetMovesWithTheBodyAndIsNotClamped) {
    IKProgressProvider* provider = makeProvider();
    provider->measureOrientationRelativeToBody = true;
    provider->setTypes({FullBodyBipedEffector::LeftHand});
    provider->gameObject().setActive(true);
    frame();
    Record* record = provider->orientationProgreses.at(0).get();
    EXPECT_TRUE(record->measureRelativeToPivot);
    // The target stands (5, 1, 0) from the body's target on the pelvis at the origin.
    EXPECT_NEAR(record->originalPositionDistance, std::sqrt(26.f), 1e-4f);
    // The target keeps its place relative to the body and moves from (5, 1, 0) to (15, 1, 0). The
    // hand is placed after the pelvis, which would otherwise carry it away.
    pelvis->setPosition({10, 0, 0});  // the follower follows the pelvis, and the target with it
    leftHand->setPosition({15, 1, 0});
    // Gives the follower a frame to catch up with the pelvis; until then the target would be
    // measured from the old body position.
    frame();
    EXPECT_NEAR(record->getProgress(), 0, 1e-4f);
    // Straight above the target by three start distances, so the ratio is 3. The record computes
    // this on the call, with no frame in between.
    leftHand->setPosition({15, 1 + 3 * std::sqrt(26.f), 0});
    EXPECT_NEAR(record->getProgress(), 3, 1e-3f) << "not clamped";
}

TEST_F(IKProgressProviderTest, ControlPointsOfTheGuidePointMapAreMeasuredFrom) {
    IKProgressProvider* provider = makeProvider();
    auto* guide = engine::GameObject::create("Guide", container)->addComponent<IKGuidePoint>();
    guide->effectorType = FullBodyBipedEffector::LeftHand;
    guide->controlPoint = object("Handle");
    // The handle is 1 from the target at x = 5 while the hand is 5 away, so a start distance of 1
    // proves which of them is measured.
    guide->controlPoint->setPosition({4, 1, 0});
    provider->measureUsingControlPoints = true;
    // The map has to be filled before activation, as the set-up takes the control point from it.
    provider->guidePointMap[FullBodyBipedEffector::LeftHand] = guide;
    provider->types = {FullBodyBipedEffector::LeftHand, FullBodyBipedEffector::RightHand};
    provider->gameObject().setActive(true);
    frame();
    EXPECT_EQ(provider->findOrientationProgress(FullBodyBipedEffector::LeftHand)->measureUsingTransform.get(),
              guide->controlPoint.get());
    EXPECT_FLOAT_EQ(
        provider->findOrientationProgress(FullBodyBipedEffector::LeftHand)->originalPositionDistance, 1);
    EXPECT_EQ(
        provider->findOrientationProgress(FullBodyBipedEffector::RightHand)->measureUsingTransform.get(),
        nullptr)
        << "no guide point in the map: measured from the bone";
}

TEST_F(IKProgressProviderTest, ItJoinsTheCompositeProviderAboveItWhenAsked) {
    auto* composite = container->gameObject().addComponent<AndProgressProvider>();
    ASSERT_TRUE(composite->providers.empty());
    IKProgressProvider* provider = makeProvider();
    provider->autoAssignToParentCompositeProvider = true;
    // Sits under the same composite without the flag, to show that being below it is not enough to
    // join.
    IKProgressProvider* other = makeProvider(false);
    provider->gameObject().setActive(true);
    other->gameObject().setActive(true);
    // Checked without running a frame: joining happens on activation and does not wait for the
    // set-up at the frame's end.
    ASSERT_EQ(composite->providers.size(), 1u);
    EXPECT_EQ(composite->providers[0].get(), provider);
}

// One record measured from a bone at the origin.
class OrientationProgressTest : public ::testing::Test {
  protected:
    OrientationProgressTest() {
        bone = object("Bone");
        target = engine::GameObject::create("Target")->addComponent<IKBoneOrientation>();
        record = std::make_shared<Record>();
        record->orientation = target;
        record->boneTransform = bone;
    }

    // Declared before the record, so it is destroyed after it and the record's references go while
    // the scene still exists.
    engine::Engine engine;
    engine::Transform* bone = nullptr;
    IKBoneOrientation* target = nullptr;
    std::shared_ptr<Record> record;
};

TEST_F(OrientationProgressTest, ReportsThePartOfTheStartingDistanceStillToGo) {
    target->transform().setPosition({3, 0, 0});
    // This first reading also fixes the start distance at 3, so it must happen while the bone is
    // at the origin.
    EXPECT_FLOAT_EQ(record->getProgress(), 1);
    struct Row {
        const char* where;
        Vector3 bone;
        float straight;
        float crossLine;
    };
    // Straight mode divides the distance by 3 and cuts at 1: from (-1, 0, 0) it would be 4 / 3. On
    // the cross line the sideways part drops out: (1.5, 2, 0) is 2.5 away but 1.5 along the line,
    // so 0.5. Past the target the line value would be negative and is held at 0.
    for (const Row& row :
         {Row{"halfway", {1.5f, 0, 0}, 0.5f, 0.5f}, Row{"beyond its start", {-1, 0, 0}, 1, 1},
          Row{"halfway, 2 aside", {1.5f, 2, 0}, 2.5f / 3, 0.5f},
          Row{"past the target's plane", {4, 0, 0}, 1.f / 3, 0}}) {
        bone->setPosition(row.bone);
        record->measureUsingCrossLine = false;
        EXPECT_NEAR(record->getProgress(), row.straight, 1e-5f) << row.where;
        record->measureUsingCrossLine = true;
        EXPECT_NEAR(record->getProgress(), row.crossLine, 1e-5f) << row.where << ", on the cross line";
    }
    // A plain distance and not a share of the start: the last row leaves the bone at x = 4, 1 from
    // the target.
    EXPECT_FLOAT_EQ(record->lastProgressDistanceToTarget, 1);
}

TEST_F(OrientationProgressTest, ATargetOnTheMeasuredPointDividesByTheMinimumDistance) {
    // The bone starts on its target. The minimum stands in for the start distance, so there is no
    // division by zero.
    EXPECT_FLOAT_EQ(record->getProgress(), 0);
    EXPECT_FLOAT_EQ(record->originalPositionDistance, IKProgressProvider::kMinStartDistance);
    EXPECT_EQ(record->getTargetNormal(), Vector3::zero());
    // An offset of 0.05 reading 0.5 means a divisor of 0.1; 0.2 would then give 2 and is cut to 1.
    // The cross line has no direction to measure along, because the start direction is zero, and
    // answers 0 for both offsets.
    for (auto [offset, expected] : {std::pair{0.05f, 0.5f}, std::pair{0.2f, 1.f}}) {
        bone->setPosition({offset, 0, 0});
        record->measureUsingCrossLine = false;
        EXPECT_NEAR(record->getProgress(), expected, 1e-5f) << offset;
        record->measureUsingCrossLine = true;
        EXPECT_FLOAT_EQ(record->getProgress(), 0) << "no starting direction";
    }
}

TEST_F(OrientationProgressTest, AGuidePointKeptTowardsTheCameraMeasuresTheTargetOnItsTouchPlane) {
    target->transform().setPosition({0, 0, 4});
    auto* guide = engine::GameObject::create("Guide")->addComponent<IKGuidePoint>();
    guide->touchPlane = engine::GameObject::create("Plane")->addComponent<TouchPlane>();
    guide->touchPlane->transform().setPosition({0, 0, 2});
    record->guidePoint = guide;
    // Read once before the switch, so that the start distance of 4 is fixed to the target itself.
    EXPECT_FLOAT_EQ(record->getProgress(), 1);
    // Now the target counts as the point (0, 0, 2) on the plane, 2 from the bone, and 2 / 4 = 0.5.
    // The start distance is not measured again.
    guide->keepOrientedToCamera = true;
    EXPECT_FLOAT_EQ(record->getProgress(), 0.5f) << "the target meets the plane z = 2";
}

TEST_F(OrientationProgressTest, AutocompletingAControlPointMovesItAndMarksTheRecordAfterTheDuration) {
    target->transform().setPosition({2, 0, 0});
    // Called for its effect: the record takes its start distance now, before the completion
    // begins.
    record->getProgress();
    engine::Transform* handle = object("Handle");
    record->autocomplete(0.5f, handle, true, true);
    // 0.25 s of 0.5 s puts the handle halfway to x = 2, and the record must not yet count as
    // completed.
    engine.runFrames(5, 0.05f);
    EXPECT_NEAR(handle->position().x, 1, 1e-4f);
    EXPECT_FALSE(record->autocompleted);
    engine.runFrames(6, 0.05f);
    EXPECT_NEAR(handle->position().x, 2, 1e-4f);
    EXPECT_TRUE(record->autocompleted);
    EXPECT_FALSE(record->autocompleting);
    // The bone is still at the origin, so this 0 comes from the completed mark and not from a
    // distance.
    EXPECT_FLOAT_EQ(record->getProgress(), 0);
}

}  // namespace
