/*
 * Table test of a conversion that lower-cases words and joins them with single underscores,
 * leaving none at either end.
 */
#include "game/util/StringExtensions.h"

#include <gtest/gtest.h>

namespace {

TEST(StringExtensionsTest, ToSnakeCase) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A capital after a digit starts no new word (Level2Done), while the last capital of a run
    // does when lower case follows (HTMLParser).
    const Case cases[] = {
        {"HelloWorld", "hello_world"},
        {"Hello, World!", "hello_world"},
        {"HTMLParser", "html_parser"},
        {"Level2Done", "level2done"},
        {"", ""},
        {"already_snake", "already_snake"},
        {"  Leading space", "leading_space"},
        {"Go 2 Town", "go_2_town"},
        {"ABC", "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringExtensions::toSnakeCase(c.in), c.out) << c.in;
}

}  // namespace
