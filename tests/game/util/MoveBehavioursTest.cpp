/*
 * Runs the components that move, scale, bob and rotate transforms, stepping the engine by hand so
 * that tweens advance by known amounts of time. Most tests build the component on an inactive
 * object, set its fields and activate it, because enabling is what starts the motion. They then
 * run more frames than the duration needs and compare the end pose. Tweens live in state shared by
 * the whole process, so the fixture clears them around each test.
 */
#include "game/util/MoveBehaviours.h"

#include <gtest/gtest.h>

#include "engine/bezier/bezier_path.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/pathscene/path_creator.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Compares each axis separately, so a failure names the axis that is off.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class MoveBehavioursTest : public ::testing::Test {
  protected:
    // The reset here drops tweens left by earlier tests. The one in the destructor runs before the
    // members are destroyed, so no tween outlives the transforms it moves.
    MoveBehavioursTest() { engine::Tweens::reset(); }
    ~MoveBehavioursTest() override { engine::Tweens::reset(); }

    engine::Transform* at(const char* name, Vector3 position) {
        GameObject* o = GameObject::create(name);
        o->transform().setPosition(position);
        return &o->transform();
    }
    // Returns a component that has not been enabled yet. The caller sets its fields and then
    // activates the object; activating first would start the motion with default values.
    template <class T>
    T* inactive(const char* name) {
        return GameObject::createInactive(name)->addComponent<T>();
    }

    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(MoveBehavioursTest, MoveToAtOnceSetsTheWorldRotationAndKeepsNoTween) {
    engine::Transform* moved = at("Moved", {0, 0, 0});
    engine::Transform* goal = at("Goal", {1, 2, 3});
    goal->setRotation(engine::Quaternion::euler(0, 90, 0));
    auto* move = inactive<MoveTo>("Move");
    move->movedObject = moved;
    move->optionalTarget = goal;
    // With no duration the pose is set directly, which is why the tween list must be empty
    // afterwards. A timed move keeps its entry, as the next test shows.
    move->duration = 0;
    move->rotate = true;
    move->gameObject().setActive(true);
    engine.step(0.1f);
    expectNear(moved->position(), {1, 2, 3});
    EXPECT_NEAR(moved->rotation().eulerAngles().y, 90, 1e-2f);
    EXPECT_TRUE(move->tweens.empty());
}

// One row of the table below: the axis setting, the factors for the goal and the position where
// the move must end.
struct MoveToCase {
    const char* name;
    bool ignoreAxisY;
    Vector3 multiplier;
    Vector3 expected;  // from (0, 5, 0) towards (1, 2, 3)
};

// Ignoring y keeps the moved object's own height, 5, and takes only x and z from the goal. The
// multiplier scales the goal, not the distance: x ends at 1 * 2 = 2.
TEST_F(MoveBehavioursTest, MoveToIgnoresAxesAndMultipliesTheGoal) {
    const MoveToCase cases[] = {
        {"plain", false, {1, 1, 1}, {1, 2, 3}},
        {"ignore y", true, {1, 1, 1}, {1, 5, 3}},
        {"double x", false, {2, 1, 1}, {2, 2, 3}},
    };
    for (const MoveToCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform* moved = at("Moved", {0, 5, 0});
        auto* move = inactive<MoveTo>("Move");
        // No optionalTarget is set here, so the component's own position serves as the goal.
        move->transform().setPosition({1, 2, 3});
        move->movedObject = moved;
        move->duration = 0.5f;
        move->ignoreAxisY = c.ignoreAxisY;
        move->multiplier = c.multiplier;
        move->gameObject().setActive(true);
        // 0.8 s in all, past the 0.5 s duration. The single tween is still listed after it has
        // finished.
        engine.runFrames(8, 0.1f);
        expectNear(moved->position(), c.expected);
        EXPECT_EQ(move->tweens.size(), 1u);
    }
}

TEST_F(MoveBehavioursTest, MoveToKillsItsTweensWhenDisabled) {
    engine::Transform* moved = at("Moved", {0, 0, 0});
    auto* move = inactive<MoveTo>("Move");
    move->transform().setPosition({10, 0, 0});
    move->movedObject = moved;
    move->gameObject().setActive(true);
    engine.runFrames(3, 0.1f);
    move->setEnabled(false);
    // Read after disabling, so it is the resting place. Exact equality is right below, because
    // nothing may write to the position any more.
    const float stopped = moved->position().x;
    engine.runFrames(5, 0.1f);
    EXPECT_EQ(moved->position().x, stopped);
    EXPECT_TRUE(move->tweens.empty());
}

