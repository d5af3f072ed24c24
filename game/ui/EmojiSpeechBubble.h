// Shows an emoji bubble over an object through the level's HUD once the level starts: delayBeforeShowing
// seconds after the start, while the component is still enabled, following optionalTarget (else its own
// transform) at the on-screen offset (offset.x, offset.y). With a life above 0 the component disables and
// removes itself life + delayBeforeShowing seconds after showing. Disabling it removes the bubble and
// cancels a bubble still waiting to show.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/ui/EmojiType.h"

class EmojiSpeechBubble : public LevelStartAwareBehavior {
    PP_TYPE(EmojiSpeechBubble, LevelStartAwareBehavior)
  public:
    EmojiType emojiType = EmojiType::Scared;  // the content field "type"
    float delayBeforeShowing = 0;
    engine::Handle<engine::Transform> optionalTarget;
    float scale = 1;
    engine::Vector3 offset;
    float life = 0;
    engine::TaskHandle showTask;

    static void describe(engine::TypeBuilder<EmojiSpeechBubble>& t) {
        t.field("type", &EmojiSpeechBubble::emojiType)
            .field("delayBeforeShowing", &EmojiSpeechBubble::delayBeforeShowing)
            .field("optionalTarget", &EmojiSpeechBubble::optionalTarget)
            .field("scale", &EmojiSpeechBubble::scale)
            .field("offset", &EmojiSpeechBubble::offset)
            .field("life", &EmojiSpeechBubble::life);
    }

    void initialize() override { showTask = startTask(show()); }

  protected:
    void onDisable() override;

  private:
    engine::Transform* target() {
        engine::Transform* t = optionalTarget.get();
        return t ? t : &transform();
    }
    engine::Task show();
    engine::Task removeAfterLife();
};
