/*
 * Checks that a persisted float is saved, is served from its cache, and treats a cached value near
 * -1000 as an empty cache.
 */
#include "game/core/PersistedFloat.h"

#include <gtest/gtest.h>

#include "tests/game/support/TempSettings.h"

namespace {

TEST(PersistedFloatTest, StoresAFloatAndCachesApartFromTheSentinel) {
    gametest::TempSettings settings;
    PersistedFloat volume;
    volume.key = "volume";
    volume.defaultValue = 0.5f;
    volume.allowCashing = true;
    EXPECT_EQ(volume.getValue(), 0.5f);
    volume.setValue(0.75f);
    EXPECT_EQ(settings.store().getFloat("PersistedValue:volume"), 0.75f);
    settings.store().setFloat("PersistedValue:volume", 0.1f);
    EXPECT_EQ(volume.getValue(), 0.75f) << "served from the cache";

    volume.setCachedValueOnly(-1000.0001f);
    EXPECT_EQ(volume.getValue(), 0.1f) << "about -1000 means nothing is cached";
    // Starting from the stored 0.1: + 0.5 + 0.25 - 0.1 = 0.75. Reading it after a reopen shows
    // that these steps were saved.
    volume.increment(0.5f);
    volume.add(0.25f);
    volume.decrement(0.1f);
    settings.reopen();
    PersistedFloat reread;
    reread.key = "volume";
    EXPECT_FLOAT_EQ(reread.getValue(), 0.75f);
}

}  // namespace
