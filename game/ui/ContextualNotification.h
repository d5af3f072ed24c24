// Emoji names written in texts: "#pizza" stands for the pizza emoji. getTextWithEmoji replaces every name
// (with its '#') by its symbol; extractEmojis takes the first one out for a picture to be placed over it.
// A name ends at the next space or '#', or at the end of the text; the terminator stays in the text.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class ContextualNotification : public engine::Behaviour {
    PP_TYPE(ContextualNotification, engine::Behaviour)
  public:
    struct Emoji {
        int index = 0;  // character position of the '#' in the text before extraction
        std::string name;
        std::string symbol;
    };

    // Emoji name to its text, shared by all instances.
    static const std::map<std::string, std::string, std::less<>>& emojiNameMap();

    std::string text;

    static void describe(engine::TypeBuilder<ContextualNotification>& t) {
        t.field("text", &ContextualNotification::text);
    }

    // Every name replaced by its symbol; a name missing from the table is dropped and logged as an error.
    static std::string getTextWithEmoji(std::string_view text);
    std::string getTextWithEmojis() const { return getTextWithEmoji(text); }
    // The first name (only) replaced by `replacement`, its record appended to `emojis`. A text without '#'
    // comes back unchanged, as does one whose first name is missing from the table (logged as an error).
    static std::string extractEmojis(std::string_view text, std::vector<Emoji>& emojis,
                                     std::string_view replacement);
};
