/*
 * Drives a blend between three definitions by moving a control point along a line and reads the
 * result from the rig. The fixture gives the cameras yaws of -40, 0 and 40 and the rig a different
 * yaw of 7, so a write at the centre would show. Moving the point then changes the rig on the next
 * frame.
 */
#include "game/services/camera/CameraBlendLine.h"

#include <gtest/gtest.h>

#include "tests/game/services/camera/CameraRigFixture.h"

namespace {

using gametest::CameraRigTest;

class CameraBlendLineTest : public CameraRigTest {
  protected:
    CameraBlendLineTest() {
        for (auto [d, yaw] : {std::pair{&from, -40.f}, {&center, 0.f}, {&to, 40.f}}) {
            *d = definition();
            (*d)->yaw = yaw;
        }
        point = target({0, 0, 0}, "ControlPoint");
        line = engine::GameObject::create("Line")->addComponent<CameraBlendLine>();
        line->controlPoint = &point->transform();
        line->fromCamera = from;
        line->centerCamera = center;
        line->toCamera = to;
        rig->targets = {target({0, 0, 10})};
        rig->fieldOfView = 45;
        rig->yaw = 7;
        frames(2);
    }

    CameraMultiTargetDefinition* from = nullptr;
    CameraMultiTargetDefinition* center = nullptr;
    CameraMultiTargetDefinition* to = nullptr;
    engine::GameObject* point = nullptr;
    CameraBlendLine* line = nullptr;
};

TEST_F(CameraBlendLineTest, NothingIsAssignedUntilTheControlPointLeavesTheCentre) {
    EXPECT_FLOAT_EQ(rig->yaw, 7);
    EXPECT_FLOAT_EQ(rig->fieldOfView, 45);
}

TEST_F(CameraBlendLineTest, ThePointsPlaceOnTheLineSelectsTheBlend) {
    struct Row {
        float x, yaw;
    };
    const auto targets = rig->targets;
    // The outer cameras are reached at x = -0.5 and 0.5: 0.25 is half of the way to 40, giving 20,
    // and 3 is held at 40.
    for (const Row& row : {Row{0.25f, 20}, {-0.5f, -40}, {0, 0}, {3, 40}, {-0.25f, -20}}) {
        point->transform().setPosition({row.x, 0, 0});
        frames(1);
        EXPECT_NEAR(rig->yaw, row.yaw, 1e-4f) << row.x;
        EXPECT_FLOAT_EQ(rig->fieldOfView, 0) << row.x;
        EXPECT_EQ(rig->targets, targets) << row.x;
    }
}

}  // namespace
