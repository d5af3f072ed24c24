/*
 * Tests a touch plane through two entrances: touches sent to the input hub, which the plane turns
 * into positions on itself, and forceMove(), which hands it a position directly. Results reach
 * movement listeners as a position with a movement, and toggle listeners as touch-down or
 * touch-up; the shared scene records them in `moves` and `toggles`. Mode settings are made before
 * startLevel(), which runs the frame in which the plane starts. The remaining tests cover rays
 * that miss, listeners that throw, and a plane that has no hub.
 */
#include "game/guidepoints/TouchPlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "tests/game/guidepoints/TouchSceneFixture.h"

namespace {

using engine::TouchPhase;
using gametest::expectNear;

// Snapping replaces just the part of a point that lies along the plane's forward axis and keeps
// the rest. It needs nothing but the plane's transform, so there is no level here.
TEST(TouchPlaneSnapTest, SnapsAlongThePlanesForwardAxisOntoItsPosition) {
    engine::Engine engine;
    auto* plane = engine::GameObject::create("Plane")->addComponent<TouchPlane>();
    plane->transform().setPosition({0, 0, 5});
    expectNear(plane->snapToPlane({1, 2, 9}), {1, 2, 5});
    expectNear(plane->snapToPlane({1, 2, 5}), {1, 2, 5});
    // Turned a quarter about y its forward axis is +x.
    plane->transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    // With forward now +x, the plane's own x of 0 replaces the 3, while y and z stay as given.
    expectNear(plane->snapToPlane({3, 1, 7}), {0, 1, 7});
}

class TouchPlaneTest : public gametest::TouchScene<TouchPlane> {};

// The touch starts at the origin, so the jump is 8 long and its reported movement is capped at 5.
// The next move to 9 must read 1; had the plane remembered the capped position 5, it would read 4.
TEST_F(TouchPlaneTest, AJumpIsReportedCappedWhileTheLastPositionTakesItWhole) {
    startLevel();
    touch(kCentre, TouchPhase::Began);
    ASSERT_EQ(toggles, std::vector<bool>{true});
    plane->forceMove({8, 0, 0});
    ASSERT_EQ(moves.size(), 1u);
    expectNear(moves[0].position, {8, 0, 0});
    expectNear(moves[0].movement, {5, 0, 0});
    expectNear(plane->lastTouchPosition, {8, 0, 0});
    plane->forceMove({9, 0, 0});
    // Measured from the full position.
    expectNear(moves[1].movement, {1, 0, 0});
}

TEST_F(TouchPlaneTest, ASpeedLimitReportsThroughTheFollowerOnly) {
    plane->maxMovementDistancePerSecond = 2;
    startLevel();
    touch(kCentre, TouchPhase::Began);
    touch(kCentre + engine::Vector2{10, 0}, TouchPhase::Moved);
    touch(kCentre + engine::Vector2{20, 0}, TouchPhase::Moved);
    EXPECT_TRUE(moves.empty()) << "the hub callbacks report nothing";
    // Touch events just set where the follower should go, and a frame step does the moving. At 2
    // units per second one step of 1/60 second covers 2/60, about 0.033, so after two steps the
    // reported position is at 4/60 and still short of the finger.
    engine.step(1.f / 60);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NEAR(moves[0].movement.magnitude(), 2.f / 60, 1e-4f);
    EXPECT_GT(moves[0].movement.x, 0);
    engine.step(1.f / 60);
    ASSERT_EQ(moves.size(), 2u);
    expectNear(moves[1].position, {4.f / 60, 0, 0});
}

TEST_F(TouchPlaneTest, CumulativeDragMovesByTheCameraDistanceAlongItsRight) {
    plane->useCumulativeMovement = true;
    startLevel();
    touch(kCentre, TouchPhase::Began);
    touch(kCentre + engine::Vector2{10, 0}, TouchPhase::Moved);
    ASSERT_EQ(moves.size(), 1u);
    // The step comes from the pixels dragged and the camera's distance: 10 pixels at 600 units
    // give about 2.917 along the camera's right.
    EXPECT_NEAR(moves[0].position.x, 2.917f, 0.01f);
    EXPECT_NEAR(moves[0].position.y, 0, 1e-4f);
    EXPECT_NEAR(moves[0].position.z, 0, 1e-4f) << "kept on the plane";
}

TEST_F(TouchPlaneTest, ACumulativeDragSeenAtAnAngleMovesAlongTheCamerasRightProjectedOntoThePlane) {
    // Turned 30 degrees about y and still 600 from the plane's origin, which it looks at.
    engine::Transform& view = engine::Camera::main()->transform();
    view.setRotation(engine::Quaternion::euler(0, 30, 0));
    // The rotation has to be set first because forward() is read here. Turned by 30 degrees it is
    // about (0.5, 0, 0.866), which puts the camera near (-300, 0, -520).
    view.setPosition(view.forward() * -600.f);
    plane->useCumulativeMovement = true;
    startLevel();
    touch(kCentre, TouchPhase::Began);
    const engine::Vector3 start = plane->startTouchWorldPosition;
    touch(kCentre + engine::Vector2{10, 0}, TouchPhase::Moved);
    // Of the 2.9167 units along the camera's right, the part along the plane's normal is dropped,
    // leaving 2.9167 * 0.866 = 2.526 in x.
    ASSERT_EQ(moves.size(), 1u);
    // The camera's right is (cos 30, 0, -sin 30); on the plane only its x part remains.
    expectNear(moves[0].position - start, {2.9167f * std::cos(engine::mathf::Deg2Rad * 30), 0, 0}, 0.01f);
}

// A move event reports the position of the event before it: the move to `a` gives the touch's
// start, the move to `b` gives `a`, and the move to `c` gives `b`.
TEST_F(TouchPlaneTest, DirectModeTrailsTheFingerByOneTouchEvent) {
    startLevel();
    const engine::Vector2 a = kCentre + engine::Vector2{10, 0}, b = a + engine::Vector2{10, 0},
                          c = b + engine::Vector2{10, 0};
    touch(kCentre, TouchPhase::Began);
    for (engine::Vector2 p : {a, b, c})
        touch(p, TouchPhase::Moved);
    ASSERT_EQ(moves.size(), 3u);
    expectNear(moves[0].position, plane->startTouchWorldPosition);
    expectNear(moves[1].position, plane->getTouchPositionOnPlane(a));
    expectNear(moves[2].position, plane->getTouchPositionOnPlane(b));
}

TEST_F(TouchPlaneTest, AnIgnoredAxisKeepsThePlanesCoordinateWhileTheRawHitKeepsTheTruth) {
    plane->ignoreAxisY = true;
    planeObject->transform().setPosition({0, 2, 0});
    startLevel();
    // This call also stores the unaltered hit in lastRawTouchPosition, so it must come before the
    // check of that field. The returned y is the plane's own 2, although the finger is above the
    // centre.
    const engine::Vector3 hit = plane->getTouchPositionOnPlane(kCentre + engine::Vector2{0, 100});
    EXPECT_FLOAT_EQ(hit.y, 2);
    EXPECT_GT(plane->lastRawTouchPosition.y, 2);
}

// A ray that misses: parallel to the plane, or the plane behind the camera.
struct MissCase {
    // Becomes the suffix of the test's name, for which googletest requires unique names without
    // spaces or punctuation.
    const char* name;
    engine::Vector3 planePosition;
    engine::Vector3 planeEuler;
    bool cumulative;
};

class TouchPlaneMissTest : public gametest::TouchScene<TouchPlane>,
                           public ::testing::WithParamInterface<MissCase> {};

TEST_P(TouchPlaneMissTest, AMissReportsNothingAndKeepsTheLastPositions) {
    planeObject->transform().setPosition(GetParam().planePosition);
    const engine::Vector3 e = GetParam().planeEuler;
    planeObject->transform().setRotation(engine::Quaternion::euler(e.x, e.y, e.z));
    plane->useCumulativeMovement = GetParam().cumulative;
    startLevel();
    // Recognisable values, set after the start so that nothing done in that frame can replace
    // them. A miss must leave both untouched.
    plane->lastTouchPosition = {1, 2, 3};
    plane->lastRawTouchPosition = {4, 5, 6};
    touch(kCentre, TouchPhase::Began);
    // Right and up: a parallel plane keeps the up part of a cumulative drag.
    touch(kCentre + engine::Vector2{10, 0}, TouchPhase::Moved);
    touch(kCentre + engine::Vector2{20, 30}, TouchPhase::Moved);
    EXPECT_FALSE(plane->findTouchPositionOnPlane(kCentre).has_value());
    EXPECT_TRUE(moves.empty());
    expectNear(plane->lastTouchPosition, {1, 2, 3});
    expectNear(plane->lastRawTouchPosition, {4, 5, 6});
    ASSERT_EQ(toggles, std::vector<bool>{true}) << "the touch-down is still reported";
}

// A quarter turn about y makes the plane's forward +x, so the centre ray along +z runs parallel to
// it. At z = -1000 the plane lies 400 units behind the camera. Both placements are run in direct
// and in cumulative mode, which work out positions differently.
INSTANTIATE_TEST_SUITE_P(Rays, TouchPlaneMissTest,
                         ::testing::Values(MissCase{"Parallel", {0, 0, 0}, {0, 90, 0}, false},
                                           MissCase{"BehindTheCamera", {0, 0, -1000}, {0, 0, 0}, false},
                                           MissCase{"ParallelCumulative", {0, 0, 0}, {0, 90, 0}, true},
                                           MissCase{
                                               "BehindTheCameraCumulative", {0, 0, -1000}, {0, 0, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchPlaneTest, AFailingListenerIsLoggedAndTheNextStillHears) {
    std::vector<gametest::ReportedMove> second;
    // Listeners run in the order added: this throwing one comes after the fixture's, before `second`.
    plane->addTouchMovementListener(
        [](engine::Vector3, engine::Vector3) { throw std::runtime_error("listener broke"); });
    plane->addTouchMovementListener([&](engine::Vector3 p, engine::Vector3 m) { second.push_back({p, m}); });
    plane->addTouchToggleListener([](engine::Vector3, bool) { throw std::runtime_error("toggle broke"); });
    bool heardToggle = false;
    plane->addTouchToggleListener([&](engine::Vector3, bool) { heardToggle = true; });
    startLevel();
    // Capturing starts after the level has, so the log holds messages from the two touches on.
    engine::LogCapture log;
    touch(kCentre, TouchPhase::Began);
    touch(kCentre + engine::Vector2{10, 0}, TouchPhase::Moved);
    EXPECT_TRUE(heardToggle);
    EXPECT_EQ(second.size(), 1u);
    EXPECT_TRUE(log.contains("listener broke"));
    EXPECT_TRUE(log.contains("toggle broke"));
}

// The plane has neither level nor hub here, which shows that forceMove() reaches the listeners
// without them. The failing listener stays subscribed after it throws: two moves give two log
// entries.
TEST(TouchPlaneListenerTest, AThrowingFirstListenerIsLoggedWithThePlaneAndTheSecondStillHears) {
    engine::Engine engine;
    engine::LogCapture log;
    auto* plane = engine::GameObject::create("DragPlane")->addComponent<TouchPlane>();
    plane->addTouchMovementListener(
        [](engine::Vector3, engine::Vector3) { throw std::runtime_error("first listener broke"); });
    std::vector<gametest::ReportedMove> second;
    plane->addTouchMovementListener([&](engine::Vector3 p, engine::Vector3 m) { second.push_back({p, m}); });
    plane->forceMove({1, 0, 0});
    plane->forceMove({3, 0, 0});
    ASSERT_EQ(second.size(), 2u);
    expectNear(second[1].position, {3, 0, 0});
    expectNear(second[1].movement, {2, 0, 0});
    EXPECT_EQ(log.count("first listener broke"), 2u);
    const std::vector<engine::LogLine> lines = log.lines();
    ASSERT_FALSE(lines.empty());
    // Looks at the very first captured line, so this also fails if anything else logs before the
    // listener does.
    EXPECT_EQ(lines.front().contextName, "DragPlane") << "the log names the plane's object";
}

TEST_F(TouchPlaneTest, CancelTouchReportsATouchUpWhileTheHubStillHoldsTheFinger) {
    startLevel();
    plane->cancelTouch();
    EXPECT_TRUE(toggles.empty()) << "no finger, nothing to cancel";
    touch(kCentre, TouchPhase::Began);
    // The plane reports its own touch-up while the hub's state is left alone, so the two disagree
    // until the finger really lifts.
    plane->cancelTouch();
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    EXPECT_TRUE(hub->touchDown);
}

TEST_F(TouchPlaneTest, ADisabledPlaneHearsNoTouchesUntilEnabledAgain) {
    startLevel();
    plane->setEnabled(false);
    touch(kCentre, TouchPhase::Began);
    EXPECT_TRUE(toggles.empty());
    // The finger lifts before the plane is enabled, so the next touch-down is a new touch. The
    // final list holds one entry, which shows that this release was not heard either.
    touch(kCentre, TouchPhase::Ended);
    plane->setEnabled(true);
    touch(kCentre, TouchPhase::Began);
    EXPECT_EQ(toggles, std::vector<bool>{true});
}

// Without a parent level, or with a level that has no input hub.
TEST(TouchPlaneWithoutHubTest, LogsOneErrorNamingItsObjectAndStaysInert) {
    for (bool withLevel : {false, true}) {
        SCOPED_TRACE(withLevel ? "level without hub" : "no level");
        // Made anew in each pass, with its own log capture, so the count of one error below
        // applies to each setup separately.
        engine::Engine engine;
        engine::LogCapture log;
        engine::GameObject* root = engine::GameObject::create("Root");
        if (withLevel) root->addComponent<Level>();
        auto* plane =
            engine::GameObject::create("LonelyPlane", &root->transform())->addComponent<TouchPlane>();
        int heard = 0;
        plane->addTouchMovementListener([&](engine::Vector3, engine::Vector3) { ++heard; });
        engine.runFrames(3);
        // Enabling the plane again must neither start it nor repeat the error.
        plane->setEnabled(false);
        plane->setEnabled(true);
        engine.runFrames(2);
        EXPECT_FALSE(plane->started);
        EXPECT_EQ(log.count("TouchPlane LonelyPlane"), 1u);
        EXPECT_FALSE(plane->isTouchDown());
        // Both calls have to return quietly although there is no hub to ask; the movement listener
        // then still has heard nothing.
        plane->cancelTouch();
        plane->refreshTouchPosition();
        EXPECT_EQ(heard, 0);
    }
}

}  // namespace
