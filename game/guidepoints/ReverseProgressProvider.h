// 1 less the value of the wrapped provider (1 without one).
#pragma once

#include "engine/scene/handle.h"
#include "game/core/ProgressProvider.h"

// The handle is resolved on each call, so the result follows the wrapped provider's current value.
class ReverseProgressProvider : public ProgressProvider {
    PP_TYPE(ReverseProgressProvider, ProgressProvider)
  public:
    engine::Handle<ProgressProvider> progressProvider;

    static void describe(engine::TypeBuilder<ReverseProgressProvider>& t) {
        t.field("progressProvider", &ReverseProgressProvider::progressProvider);
    }

    float getProgress() override {
        ProgressProvider* wrapped = progressProvider.get();
        // Nothing is clamped here: a wrapped 0.25 gives 0.75, and a wrapped 1.2 would give -0.2.
        return 1 - (wrapped ? wrapped->getProgress() : 0);
    }
};
