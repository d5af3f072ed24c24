/*
 * Drives UIBehavior's two rolls on a 200 x 300 panel and checks where it rests and which tween is
 * active. Rolling in ends at y = 0, undoing it ends at y = -400, and x stays as laid out. One
 * tween slot serves both directions, so a new roll has to stop the running one.
 */
#include "game/ui/UIBehavior.h"

#include <gtest/gtest.h>

#include "tests/game/ui/UiTestScene.h"

namespace {

class UIBehaviorTest : public ::testing::Test {
  protected:
    UIBehavior& element() {
        engine::GameObject& object = uitest::child(scene.canvas(), "Panel");
        rect = &engine::RectTransform::of(object);
        rect->setSizeDelta({200, 300});
        rect->setAnchoredPosition({10, 50});
        return *object.addComponent<UIBehavior>();
    }
    uitest::UiTestScene scene;
    engine::RectTransform* rect = nullptr;
};

TEST_F(UIBehaviorTest, RollsInFromBelowTheBottomAndBackOut) {
    UIBehavior& panel = element();
    EXPECT_EQ(panel.rt.get(), rect);
    panel.rollOutFromBottom(true);
    // Passing true puts the panel at minus its own height, 300, before any frame runs.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -300) << "moved below the edge at once";
    scene.seconds(0.25f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 10);
    panel.undoRollOutFromBottom();
    scene.seconds(0.25f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -400);
}

TEST_F(UIBehaviorTest, ANewRollKillsTheRunningOne) {
    UIBehavior& panel = element();
    panel.rollOutFromBottom(false);
    // Copied because the next roll replaces panel.tween, and the old handle is needed to see that
    // its tween was killed.
    const engine::TweenHandle first = panel.tween;
    scene.seconds(0.125f);
    panel.undoRollOutFromBottom();
    EXPECT_FALSE(first.isActive());
    scene.seconds(0.25f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -400);
    panel.killTween();
    EXPECT_FALSE(panel.tween.isActive());
}

TEST_F(UIBehaviorTest, WithoutARectangleNothingMoves) {
    // A plain object has no RectTransform, so rt stays null and both rolls must return without
    // starting a tween.
    auto* plain = engine::GameObject::create("Plain")->addComponent<UIBehavior>();
    EXPECT_EQ(plain->rt.get(), nullptr);
    plain->rollOutFromBottom(true);
    plain->undoRollOutFromBottom();
    EXPECT_FALSE(plain->tween.isActive());
}

}  // namespace
