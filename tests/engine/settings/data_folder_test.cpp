/*
 * Checks which folder defaultDataFolder() and dataFolder() give for different environment
 * variables, and that a path passed to setDataFolder() wins until an empty one clears it.
 * Environment and override belong to the whole process, so the tests undo their changes; the last
 * test reads the folder the program itself runs with.
 */
#include "engine/settings/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string, because the pointer from getenv may not survive the setenv or
        // unsetenv below.
        if (const char* old = ::getenv(name)) saved_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // A variable that was unset is unset again, since an empty value is not the same as none.
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass literals.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(DataFolderTest, DefaultFollowsTheXdgRules) {
    struct Case {
        std::optional<std::string> xdgDataHome;
        std::string expected;
    };
    const Case cases[] = {
        {"/xdg/data", "/xdg/data/puzzle-parade"},
        {std::nullopt, "/home/player/.local/share/puzzle-parade"},
        {"", "/home/player/.local/share/puzzle-parade"},
        {"relative/data", "/home/player/.local/share/puzzle-parade"},  // relative ones are to be ignored
    };
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdgDataHome.value_or("(unset)"));
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(defaultDataFolder(), std::filesystem::path(c.expected));
        EXPECT_EQ(dataFolder(), std::filesystem::path(c.expected));
    }
}

TEST(DataFolderTest, OverrideWinsUntilCleared) {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    setDataFolder("/from/command/line");
    EXPECT_EQ(dataFolder(), std::filesystem::path("/from/command/line"));
    setDataFolder({});
    EXPECT_EQ(dataFolder(), std::filesystem::path("/xdg/data/puzzle-parade"));
}

// Every test program runs on a temporary folder of its own (tests/support/test_main.cpp), never the player's.
TEST(DataFolderTest, TestsRunOnATemporaryFolderOfTheirOwn) {
    const std::filesystem::path folder = dataFolder();
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    EXPECT_EQ(folder.parent_path().parent_path(), temp) << folder;
    // With a start position of 0, rfind returns 0 only when the name begins with the prefix.
    EXPECT_EQ(folder.parent_path().filename().string().rfind("pp-test-data-", 0), 0u) << folder;
    EXPECT_TRUE(std::filesystem::is_directory(folder.parent_path())) << folder;
}

}  // namespace
}  // namespace engine
