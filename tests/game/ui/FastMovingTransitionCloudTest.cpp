/*
 * Follows one cloud streak through its wait, its linear sweep to the left, the jump back to its
 * start and the end of its ten rounds.
 */
#include "game/ui/FastMovingTransitionCloud.h"

#include <gtest/gtest.h>

#include "tests/game/ui/UiTestScene.h"

namespace {

TEST(FastMovingTransitionCloudTest, AfterItsDelayItStreaksAcrossAndJumpsBackTenTimes) {
    uitest::UiTestScene scene;
    engine::GameObject& canvas = scene.canvas();
    engine::GameObject& object = uitest::child(canvas, "Streak");
    engine::RectTransform& rect = engine::RectTransform::of(object);
    rect.setSizeDelta({200, 50});
    rect.setAnchoredPosition({300, 0});
    auto* cloud = object.addComponent<FastMovingTransitionCloud>();
    cloud->delay = 0.25f;

    scene.frames(1);  // starts
    // One frame has already run, so this reaches 0.5 s in total: 0.25 s of its own delay and
    // another 0.25 s from the sequence.
    scene.seconds(0.5f - uitest::kFrame);
    EXPECT_NEAR(rect.anchoredPosition().x, 300.f, 1e-3f) << "its delay, then the sequence's own";
    // The sweep runs from 300 to -500 in 0.5 s, so halfway is (300 - 500) / 2 = -100.
    scene.seconds(0.25f);
    EXPECT_NEAR(rect.anchoredPosition().x, -100.f, 1.f) << "halfway to -(300) - 200, linearly";
    scene.seconds(0.25f + uitest::kFrame);
    EXPECT_NEAR(rect.anchoredPosition().x, 300.f, 1e-3f) << "jumped back for the next round";

    scene.seconds(10);
    EXPECT_NEAR(rect.anchoredPosition().x, 300.f, 1e-3f);
    EXPECT_EQ(engine::Tweens::activeCount(), 0) << "ten rounds, then done";
}

}  // namespace
