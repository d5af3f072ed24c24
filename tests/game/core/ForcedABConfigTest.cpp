/*
 * Checks the lookup of a forced A/B test value kept in the settings as one "name=value" text. The
 * text is split at the first equals sign, the name must match exactly, and the value is what
 * follows. A missing value gives an empty result here, where the debug console's lookup throws.
 */
#include "game/core/ForcedABConfig.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "tests/game/support/TempSettings.h"

namespace {

TEST(ForcedABConfigTest, ForcedConfigurationIsStoredOnDisk) {
    gametest::TempSettings settings;
    ForcedABConfig::forceABConfig("hint=3");
    // The test flushes explicitly, so it does not depend on forceABConfig writing to disk itself.
    settings.store().flush();
    settings.reopen();
    EXPECT_EQ(settings.store().getString("forcedABConfigKeyVimbel"), "hint=3");
}

TEST(ForcedABConfigTest, LookupGivesTheWholeTextAfterTheFirstEqualsSignForTheNamedTest) {
    struct Case {
        const char* stored;
        const char* name;
        const char* value;
    };
    // "hint=3=4" is split at the first sign only and gives "3=4". "=3" has an empty name, which an
    // empty lookup matches.
    const Case cases[] = {
        {"hint=3", "hint", "3"}, {"hint=3", "level", ""},     {"level=12", "level", "12"},
        {"", "hint", ""},        {"hint=3=4", "hint", "3=4"}, {"hints=3", "hint", ""},
        {"hint=", "hint", ""},   {"hint", "hint", ""},        {"=3", "", "3"},
    };
    for (const Case& c : cases) {
        gametest::TempSettings settings;
        engine::LogCapture log;
        // For an empty text nothing is stored at all, so that case covers a lookup with no entry
        // in the settings.
        if (*c.stored) ForcedABConfig::forceABConfig(c.stored);
        EXPECT_EQ(ForcedABConfig::getABConfig(c.name), c.value) << c.stored << " / " << c.name;
        // Enforcing is logged only when there is a value, so "hint=" stays silent although its
        // name matches.
        EXPECT_EQ(log.contains("Enforcing config: "), *c.value != 0) << c.stored;
        EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, "")) << c.stored;
    }
}

TEST(ForcedABConfigTest, LookupLogsTheEnforcedValue) {
    gametest::TempSettings settings;
    engine::LogCapture log;
    ForcedABConfig::forceABConfig("hint=3");
    ForcedABConfig::getABConfig("hint");
    EXPECT_TRUE(log.contains("Enforcing config: hint = 3"));
}

}  // namespace
