/*
 * Checks the debug console's way of forcing an A/B test value. forceABConfig keeps one
 * "name=value" text in the settings, and getABConfig reads it back when the name asked for is the
 * one stored. The ForcedABConfig tests use the same settings key but expect the whole value, where
 * this lookup gives a single character.
 */
#include "game/core/FeatureFlagsDebugConsoleUI.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/log.h"
#include "tests/game/support/TempSettings.h"

namespace {

TEST(FeatureFlagsDebugConsoleUITest, ForcedConfigurationIsStoredOnDisk) {
    gametest::TempSettings settings;
    FeatureFlagsDebugConsoleUI::forceABConfig("hint=3");
    // There is no flush before the reopen, so forceABConfig has to write to disk itself.
    settings.reopen();
    EXPECT_EQ(settings.store().getString("forcedABConfigKeyVimbel"), "hint=3");
}

TEST(FeatureFlagsDebugConsoleUITest, LookupGivesTheOneCharacterAfterTheEqualsSignForTheNamedTest) {
    struct Case {
        const char* stored;
        const char* name;
        const char* value;
    };
    // "level=12" yields "1", not "12". "hints=3" gives nothing for hint, because the whole name
    // must match and not just its beginning.
    const Case cases[] = {
        {"hint=3", "hint", "3"}, {"hint=3", "level", ""},   {"level=12", "level", "1"},
        {"", "hint", ""},        {"hint=3=4", "hint", "3"}, {"hints=3", "hint", ""},
    };
    for (const Case& c : cases) {
        gametest::TempSettings settings;
        engine::LogCapture log;
        if (*c.stored) FeatureFlagsDebugConsoleUI::forceABConfig(c.stored);
        EXPECT_EQ(FeatureFlagsDebugConsoleUI::getABConfig(c.name), c.value) << c.stored << " / " << c.name;
        EXPECT_EQ(log.contains("Enforcing config: "), *c.value != 0);
    }
}

TEST(FeatureFlagsDebugConsoleUITest, LookupLogsTheEnforcedValue) {
    gametest::TempSettings settings;
    engine::LogCapture log;
    FeatureFlagsDebugConsoleUI::forceABConfig("hint=3");
    FeatureFlagsDebugConsoleUI::getABConfig("hint");
    EXPECT_TRUE(log.contains("Enforcing config: hint = 3"));
}

TEST(FeatureFlagsDebugConsoleUITest, ANamedTestWithoutAValueIsAnError) {
    gametest::TempSettings settings;
    // The name matches in both texts but no character follows it, which throws. A name that does
    // not match returns an empty string instead.
    for (const char* stored : {"hint=", "hint"}) {
        FeatureFlagsDebugConsoleUI::forceABConfig(stored);
        EXPECT_THROW(FeatureFlagsDebugConsoleUI::getABConfig("hint"), std::out_of_range) << stored;
    }
}

}  // namespace
