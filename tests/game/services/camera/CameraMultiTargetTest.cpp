/*
 * Checks how the camera rig turns a list of targets into a pose, how it moves the camera towards
 * that pose, and when it does so. The tests on the shared fixture place targets, set options on
 * the rig, then either call updateCamera directly for one exact step or run whole engine frames to
 * exercise the rig's own scheduling. Expected values come from plain trigonometry or from the
 * rig's static functions, which are also tested alone at the end without an engine. Settings
 * persist on the rig and camera within a test, so the order of steps and table rows matters there.
 */
#include "game/services/camera/CameraMultiTarget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "tests/game/services/camera/CameraRigFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using gametest::CameraRigTest;
using Handles = std::vector<engine::Handle<engine::GameObject>>;

// Half the visible width at distance d is d * kTan30, so an extent of 10 needs a distance of 5 /
// kTan30, about 8.66.
constexpr float kTan30 = 0.57735027f;

// Compares each axis on its own, so a failure shows which coordinate is off; `what` names the
// table row or case.
void expectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The camera has a 60 degree field of view and aspect 1, so both half angles are 30 degrees.
TEST_F(CameraRigTest, TheFramingPoseCentresTheTargetsAndPullsBackUntilTheyFit) {
    struct Row {
        const char* name;
        CameraMultiTarget::Framing framing;
        std::vector<Vector3> targets;
        Vector3 goalInView;  // the goal relative to the first target, in the view's own axes
    };
    // The Framing values are pitch, yaw, roll, then padding left, right, up and down. For padding
    // left 1 and right 3 the edges lie at -1 and 3: the centre moves 1 to the right and the half
    // width becomes 2, hence {1, 0, -2 / kTan30}.
    const Row rows[] = {
        {"two targets 10 apart at one depth", {}, {{-5, 0, 20}, {5, 0, 20}}, {5, 0, -5 / kTan30}},
        {"the same seen from yaw 90", {0, 90, 0}, {{20, 0, 5}, {20, 0, -5}}, {5, 0, -5 / kTan30}},
        {"padding right 2 more than left", {0, 0, 0, 1, 3, 0, 0}, {{0, 0, 10}}, {1, 0, -2 / kTan30}},
        {"padding up 2 more than down", {0, 0, 0, 0, 0, 3, 1}, {{0, 0, 10}}, {0, 1, -2 / kTan30}},
        {"one target, no padding", {}, {{3, 4, 5}}, {0, 0, 0}},
        {"one target, no padding, turned view", {30, 45, 10}, {{3, 4, 5}}, {0, 0, 0}},
        {"one target, padding 2 all round", {0, 0, 0, 2, 2, 2, 2}, {{3, 4, 5}}, {0, 0, -2 / kTan30}},
    };
    for (const Row& row : rows) {
        Handles list;
        for (Vector3 p : row.targets)
            list.emplace_back(target(p));
        const std::optional<PositionAndRotation> pose =
            CameraMultiTarget::framingPose(*camera, row.framing, list, false);
        ASSERT_TRUE(pose) << row.name;
        // The expected rotation comes from the row's angles alone; the targets affect only the
        // position.
        const Quaternion r = Quaternion::euler(row.framing.pitch, row.framing.yaw, row.framing.roll);
        // goalInView is in view axes, so it is turned by r before being added. At yaw 90 the
        // view's right is world -z, which puts the target at z = 5 on the left and the goal 5 to
        // its right.
        expectNear(pose->position, row.targets[0] + r * row.goalInView, 1e-4f, row.name);
        EXPECT_GT(Quaternion::dot(pose->rotation, r), 0.99999f) << row.name;
    }
}

