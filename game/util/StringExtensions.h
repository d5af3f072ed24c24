// Text operations on strings.
#pragma once

#include <string>
#include <string_view>

class StringExtensions {
  public:
    // Lower-case words joined by underscores: "HelloWorld" and "Hello, World!" -> "hello_world",
    // "HTMLParser" -> "html_parser", "Level2Done" -> "level2done" (no break after a digit). Letters and
    // digits are ASCII; everything else (spaces, punctuation, other characters) separates words and is
    // dropped. Empty text stays empty.
    static std::string toSnakeCase(std::string_view text);
};
