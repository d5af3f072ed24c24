/*
 * Prepares and clears the surroundings of each content test. SetUp registers the types, copies the
 * sample content into a fresh temporary folder and points the global content root at it, so files
 * written by a test never change the samples. TearDown empties the resources before it drops the
 * root and deletes the folder. In between, errors() picks the failures out of the captured log.
 */
#include "content_test_types.h"

#include <unistd.h>
#include <cstdlib>

namespace contenttest {

namespace fs = std::filesystem;

void registerContentTestTypes() {
    engine::TypeRegistry::add<Config>();
    engine::TypeRegistry::add<OtherAsset>();
    engine::TypeRegistry::add<Mover>();
    engine::TypeRegistry::add<Marker>();
    engine::TypeRegistry::add<AbstractPart>();
}

fs::path sampleContent() {
    const char* env = std::getenv("PP_CONTENT_DIR");
    // An empty variable counts as unset. The fallback is relative, so it depends on the working
    // directory.
    return fs::path(env && *env ? env : "content") / "tests";
}

void ContentTest::SetUp() {
    registerContentTestTypes();
    std::string pattern = (fs::temp_directory_path() / "content-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in the buffer it is given, so root_ can be taken from
    // pattern only after the call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    ASSERT_TRUE(fs::is_directory(sampleContent())) << sampleContent();
    fs::copy(sampleContent(), root_, fs::copy_options::recursive);
    engine::ContentRoot::set(root_);
    Config::hooks().clear();
}

void ContentTest::TearDown() {
    engine::Resources::unloadAll();
    engine::ContentRoot::set({});
    std::error_code ec;
    // With an error code the removal does not throw, so a folder that cannot be deleted does not
    // fail the test.
    fs::remove_all(root_, ec);
}

void ContentTest::writeFile(const std::string& resourcePath, const std::string& text) {
    const fs::path file = root_ / (resourcePath + ".json");
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::vector<std::string> ContentTest::errors() const {
    std::vector<std::string> out;
    for (auto& line : log_.lines())
        if (line.level == engine::LogLevel::Error || line.level == engine::LogLevel::Exception)
            out.push_back(line.text);
    return out;
}

}  // namespace contenttest
