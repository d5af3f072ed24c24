// The localize-text component: holds one localized string reference and, while enabled, resolves it
// (when enabled, when refreshed, and whenever the selected locale changes) and reports each resolved
// text to its update listeners (onUpdateString: content calls, then code listeners). With writeToText
// (default) it also puts the text into a text label on its object. An empty reference resolves nothing.
// resolvedEntryKey() is the key name of the entry the latest resolve found ("" when none).
#pragma once

#include <string>

#include "engine/content/persistent_event.h"
#include "engine/localization/localized_string.h"
#include "engine/scene/component.h"

namespace engine {

class LocalizedText : public Behaviour {
    PP_TYPE(LocalizedText, Behaviour)
  public:
    static void describe(TypeBuilder<LocalizedText>& t);

    PersistentEvent<std::string> onUpdateString;
    bool writeToText = true;

    const LocalizedString& stringReference() const { return stringReference_; }
    LocalizedString& stringReference() { return stringReference_; }
    // Replaces the reference and resolves again when enabled.
    void setStringReference(LocalizedString reference);
    void setTable(std::string table);
    void setEntry(int64_t keyId);
    void setArguments(std::vector<std::string> arguments);

    // Resolves now and notifies (only while enabled); returns whether an entry was found.
    bool refreshString();
    const std::string& resolvedText() const { return resolvedText_; }
    const std::string& resolvedEntryKey() const { return resolvedEntryKey_; }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    LocalizedString stringReference_;
    std::string resolvedText_;
    std::string resolvedEntryKey_;
    Connection localeConnection_;
};

}  // namespace engine
