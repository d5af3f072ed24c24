// A full-screen fade that runs a designer-bound action while the screen is covered: each enabling makes
// one more game transition (PrefabRefs' gameTransition) in this colour and these durations.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

class TransitionFade : public engine::Behaviour {
    PP_TYPE(TransitionFade, engine::Behaviour)
  public:
    engine::PersistentEvent<> action;
    engine::Color color{0, 0, 0, 1};
    float transitionInDuration = 0.5f;
    float transitionOutDuration = 0.5f;

    static void describe(engine::TypeBuilder<TransitionFade>& t) {
        t.field("action", &TransitionFade::action)
            .field("color", &TransitionFade::color)
            .field("transitionInDuration", &TransitionFade::transitionInDuration)
            .field("transitionOutDuration", &TransitionFade::transitionOutDuration);
    }

  protected:
    void onEnable() override;
};
