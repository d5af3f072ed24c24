/*
 * Checks how names written as #name in a notification text become emoji symbols, and how the first
 * such name can be cut out with its position recorded. Replacement handles the whole text, while
 * extraction stops at the first name. An unknown name is logged as an error by both.
 */
#include "game/ui/ContextualNotification.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"

namespace {

const std::string kPizza = "\U0001F355";
const std::string kDog = "\U0001F415";
// Two code points, the heart and a variation selector, so a comparison with the bare heart would
// fail.
const std::string kHeart = "\u2764\uFE0F";

TEST(ContextualNotificationTest, EmojiNamesAreReplacedByTheirSymbols) {
    struct Case {
        std::string in, out;
    };
    // In "#pizza#dog" the second # ends the first name, so no space is needed between names.
    for (const Case& c : {Case{"#pizza now", kPizza + " now"}, Case{"I #heart you", "I " + kHeart + " you"},
                          Case{"#pizza#dog", kPizza + kDog}, Case{"no names here", "no names here"},
                          Case{"", ""}, Case{"end #dog", "end " + kDog}})
        EXPECT_EQ(ContextualNotification::getTextWithEmoji(c.in), c.out) << c.in;
}

TEST(ContextualNotificationTest, AnUnknownNameIsDroppedAndLoggedAsAnError) {
    engine::LogCapture log;
    // The unknown name goes together with its #, but the space after it stays, hence the leading
    // space.
    EXPECT_EQ(ContextualNotification::getTextWithEmoji("#nope x #dog"), " x " + kDog);
    EXPECT_TRUE(log.containsLevel(engine::LogLevel::Error,
                                  "ERROR! Smiley not found! nope Notification: #nope x #dog"));
}

TEST(ContextualNotificationTest, TheComponentAppliesItToItsOwnText) {
    engine::LogCapture log;
    ContextualNotification notification;
    notification.text = "Hungry? #pizza";
    EXPECT_EQ(notification.getTextWithEmojis(), "Hungry? " + kPizza);
}

TEST(ContextualNotificationTest, ExtractingTakesOutOnlyTheFirstNameAndRecordsWhereItWas) {
    std::vector<ContextualNotification::Emoji> emojis;
    EXPECT_EQ(ContextualNotification::extractEmojis("Give me #pizza and #dog", emojis, "___"),
              "Give me ___ and #dog");
    ASSERT_EQ(emojis.size(), 1u);
    // "Give me " is 8 characters long, so the name's # stood at index 8.
    EXPECT_EQ(emojis[0].index, 8);
    EXPECT_EQ(emojis[0].name, "pizza");
    EXPECT_EQ(emojis[0].symbol, kPizza);

    emojis.clear();
    // The accented letter takes two bytes in UTF-8: with the space, # is at character 2 but at
    // byte 3.
    ContextualNotification::extractEmojis("\u00e9 #dog", emojis, "");
    ASSERT_EQ(emojis.size(), 1u);
    EXPECT_EQ(emojis[0].index, 2) << "counted in characters, not bytes";
}

TEST(ContextualNotificationTest, ExtractingLeavesTextsWithoutAKnownFirstNameUnchanged) {
    engine::LogCapture log;
    std::vector<ContextualNotification::Emoji> emojis;
    // In the last text the unknown first name ends the search: the known #dog after it is not
    // extracted.
    for (const char* text : {"", "plain words", "#nope here #dog"})
        EXPECT_EQ(ContextualNotification::extractEmojis(text, emojis, "___"), text);
    EXPECT_TRUE(emojis.empty());
    EXPECT_TRUE(
        log.containsLevel(engine::LogLevel::Error, "ERROR! Smiley not found! nope Text: #nope here #dog"));
}

}  // namespace
