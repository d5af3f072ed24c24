/*
 * Feeds JSON text straight to parseContent, without any files, and checks its return value, the
 * document it fills and the errors it logs. The name passed as the second argument serves as the
 * start of each message. A LogCapture is set up before the calls whose errors are counted, and
 * errorsOf then picks the errors out of it. The last test covers jsonPathAppend, which builds
 * paths in the form those messages use.
 */
#include "engine/content/content_file.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"

namespace engine {
namespace {

// Keeps only lines of level Error, in the order they were logged, so messages of other levels do
// not disturb the counts.
std::vector<std::string> errorsOf(const LogCapture& log) {
    std::vector<std::string> out;
    for (auto& l : log.lines())
        if (l.level == LogLevel::Error) out.push_back(l.text);
    return out;
}

TEST(ParseContent, MalformedJsonGivesOneErrorWithFileLineAndColumn) {
    LogCapture log;
    ContentDocument doc;
    EXPECT_FALSE(parseContent("{\n  \"name\": \"Car\",\n  \"tag\": }\n", "templates/car.json", doc));
    auto errors = errorsOf(log);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // message begins with this text.
    EXPECT_EQ(errors[0].rfind("templates/car.json: /: expected well-formed JSON (line 3, column", 0), 0u)
        << errors[0];
}

TEST(ParseContent, ANumberBeyondTheRangeOfADoubleIsOneErrorAtItsPath) {
    struct Case {
        const char* text;
        const char* expected;  // the start of the one error
    };
    // The paths mix keys and zero-based indexes: in {"a": [1, 2, {"b": -1e400}]} the number is
    // under b in the third element, giving /a/2/b.
    const Case cases[] = {
        {R"({"speed": 1e400})", "n.json: /speed: expected a value the JSON reader can hold (line 1, column"},
        {R"({"a": [1, 2, {"b": -1e400}]})", "n.json: /a/2/b: expected a value the JSON reader can hold"},
        {R"({"list": [0, 1e999]})", "n.json: /list/1: expected a value the JSON reader can hold"},
        {"[1e400]", "n.json: /0: expected a value the JSON reader can hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case keeps the count at one.
        LogCapture log;
        ContentDocument doc;
        EXPECT_FALSE(parseContent(c.text, "n.json", doc));
        auto errors = errorsOf(log);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind(c.expected, 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find("number overflow parsing"), std::string::npos) << errors[0];
        // After a failure the caller gets a null root, not the part read before the bad number.
        EXPECT_TRUE(doc.root.is_null());
    }
}

TEST(ParseContent, TopLevelMustBeAnObject) {
    LogCapture log;
    ContentDocument doc;
    EXPECT_FALSE(parseContent("[1, 2]", "x.json", doc));
    // Empty text must fail with an error too, and not pass as an empty object.
    EXPECT_FALSE(parseContent("", "y.json", doc));
    auto errors = errorsOf(log);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "x.json: /: expected a JSON object at the top level, found a list");
}

TEST(ParseContent, DeepNestingIsRefusedBeforeParsing) {
    LogCapture log;
    ContentDocument doc;
    // The 100000 levels are far above the limit of 128, deep enough to overflow the stack of a
    // recursive reader.
    std::string deep = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_FALSE(parseContent(deep, "deep.json", doc));
    auto errors = errorsOf(log);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nested at most 128 levels"), std::string::npos);
    // Brackets inside strings do not count.
    EXPECT_TRUE(parseContent("{\"a\": \"" + std::string(500, '[') + "\"}", "flat.json", doc));
}

// "objects" makes a scene and "type" a data asset; with neither key, even an empty object counts
// as a template.
TEST(ParseContent, KindComesFromTheTopLevelKeys) {
    struct Case {
        const char* text;
        ContentKind kind;
    } cases[] = {{R"({"name": "Car"})", ContentKind::Template},
                 {R"({})", ContentKind::Template},
                 {R"({"type": "Config", "fields": {}})", ContentKind::DataAsset},
                 {R"({"objects": []})", ContentKind::Scene}};
    for (auto& c : cases) {
        ContentDocument doc;
        ASSERT_TRUE(parseContent(c.text, "k.json", doc)) << c.text;
        EXPECT_EQ(doc.kind, c.kind) << c.text;
    }
}

TEST(JsonPath, EscapesKeysAsJsonPointers) {
    EXPECT_EQ(jsonPathAppend("/fields", "speed"), "/fields/speed");
    // A slash inside a key would read as two path steps, so it becomes ~1, and ~ itself becomes ~0
    // to keep the two apart.
    EXPECT_EQ(jsonPathAppend("", "a/b~c"), "/a~1b~0c");
    EXPECT_EQ(jsonPathAppend("/components", size_t(2)), "/components/2");
}

}  // namespace
}  // namespace engine
