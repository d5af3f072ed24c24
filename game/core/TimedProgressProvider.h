// Progress by time: 1 when the component starts, falling linearly to 0 after requiredDuration seconds of
// game time and staying there (it stands still while the time scale is 0). A requiredDuration of 0 or
// less counts as done at once: 0.
#pragma once

#include "engine/time/time.h"
#include "game/core/ProgressProvider.h"

class TimedProgressProvider : public ProgressProvider {
    PP_TYPE(TimedProgressProvider, ProgressProvider)
  public:
    float requiredDuration = 0;
    float startTimestamp = 0;

    float getProgress() override {
        if (!(requiredDuration > 0)) return 0;
        const float progress = 1 - (engine::Time::time() - startTimestamp) / requiredDuration;
        return progress < 0 ? 0 : progress;
    }

    static void describe(engine::TypeBuilder<TimedProgressProvider>& t) {
        t.field("requiredDuration", &TimedProgressProvider::requiredDuration)
            .field("startTimestamp", &TimedProgressProvider::startTimestamp);
    }

  protected:
    void start() override {
        startTimestamp = engine::Time::time();
        ProgressProvider::start();
    }
};
