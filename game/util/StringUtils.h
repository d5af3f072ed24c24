// Display text made from identifiers, and file names made from names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class StringUtils {
  public:
    // "m_levelIndex" -> "level Index", "kMaxCount" -> "Max Count", "showHints" -> "Show Hints",
    // "UI" -> "U I": an "m_" or "k"+capital prefix is skipped, a leading lower-case letter is raised (only
    // when no prefix is skipped), underscores become spaces, each capital starts a word, leading spaces go.
    static std::string nicifyVariableName(std::string_view input);
    // A file name made from a free text (an object's or asset's name) that stays one path component under
    // its folder: letters, digits, '-', '_' and '.' are kept, every other byte becomes '_', and so does a
    // dot in first place (no ".", ".." or hidden file), at most kMaxPathComponentLength bytes; "unnamed" when
    // empty.
    static constexpr size_t kMaxPathComponentLength = 100;
    static std::string toSafePathComponent(std::string_view name);
};