// A step worked out afresh from the public pieces, for a rig that keeps what a still camera repeats.
PositionAndRotation freshStep(const CameraMultiTarget& rig, const engine::Camera& camera,
                              const engine::Transform& moved, float deltaTime) {
    // The optional is dereferenced unchecked, so this helper may only be called while the rig has
    // targets and, during a fade, the definition yields a pose.
    PositionAndRotation goal = *CameraMultiTarget::framingPose(camera, rig.framing(), rig.targets, false);
    if (const CameraMultiTargetDefinition* fade = rig.fadeTo.get()) {
        const PositionAndRotation other = *CameraMultiTarget::targetPositionAndRotation(camera, *fade);
        // A fade time outside 0 to 1 counts as the nearer end, which makes the unclamped
        // interpolation below stay between the two poses.
        const float t = engine::mathf::clamp01(rig.fadeTime);
        goal.rotation = Quaternion::lerpUnclamped(goal.rotation, other.rotation, t);
        goal.position = goal.position + (other.position - goal.position) * t;
    }
    // Both velocities start at zero on each call. The rig must do the same to match, so a step
    // depends on the current pose and the settings but not on earlier motion.
    Vector3 velocity, angularVelocity;
    return {Vector3::smoothDamp(moved.position(), goal.position, velocity, rig.getSmoothTime(),
                                rig.maxPositionDampSpeed, deltaTime),
            CameraMultiTarget::smoothDampQuaternion(
                moved.rotation(), goal.rotation, angularVelocity,
                rig.getSmoothTime() * CameraMultiTarget::kRotationSmoothFactor, rig.maxRotationDampSpeed,
                deltaTime)};
}

// Guards against stale results: if the rig reuses values from an earlier step, each change listed
// here must still show in the very next step.
TEST_F(CameraRigTest, EveryStepEqualsOneWorkedOutAfreshWhateverChangesBetweenSteps) {
    engine::GameObject* a = target({-3, 1, 12});
    rig->targets = {a, target({4, -2, 15})};
    rig->pitch = 20;
    rig->yaw = 15;
    CameraMultiTargetDefinition* fade = definition();
    fade->yaw = 40;
    fade->cameraGameObjects = {target({0, 0, 30})};
    // Changes add up from row to row. The fade's angles are altered while the fade is active and
    // before it is switched off; in another order that row would have no effect on the pose.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"pitch", [&] { rig->pitch = 35; }},
        {"roll", [&] { rig->roll = -10; }},
        {"field of view", [&] { camera->fieldOfView = 45; }},
        {"a target moves",
         [&] {
             a->transform().setPosition({-6, 1, 12});
         }},
        {"the camera is moved",
         [&] {
             cameraTransform().setPosition({1, 2, 3});
         }},
        {"the camera is turned", [&] { cameraTransform().setRotation(Quaternion::euler(0, 90, 0)); }},
        {"smooth time", [&] { rig->moveSmoothTime = 0.4f; }},
        {"a fade",
         [&] {
             rig->fadeTo = fade;
             rig->fadeTime = 0.5f;
         }},
        {"the fade's angles", [&] { fade->pitch = 10; }},
        {"no fade", [&] { rig->fadeTo = nullptr; }},
        {"a lower speed limit", [&] { rig->maxPositionDampSpeed = 0.5f; }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // Still targets: a few hundred steps bring the camera to rest, where each step repeats the last.
        for (int k = 0; k < 400; ++k) {
            // Worked out before updateCamera, because the update moves the transform this reads.
            // It also reads the camera's field of view before the rig writes its own, so the rig
            // has to frame with the value found at the start of the step.
            const PositionAndRotation expected = freshStep(*rig, *camera, cameraTransform(), kStep);
            rig->updateCamera(kStep);
            const Vector3 p = cameraTransform().position();
            const Quaternion q = cameraTransform().rotation();
            // Exact equality, not a tolerance: a shortcut in the rig must give the same bits as
            // the full calculation.
            ASSERT_TRUE(p.x == expected.position.x && p.y == expected.position.y &&
                        p.z == expected.position.z)
                << what << " step " << k;
            // The rotation read back from the transform is of unit length, so the expected one is
            // normalised before the exact comparison.
            const Quaternion e = expected.rotation.normalized();
            ASSERT_TRUE(q.x == e.x && q.y == e.y && q.z == e.z && q.w == e.w) << what << " step " << k;
        }
    }
}

