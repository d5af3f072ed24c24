/*
 * Table tests of two string helpers: one turns a variable name into a readable label, the other
 * turns arbitrary bytes into one usable folder or file name.
 */
#include "game/util/StringUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StringUtilsTest, NicifyVariableName) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A k is dropped as a prefix only before a capital: kMaxCount loses it, keep does not. What
    // follows m_ keeps its lower-case first letter.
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

TEST(StringUtilsTest, SafePathComponentsStayInTheirFolder) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Replacement goes byte by byte, so the two-byte letter gives two underscores. Of the dots
    // only a leading one is replaced.
    const Case cases[] = {
        {"sort_level_3", "sort_level_3"},
        {"Level 3 (copy)", "Level_3__copy_"},
        {"../../etc/passwd", "_._.._etc_passwd"},
        {"..", "_."},
        {".", "_"},
        {".hidden", "_hidden"},
        {"a/b\\c", "a_b_c"},
        {"", "unnamed"},
        {"caf\xc3\xa9.json", "caf__.json"},
        {std::string("nul\0byte", 8), "nul_byte"},
        {std::string(150, 'x'), std::string(StringUtils::kMaxPathComponentLength, 'x')},
    };
    for (const Case& c : cases) {
        const std::string safe = StringUtils::toSafePathComponent(c.in);
        EXPECT_EQ(safe, c.out) << c.in;
        EXPECT_EQ(safe.find('/'), std::string::npos) << c.in;
        // front() needs a non-empty string, which holds because empty input becomes "unnamed".
        EXPECT_NE(safe.front(), '.') << c.in;
    }
}

}  // namespace
