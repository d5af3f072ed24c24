/*
 * Follows a flag from the setter to the selector: enabling the setter stores the value under the
 * selector's key and updates the object the selector shows. Both effects must be there as soon as
 * activation returns, without an engine step.
 */
#include "game/util/SetPersistedFlag.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "tests/game/support/TempSettings.h"

namespace {

TEST(SetPersistedFlagTest, SetsTheSelectorsFlagWhenEnabled) {
    // Declared first and so destroyed last, which keeps the temporary store in place while the
    // engine and its components shut down.
    gametest::TempSettings settings;
    engine::LogCapture log;
    engine::Engine engine;
    auto* selector = engine::GameObject::create("selector")->addComponent<PersistedFlagGameObjectSelector>();
    selector->persistedKey = "unlocked";
    engine::GameObject* shown = engine::GameObject::createInactive("shown");
    selector->onTrue = shown;

    engine::GameObject* setterObject = engine::GameObject::createInactive("setter");
    auto* setter = setterObject->addComponent<SetPersistedFlag>();
    setter->selector = selector;
    setter->value = true;
    setterObject->setActive(true);

    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(settings.store().getInt("unlocked"), 1);
}

}  // namespace
