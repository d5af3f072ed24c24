/*
 * Decides whether two version texts match by comparing their parsed number lists, or their trimmed
 * texts when either one does not parse.
 */
#include "game/core/VersionText.h"

#include <algorithm>
#include <charconv>

namespace game {

std::string_view trimmedVersion(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

std::optional<std::vector<uint64_t>> versionParts(std::string_view text) {
    const std::string_view s = trimmedVersion(text);
    if (s.empty()) return std::nullopt;
    std::vector<uint64_t> parts;
    size_t start = 0;
    while (true) {
        // The end of the text closes the last part just as a dot does, so "1.3." yields an empty
        // third part and is rejected below.
        const size_t dot = std::min(s.find('.', start), s.size());
        uint64_t part = 0;
        const char* first = s.data() + start;
        const char* last = s.data() + dot;
        const auto [end, ec] = std::from_chars(first, last, part);
        // from_chars stops at the first non-digit, so end must reach last: "3b" parses as 3 but is
        // refused.
        if (first == last || ec != std::errc() || end != last) return std::nullopt;
        parts.push_back(part);
        if (dot == s.size()) break;
        start = dot + 1;
    }
    // "1.3" and "1.3.0" name the same version.
    while (parts.size() > 1 && parts.back() == 0)
        parts.pop_back();
    return parts;
}

bool sameVersion(std::string_view before, std::string_view after) {
    const auto a = versionParts(before);
    const auto b = versionParts(after);
    if (a && b) return *a == *b;
    // Two blank texts end up here and compare equal.
    return trimmedVersion(before) == trimmedVersion(after);
}

}  // namespace game
