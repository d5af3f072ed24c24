// The settings panel's two small menu widgets: the tab that widens and narrows, and the exit button whose
// pointing hand appears after a while.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/ExitButton.h"
#include "game/ui/ExpandableTabButton.h"
#include "game/ui/MoveInMenuUI.h"
#include "game/util/WiggleButton.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

using uitest::child;

class MenuWidgetsTest : public ::testing::Test {
  protected:
    uitest::UiTestScene scene;
    engine::GameObject& canvas = scene.canvas();
};

TEST_F(MenuWidgetsTest, ATabFindsItsButtonAndResizesItsWidthOnly) {
    engine::GameObject& tab = child(canvas, "Tab");
    engine::RectTransform::of(tab).setSizeDelta({115, 90});
    engine::GameObject& label = child(child(tab, "Frame"), "Label");
    auto* button = label.addComponent<engine::Button>();
    auto* widget = tab.addComponent<ExpandableTabButton>();
    EXPECT_EQ(widget->rectTransform.get(), &engine::RectTransform::of(tab));
    EXPECT_EQ(widget->button.get(), button) << "the first button below the tab";

    widget->setExpanded(true);
    scene.seconds(0.25f);
    const float halfway = engine::RectTransform::of(tab).sizeDelta().x;
    EXPECT_GT(halfway, 115.0f);
    EXPECT_LT(halfway, 300.0f);
    // Narrowing half way through kills the widening: the width ends narrow, not wide.
    widget->setExpanded(false);
    scene.seconds(0.55f);
    EXPECT_FLOAT_EQ(engine::RectTransform::of(tab).sizeDelta().x, 115.0f);
    EXPECT_FLOAT_EQ(engine::RectTransform::of(tab).sizeDelta().y, 90.0f);
    EXPECT_FALSE(widget->expanded);
    widget->setExpanded(true);
    scene.seconds(0.55f);
    EXPECT_FLOAT_EQ(engine::RectTransform::of(tab).sizeDelta().x, 300.0f);
    EXPECT_FLOAT_EQ(engine::RectTransform::of(tab).sizeDelta().y, 90.0f);
}

TEST_F(MenuWidgetsTest, TheExitHandAppearsAfterThreeSecondsBesideTheButtonAndTapsOnALoop) {
    engine::GameObject& bar = child(canvas, "Bar");
    engine::GameObject& exit = child(bar, "Exit");
    engine::GameObject& hand = child(exit, "Hand");
    hand.setActive(false);
    engine::RectTransform& pointer = engine::RectTransform::of(hand);
    pointer.setAnchoredPosition({40, 20});
    auto* widget = exit.addComponent<ExitButton>();
    widget->hand = &pointer;
    widget->showHand();

    scene.seconds(2.9f);
    EXPECT_FALSE(hand.activeSelf()) << "the hand waits three seconds";
    EXPECT_EQ(exit.getComponent<WiggleButton>(), nullptr);
    scene.seconds(0.15f);
    ASSERT_TRUE(hand.activeSelf());
    EXPECT_EQ(hand.transform().parent(), &bar.transform()) << "the hand moves under the button's parent";
    const WiggleButton* wiggle = exit.getComponent<WiggleButton>();
    ASSERT_NE(wiggle, nullptr);
    EXPECT_FLOAT_EQ(wiggle->wiggleScale, 1.05f);
    EXPECT_FLOAT_EQ(wiggle->durationScale, 0.75f);

    // One tap cycle is 2 x 0.25 s of nudges and a 1 s rest: the hand is nudged up and left early in
    // each cycle and back at rest in its pause, cycle after cycle.
    const float start = 3.0f;
    float played = 3.05f;
    for (int cycle = 0; cycle < 3; ++cycle) {
        const float cycleStart = start + 1.5f * float(cycle);
        scene.seconds(cycleStart + 0.05f - played);
        played = cycleStart + 0.05f;
        EXPECT_GT(pointer.anchoredPosition().y, 20.0f) << "cycle " << cycle;
        EXPECT_LT(pointer.anchoredPosition().x, 40.0f) << "cycle " << cycle;
        scene.seconds(cycleStart + 1.0f - played);
        played = cycleStart + 1.0f;
        EXPECT_NEAR(pointer.anchoredPosition().y, 20.0f, 1e-3f) << "cycle " << cycle;
        EXPECT_NEAR(pointer.anchoredPosition().x, 40.0f, 1e-3f) << "cycle " << cycle;
    }
}

TEST_F(MenuWidgetsTest, AnExitButtonWithoutAHandOnlyWaits) {
    engine::GameObject& exit = child(canvas, "Exit");
    auto* widget = exit.addComponent<ExitButton>();
    widget->showHand();
    scene.seconds(3.5f);
    EXPECT_EQ(exit.getComponent<WiggleButton>(), nullptr);
}

// The house-plan puzzles' menu is a screen of the shared kind: content finds it by its name, and it
// starts like any screen when it first becomes active.
TEST_F(MenuWidgetsTest, TheHousePlanMenuIsAScreenContentFindsByNameThatStartsLikeAnyOther) {
    EXPECT_EQ(engine::TypeRegistry::instance().find("MoveIn.MoveInMenuUI"),
              &engine::TypeRegistry::get<MoveIn::MoveInMenuUI>());
    engine::GameObject& menu = child(canvas, "Menu");
    menu.setActive(false);
    auto* screen = menu.addComponent<MoveIn::MoveInMenuUI>();
    scene.frames(2);
    EXPECT_FLOAT_EQ(screen->enabledTimestamp, 0.f) << "not started while inactive";
    menu.setActive(true);
    scene.frames(2);
    EXPECT_GT(screen->enabledTimestamp, 0.f);
}

}  // namespace
