/*
 * Checks helpers that keep booleans, vectors and timestamps in a settings store as plain ints and
 * floats. The tests write through the helper and read the raw store, or the other way round, so
 * they pin the stored form as well as the result. The temporary store is shared through the
 * fixture, and the timestamp test also fixes the engine clock, which has to be put back
 * afterwards.
 */
#include "game/util/PersistenceUtils.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/time/clock.h"
#include "tests/game/support/TempSettings.h"

namespace {

using namespace std::chrono;

class PersistenceUtilsTest : public ::testing::Test {
  protected:
    // The override belongs to the clock class and not to this fixture, so without the reset a
    // fixed time would reach later tests.
    ~PersistenceUtilsTest() override { engine::Clock::resetOverride(); }
    gametest::TempSettings settings;
};

TEST_F(PersistenceUtilsTest, BooleansAreOneOrZeroAndOnlyOneReadsTrue) {
    PersistenceUtils::setBool("on", true);
    PersistenceUtils::setPersistedBool("off", false);
    EXPECT_EQ(settings.store().getInt("on"), 1);
    // The fallback 7 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(settings.store().getInt("off", 7), 0);
    settings.store().setInt("two", 2);
    struct Case {
        const char* key;
        bool defaultValue, expected;
    };
    for (Case c : {Case{"on", false, true}, Case{"off", true, false}, Case{"two", true, false},
                   Case{"missing", true, true}, Case{"missing", false, false}})
        EXPECT_EQ(PersistenceUtils::getBool(c.key, c.defaultValue), c.expected) << c.key;
    EXPECT_FALSE(PersistenceUtils::getPersistedBool("two", true));
}

TEST_F(PersistenceUtilsTest, SetBoolIfDifferentWritesOnlyAChange) {
    EXPECT_TRUE(PersistenceUtils::setBoolIfDifferent("k", true));
    EXPECT_EQ(settings.store().getInt("k"), 1);
    settings.store().save();
    EXPECT_FALSE(PersistenceUtils::setBoolIfDifferent("k", true));
    settings.store().setInt("k", 2);  // reads as false
    EXPECT_TRUE(PersistenceUtils::setBoolIfDifferent("k", true));
    EXPECT_TRUE(PersistenceUtils::setBoolIfDifferent("other", false)) << "a missing key always differs";
    EXPECT_EQ(settings.store().getInt("other", 9), 0);
}

TEST_F(PersistenceUtilsTest, VectorsAreThreeFloatsWithTheirOwnFallbacks) {
    settings.store().setFloat("pos.y", 5);
    // Only y is stored, so x and z come from the fallback vector, each component on its own.
    EXPECT_EQ(PersistenceUtils::getVector3("pos", {1, 2, 3}), engine::Vector3(1, 5, 3));
    PersistenceUtils::setVector3("pos", {7, 8, 9});
    EXPECT_EQ(settings.store().getFloat("pos.x"), 7);
    EXPECT_EQ(settings.store().getFloat("pos.z"), 9);
}

TEST_F(PersistenceUtilsTest, TimeStampsAreWholeLocalSecondsSince2020) {
    engine::Clock::setOverride(sys_days(year(2020) / 1 / 2) + milliseconds(1500), minutes(60));
    // One day, the 60 minute offset, and 1.5 s cut down to 1: 86400 + 3600 + 1 = 90001.
    const int32_t now = 86400 + 3600 + 1;
    EXPECT_EQ(PersistenceUtils::getEpochSeconds("t"), 0);
    EXPECT_EQ(PersistenceUtils::getEpochSecondsNow("t"), now);
    EXPECT_FALSE(settings.store().hasKey("t")) << "reading the current time stores nothing";
    // A negative stamp counts as not set, so the current time is returned in its place.
    settings.store().setInt("t", -5);
    EXPECT_EQ(PersistenceUtils::getEpochSecondsNow("t"), now);

    PersistenceUtils::setEpochSecondsNow("t");
    // Reopening drops values that were not saved, so the stamp has to have reached the disk.
    settings.reopen();
    EXPECT_EQ(PersistenceUtils::getEpochSeconds("t"), now) << "saved";
    PersistenceUtils::setEpochSeconds("t", 12);
    EXPECT_EQ(PersistenceUtils::getEpochSecondsNow("t"), 12);
}

}  // namespace