// Both the member and the static function report an empty list through an empty optional, which
// callers have to test before using the pose.
TEST_F(CameraRigTest, AnEmptyTargetListHasNoFramingPose) {
    EXPECT_FALSE(rig->targetPositionAndRotation());
    EXPECT_FALSE(CameraMultiTarget::framingPose(*camera, rig->framing(), {}, false));
}

// A dead entry is not dropped from the rig's own list: it still widens the framing, as a live
// object at (0, 0, 0) would.
TEST_F(CameraRigTest, ADestroyedTargetIsFramedAtTheWorldOrigin) {
    engine::GameObject* gone = target({7, 7, 7});
    engine::GameObject* kept = target({4, 0, 10});
    rig->targets = {gone, kept};
    engine::destroyImmediate(gone);
    engine::GameObject* origin = target({0, 0, 0});
    const auto withGone = rig->targetPositionAndRotation();
    const auto withOrigin = rig->targetPositionAndRotation(*camera, Handles{origin, kept});
    ASSERT_TRUE(withGone && withOrigin);
    expectNear(withGone->position, withOrigin->position, 1e-5f, "destroyed entry");
}

TEST_F(CameraRigTest, SettingsAreNormalised) {
    // Zero selects the default of 60; other values are held between 10 and 150, so 5 becomes 10
    // and 200 becomes 150.
    for (auto [fov, expected] : {std::pair{0.f, 60.f}, {5.f, 10.f}, {200.f, 150.f}, {90.f, 90.f}})
        EXPECT_FLOAT_EQ(rig->normalizeFieldOfView(fov), expected) << fov;

    struct SmoothRow {
        float move, min, expected;
    };
    // The result is the larger of the two times, so a minimum of zero or below has no effect.
    for (const SmoothRow& row :
         {SmoothRow{0.19f, 0.5f, 0.5f}, {0.19f, 0, 0.19f}, {0.19f, -1, 0.19f}, {0.6f, 0.5f, 0.6f}}) {
        rig->moveSmoothTime = row.move;
        rig->minMoveSmoothTime = row.min;
        EXPECT_FLOAT_EQ(rig->getSmoothTime(), row.expected) << row.move << " " << row.min;
    }

    // Whole turns are removed until the yaw lies within 0 to 360, and 360 itself stays 360 instead
    // of becoming 0.
    for (auto [yaw, expected] : {std::pair{370.f, 10.f}, {-30.f, 330.f}, {360.f, 360.f}, {725.f, 5.f}}) {
        rig->yaw = yaw;
        rig->normalizeYaw();
        EXPECT_FLOAT_EQ(rig->yaw, expected) << yaw;
    }
}

TEST_F(CameraRigTest, EachStepKeepsTheSameShareOfTheOffsetBecauseNoVelocitySurvives) {
    // With a single target and no padding the extent is zero, so the required distance is zero
    // too.
    rig->targets = {target({0, 0, 10})};  // the goal is the target itself
    rig->moveSmoothTime = 0.19f;
    float offset = 10;
    for (int step = 0; step < 3; ++step) {
        rig->updateCamera(kStep);
        const float now = 10 - cameraTransform().position().z;
        // With smooth time 0.19 and a step of 0.02, critically damped smoothing from rest leaves
        // 0.98098 of the offset: 10, then about 9.81, then 9.62. A velocity carried over would
        // make the later ratios smaller than the first.
        EXPECT_NEAR(now / offset, 0.98098f, 1e-4f) << "step " << step;
        offset = now;
    }
}

