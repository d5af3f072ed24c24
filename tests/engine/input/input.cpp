/*
 * Checks how injected input events become the state that game code reads through Input. Events
 * wait in a queue until a frame runs; the frame takes what it can, sets phases, deltas and
 * one-frame flags, and leaves the rest for later frames. The tests therefore follow one pattern:
 * inject, run a frame, compare. Input is static and shared by all tests, so the fixture resets it
 * on both sides of each one.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/input/input_injector.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override { Input::reset(); }
    void TearDown() override { Input::reset(); }
    // Runs one engine frame, whose Input phase takes events from the queue.
    void frame() { engine.step(1.f / 60.f); }
    Engine engine;
};

struct Expected {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
};

// Compares the whole touch list, in order. The count is asserted first because getTouch() throws
// for an index outside the list; a failure there leaves only this helper, not the calling test.
void expectTouches(const std::vector<Expected>& expected) {
    ASSERT_EQ(Input::touchCount(), int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("touch " + std::to_string(i));
        const Touch& t = Input::getTouch(int(i));
        EXPECT_EQ(t.fingerId, expected[i].fingerId);
        // Compared by name, so that a failure shows readable phases.
        EXPECT_EQ(touchPhaseName(t.phase), std::string(touchPhaseName(expected[i].phase)));
        EXPECT_EQ(t.position, expected[i].position);
        EXPECT_EQ(t.deltaPosition, expected[i].delta);
    }
}

TEST_F(InputTest, ScriptedTouchArrivesFrameByFrameWithPhasesAndDeltas) {
    // All three events are queued at once, yet a finger takes them one frame at a time.
    InputInjector::beginTouch(0, {100, 200});
    InputInjector::moveTouch(0, {130, 210});
    InputInjector::endTouch(0, {140, 230});
    // One inner list per frame. Deltas are measured from the frame before, so the move from (100,
    // 200) to (130, 210) gives (30, 10). The last list is empty because an ended touch is gone a
    // frame later.
    const std::vector<std::vector<Expected>> frames = {
        {{0, TouchPhase::Began, {100, 200}, {0, 0}}},
        {{0, TouchPhase::Moved, {130, 210}, {30, 10}}},
        {{0, TouchPhase::Ended, {140, 230}, {10, 20}}},
        {},
    };
    for (size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f + 1));
        frame();
        expectTouches(frames[f]);
    }
}

TEST_F(InputTest, HeldFingerWithoutEventsIsStationary) {
    InputInjector::beginTouch(3, {10, 10});
    frame();
    frame();
    // The first frame reported Began; with nothing new queued the touch stays in the list,
    // unmoved.
    expectTouches({{3, TouchPhase::Stationary, {10, 10}, {0, 0}}});
    frame();
    expectTouches({{3, TouchPhase::Stationary, {10, 10}, {0, 0}}});
}

TEST_F(InputTest, MovesQueuedTogetherMergeButFrameBreaksSeparateThem) {
    InputInjector::beginTouch(0, {0, 0});
    InputInjector::nextFrame();
    InputInjector::moveTouch(0, {5, 0});
    // Merges with the move above: one Moved event reports the last position and the whole distance
    // from (0, 0).
    InputInjector::moveTouch(0, {12, 4});
    frame();
    frame();
    expectTouches({{0, TouchPhase::Moved, {12, 4}, {12, 4}}});

    InputInjector::drag(0, {12, 4}, {42, 4}, 3);  // the finger is down already: Began restarts it
    frame();
    expectTouches({{0, TouchPhase::Began, {12, 4}, {0, 0}}});
    // The 30 units split into three steps of 10, so x goes 22, 32, 42. Together with Began and
    // Ended the drag takes five frames.
    for (int i = 1; i <= 3; ++i) {
        frame();
        expectTouches({{0, TouchPhase::Moved, {12.f + 10.f * float(i), 4}, {10, 0}}});
    }
    frame();
    expectTouches({{0, TouchPhase::Ended, {42, 4}, {0, 0}}});
}

TEST_F(InputTest, TouchesAreListedInBeginOrderAndEachFingerTakesOneEventPerFrame) {
    // The higher id goes first to show that the list follows the order of touching, not the ids.
    InputInjector::beginTouch(7, {1, 1});
    InputInjector::beginTouch(2, {2, 2});
    InputInjector::endTouch(7, {1, 1});
    InputInjector::moveTouch(2, {3, 2});
    frame();
    expectTouches({{7, TouchPhase::Began, {1, 1}, {}}, {2, TouchPhase::Began, {2, 2}, {}}});
    // The end of 7 and the move of 2 had to wait, since both fingers had already used their event
    // for the first frame.
    frame();
    expectTouches({{7, TouchPhase::Ended, {1, 1}, {}}, {2, TouchPhase::Moved, {3, 2}, {1, 0}}});
    frame();
    // With finger 7 gone, finger 2 moves up to index 0, so an index does not identify a finger
    // across frames.
    expectTouches({{2, TouchPhase::Stationary, {3, 2}, {}}});
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
    Input::setMultiTouchEnabled(false);
    InputInjector::beginTouch(0, {10, 10});
    frame();
    InputInjector::beginTouch(1, {50, 50});
    InputInjector::moveTouch(0, {20, 10});
    frame();
    expectTouches({{0, TouchPhase::Moved, {20, 10}, {10, 0}}});
    InputInjector::moveTouch(1, {60, 50});
    // Finger 1 is still down when finger 0 lifts, but it does not take over: it was ignored when
    // it began and stays so until it lifts itself.
    InputInjector::endTouch(0, {20, 10});
    frame();
    expectTouches({{0, TouchPhase::Ended, {20, 10}, {}}});
    InputInjector::endTouch(1, {60, 50});
    frame();
    expectTouches({});
    InputInjector::beginTouch(1, {70, 70});  // lifted and down again, now alone: taken
    frame();
    expectTouches({{1, TouchPhase::Began, {70, 70}, {}}});
}

TEST_F(InputTest, CancelledTouchReportsCanceledThenDisappears) {
    InputInjector::beginTouch(0, {5, 5});
    // Takes no position, so the touch is reported at its last known one.
    InputInjector::cancelTouch(0);
    frame();
    frame();
    expectTouches({{0, TouchPhase::Canceled, {5, 5}, {}}});
    frame();
    expectTouches({});
}

TEST_F(InputTest, MovesAndEndsOfFingersThatAreNotDownAreDropped) {
    InputInjector::moveTouch(4, {1, 1});
    InputInjector::endTouch(4, {1, 1});
    frame();
    expectTouches({});
    // The events are discarded and do not stay queued for a later touch of the same finger.
    EXPECT_EQ(Input::pendingEventCount(), 0u);
}

TEST_F(InputTest, FirstTouchDrivesTheMouseWhenTouchAsMouseIsOn) {
    // A tap spans two frames, down and then up, so both one-frame button flags can be seen.
    InputInjector::tap(0, {30, 40});
    frame();
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));
    frame();
    // The down flag lasts a single frame, and so does the up flag checked below.
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::getMouseButton(0));
    frame();
    EXPECT_FALSE(Input::getMouseButtonUp(0));

    Input::setSimulateMouseWithTouches(false);
    InputInjector::beginTouch(0, {1, 1});
    frame();
    EXPECT_FALSE(Input::getMouseButton(0));
}

TEST_F(InputTest, KeysGoDownAndUpInSeparateFrames) {
    // Queues both the press and the release; the release arrives a frame later.
    InputInjector::pressKey(KeyCode::Escape);
    frame();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::getKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_FALSE(Input::getKeyUp(KeyCode::Escape));
    frame();
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::getKey(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKey());
    frame();
    EXPECT_FALSE(Input::getKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, DirectMouseEventsAndTypedText) {
    InputInjector::mouseDown(1, {5, 6});
    InputInjector::typeText("ab");
    frame();
    EXPECT_TRUE(Input::getMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), Vector3(5, 6, 0));
    EXPECT_EQ(Input::inputString(), "ab");
    frame();
    // Typed text belongs to one frame only, while button 1 below stays down because no release was
    // injected.
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_TRUE(Input::getMouseButton(1));
    EXPECT_FALSE(Input::getMouseButton(7));  // no such button
}

TEST_F(InputTest, StateIsStableThroughTheFrameAndCleanForANewEngine) {
    InputInjector::beginTouch(0, {1, 2});
    frame();
    // The list checked next must still show Began at (1, 2), so that code running within one frame
    // sees a single state.
    InputInjector::moveTouch(0, {9, 9});  // injected mid-frame: waits for the next Input phase
    expectTouches({{0, TouchPhase::Began, {1, 2}, {}}});
    // Set away from the default so that the new engine's reset can be seen.
    Input::setMultiTouchEnabled(false);
    {
        Engine other;  // a new run starts clean, switches back to their defaults
        EXPECT_TRUE(Input::multiTouchEnabled());
        EXPECT_EQ(Input::touchCount(), 0);
    }
}

TEST_F(InputTest, GetTouchOutsideTheListThrows) {
    // Index 0 is already out of range when there are no touches.
    EXPECT_THROW(Input::getTouch(0), std::out_of_range);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(InputTest, ACaptureTakesTheTouchesItWantsAndTheOthersArriveAsUsual) {
    std::vector<InputEvent::Kind> captured;
    // Returning true takes the event away from Input, and false lets it through. The lambda refers
    // to a local list, so it must not outlive this test; the reset below drops it.
    Input::setCapture([&](const InputEvent& e) {
        if (e.id != 1) return false;
        captured.push_back(e.kind);
        return true;
    });
    InputInjector::beginTouch(0, {10, 10});
    InputInjector::beginTouch(1, {50, 50});
    frame();
    // Finger 1 does not show up at all, so finger 0 is the only touch and sits at index 0.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).fingerId, 0);
    InputInjector::endTouch(1, {50, 50});
    InputInjector::endTouch(0, {10, 10});
    frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(captured,
              (std::vector<InputEvent::Kind>{InputEvent::Kind::TouchBegin, InputEvent::Kind::TouchEnd}));
    Input::reset();
    // The same finger that was captured before now arrives as an ordinary touch.
    InputInjector::beginTouch(1, {50, 50});
    frame();
    EXPECT_EQ(Input::touchCount(), 1) << "reset drops the capture";
}

}  // namespace
}  // namespace engine
