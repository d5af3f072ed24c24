#include "engine/content/content_file.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"

namespace engine {
namespace {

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
    EXPECT_EQ(errors[0].rfind("templates/car.json: /: expected well-formed JSON (line 3, column", 0), 0u)
        << errors[0];
}

TEST(ParseContent, TopLevelMustBeAnObject) {
    LogCapture log;
    ContentDocument doc;
    EXPECT_FALSE(parseContent("[1, 2]", "x.json", doc));
    EXPECT_FALSE(parseContent("", "y.json", doc));
    auto errors = errorsOf(log);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "x.json: /: expected a JSON object at the top level, found a list");
}

TEST(ParseContent, DeepNestingIsRefusedBeforeParsing) {
    LogCapture log;
    ContentDocument doc;
    std::string deep = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_FALSE(parseContent(deep, "deep.json", doc));
    auto errors = errorsOf(log);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("nested at most 128 levels"), std::string::npos);
    // Brackets inside strings do not count.
    EXPECT_TRUE(parseContent("{\"a\": \"" + std::string(500, '[') + "\"}", "flat.json", doc));
}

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
    EXPECT_EQ(jsonPathAppend("", "a/b~c"), "/a~1b~0c");
    EXPECT_EQ(jsonPathAppend("/components", size_t(2)), "/components/2");
}

}  // namespace
}  // namespace engine