TEST_F(MoveBehavioursTest, MoveByAddsItsOffsetAtEveryEnable) {
    engine::Transform* moved = at("Moved", {0, 0, 0});
    auto* move = inactive<MoveBy>("Move");
    move->movedObject = moved;
    move->moveBy = {1, 0, 2};
    move->duration = 0.2f;
    move->gameObject().setActive(true);
    engine.runFrames(4, 0.1f);
    move->setEnabled(false);
    // Enabling again starts a second move from where the first ended: (1, 0, 2) plus (1, 0, 2)
    // gives (2, 0, 4).
    move->setEnabled(true);
    engine.runFrames(4, 0.1f);
    expectNear(moved->position(), {2, 0, 4});
}

TEST_F(MoveBehavioursTest, MoveByWithBothDisableFlagsDoesNotMove) {
    engine::Transform* moved = at("Moved", {0, 0, 0});
    auto* move = inactive<MoveBy>("Move");
    move->movedObject = moved;
    move->moveBy = {1, 0, 0};
    // The component disables itself as it starts, and the second flag makes disabling kill the
    // tween, so the two together cancel the move.
    move->disableThisRightAway = true;
    move->killTweenOnDisable = true;
    move->gameObject().setActive(true);
    engine.runFrames(3, 0.1f);
    EXPECT_EQ(moved->position(), Vector3(0, 0, 0));
    EXPECT_FALSE(move->enabled());
}

TEST_F(MoveBehavioursTest, MoveAlongPathWithANegativeStartBeginsAtTheClosestPathPoint) {
    auto* creator = GameObject::create("Path")->addComponent<engine::PathCreator>();
    creator->setBezierPath(engine::BezierPath({{0, 0, 0}, {10, 0, 0}}));
    // A negative start means "from the point on the path closest to the target". For (6, 1, 0) on
    // a line along x that is (6, 0, 0), so x begins near 6; a start of 0 begins at the path's
    // first point.
    for (float start : {-1.0f, 0.0f}) {
        SCOPED_TRACE(start);
        engine::Transform* moved = at("Moved", {6, 1, 0});
        auto* move = inactive<MoveAlongPath>("Move");
        move->target = moved;
        move->pathCreator = creator;
        move->originalDistanceProgress = start;
        move->targetDistanceProgress = 1;
        move->duration = 10;
        move->gameObject().setActive(true);
        // A tiny step out of 10 s, so the object is still within 0.05 of its starting point.
        engine.step(0.01f);
        EXPECT_NEAR(moved->position().x, start < 0 ? 6 : 0, 0.05f);
        EXPECT_NEAR(moved->position().y, 0, 1e-4f);
        // 12 s, which is past the 10 s duration, so both cases must reach the far end with
        // progress 1.
        engine.runFrames(120, 0.1f);
        EXPECT_NEAR(moved->position().x, 10, 1e-3f);
        EXPECT_NEAR(move->progress, 1, 1e-5f);
    }
}

TEST_F(MoveBehavioursTest, MissingReferencesAreLoggedWithTheirObjectAndSkipped) {
    inactive<MoveTo>("MoveWithoutObject")->gameObject().setActive(true);
    inactive<MoveBy>("ByWithoutObject")->gameObject().setActive(true);
    inactive<MoveAlongPath>("PathWithoutHolder")->gameObject().setActive(true);
    engine.runFrames(2, 0.1f);
    EXPECT_TRUE(log.contains("MoveWithoutObject"));
    EXPECT_TRUE(log.contains("ByWithoutObject"));
    // Two frames have run, so a count of one shows that the message is not repeated in each frame.
    EXPECT_EQ(log.count("MoveAlongPath has no path holder"), 1u);
}

TEST_F(MoveBehavioursTest, ScaleToFromJumpsToTheReferenceAndReturns) {
    engine::Transform* scaled = at("Scaled", {0, 0, 0});
    auto* scale = inactive<ScaleTo>("Scale");
    // With no other reference given, the component's own local scale is the reference. In `from`
    // mode the target jumps to 3 and then tweens back to the 1 it had.
    scale->transform().setLocalScale({3, 3, 3});
    scale->scaledObject = scaled;
    scale->from = true;
    scale->gameObject().setActive(true);
    // Only a millisecond, so the scale is seen just after the jump, before the way back has
    // changed it noticeably.
    engine.step(0.001f);
    EXPECT_NEAR(scaled->localScale().x, 3, 0.05f);
    scale->setEnabled(false);  // never stopped
    engine.runFrames(10, 0.1f);
    expectNear(scaled->localScale(), {1, 1, 1});
}

