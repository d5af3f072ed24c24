/*
 * Checks that two triggers with the same key see one shared flag, which lives in memory and never
 * reaches the settings store. One trigger changes the flag, the other reports it when it is
 * enabled, and listeners count the calls.
 */
#include "game/util/TransientFlagTrigger.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "tests/game/support/TempSettings.h"

namespace {

TEST(TransientFlagTriggerTest, TriggersWithOneKeyShareTheFlagForTheRunOnly) {
    gametest::TempSettings settings;
    engine::LogCapture log;
    engine::Engine engine;
    int firstTrue = 0, secondTrue = 0, secondFalse = 0;
    auto* first = engine::GameObject::create("first")->addComponent<TransientFlagTrigger>();
    first->transientKey = "hintShown";
    first->onTrue.addListener([&] { ++firstTrue; });
    // Created inactive, so that key and listeners are in place before enabling it makes it look at
    // the flag.
    engine::GameObject* secondObject = engine::GameObject::createInactive("second");
    auto* second = secondObject->addComponent<TransientFlagTrigger>();
    second->transientKey = "hintShown";
    second->onTrue.addListener([&] { ++secondTrue; });
    second->onFalse.addListener([&] { ++secondFalse; });

    first->toggle();
    EXPECT_EQ(firstTrue, 1);
    secondObject->setActive(true);
    EXPECT_EQ(secondTrue, 1) << "sees the first one's change when enabled";
    EXPECT_EQ(secondFalse, 0);
    EXPECT_TRUE(TransientFlagTrigger::getBool("hintShown", false));
    EXPECT_EQ(settings.store().keyCount(), 0u) << "nothing stored";

    // The flag is already true, so setting it again must not call the listeners.
    second->setValue(true);
    EXPECT_EQ(secondTrue, 1) << "no change";
    TransientFlagTrigger::setBool("hintShown", false);
    EXPECT_TRUE(TransientFlagTrigger::getBool("other", true));
}

}  // namespace
