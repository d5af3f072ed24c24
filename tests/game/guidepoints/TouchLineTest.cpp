#include "game/guidepoints/TouchLine.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/guidepoints/TouchSceneFixture.h"

namespace {

using engine::TouchPhase;
using gametest::expectNear;

// The line starts at the controlled point (10, 0, 0) and runs along +x; the drag starts at the origin, so
// a reported position's x is the controlled point's offset from the line's start.
class TouchLineTest : public gametest::TouchScene<TouchLine> {
  protected:
    void beginDrag(float length, bool avoidStart) {
        planeObject->transform().setPosition({10, 0, 0});
        plane->length = length;
        plane->avoidGoingBeyondLineStart = avoidStart;
        plane->controlPoint = &engine::GameObject::create("ControlPoint")->transform();
        plane->controlPoint->setPosition({10, 0, 0});
        startLevel();
        touch(kCentre, TouchPhase::Began);
        expectNear(plane->touchStartWorldPosition, {0, 0, 0});
        expectNear(plane->positionOffsetForSnappingEnds, {10, 0, 0});
    }
    // Where the controlled point goes when the finger is dragged `along` the line from the start.
    float controlledPointAfterDrag(float along) {
        plane->forceMove({along, 0, 0});
        return moves.back().position.x;
    }
};

struct DragCase {
    float length;
    bool avoidStart;
    float drag;
    float expectedAlongLine;  // the controlled point's offset from the line's start
};

class TouchLineDragTest : public TouchLineTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(TouchLineDragTest, PastAnEndTheControlledPointFollowsAtThirtyPercentCappedAtSixtyPercentOfTheLength) {
    const DragCase c = GetParam();
    beginDrag(c.length, c.avoidStart);
    EXPECT_NEAR(controlledPointAfterDrag(c.drag), c.expectedAlongLine, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Ends, TouchLineDragTest,
                         ::testing::Values(DragCase{4, true, 3, 3},        // inside: passes whole
                                           DragCase{4, true, 6, 4.6f},     // 2 past the far end
                                           DragCase{4, true, 24, 6.4f},    // 20 past: capped at 8
                                           DragCase{4, true, -2, -0.6f},   // 2 before the start
                                           DragCase{4, true, -20, -2.4f},  // 20 before: capped at 8
                                           DragCase{4, false, -20, -20},   // the start is no end
                                           DragCase{0, true, -2, 0},       // length 0 stops at the start
                                           DragCase{0, true, 3, 3}),       // and has no far end
                         [](const auto& info) {
                             // "Length4DragMinus2": a line of length 4 dragged 2 before its start.
                             const DragCase& c = info.param;
                             auto number = [](float v) {
                                 return (v < 0 ? "Minus" : "") + std::to_string(int(v < 0 ? -v : v));
                             };
                             return "Length" + number(c.length) + (c.avoidStart ? "" : "FreeStart") + "Drag" +
                                    number(c.drag);
                         });

TEST_F(TouchLineTest, TheSidewaysPartOfADragIsCutToThirtyPercent) {
    beginDrag(4, true);
    plane->forceMove({1, 2, 0});
    expectNear(moves.back().position, {1, 0.6f, 0});
}

TEST_F(TouchLineTest, SnapsOntoTheSegment) {
    planeObject->transform().setPosition({10, 0, 0});
    plane->length = 4;
    plane->avoidGoingBeyondLineStart = true;
    expectNear(plane->snapToLine({12, 3, 0}), {12, 0, 0});
    expectNear(plane->snapToLine({20, 3, 0}), {14, 0, 0});
    expectNear(plane->snapToLine({5, 3, 0}), {10, 0, 0});
    plane->setLineEnd({17, 5, 0});
    EXPECT_FLOAT_EQ(plane->length, 7);
}

TEST_F(TouchLineTest, TheTouchUpForgetsTheControlledPointsStart) {
    beginDrag(4, true);
    touch(kCentre, TouchPhase::Ended);
    expectNear(plane->positionOffsetForSnappingEnds, {0, 0, 0});
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
}

}  // namespace
