/*
 * Tests 128-bit ids made of two 64-bit halves: generation from a seedable source, the text form
 * and its parser, and hashing. The source is shared by the whole process, so tests that draw ids
 * seed it first to be repeatable.
 */
#include "engine/random/guid.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace engine {
namespace {

TEST(Guid, SeededSourceRepeats) {
    Guid::seedSource(2024);
    const Guid a = Guid::newGuid(), b = Guid::newGuid();
    Guid::seedSource(2024);
    EXPECT_EQ(Guid::newGuid(), a);
    EXPECT_EQ(Guid::newGuid(), b);
    EXPECT_NE(a, b);
}

TEST(Guid, TextFormIsAVersion4Uuid) {
    EXPECT_EQ((Guid{0x0123456789abcdefull, 0xfedcba9876543210ull}).toString(),
              "01234567-89ab-cdef-fedc-ba9876543210");
    Guid::seedSource(5);
    for (int i = 0; i < 50; ++i) {
        const std::string s = Guid::newGuid().toString();
        ASSERT_EQ(s.size(), 36u);
        EXPECT_EQ(s[8], '-');
        EXPECT_EQ(s[13], '-');
        EXPECT_EQ(s[18], '-');
        EXPECT_EQ(s[23], '-');
        // Character 14 opens the third group and holds the version. Character 19 opens the fourth,
        // where the variant bits 10xx leave only 8, 9, a or b.
        EXPECT_EQ(s[14], '4') << s;
        EXPECT_NE(std::string("89ab").find(s[19]), std::string::npos) << s;
    }
}

TEST(Guid, ParseRoundTripsAndRejectsAnythingElse) {
    Guid::seedSource(6);
    const Guid g = Guid::newGuid();
    EXPECT_EQ(Guid::parse(g.toString()), g);
    // Upper-case digits are accepted, though toString writes lower case.
    EXPECT_EQ(Guid::parse("01234567-89AB-CDEF-FEDC-BA9876543210"),
              (Guid{0x0123456789abcdefull, 0xfedcba9876543210ull}));
    // The first three have the wrong length. The rest are 36 characters long, so only the dash and
    // digit checks can reject them.
    const char* bad[] = {
        "",
        "01234567-89ab-cdef-fedc-ba987654321",    // short
        "01234567-89ab-cdef-fedc-ba98765432100",  // long
        "01234567089ab-cdef-fedc-ba9876543210",   // missing dash
        "0123456-789ab-cdef-fedc-ba9876543210",   // dash moved
        "01234567-89ab-cdef-fedc-ba987654321g",   // not hex
        "{1234567-89ab-cdef-fedc-ba9876543210",
    };
    for (const char* text : bad)
        EXPECT_FALSE(Guid::parse(text).has_value()) << text;
}

TEST(Guid, HashSeparatesDistinctIds) {
    Guid::seedSource(8);
    std::unordered_set<uint64_t> hashes;
    std::unordered_set<Guid> ids;
    for (int i = 0; i < 1000; ++i) {
        const Guid g = Guid::newGuid();
        hashes.insert(g.hash());
        ids.insert(g);
    }
    EXPECT_EQ(hashes.size(), 1000u);
    EXPECT_EQ(ids.size(), 1000u);
    // Ids differing in one half only still hash apart.
    EXPECT_NE((Guid{1, 2}).hash(), (Guid{1, 3}).hash());
    // Simply combining the halves with xor would give 3 for both ids.
    EXPECT_NE((Guid{1, 2}).hash(), (Guid{2, 1}).hash());
}

TEST(Guid, EmptyIsAllZero) {
    EXPECT_TRUE(Guid{}.isEmpty());
    Guid::seedSource(0);
    // The version digit is 4, so a generated id cannot be all zero whatever the seed.
    EXPECT_FALSE(Guid::newGuid().isEmpty());
}

}  // namespace
}  // namespace engine