TEST_F(CameraRigTest, AYawGoal350DegreesAwayIsApproachedTheShortWay) {
    // The target sits where the camera already is, so only the rotation changes.
    rig->targets = {target({0, 0, 0})};
    rig->yaw = 350;
    rig->updateCamera(kStep);
    // Smooth time 0.19 * 1.25: each step removes 1.25 % of the remaining 10 degrees, turning backwards.
    EXPECT_NEAR(cameraTransform().eulerAngles().y, 360 - 10 * (1 - 0.98754f), 0.01f);
    // After 1000 steps the remaining angle is 10 * 0.98754^1000, far below the tolerance.
    for (int k = 0; k < 1000; ++k)
        rig->updateCamera(kStep);
    EXPECT_NEAR(cameraTransform().eulerAngles().y, 350, 0.05f);
}

TEST_F(CameraRigTest, AFrozenOrEmptyRigLeavesTheCameraAndItsFieldOfViewAlone) {
    struct Row {
        const char* name;
        std::function<void(CameraMultiTarget&)> setUp;
    };
    const Row rows[] = {
        {"no targets", [](CameraMultiTarget& r) { r.targets.clear(); }},
        {"paused", [](CameraMultiTarget& r) { r.paused = true; }},
        {"camera transform not updated", [](CameraMultiTarget& r) { r.updateCameraTransform = false; }},
    };
    for (const Row& row : rows) {
        cameraTransform().setPosition({1, 2, 3});
        cameraTransform().setRotation(Quaternion::euler(0, 20, 0));
        // Differs from the rig's own 60, so that a stray write would show.
        camera->fieldOfView = 45;
        // Undoes what the previous row switched off; each row then applies just its own reason for
        // standing still.
        rig->paused = false;
        rig->updateCameraTransform = true;
        rig->targets = {target({0, 0, 10})};
        row.setUp(*rig);
        // Runs the rig's scheduled updates first; the direct call after it checks that
        // updateCamera itself also holds back.
        frames(5);
        rig->updateCamera(kStep);
        EXPECT_EQ(cameraTransform().position(), Vector3(1, 2, 3)) << row.name;
        EXPECT_NEAR(cameraTransform().eulerAngles().y, 20, 1e-4f) << row.name;
        EXPECT_FLOAT_EQ(camera->fieldOfView, 45) << row.name;
    }
}

TEST_F(CameraRigTest, WithLockFovTheFieldOfViewIsNeverWrittenButStillFrames) {
    camera->fieldOfView = 45;
    rig->fieldOfView = 90;
    rig->lockFov = true;
    rig->moveSmoothTime = 0;  // all but jumps to the goal
    rig->targets = {target({-5, 0, 20}), target({5, 0, 20})};
    rig->updateCamera(kStep);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45);
    // The distance comes from the camera's 45 degrees: 5 / tan(22.5°) is about 12.07, giving z
    // near 7.93. Using the rig's 90 would give a distance of 5 and z = 15.
    EXPECT_NEAR(cameraTransform().position().z, 20 - 5 / std::tan(22.5f * engine::mathf::Deg2Rad), 1e-3f);

    rig->lockFov = false;
    rig->updateCamera(kStep);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 90);
}

// The orthographic size plays no part in the distance and is not changed; the perspective formula
// alone gives z = 20 - 8.66 = 11.34.
TEST_F(CameraRigTest, AnOrthographicCameraIsPlacedByTheFieldOfViewGeometry) {
    camera->orthographic = true;
    camera->orthographicSize = 3;
    rig->moveSmoothTime = 0;
    rig->targets = {target({-5, 0, 20}), target({5, 0, 20})};
    rig->updateCamera(kStep);
    expectNear(cameraTransform().position(), {0, 0, 20 - 5 / kTan30}, 1e-3f, "orthographic");
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3);
}

