// The UI text that shows a MessageFeedback: its entry from the "Levels" table, or its `message` as plain
// text when it has no entry; the text is shown while the feedback is visible.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class LocalizedText;
class Text;
}  // namespace engine
class MessageFeedback;

class MessageFeedbackText : public engine::Behaviour {
    PP_TYPE(MessageFeedbackText, engine::Behaviour)
  public:
    engine::Handle<MessageFeedback> messageFeedback;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::LocalizedText> localizeStringEvent;
    bool visible = false;  // the visibility last applied

    static void describe(engine::TypeBuilder<MessageFeedbackText>& t);

    // keyId 0: the fallback as plain text (the localize-text component off); else the "Levels" entry.
    void setText(int64_t keyId, const std::string& fallback);
    void setVisible(bool b);

  protected:
    void start() override;
    void update() override;
};
