/*
 * Plays a TransitionCloud from its laid-out place at x = 300 to its exit on the left, sampling
 * position and vertical scale at fixed times. The fixture configures the cloud while its object is
 * inactive, since activating it starts the movement. The second test restarts the same component
 * and expects the same journey.
 */
#include "game/ui/TransitionCloud.h"

#include <gtest/gtest.h>

#include "tests/game/ui/UiTestScene.h"

namespace {

class TransitionCloudTest : public ::testing::Test {
  protected:
    TransitionCloudTest() {
        engine::GameObject& canvas = scene.canvas();
        engine::GameObject* object = engine::GameObject::createInactive("Cloud", &canvas.transform());
        rect = &engine::RectTransform::of(*object);
        rect->setSizeDelta({200, 80});
        rect->setAnchoredPosition({300, 100});
        cloud = object->addComponent<TransitionCloud>();
        cloud->delay = 0.25f;
        cloud->targetX = 0;
        object->setActive(true);
    }

    uitest::UiTestScene scene;
    engine::RectTransform* rect = nullptr;
    TransitionCloud* cloud = nullptr;
};

TEST_F(TransitionCloudTest, ItWaitsSlidesInDriftsWithASquashAndLeavesPastTheLeftEdge) {
    scene.seconds(0.25f);
    EXPECT_NEAR(rect->anchoredPosition().x, 300.f, 1e-3f) << "still for its delay";
    scene.seconds(0.75f);
    EXPECT_GE(rect->anchoredPosition().x, -250.f - 1e-3f);
    EXPECT_LE(rect->anchoredPosition().x, -200.f + 1e-3f);

    scene.seconds(0.25f);
    EXPECT_LT(cloud->transform().localScale().y, 1.f) << "squashed while drifting";

    scene.seconds(1.5f);
    // With the cloud 200 wide and its scale back at 1, the exit is -100 - 200 x 1 = -300.
    EXPECT_NEAR(rect->anchoredPosition().x, -300.f, 1e-3f) << "-100 - width x scale";
    EXPECT_NEAR(cloud->transform().localScale().y, 1.f, 1e-4f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 100.f);
}

TEST_F(TransitionCloudTest, EnablingItAgainStartsFromWhereItWasLaidOut) {
    scene.seconds(3);
    cloud->setEnabled(false);
    // No frame runs before the next check, so enabling itself must put the cloud back at 300.
    cloud->setEnabled(true);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 300.f);
    scene.seconds(3);
    EXPECT_NEAR(rect->anchoredPosition().x, -300.f, 1e-3f);
}

}  // namespace
