/*
 * Checks a persisted string list, which is stored as a count under the key plus one numbered entry
 * for each item. The count decides how much is read, so the tests cover leftover entries beyond it
 * and counts that cannot be right. Others check that the cache is separate from the caller's lists
 * and what happens when caching is switched.
 */
#include "game/core/PersistedStringList.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/log/log.h"

#include "tests/game/support/TempSettings.h"

namespace {

using List = std::vector<std::string>;

class PersistedStringListTest : public ::testing::Test {
  protected:
    PersistedStringListTest() { bodies.key = "bodies"; }
    gametest::TempSettings settings;
    PersistedStringList bodies;
};

TEST_F(PersistedStringListTest, StoredAsACountAndNumberedItems) {
    bodies.setValue({"van", "taxi"});
    EXPECT_EQ(settings.store().getInt("PersistedValue:bodies"), 2);
    EXPECT_EQ(settings.store().getString("PersistedValue:bodies0"), "van");
    EXPECT_EQ(settings.store().getString("PersistedValue:bodies1"), "taxi");
    settings.reopen();
    PersistedStringList reread;
    reread.key = "bodies";
    EXPECT_EQ(reread.getValue(), (List{"van", "taxi"}));
}

TEST_F(PersistedStringListTest, NothingStoredReadsEmptyWhateverTheDefault) {
    bodies.defaultValue = {"bus"};
    EXPECT_EQ(bodies.getValue(), List{});
    // The default comes into play through the clear button, which stores it as a list of one item.
    bodies.handleDebugButtonPressed(bodies.clear);
    EXPECT_EQ(bodies.getValue(), List{"bus"});
    EXPECT_EQ(settings.store().getInt("PersistedValue:bodies"), 1);
}

TEST_F(PersistedStringListTest, AShorterListLeavesTheOldItemsUnread) {
    bodies.setValue({"a", "b", "c", "d", "e"});
    // Going from five items to three rewrites entries 0 to 2 and the count. Entries 3 and 4 stay
    // in the store, but the count of 3 keeps them out of later reads.
    bodies.setValue({"x", "y", "z"});
    EXPECT_TRUE(settings.store().hasKey("PersistedValue:bodies3"));
    EXPECT_TRUE(settings.store().hasKey("PersistedValue:bodies4"));
    PersistedStringList reread;
    reread.key = "bodies";
    EXPECT_EQ(reread.getValue(), (List{"x", "y", "z"}));
}

TEST_F(PersistedStringListTest, AChangeToAReadListDoesNotReachTheCache) {
    bodies.setValue({"van"});
    List read = bodies.getValue();
    read.push_back("ghost");
    EXPECT_EQ(bodies.getValue(), List{"van"});

    List given{"taxi"};
    // The list is copied on the way in as well, so the later push_back on the caller's list does
    // not show up.
    bodies.setValue(given);
    given.push_back("ghost");
    EXPECT_EQ(bodies.getValue(), List{"taxi"});
}

TEST_F(PersistedStringListTest, AddHonoursDuplicates) {
    EXPECT_TRUE(bodies.add("van", false));
    settings.store().save();
    // A refused duplicate returns false and leaves the count at 1; passing true lets the same text
    // in twice.
    EXPECT_FALSE(bodies.add("van", false));
    EXPECT_EQ(settings.store().getInt("PersistedValue:bodies"), 1) << "nothing written";
    EXPECT_TRUE(bodies.add("van", true));
    EXPECT_EQ(bodies.getValue(), (List{"van", "van"}));
}

TEST_F(PersistedStringListTest, CachingCanBeTurnedOff) {
    bodies.allowCashing = false;
    bodies.setValue({"van"});
    settings.store().setString("PersistedValue:bodies0", "tram");
    // Even with caching off, a read keeps its result. That is why tram and not bus appears once
    // caching is on again.
    EXPECT_EQ(bodies.getValue(), List{"tram"});
    bodies.allowCashing = true;
    settings.store().setString("PersistedValue:bodies0", "bus");
    EXPECT_EQ(bodies.getValue(), List{"tram"}) << "the last read list is the cache";
}

TEST_F(PersistedStringListTest, ACorruptCountIsReportedOnceAndRepairedToTheStoredItems) {
    struct Case {
        int32_t count;
        const char* why;
    };
    // Two counts are far too large and one is negative. Each should end as 2, because entries 0
    // and 1 are the ones present.
    for (const Case& c : {Case{std::numeric_limits<int32_t>::max(), "is more than the settings hold"},
                          Case{1000000, "is more than the settings hold"}, Case{-3, "is negative"}}) {
        SCOPED_TRACE(c.count);
        engine::LogCapture log;
        // Clears the repaired count and items of the previous round.
        settings.store().deleteAll();
        settings.store().setString("PersistedValue:bodies0", "van");
        settings.store().setString("PersistedValue:bodies1", "taxi");
        settings.store().setInt("PersistedValue:bodies", c.count);
        // Saves the bad count to the file, so the 2 found after the reopen must come from the
        // repair.
        settings.store().save();
        // Every level reads the list afresh, through assets of its own.
        for (int read = 0; read < 6; ++read) {
            // New assets without caching send all twelve reads to the store. The first one repairs
            // the count, so the others find 2 and log nothing.
            PersistedStringList reread;
            reread.key = "bodies";
            reread.allowCashing = false;
            EXPECT_EQ(reread.getValue(), (List{"van", "taxi"}));
            EXPECT_EQ(reread.getValue(), (List{"van", "taxi"}));
        }
        const std::string line = "the stored count " + std::to_string(c.count) +
                                 " of \"PersistedValue:bodies\" " + c.why + "; set it to the 2 items stored";
        EXPECT_EQ(log.count("PersistedStringList:"), 1u);
        EXPECT_EQ(log.count(line), 1u) << ::testing::PrintToString(log.texts());
        settings.reopen();
        EXPECT_EQ(settings.store().getInt("PersistedValue:bodies"), 2) << "the repair reached the file";
    }
}

}  // namespace
