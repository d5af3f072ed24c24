// A localized message a level shows or hides (MessageFeedbackText displays it): `message` is the fallback
// when no entry is set. With hideOnDisable, disabling it makes it invisible.
#pragma once

#include <string>

#include "game/ui/LocalizedStringComponent.h"

class MessageFeedback : public LocalizedStringComponent {
    PP_TYPE(MessageFeedback, LocalizedStringComponent)
  public:
    std::string message;
    bool visible = false;
    bool hideOnDisable = false;

    static void describe(engine::TypeBuilder<MessageFeedback>& t) {
        t.field("message", &MessageFeedback::message)
            .field("visible", &MessageFeedback::visible)
            .field("hideOnDisable", &MessageFeedback::hideOnDisable)
            .operation("setVisible", &MessageFeedback::setVisible)
            .operation("makeInvisibleIfTrue", &MessageFeedback::makeInvisibleIfTrue);
    }

    void setVisible(bool value) { visible = value; }
    void makeInvisibleIfTrue(bool invisible) {
        if (invisible) setVisible(false);
    }
    std::string getLocalizationFallbackString() override { return message; }

  protected:
    void onDisable() override {
        if (hideOnDisable) visible = false;
    }
};
