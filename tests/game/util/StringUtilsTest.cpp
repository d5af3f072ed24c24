#include "game/util/StringUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(StringUtilsTest, NicifyVariableName) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"m_levelIndex", "level Index"},
        {"kMaxCount", "Max Count"},
        {"showHints", "Show Hints"},
        {"UI", "U I"},
        {"m_x", "x"},
        {"no_rvs", "No rvs"},
        {"", ""},
        {"_", ""},
        {"keep", "Keep"},
        {"k", "K"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtils::nicifyVariableName(c.in), c.out) << c.in;
}

}  // namespace
