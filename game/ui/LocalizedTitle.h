// A localized title bound to a text element: a plain value (not a component) holding one string-table
// reference. Binding never writes the text itself: with an entry it hands the reference to the text's
// localize-text component and enables it, without one it disables that component so the text stays.
#pragma once

#include <string>

#include "engine/localization/localized_string.h"
#include "engine/scene/field_codec.h"

namespace engine {
class Button;
class LocalizedText;
class Text;
}  // namespace engine

class LocalizedTitle {
  public:
    engine::LocalizedString localizedTitle;

    virtual ~LocalizedTitle() = default;
    LocalizedTitle() = default;
    LocalizedTitle(const LocalizedTitle&) = default;
    LocalizedTitle& operator=(const LocalizedTitle&) = default;

    static void describe(engine::StructBuilder<LocalizedTitle>& b) {
        b.field("localizedTitle", &LocalizedTitle::localizedTitle);
    }

    // The reference's table, or "Levels" (with a logged error) when it names none.
    virtual std::string getTableReference() const;
    // No entry: a key id of 0 or less.
    bool isEmpty() const { return localizedTitle.tableEntryReference <= 0; }

    // Binds to the localize-text component on the text's object (none is allowed).
    void setTitle(engine::Text* text) const;
    void setTitle(engine::Text* titleText, engine::LocalizedText* titleLocalizeStringEvent) const;
    // Every active text on the button and below it (5 levels).
    void setTitle(engine::Button* button) const;
};

// A title from the "UI" table, whatever its reference names.
class UILocalizedTitle : public LocalizedTitle {
  public:
    static void describe(engine::StructBuilder<UILocalizedTitle>& b) {
        b.field("localizedTitle",
                static_cast<engine::LocalizedString UILocalizedTitle::*>(&LocalizedTitle::localizedTitle));
    }
    std::string getTableReference() const override { return "UI"; }
};