TEST_F(CameraRigTest, TheGoalFadesTowardsTheFadeDefinitionsFraming) {
    rig->moveSmoothTime = 0;
    rig->targets = {target({0, 0, 0})};
    CameraMultiTargetDefinition* other = definition();
    other->cameraGameObjects = {target({8, 0, 0})};
    other->fieldOfView = 100;
    rig->fadeTo = other;
    // Position and field of view share one clamped factor. At 0.25, x is 0.25 * 8 = 2 and the
    // field of view is 60 + 0.25 * 40 = 70; 1.5 acts as 1 and -1 acts as 0.
    for (auto [time, x, fov] : {std::tuple{0.25f, 2.f, 70.f}, {1.5f, 8.f, 100.f}, {-1.f, 0.f, 60.f}}) {
        rig->fadeTime = time;
        rig->updateCamera(kStep);
        EXPECT_NEAR(cameraTransform().position().x, x, 1e-3f) << time;
        EXPECT_NEAR(camera->fieldOfView, fov, 1e-3f) << time;
    }
}

// A definition whose sole object is destroyed yields no pose to fade to, and that fails the step,
// unlike a dead entry in the rig's own list.
TEST_F(CameraRigTest, AFailedStepLogsEmptiesTheTargetsAndTheCameraStaysPut) {
    rig->targets = {target({0, 0, 10})};
    CameraMultiTargetDefinition* fade = definition();
    engine::GameObject* gone = target({3, 0, 0});
    fade->cameraGameObjects = {gone};
    rig->fadeTo = fade;
    engine::destroyImmediate(gone);
    cameraTransform().setPosition({1, 1, 1});

    rig->updateCamera(kStep);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error, "Error updating CameraMultiTarget "));
    EXPECT_TRUE(rig->targets.empty());
    // With the list now empty, later frames have nothing to frame and so neither move the camera
    // nor fail again.
    frames(10);
    EXPECT_EQ(cameraTransform().position(), Vector3(1, 1, 1));
}

TEST_F(CameraRigTest, ItMovesTheCameraAtTheMomentItsUpdateTypeNames) {
    EXPECT_EQ(CameraMultiTarget::Instance(), rig);
    EXPECT_EQ(rig->getCamera(), camera);
    rig->targets = {target({0, 0, 10})};
    struct Row {
        CameraMultiTarget::UpdateType type;
        bool enabled;
        bool moves;
    };
    for (const Row& row : {Row{CameraMultiTarget::UpdateType::FixedUpdate, true, true},
                           {CameraMultiTarget::UpdateType::Update, true, true},
                           {CameraMultiTarget::UpdateType::LateUpdate, true, true},
                           {CameraMultiTarget::UpdateType::EndOfFrame, true, true},
                           {CameraMultiTarget::UpdateType::FixedUpdate, false, false},
                           {CameraMultiTarget::UpdateType::LateUpdate, false, false},
                           // The end-of-frame task goes on while the rig is disabled.
                           {CameraMultiTarget::UpdateType::EndOfFrame, false, true}}) {
        // Back to the origin for each row, so that a positive z can only come from movement during
        // this row's frames.
        cameraTransform().setPosition({0, 0, 0});
        rig->updateType = row.type;
        rig->setEnabled(row.enabled);
        frames(3);
        EXPECT_EQ(cameraTransform().position().z > 0, row.moves)
            << static_cast<int>(row.type) << " enabled " << row.enabled;
    }
}

TEST_F(CameraRigTest, AligningPutsTheCameraAtTheFramingAtOnce) {
    rig->targets = {target({-5, 0, 20}), target({5, 0, 20})};
    // Below the lower limit, so aligning writes the normalised 10 to the camera.
    rig->fieldOfView = 5;
    camera->fieldOfView = 60;
    // Taken while the camera still has 60 degrees. Aligning must therefore compute its pose before
    // it writes the new field of view; at 10 degrees the camera would stand about 57 back instead
    // of 8.66.
    const auto pose = rig->targetPositionAndRotation();
    rig->alignCameraImmediately();
    ASSERT_TRUE(pose);
    EXPECT_TRUE((PositionAndRotation{cameraTransform().position(), cameraTransform().rotation()} == *pose));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 10);
}

