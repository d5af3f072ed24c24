/*
 * Binds a title's string-table reference to the text elements that show it. The button overload
 * gathers the texts and passes them one by one to the text overload, which looks up the
 * localize-text component and hands over to the two-argument overload, where the binding is done.
 */
#include "game/ui/LocalizedTitle.h"

#include <vector>

#include "engine/localization/localized_text.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/util/TransformUtils.h"

std::string LocalizedTitle::getTableReference() const {
    if (!localizedTitle.tableReference.empty()) return localizedTitle.tableReference;
    engine::Log::error("Unable to fine table reference name");
    return "Levels";
}

void LocalizedTitle::setTitle(engine::Text* text) const {
    setTitle(text, text ? text->getComponent<engine::LocalizedText>() : nullptr);
}

void LocalizedTitle::setTitle(engine::Text*, engine::LocalizedText* titleLocalizeStringEvent) const {
    const int64_t keyId = localizedTitle.tableEntryReference;
    if (!titleLocalizeStringEvent) return;
    if (keyId != 0) {
        // The table comes from the virtual getTableReference, so a subclass can redirect the same
        // key to another table without overriding the binding.
        titleLocalizeStringEvent->setStringReference(engine::LocalizedString(getTableReference(), keyId));
        titleLocalizeStringEvent->setEnabled(true);
    } else {
        titleLocalizeStringEvent->setEnabled(false);
    }
}

void LocalizedTitle::setTitle(engine::Button* button) const {
    if (!button) return;
    std::vector<engine::Text*> texts;
    TransformUtils::findAll<engine::Text>(&button->transform(), texts, 5, false);
    for (engine::Text* text : texts)
        setTitle(text);
}
