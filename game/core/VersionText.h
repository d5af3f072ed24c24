// App version texts as the feature flags compare them: dotted whole numbers part by part ("1.1" and
// "1.10" differ, "1.3", "1.03" and "1.3.0" are the same), any other text as it stands (blanks around it
// ignored).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

// The text without the spaces and tabs around it.
std::string_view trimmedVersion(std::string_view text);
// The parts of a dotted version ("1.10.2" -> 1, 10, 2; trailing zero parts dropped, "1.3.0" -> 1, 3), or
// nothing when any part is not a whole number that fits 64 bits.
std::optional<std::vector<uint64_t>> versionParts(std::string_view text);
bool sameVersion(std::string_view before, std::string_view after);

}  // namespace game