TEST_F(CameraRigTest, TargetListOperations) {
    engine::GameObject* a = target({});
    engine::GameObject* b = target({});
    rig->addTarget(a);
    // Adding does not filter duplicates, so `a` is now listed twice; the single removeTarget call
    // below has to take out both entries.
    engine::GameObject* more[] = {b, a};
    rig->addTargets(more);
    EXPECT_EQ(rig->targets.size(), 3u);
    EXPECT_TRUE(rig->containsTarget(b));
    rig->removeTarget(a);
    ASSERT_EQ(rig->targets.size(), 1u);
    EXPECT_EQ(rig->targets[0], b);
    EXPECT_FALSE(rig->containsTarget(a));
    rig->clearTargets();
    EXPECT_TRUE(rig->getTargets().empty());
}

TEST(CameraFramingMath, ProjectionHitsOfOneTargetAndOfASet) {
    const float h = 30 * engine::mathf::Deg2Rad;
    // The plane lies at depth 7 and the target at depth 4, so lines at the half angle spread 3 *
    // tan(30°) by the time they reach it: 1 ± 1.732. The half angle is in radians.
    const auto [high, low] = CameraMultiTarget::targetProjectionHits(
        {1, 2, 4}, CameraMultiTarget::ProjectionEdgeHits::LEFT_RIGHT, 7, h);
    EXPECT_NEAR(high, 1 + 3 * kTan30, 1e-5f);
    EXPECT_NEAR(low, 1 - 3 * kTan30, 1e-5f);

    const Vector3 points[] = {{1, 2, 4}, {-2, 5, 1}};
    // Each extreme is taken over the whole set and may come from different targets. The tops are
    // 3.73 and 8.46, the bottoms 0.27 and 1.54, so max comes from the second point and min from
    // the first.
    const ProjectionHits tb = CameraMultiTarget::viewProjectionEdgeHits(
        points, CameraMultiTarget::ProjectionEdgeHits::TOP_BOTTOM, 7, h);
    EXPECT_NEAR(tb.max, 5 + 6 * kTan30, 1e-5f);  // the nearer target reaches farther
    EXPECT_NEAR(tb.min, 2 - 3 * kTan30, 1e-5f);
    const ProjectionHits padded = tb.addPadding(1, 2);
    EXPECT_NEAR(padded.max, tb.max + 1, 1e-6f);
    EXPECT_NEAR(padded.min, tb.min - 2, 1e-6f);
    // The edges 3 and -1 are 4 apart; half of that over the tangent gives the distance at which
    // both just fit.
    EXPECT_NEAR(CameraMultiTarget::requiredCameraPerpedicularDistanceFromProjectionPlane({3, -1}, h),
                2 / kTan30, 1e-5f);
}

TEST(CameraPose, PosesCompareByPositionAndQuaternion) {
    const Quaternion q = Quaternion::euler(10, 20, 30);
    const PositionAndRotation pose{{1, 2, 3}, q};
    struct Row {
        const char* name;
        PositionAndRotation other;
        bool equal;
    };
    // Positions match within a small tolerance, but quaternions are compared by component: a
    // negated one describes the same rotation and still counts as different.
    for (const Row& row : {Row{"positions 1e-6 apart", {{1 + 1e-6f, 2, 3}, q}, true},
                           {"positions 1e-4 apart", {{1 + 1e-4f, 2, 3}, q}, false},
                           {"negated quaternion", {{1, 2, 3}, {-q.x, -q.y, -q.z, -q.w}}, false},
                           {"another rotation", {{1, 2, 3}, Quaternion::euler(10, 21, 30)}, false}})
        EXPECT_EQ(pose == row.other, row.equal) << row.name;
    EXPECT_EQ(pose.hashCode(), (PositionAndRotation{{1, 2, 3}, q}).hashCode());
}

}  // namespace
