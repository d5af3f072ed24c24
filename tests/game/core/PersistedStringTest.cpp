/*
 * Checks that a persisted string gives its default while nothing is stored, and that a set value
 * is still there after the settings are reopened.
 */
#include "game/core/PersistedString.h"

#include <gtest/gtest.h>

#include "tests/game/support/TempSettings.h"

namespace {

TEST(PersistedStringTest, StoresTextAndSavesIt) {
    gametest::TempSettings settings;
    PersistedString city;
    city.key = "lastCity";
    city.defaultValue = "Paris";
    EXPECT_EQ(city.getValue(), "Paris");
    city.setValue("Oslo");
    settings.reopen();
    EXPECT_EQ(settings.store().getString("PersistedValue:lastCity"), "Oslo");
}

}  // namespace
