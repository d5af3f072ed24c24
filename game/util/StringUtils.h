// Display text made from identifiers.
#pragma once

#include <string>
#include <string_view>

class StringUtils {
  public:
    // "m_levelIndex" -> "level Index", "kMaxCount" -> "Max Count", "showHints" -> "Show Hints",
    // "UI" -> "U I": an "m_" or "k"+capital prefix is skipped, a leading lower-case letter is raised (only
    // when no prefix is skipped), underscores become spaces, each capital starts a word, leading spaces go.
    static std::string nicifyVariableName(std::string_view input);
};
