/*
 * Checks that the optional wrapper guards its value with a flag, converts both ways to
 * std::optional and keeps its stored JSON form.
 */
#include <nlohmann/json.hpp>

#include "game/util/Optional.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

TEST(OptionalTest, ValueOrNothing) {
    Optional<int> some(4);
    EXPECT_TRUE(some.hasValue());
    EXPECT_EQ(some.value(), 4);

    Optional<int> none;
    EXPECT_FALSE(none.hasValue());
    try {
        (void)none.value();
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        // The exact text is part of what is tested, not just the exception type.
        EXPECT_STREQ(e.what(), "Serializable nullable object must have a value.");
    }
    // The flag decides: the 3 passed along does not count as a value.
    EXPECT_FALSE(Optional<int>(false, 3).hasValue());
}

TEST(OptionalTest, ConvertsToAndFromStdOptional) {
    Optional<float> fromSome = std::optional<float>(1.5f);
    Optional<float> fromNone = std::optional<float>();
    EXPECT_EQ(fromSome.value(), 1.5f);
    EXPECT_FALSE(fromNone.hasValue());
    EXPECT_EQ(std::optional<float>(fromSome), std::optional<float>(1.5f));
    EXPECT_EQ(std::optional<float>(fromNone), std::nullopt);
}

TEST(OptionalTest, StoredAsValueAndFlag) {
    Optional<int> some(7);
    nlohmann::json out;
    engine::codecFor<Optional<int>>().write(&some, out, {});
    // Compared as parsed JSON, so only keys and values matter, not spacing.
    EXPECT_EQ(out, nlohmann::json::parse(R"({"v":7,"hasValue":true})"));
}

}  // namespace
