// A temporary path of the running test's own (process id and test name in it), so tests that ctest runs in
// parallel processes never share a file or folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testsupport {

inline std::filesystem::path testTempPath(const std::string& prefix, const std::string& suffix = "") {
    return std::filesystem::temp_directory_path() /
           (prefix + "-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + suffix);
}

}  // namespace testsupport
