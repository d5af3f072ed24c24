/*
 * Checks how a persisted flag maps to a stored integer, and when its cache hides or reveals
 * changes made directly in the store.
 */
#include "game/core/PersistedBool.h"

#include <gtest/gtest.h>

#include "tests/game/support/TempSettings.h"

namespace {

TEST(PersistedBoolTest, StoredAsOneOrZeroAndOnlyOneReadsTrue) {
    gametest::TempSettings settings;
    PersistedBool flag;
    flag.key = "tutorial";
    flag.defaultValue = true;
    EXPECT_TRUE(flag.getValue());
    // The default is true, yet a stored 2 reads false: the default counts only while nothing is
    // stored.
    settings.store().setInt("PersistedValue:tutorial", 2);
    EXPECT_FALSE(flag.getValue());
    flag.setValue(true);
    EXPECT_EQ(settings.store().getInt("PersistedValue:tutorial"), 1);
    flag.setValue(false);
    // The fallback 9 would come back if the key were missing, so 0 proves that false is written
    // and not erased.
    EXPECT_EQ(settings.store().getInt("PersistedValue:tutorial", 9), 0);
}

TEST(PersistedBoolTest, CacheHoldsOnceLoaded) {
    gametest::TempSettings settings;
    PersistedBool flag;
    flag.key = "seen";
    flag.allowCashing = true;
    EXPECT_FALSE(flag.getValue());
    EXPECT_TRUE(flag.didLoadCachedValue);
    settings.store().setInt("PersistedValue:seen", 1);
    EXPECT_FALSE(flag.getValue()) << "cached";
    flag.onBegin();
    EXPECT_TRUE(flag.getValue()) << "enabling the asset resets the cache";
    flag.setValueNoFlush(false);
    EXPECT_FALSE(flag.getValue());
    // Reopening drops both the direct write of 1 and the unflushed false, since neither was saved.
    settings.reopen();
    PersistedBool reread;
    reread.key = "seen";
    EXPECT_FALSE(reread.getValue()) << "nothing was saved";
}

}  // namespace
