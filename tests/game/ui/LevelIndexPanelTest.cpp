/*
 * Checks what the level label shows for a level put together by hand: "Level n", the number as an
 * argument of a localized label, or "Bonus". The helper wires up manager, level and panel but runs
 * no frame, and the panel fills its text in the first one. Tests use that gap to alter the label
 * beforehand.
 */
#include "game/ui/LevelIndexPanel.h"

#include <gtest/gtest.h>

#include "engine/localization/localized_text.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/LevelDefinition.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

// Differs from a plain level just in its answer to isBonusLevel.
class BonusLevel : public Level {
  public:
    bool isBonusLevel() const override { return true; }
};

class LevelIndexPanelTest : public ::testing::Test {
  protected:
    // The type parameter lets a test use its own kind of level. Each call builds a new set and
    // removes nothing from earlier calls.
    template <class L = Level>
    LevelIndexPanel& panelForDisplayNumber(int display) {
        auto* manager = engine::GameObject::createInactive("GameManager")->addComponent<GameManager>();
        // Set while the manager is inactive, so that it does not load a level of its own in place
        // of the one assigned below.
        manager->loadLevelOnStart = false;
        manager->gameObject().setActive(true);
        auto* level = engine::GameObject::create("Level")->addComponent<L>();
        auto* definition = engine::GameObject::create("Definition")->addComponent<LevelDefinition>();
        definition->playableGlobalLevelIndex = display;
        level->levelDefinition = definition;
        manager->level = level;
        engine::GameObject& object = uitest::child(scene.canvas(), "Panel");
        auto* panel = object.addComponent<LevelIndexPanel>();
        panel->text = uitest::child(object, "Text").addComponent<engine::Text>();
        return *panel;
    }
    uitest::UiTestScene scene;
};

TEST_F(LevelIndexPanelTest, ShowsTheDisplayNumberAndHidesForNoneOrBelow) {
    // 1 is the lowest number shown and 0 the first that hides the panel.
    const std::pair<int, bool> cases[] = {{7, true}, {1, true}, {0, false}, {-2, false}};
    for (const auto& [display, shown] : cases) {
        LevelIndexPanel& panel = panelForDisplayNumber(display);
        scene.frames(1);
        EXPECT_EQ(panel.gameObject().activeSelf(), shown) << display;
        if (shown) {
            EXPECT_EQ(panel.text->text, "Level " + std::to_string(display));
        }
    }
}

TEST_F(LevelIndexPanelTest, ALocalizedLabelGetsTheNumberAsItsArgument) {
    LevelIndexPanel& panel = panelForDisplayNumber(12);
    auto* localized = panel.text->gameObject().addComponent<engine::LocalizedText>();
    // Switched off beforehand, so finding it enabled proves that the panel turned it on.
    localized->setEnabled(false);
    scene.frames(1);
    EXPECT_TRUE(localized->enabled());
    EXPECT_EQ(localized->stringReference().arguments, (std::vector<std::string>{"12"}));
    panel.clearText();
    EXPECT_EQ(panel.text->text, "");
    // Clearing empties the label but keeps the panel active, unlike a number of 0.
    EXPECT_TRUE(panel.gameObject().activeSelf());
}

// A bonus level shares its number with the level played after it at the same stored index: it says what it
// is instead, also over a localized label.
TEST_F(LevelIndexPanelTest, ABonusLevelSaysBonusInsteadOfRepeatingItsNumber) {
    LevelIndexPanel& panel = panelForDisplayNumber<BonusLevel>(7);
    auto* localized = panel.text->gameObject().addComponent<engine::LocalizedText>();
    scene.frames(1);
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_EQ(panel.text->text, "Bonus");
    // The localized label has to be off, or it could write its own text over the plain word.
    EXPECT_FALSE(localized->enabled());
}

}  // namespace
