/*
 * Checks the message and title labels, whose container is fitted to their text. The width is the
 * text's preferred width plus 100, but at most the screen's width less 60, so 1020 on a screen
 * 1080 wide. One builder makes both kinds.
 */
#include "game/ui/LevelMessageText.h"

#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "game/ui/LevelTitleText.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

using uitest::child;

// Works for a label type with container and text members.
template <class Label>
Label& makeLabel(engine::GameObject& canvas) {
    engine::GameObject& object = child(canvas, "Label");
    auto* label = object.addComponent<Label>();
    engine::GameObject& container = child(object, "Container");
    label->container = &engine::RectTransform::of(container);
    label->text = child(container, "Text").template addComponent<engine::Text>();
    // Starts hidden, so that setText has to show the label itself.
    object.setActive(false);
    return *label;
}

TEST(LevelMessageTextTest, TheContainerFitsTheTextUpToTheScreenLessSixtyPixels) {
    uitest::UiTestScene scene;
    engine::Screen::setSize(1080, 1920);
    LevelMessageText& message = makeLabel<LevelMessageText>(scene.canvas());
    message.setText("Hi");
    EXPECT_TRUE(message.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(message.container->width(), message.text->preferredWidth() + 100);
    message.setText(std::string(400, 'W'));
    // Makes sure the text really is too wide; otherwise the limit would not be tested.
    ASSERT_GT(message.text->preferredWidth() + 100, 1020);
    EXPECT_FLOAT_EQ(message.container->width(), 1020);
    message.clearText();
    EXPECT_FALSE(message.gameObject().activeSelf());
}

TEST(LevelMessageTextTest, TheLoadingAnimationReplacesTheIcon) {
    uitest::UiTestScene scene;
    LevelMessageText& message = makeLabel<LevelMessageText>(scene.canvas());
    message.icon = &uitest::image(message.gameObject(), "Icon");
    engine::GameObject& spinner = child(message.gameObject(), "Spinner");
    // Hidden first, so seeing it active proves that the call showed it.
    spinner.setActive(false);
    message.loadingAnimation = &spinner;
    message.showLoadingAnimation();
    EXPECT_FALSE(message.icon->gameObject().activeSelf());
    EXPECT_TRUE(spinner.activeSelf());
}

TEST(LevelMessageTextTest, ATitleIsSizedTheSameWayAndRemembersItsCutScene) {
    uitest::UiTestScene scene;
    engine::Screen::setSize(1080, 1920);
    LevelTitleText& title = makeLabel<LevelTitleText>(scene.canvas());
    // The second argument ends up in tiedToCutScene, and the long text meets the same limit of
    // 1020.
    title.setText(std::string(400, 'W'), false);
    EXPECT_FALSE(title.tiedToCutScene);
    EXPECT_TRUE(title.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(title.container->width(), 1020);
}

}  // namespace
