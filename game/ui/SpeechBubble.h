// One message of a chat cut scene, laid out in the cut scene's canvas. Choosing it as an answer either
// fails the level (failWhenSelected), continues the conversation at once (no editor-bound advanceEvent),
// or fires advanceEvent and keeps the continuation until a listener calls forceAdvanceSpeechBubble, which
// runs it once.
#pragma once

#include <functional>

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class SpeechBubble : public engine::Behaviour {
    PP_TYPE(SpeechBubble, engine::Behaviour)
  public:
    static constexpr float kFailDelaySeconds = 1;

    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::Text> text;
    bool failWhenSelected = false;
    engine::PersistentEvent<> advanceEvent;
    std::function<void()> lastActionCallbackToAdvanceSpeech;

    static void describe(engine::TypeBuilder<SpeechBubble>& t);

    virtual void advanceSpeechBubble(std::function<void()> actionCallbackToAdvanceSpeech);
    // Runs the stored continuation and forgets it; nothing when none is stored.
    void forceAdvanceSpeechBubble();

    // The element's own rectangle and its first text (5 levels, inactive included), found on first use so
    // that an element never shown yet has them too.
    engine::RectTransform* getRectTransform();
    engine::Text* getText();

  protected:
    void awake() override;

  private:
    engine::Task doFail();
};
