/*
 * Checks which resource paths and names are accepted and how a path becomes a file under the
 * content root. A table of paths runs through one parameterized test that compares the verdict
 * and, for a refusal, looks for a fragment of the explanation. The content root tests work on
 * global state, so an override set by one is dropped again with an empty path before the next
 * relies on the default.
 */
#include "engine/content/resource_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/test_names.h"

namespace engine {
namespace {

struct PathCase {
    std::string path;
    bool valid;
    const char* reason;  // fragment of the explanation for a refused path
};

class ResourcePathSafety : public ::testing::TestWithParam<PathCase> {};

TEST_P(ResourcePathSafety, AcceptsOnlyRelativePathsInsideTheRoot) {
    const PathCase& c = GetParam();
    std::string why;
    EXPECT_EQ(isValidResourcePath(c.path, &why), c.valid) << c.path;
    // An accepted path has no explanation to look at, so the empty reason in its case is never
    // read.
    if (!c.valid) {
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

// The path with a null character is built with its length of 9. Without it the string would end at
// "car", which is a valid path. The 600 letters break no rule but the one on length.
INSTANTIATE_TEST_SUITE_P(
    Paths, ResourcePathSafety,
    ::testing::Values(PathCase{"templates/car", true, ""}, PathCase{"levels/map_12", true, ""},
                      PathCase{"a", true, ""}, PathCase{"deep/er/still/name with spaces", true, ""},
                      PathCase{"", false, "empty"}, PathCase{"/etc/passwd", false, "absolute"},
                      PathCase{"../secret", false, "'..'"}, PathCase{"templates/../../x", false, "'..'"},
                      PathCase{"./car", false, "'.'"}, PathCase{"templates//car", false, "empty part"},
                      PathCase{"templates/", false, "empty part"},
                      PathCase{"templates\\car", false, "backslash"},
                      PathCase{std::string("car\0.json", 9), false, "control"},
                      PathCase{"car\nname", false, "control"}, PathCase{"c:/windows", false, "':'"},
                      PathCase{std::string(600, 'a'), false, "longer"}),
    // Numbered too: paths that differ only in their punctuation read alike as names.
    [](const auto& info) {
        // gtest needs a distinct name for each case of a suite, and the index in front guarantees
        // that.
        return std::to_string(info.index) + "_" + testsupport::testNameOf(info.param.path, 32);
    });

TEST(ResourceName, IsOneSafePart) {
    EXPECT_TRUE(isValidResourceName("Game"));
    EXPECT_TRUE(isValidResourceName("Level 3"));
    // A name is stricter than a path: "a/b" would pass as a path but is refused here because it
    // has two parts.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "/x", "a:b"})
        EXPECT_FALSE(isValidResourceName(bad)) << bad;
}

TEST(ContentRoot, OverrideWinsAndFilesAreJsonUnderIt) {
    ContentRoot::set("/tmp/some-root");
    EXPECT_EQ(ContentRoot::get(), std::filesystem::path("/tmp/some-root"));
    // The extension is added here, so callers pass paths without it.
    EXPECT_EQ(ContentRoot::fileFor("levels/map_3"),
              std::filesystem::path("/tmp/some-root/levels/map_3.json"));
    EXPECT_EQ(contentFileName("levels/map_3"), "levels/map_3.json");
    // An empty path removes the override rather than making the root empty.
    ContentRoot::set({});
    EXPECT_NE(ContentRoot::get(), std::filesystem::path("/tmp/some-root"));
}

TEST(ContentRoot, WithoutOverrideComesFromTheEnvironment) {
    const char* env = std::getenv("PP_CONTENT_DIR");
    // An empty variable counts as unset. The test is then skipped, not failed, since there is
    // nothing to compare with.
    if (!env || !*env) GTEST_SKIP() << "PP_CONTENT_DIR is not set for this run";
    ContentRoot::set({});
    EXPECT_EQ(ContentRoot::get(), std::filesystem::path(env));
}

TEST(ContentRoot, TheConfiguredFolderIsTheSourceTreesContent) {
    // A build folder outside the source tree still finds the content through it.
    const std::filesystem::path configured = ContentRoot::configuredFolder();
    // An absolute folder does not depend on the directory the tests are started from.
    EXPECT_TRUE(configured.is_absolute()) << configured;
    EXPECT_TRUE(std::filesystem::is_regular_file(configured / "scenes" / "Boot.json")) << configured;
}

}  // namespace
}  // namespace engine