// Two heights matter here: the bobbed object starts at 3, while the component's own object is at
// 1. The motion rises from 3 to 3.25, then sinks towards 1, and 1 is also where it settles.
TEST_F(MoveBehavioursTest, BobAroundBobsAnotherObjectAboutItsOwnHeightAndSettlesWhenDisabled) {
    engine::Transform* bobbed = at("Bobbed", {0, 3, 0});
    auto* bob = inactive<BobAround>("Bob");
    bob->transform().setPosition({0, 1, 0});
    bob->optionalTarget = bobbed;
    bob->gameObject().setActive(true);
    // Both start outside the reachable range, so the first sample replaces them.
    float highest = -100, lowest = 100;
    // Steps of 0.01 s are fine enough to catch the turning points within the tolerances below.
    for (int i = 0; i < 90; ++i) {  // two bobs
        engine.step(0.01f);
        highest = std::max(highest, bobbed->position().y);
        lowest = std::min(lowest, bobbed->position().y);
    }
    EXPECT_NEAR(highest, 3.25f, 0.02f);  // up by deltaY from where it was
    // Down towards the height of the bobbing component's object (the last frame before each restart lies
    // just short of it), never below.
    EXPECT_GE(lowest, 1);
    EXPECT_LT(lowest, 1.15f);
    EXPECT_EQ(bob->originalPositionY, 1);
    bob->setEnabled(false);
    engine.runFrames(20, 0.05f);
    // Disabling does not freeze the object mid-bob: within the second that follows it comes to
    // rest at originalPositionY.
    EXPECT_NEAR(bobbed->position().y, 1, 1e-4f);
}

TEST_F(MoveBehavioursTest, ScriptableTransformAndMultiplyByRotationChangeTheirTransform) {
    auto* scriptable = GameObject::create("Scriptable")->addComponent<ScriptableTransform>();
    scriptable->setScale(2);
    scriptable->setScaleY(3);
    scriptable->addScale(1);
    // The calls build on each other: setScale gives (2, 2, 2), setScaleY gives (2, 3, 2), and
    // addScale adds 1 to each axis.
    EXPECT_EQ(scriptable->transform().localScale(), Vector3(3, 4, 3));
    scriptable->setPositionY(5);
    scriptable->addPositionY(-1);
    EXPECT_EQ(scriptable->transform().position().y, 4);

    auto* turn = GameObject::create("Turn")->addComponent<MultiplyByRotation>();
    engine::Transform* turned = at("Turned", {0, 0, 0});
    turned->setRotation(engine::Quaternion::euler(90, 0, 0));
    turn->turned = turned;
    turn->rotation = {0, 0, 90};
    turn->generate();
    const Vector3 up = turned->rotation() * Vector3(0, 1, 0);
    // The order of the product matters. Turning about z first takes up onto the x axis, where the
    // turn about x leaves it; the other order would end on the z axis. The new rotation therefore
    // goes on the right of the existing one.
    const Vector3 expected =
        engine::Quaternion::euler(90, 0, 0) * (engine::Quaternion::euler(0, 0, 90) * Vector3(0, 1, 0));
    expectNear(up, expected);
}

TEST_F(MoveBehavioursTest, AnchoredMoversMoveByAnOffsetAtEveryEnableOrToAPlace) {
    GameObject* panel = GameObject::create("Panel");
    engine::RectTransform::of(*panel).setSizeDelta({200, 200});
    GameObject* element = GameObject::create("Element", &panel->transform());
    auto& rect = engine::RectTransform::of(*element);
    rect.setAnchoredPosition({10, 10});

    // Runs twice from (10, 10): x goes 10, 15, 20 and y goes 10, 5, 0. Only x and y are compared,
    // so the 99 in z must not disturb them.
    auto* by = inactive<MoveAnchoredBy>("By");
    by->movedObject = &rect;
    by->moveBy = {5, -5, 99};
    by->duration = 0.2f;
    by->gameObject().setActive(true);
    engine.runFrames(4, 0.1f);
    by->setEnabled(false);
    by->setEnabled(true);
    engine.runFrames(4, 0.1f);
    EXPECT_NEAR(rect.anchoredPosition().x, 20, 1e-3f);
    EXPECT_NEAR(rect.anchoredPosition().y, 0, 1e-3f);

    // The goal here is absolute: the element ends at (-30, 40) although it starts from (20, 0),
    // where the offsets left it.
    auto* to = inactive<MoveAnchoredTo>("To");
    to->movedObject = &rect;
    to->moveTo = {-30, 40, 0};
    to->duration = 0.2f;
    to->gameObject().setActive(true);
    engine.runFrames(4, 0.1f);
    EXPECT_NEAR(rect.anchoredPosition().x, -30, 1e-3f);
    EXPECT_NEAR(rect.anchoredPosition().y, 40, 1e-3f);
}

}  // namespace
