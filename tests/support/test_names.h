// Names for the cases of parameterised tests, the last argument of INSTANTIATE_TEST_SUITE_P, so a test's
// name says which case it runs:
//   INSTANTIATE_TEST_SUITE_P(Paths, PathTest, ::testing::ValuesIn(kCases),
//                            [](const auto& info) { return testsupport::testNameOf(info.param.path); });
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace testsupport {

// `text` as a test name: letters and digits kept, every other byte an underscore, at most `limit` bytes;
// "Empty" for an empty text.
inline std::string testNameOf(std::string_view text, size_t limit = 64) {
    if (text.empty()) return "Empty";
    std::string name(text.substr(0, limit));
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

}  // namespace testsupport
