/*
 * Pins down how a persisted integer moves between its asset's cache, the settings store and the
 * settings file. Tests write to the store directly to tell a cached read from a stored one, and
 * reopen the settings to see what reached the file. Several assets may share one key, each with a
 * cache of its own. The last test covers arithmetic at the limits of the type.
 */
#include "game/core/PersistedInt.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/game/support/TempSettings.h"

namespace {

class PersistedIntTest : public ::testing::Test {
  protected:
    // Each call builds a separate asset, even for a key already in use. The unique_ptr keeps
    // earlier references valid when the vector grows.
    PersistedInt& make(const std::string& key, int32_t defaultValue, bool caching) {
        auto& v = assets.emplace_back(std::make_unique<PersistedInt>());
        v->key = key;
        v->defaultValue = defaultValue;
        v->allowCashing = caching;
        return *v;
    }
    // Declared before the assets, so it is destroyed after them.
    gametest::TempSettings settings;
    std::vector<std::unique_ptr<PersistedInt>> assets;
};

TEST_F(PersistedIntTest, StoresUnderItsPrefixedKeyAndSurvivesARestart) {
    PersistedInt& level = make("lvl", 1, false);
    EXPECT_EQ(level.getValue(), 1) << "the default while nothing is stored";
    EXPECT_EQ(level.persistedKey, "PersistedValue:lvl");
    level.setValue(7);
    EXPECT_EQ(settings.store().getInt("PersistedValue:lvl"), 7);

    settings.reopen();
    EXPECT_EQ(make("lvl", 1, true).getValue(), 7);
    // This asset does not cache, so it works on the reopened store: 7 + 1 + 3 - 1 = 10.
    level.increment();
    level.add(3);
    level.decrement();
    settings.reopen();
    EXPECT_EQ(make("lvl", 1, false).getValue(), 10);
}

TEST_F(PersistedIntTest, CachingServesReadsUntilTheSentinel) {
    PersistedInt& cached = make("count", 0, true);
    PersistedInt& other = make("count", 0, false);
    cached.setValue(4);
    other.setValue(9);
    EXPECT_EQ(cached.getValue(), 4) << "separate caches: the other asset's write is not seen";
    EXPECT_EQ(other.getValue(), 9);

    // -1 is the mark for an empty cache, so a real value of -1 looks uncached and is read from the
    // store again.
    settings.store().setInt("PersistedValue:minus", -1);
    PersistedInt& minus = make("minus", 0, true);
    EXPECT_EQ(minus.getValue(), -1);
    settings.store().setInt("PersistedValue:minus", 5);
    EXPECT_EQ(minus.getValue(), 5) << "a stored -1 is never served from the cache";
}

TEST_F(PersistedIntTest, WithoutCachingSetValueStillWritesTheCacheButReadsGoToTheStore) {
    PersistedInt& plain = make("plain", 0, false);
    plain.setValue(3);
    EXPECT_EQ(plain.cashedValue, 3);
    settings.store().setInt("PersistedValue:plain", 8);
    EXPECT_EQ(plain.getValue(), 8);
}

TEST_F(PersistedIntTest, CachedValueOnlyAndAligning) {
    PersistedInt& v = make("stars", 0, true);
    v.setValue(2);
    v.setCachedValueOnly(6);
    EXPECT_EQ(v.getValue(), 6);
    EXPECT_EQ(settings.store().getInt("PersistedValue:stars"), 2);
    v.alignPersistedStateWithCachedValue();
    EXPECT_EQ(settings.store().getInt("PersistedValue:stars"), 6);
    // Putting the mark into the cache empties it, so aligning has nothing to write and the stored
    // 6 survives.
    v.setCachedValueOnly(-1);
    v.alignPersistedStateWithCachedValue();
    EXPECT_EQ(settings.store().getInt("PersistedValue:stars"), 6) << "nothing cached, nothing stored";
}

TEST_F(PersistedIntTest, SetValueNoFlushLeavesTheFileAlone) {
    PersistedInt& v = make("lvl", 0, false);
    v.setValueNoFlush(5);
    EXPECT_EQ(v.getValue(), 5);
    // The 5 lived only in the open store. Reopening reads the file, where the key was not saved,
    // so the default 0 returns.
    settings.reopen();
    EXPECT_EQ(make("lvl", 0, false).getValue(), 0);
}

TEST_F(PersistedIntTest, ClearButtonStoresTheDefault) {
    PersistedInt& v = make("lvl", 3, false);
    v.setValue(11);
    // A button that is not the asset's own clear button leaves the value at 11.
    DebugActionButton other;
    v.handleDebugButtonPressed(other);
    EXPECT_EQ(v.getValue(), 11);
    v.handleDebugButtonPressed(v.clear);
    EXPECT_EQ(v.getValue(), 3);
    EXPECT_EQ(settings.store().getInt("PersistedValue:lvl"), 3);
}

TEST_F(PersistedIntTest, InitializeResetsTheCache) {
    PersistedInt& v = make("lvl", 0, true);
    v.setValue(4);
    // Changes the store behind a cache that holds 4; without the reset in onBegin the next read
    // would still give 4.
    settings.store().setInt("PersistedValue:lvl", 12);
    v.onBegin();
    EXPECT_EQ(v.getValue(), 12);
}

TEST_F(PersistedIntTest, StepsFromTheStoredExtremesStopAtTheLimitsInsteadOfWrapping) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t stored;
        int32_t added;
        int32_t expected;
    };
    // Covers both limits, reached exactly and overshot: kMin + 2 - 5 would land three below the
    // minimum and stops at kMin. The last two cases need no clamping, for example kMax + kMin =
    // -1.
    const Case cases[] = {
        {kMax, 1, kMax},    {kMax - 1, 1, kMax}, {kMin, -1, kMin}, {kMin + 2, -5, kMin},
        {kMax, kMax, kMax}, {kMin, kMin, kMin},  {kMax, kMin, -1}, {5, -7, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " + " + std::to_string(c.added));
        settings.store().setInt("PersistedValue:edge", c.stored);
        // A fresh asset without caching makes the addition start from the stored number and not
        // from an earlier round's cache.
        make("edge", 0, false).add(c.added);
        EXPECT_EQ(settings.store().getInt("PersistedValue:edge"), c.expected);
    }
    settings.store().setInt("PersistedValue:edge", kMax);
    make("edge", 0, false).increment();
    EXPECT_EQ(settings.store().getInt("PersistedValue:edge"), kMax);
    settings.store().setInt("PersistedValue:edge", kMin);
    make("edge", 0, false).decrement();
    EXPECT_EQ(settings.store().getInt("PersistedValue:edge"), kMin);
}

}  // namespace
