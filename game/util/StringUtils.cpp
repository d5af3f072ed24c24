/*
 * Builds new strings byte by byte from identifiers or free text, with ASCII tests only.
 */
#include "game/util/StringUtils.h"

namespace {

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

}  // namespace

std::string StringUtils::nicifyVariableName(std::string_view input) {
    size_t start = 0;
    if (input.size() >= 2 && input[0] == 'm' && input[1] == '_') {
        start = 2;
    } else if (input.size() >= 2 && input[0] == 'k' && isUpper(input[1])) {
        start = 1;
    }
    std::string text(input);
    // Changes the first character even when a prefix is skipped; the loop then starts past it, so
    // "m_level" keeps its small l.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
    std::string out;
    for (size_t k = start; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '_') {
            out += ' ';
        } else {
            if (isUpper(c)) out += ' ';
            out += c;
        }
    }
    // A leading capital has put a space in front. Text of nothing but underscores, or a bare "m_",
    // ends up empty.
    const size_t first = out.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : out.substr(first);
}

std::string StringUtils::toSafePathComponent(std::string_view name) {
    std::string out;
    // Each input byte gives one output byte, so cutting the input also bounds the result. ".."
    // becomes "_.", because the second dot no longer comes first.
    for (const char c : name.substr(0, kMaxPathComponentLength)) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_' || (c == '.' && !out.empty());
        out.push_back(kept ? c : '_');
    }
    return out.empty() ? "unnamed" : out;
}
