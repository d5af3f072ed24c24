/*
 * Converts text in one pass, remembering only the category of the previous character to decide
 * where a word starts.
 */
#include "game/util/StringExtensions.h"

namespace {

enum class Category { None, Space, Lower, Upper, Digit };

bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string StringExtensions::toSnakeCase(std::string_view text) {
    std::string out;
    Category previous = Category::None;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '_') {
            out += '_';
            // The underscore already separates the words; resetting the category keeps "a_B" at
            // "a_b" instead of doubling it.
            previous = Category::None;
        } else if (isUpper(c)) {
            const bool nextIsLower = i + 1 < text.size() && isLower(text[i + 1]);
            // The second case splits a run of capitals before its last one: in "HTMLParser" the P
            // follows a capital and precedes a lower-case letter.
            if (previous == Category::Space || previous == Category::Lower ||
                (previous != Category::None && previous != Category::Digit && i > 0 && nextIsLower))
                out += '_';
            out += char(c - 'A' + 'a');
            previous = Category::Upper;
        } else if (isLower(c) || isDigit(c)) {
            if (previous == Category::Space) out += '_';
            out += c;
            // Separators only mark a pending break, so trailing ones add nothing.
            previous = isDigit(c) ? Category::Digit : Category::Lower;
        } else if (previous != Category::None) {
            previous = Category::Space;
        }
    }
    return out;
}
