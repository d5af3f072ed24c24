/*
 * Checks the lists once at start and then builds the whole sequence, which the tween system plays.
 */
#include "game/util/SequenceToggle.h"

#include "engine/log/log.h"
#include "engine/tween/tween.h"

void SequenceToggle::start() {
    if (enabledState.size() < components.size() || delays.size() < components.size()) {
        engine::Log::error("enabledState and delays need an entry for each of components", this);
        return;
    }
    engine::SequenceHandle sequence = engine::Tweens::sequence();
    for (size_t i = 0; i < components.size(); ++i) {
        sequence.appendInterval(delays[i]);
        // Handle and state are copied into the callback, so it needs neither this component nor
        // its lists, and a destroyed target is skipped.
        sequence.appendCallback([target = components[i], state = bool(enabledState[i])] {
            if (engine::Behaviour* component = target.get()) component->setEnabled(state);
        });
    }
    if (loop) sequence.setLoops(-1);
}

PP_TYPE_IMPL(SequenceToggle)
