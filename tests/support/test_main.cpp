// The main of every test executable: points the data folder at a temporary folder of the process's own
// (so no test reads or writes a player's stored progress, and tests that ctest runs in parallel processes
// never share stored files), registers the types under test, then runs the tests.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "tests/support/types_under_test.h"

namespace {

std::string& dataFolder() {
    static std::string folder;
    return folder;
}

// Runs at exit, after the destructors of the stores opened during the tests, whose last writes land in it.
void removeDataFolder() {
    std::error_code ec;
    if (!dataFolder().empty()) std::filesystem::remove_all(dataFolder(), ec);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The engine's data folder is $XDG_DATA_HOME/puzzle-parade (engine/settings/data_folder.h).
    std::error_code ec;
    dataFolder() = (std::filesystem::temp_directory_path(ec) / "pp-test-data-XXXXXX").string();
    if (ec || ::mkdtemp(dataFolder().data()) == nullptr) {
        std::perror("test: cannot make a temporary data folder");
        return 1;
    }
    ::setenv("XDG_DATA_HOME", dataFolder().c_str(), 1);
    std::atexit(removeDataFolder);
    registerTypesUnderTest();
    return RUN_ALL_TESTS();
}
