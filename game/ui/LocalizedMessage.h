// A localized text with a fallback: setMessage shows it on the texts under a transform (fallback first,
// then the localized string when one is set), and getTableReference names its string table.
#pragma once

#include <string>

#include "engine/localization/localized_string.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/transform.h"

class LocalizedMessage {
  public:
    static inline const std::string kFallbackTable = "Levels";

    engine::LocalizedString localizedMessage;
    std::string message;

    virtual ~LocalizedMessage() = default;

    static void describe(engine::StructBuilder<LocalizedMessage>& b) {
        b.field("localizedMessage", &LocalizedMessage::localizedMessage)
            .field("message", &LocalizedMessage::message);
    }

    // Active texts only.
    void setMessage(engine::Transform* t) const;
    // The reference's table name; without a usable one it logs "Unable to fine table reference name" as
    // an error and gives "Levels".
    virtual std::string getTableReference();

    friend bool operator==(const LocalizedMessage& a, const LocalizedMessage& b) {
        return a.localizedMessage == b.localizedMessage && a.message == b.message;
    }
};
