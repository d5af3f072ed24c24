// An action for the transition tests: a task that notes when it starts and ends and lasts a set time
// (forever with a negative time).
#pragma once

#include "engine/task/task.h"
#include "engine/time/time.h"

namespace uitest {

struct ActionProbe {
    bool started = false;
    bool ended = false;
    float startedAt = -1;
    float endedAt = -1;
};

inline engine::Task probedWork(ActionProbe* probe, float seconds) {
    probe->started = true;
    probe->startedAt = engine::Time::time();
    if (seconds < 0) {
        for (;;)
            co_await engine::nextFrame();
    }
    co_await engine::waitSeconds(seconds);
    probe->ended = true;
    probe->endedAt = engine::Time::time();
}

inline auto probedAction(ActionProbe* probe, float seconds) {
    return [probe, seconds] { return probedWork(probe, seconds); };
}

}  // namespace uitest
