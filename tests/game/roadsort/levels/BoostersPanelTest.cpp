/*
 * Builds a bare level HUD with the boosters flag off and then on, and checks that the panel's own
 * active state equals the flag after one frame.
 */
#include "game/roadsort/levels/BoostersPanel.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "game/core/FeatureFlags.h"
#include "game/ui/LevelUI.h"
#include "tests/game/support/TempSettings.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

// The level HUD holds the road-sorting panel through its boostersPanel handle and shows it only while the
// boosters flag is on.
TEST(BoostersPanelTest, TheLevelHudShowsThePanelOnlyWhileTheBoostersFlagIsOn) {
    for (bool on : {false, true}) {
        gametest::TempSettings settings;
        uitest::UiTestScene scene;
        engine::GameObject* flagsObject = engine::GameObject::createInactive("FeatureFlags");
        FeatureFlags* flags = flagsObject->addComponent<FeatureFlags>();
        // Clearing the defaults while the object is inactive leaves the later setEnabled call as
        // the one thing that decides the flag.
        flags->defaults = {};
        flagsObject->setActive(true);
        flags->boosters.setEnabled(on);

        engine::GameObject* root = engine::GameObject::createInactive("Hud");
        root->addComponent<engine::Canvas>();
        auto* hud = root->addComponent<LevelUI>();
        auto* panel = uitest::child(*root, "Boosters").addComponent<RoadSort::BoostersPanel>();
        hud->boostersPanel = panel;
        // The HUD is activated only once its panel handle is set, so its start-up code already
        // finds the panel.
        root->setActive(true);
        scene.frames(1);
        EXPECT_EQ(panel->gameObject().activeSelf(), on) << "boosters flag " << on;
    }
}

}  // namespace
