/*
 * Checks a component that reads a stored flag when enabled and activates one of two objects to
 * match. The fixture builds the selector and both objects inactive, so each test can set options
 * before the first enable. The settings store outlives a disable, which is how a flipped value
 * shows up at the next enable.
 */
#include "game/util/PersistedFlagGameObjectSelector.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "tests/game/support/TempSettings.h"

namespace {

using engine::GameObject;

class PersistedFlagGameObjectSelectorTest : public ::testing::Test {
  protected:
    PersistedFlagGameObjectSelectorTest() {
        holder = GameObject::createInactive("selector");
        selector = holder->addComponent<PersistedFlagGameObjectSelector>();
        selector->persistedKey = "variant";
        whenTrue = GameObject::createInactive("whenTrue");
        whenFalse = GameObject::createInactive("whenFalse");
        selector->onTrue = whenTrue;
        selector->onFalse = whenFalse;
    }
    // Both objects are switched off while the selector is disabled, so whatever is active
    // afterwards was activated by this enable.
    void enableAgain() {
        holder->setActive(false);
        whenTrue->setActive(false);
        whenFalse->setActive(false);
        holder->setActive(true);
    }

    gametest::TempSettings settings;
    engine::LogCapture log;
    engine::Engine engine;
    GameObject* holder = nullptr;
    GameObject* whenTrue = nullptr;
    GameObject* whenFalse = nullptr;
    PersistedFlagGameObjectSelector* selector = nullptr;
};

TEST_F(PersistedFlagGameObjectSelectorTest, FlipWhenEnabledShowsTheDefaultFirstThenTheOther) {
    selector->flipWhenEnabled = true;
    holder->setActive(true);
    EXPECT_TRUE(whenFalse->activeSelf());
    EXPECT_FALSE(whenTrue->activeSelf()) << "the flipped value is not shown";
    // The flipped value is stored at once although the object for the old value is the one shown.
    EXPECT_EQ(settings.store().getInt("variant"), 1);

    enableAgain();
    EXPECT_TRUE(whenTrue->activeSelf());
    EXPECT_FALSE(whenFalse->activeSelf());
}

TEST_F(PersistedFlagGameObjectSelectorTest, ChangesActivateTheMatchingObjectAndLeaveTheOther) {
    selector->defaultValue = true;
    holder->setActive(true);
    ASSERT_TRUE(whenTrue->activeSelf());
    selector->setValue(false);
    EXPECT_TRUE(whenFalse->activeSelf());
    EXPECT_TRUE(whenTrue->activeSelf()) << "never deactivated here";
    settings.reopen();
    // The fallback of 9 tells a saved 0 apart from a missing key.
    EXPECT_EQ(settings.store().getInt("variant", 9), 0);

    whenTrue->setActive(false);
    // The value turns from false to true, but without notification no object is activated.
    selector->toggle(false);
    EXPECT_FALSE(whenTrue->activeSelf()) << "toggled without notification";
    EXPECT_TRUE(selector->currentValue);
    selector->toggle(true);
    EXPECT_TRUE(whenFalse->activeSelf());
}

TEST_F(PersistedFlagGameObjectSelectorTest, WaitsForTheEndOfTheFrameWhenAsked) {
    selector->waitForEndOfFrame = true;
    holder->setActive(true);
    // Nothing is shown during activation itself; the choice is made in the step that follows.
    EXPECT_FALSE(whenFalse->activeSelf());
    engine.step(0.02f);
    EXPECT_TRUE(whenFalse->activeSelf());
}

}  // namespace
