// Plays the tween behaviours of its object and of its direct children (active ones, own components first,
// then each child in sibling order) one after another; a TweenDelay stands for a pause. Keeps the last
// sequence it built.
#pragma once

#include "engine/tween/tween_types.h"
#include "game/util/TweenBehavior.h"

class TweenSequence : public TweenBehavior {
    PP_TYPE(TweenSequence, TweenBehavior)
  public:
    bool loop = false;
    // -1 loops for ever.
    int loopCount = -1;
    engine::UpdateType updateType = engine::UpdateType::Normal;
    bool autoDisableWhenDone = false;
    bool killTweenWhenDisabled = false;
    // The last sequence built; a new getTween() replaces it (the old one keeps playing).
    engine::SequenceHandle tween;

    static void describe(engine::TypeBuilder<TweenSequence>& t);
    engine::TweenHandle getTween() override;

  protected:
    void onDisable() override;
};
