/*
 * Passes a message and its optional table reference to the text helper, and names the table to
 * use.
 */
#include "game/ui/LocalizedMessage.h"

#include "engine/log/log.h"
#include "game/ui/UIUtils.h"

void LocalizedMessage::setMessage(engine::Transform* t) const {
    // An empty reference goes in as null, leaving the helper only the message text.
    UIUtils::setLocalizedText(t, localizedMessage.isEmpty() ? nullptr : &localizedMessage, message, false);
}

std::string LocalizedMessage::getTableReference() {
    if (!localizedMessage.isEmpty() && !localizedMessage.tableReference.empty())
        return localizedMessage.tableReference;
    // A missing table name is logged, yet the caller still gets a usable name.
    engine::Log::error("Unable to fine table reference name");
    return kFallbackTable;
}
