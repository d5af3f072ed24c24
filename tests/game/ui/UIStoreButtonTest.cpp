/*
 * Switches store tiles between their button states and checks which child images are active and
 * whether the button takes input. Each test gets its tiles by instantiating a UI template under a
 * test scene's canvas and stepping one frame before touching them. State calls and icon flags act
 * on the same images, so the order of calls decides what ends up visible. The last test repeats
 * the check on the tiles of the store grid.
 */
#include "game/ui/UIStoreButton.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

using State = UIStoreButton::StoreButtonState;

class UIStoreButtonTest : public ::testing::Test {
  protected:
    // Every call instantiates another tile, so a test keeps the returned reference instead of
    // calling this again. The reference stays usable because the scene, a member of the fixture,
    // lives as long as the test body.
    UIStoreButton& tile() {
        engine::GameObject& canvas = scene.canvas();
        auto& tile = *scene.instantiate("templates/ui/store_item_button", &canvas.transform())
                          .getComponent<UIStoreButton>();
        scene.frames(1);
        return tile;
    }
    template <class T>
    static bool shown(const engine::Handle<T>& part) {
        // Reads the part's own active flag, so a part under an inactive parent still counts as
        // shown. The handle is dereferenced without a check and must point at something.
        return part->gameObject().activeSelf();
    }

    uitest::UiTestScene scene;
};

TEST_F(UIStoreButtonTest, EachStateShowsItsParts) {
    struct Case {
        State state;
        bool interactable, frame, unclaimed, locked, picture, checkmark;
    };
    // Columns follow the order of the bools in Case. The two selected and grayed-out rows differ
    // in interplay of frame and unclaimed image, while Unavailable alone turns the button off.
    const Case cases[] = {
        {State::AvailableAndSelected, true, true, false, false, true, false},
        {State::AvailableAndUnselected, true, false, true, false, true, true},
        {State::AvailableAndGrayedOut, true, false, true, false, true, false},
        {State::Unavailable, false, false, false, true, false, true},
    };
    UIStoreButton& button = tile();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.state));
        // From the opposite state, so every part has to change.
        button.setButtonState(c.state == State::Unavailable ? State::AvailableAndSelected
                                                            : State::Unavailable);
        button.setButtonState(c.state);
        EXPECT_EQ(button.button->interactable, c.interactable);
        EXPECT_EQ(shown(button.availableImage), c.frame);
        EXPECT_EQ(shown(button.unlockedAndUnclaimedImage), c.unclaimed);
        EXPECT_EQ(shown(button.lockedImage), c.locked);
        EXPECT_EQ(shown(button.levelImage), c.picture);
        EXPECT_EQ(shown(button.checkmarkImage), c.checkmark);
    }
}

TEST_F(UIStoreButtonTest, TheVideoIconKeepsTheCheckmarkHidden) {
    UIStoreButton& button = tile();
    // The checkmark is switched on first, so finding it hidden two lines later can only come from
    // the video icon call.
    button.setShowCheckmarkIcon(true);
    button.setShowVideoAdIcon(true);
    EXPECT_TRUE(shown(button.lockImage));
    EXPECT_FALSE(shown(button.checkmarkImage)) << "showing the video icon hides the checkmark";
    button.setButtonState(State::AvailableAndUnselected);
    EXPECT_FALSE(shown(button.checkmarkImage));
    // The state is set again after the icon goes off, because that call is what brings the
    // checkmark back here.
    button.setShowVideoAdIcon(false);
    button.setButtonState(State::AvailableAndUnselected);
    EXPECT_TRUE(shown(button.checkmarkImage));
    button.setButtonState(State::Unavailable);
    EXPECT_FALSE(button.button->isInteractable());
    EXPECT_TRUE(shown(button.lockedImage));
}

TEST_F(UIStoreButtonTest, TheStoreGridHoldsSixTiles) {
    engine::GameObject& grid = scene.instantiate("templates/ui/store_grid");
    scene.frames(1);
    EXPECT_EQ(grid.getComponentsInChildren<UIStoreButton>().size(), 6u);
    for (UIStoreButton* button : grid.getComponentsInChildren<UIStoreButton>()) {
        // Asserts rather than expects, since shown() would go on to dereference an unset handle.
        ASSERT_TRUE(button->checkmarkImage && button->lockImage && button->levelImage);
        button->setButtonState(State::AvailableAndSelected);
        EXPECT_TRUE(shown(button->levelImage));
    }
    EXPECT_FALSE(scene.log().containsLevel(engine::LogLevel::Error, ""))
        << "the grid's content loads cleanly";
}

}  // namespace
