/*
 * Checks a component that announces a stored flag through one of two events, on enabling and on
 * later changes. Listeners append to a list, so the tests can check the order and number of
 * announcements as well as the value. Stored results are read back after reopening the settings.
 */
#include "game/util/PersistedFlagTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "tests/game/support/TempSettings.h"

namespace {

class PersistedFlagTriggerTest : public ::testing::Test {
  protected:
    // A trigger on an inactive object, announcing into `told`.
    PersistedFlagTrigger* make(bool defaultValue, bool flipWhenEnabled) {
        // Inactive, so a test can prepare the store first and nothing is announced until it
        // activates the object.
        engine::GameObject* object = engine::GameObject::createInactive("trigger");
        auto* trigger = object->addComponent<PersistedFlagTrigger>();
        trigger->persistedKey = "seenIntro";
        trigger->defaultValue = defaultValue;
        trigger->flipWhenEnabled = flipWhenEnabled;
        trigger->onTrue.addListener([this] { told.push_back("true"); });
        trigger->onFalse.addListener([this] { told.push_back("false"); });
        return trigger;
    }

    gametest::TempSettings settings;
    engine::LogCapture log;
    engine::Engine engine;
    std::vector<std::string> told;
};

TEST_F(PersistedFlagTriggerTest, AnnouncesTheStoredValueWhenEnabled) {
    settings.store().setInt("seenIntro", 1);
    make(false, false)->gameObject().setActive(true);
    EXPECT_EQ(told, std::vector<std::string>{"true"});
}

TEST_F(PersistedFlagTriggerTest, FlipWhenEnabledAnnouncesBothValuesTheFirstTime) {
    auto* trigger = make(false, true);
    trigger->gameObject().setActive(true);
    // The default false is announced first, then the flipped value as well, unlike the selector,
    // which shows only the first.
    EXPECT_EQ(told, (std::vector<std::string>{"false", "true"}));
    settings.reopen();
    EXPECT_EQ(settings.store().getInt("seenIntro"), 1) << "stored and saved";

    told.clear();
    trigger->gameObject().setActive(false);
    trigger->gameObject().setActive(true);
    // The stored value is now true, which differs from the default, so it is announced once and
    // not flipped back.
    EXPECT_EQ(told, std::vector<std::string>{"true"}) << "no longer at its default";
}

TEST_F(PersistedFlagTriggerTest, SetValueActsOnlyOnAChange) {
    auto* trigger = make(false, false);
    trigger->gameObject().setActive(true);
    told.clear();
    // Equal to the current value, so no event is raised.
    trigger->setValue(false);
    EXPECT_TRUE(told.empty());
    trigger->setValue(true);
    EXPECT_EQ(told, std::vector<std::string>{"true"});
    // Called without an argument, it flips true to false and announces the result.
    trigger->toggle();
    EXPECT_EQ(told, (std::vector<std::string>{"true", "false"}));
    settings.reopen();
    // A missing key would give 9, so 0 proves that false was really saved.
    EXPECT_EQ(settings.store().getInt("seenIntro", 9), 0);
}

}  // namespace
