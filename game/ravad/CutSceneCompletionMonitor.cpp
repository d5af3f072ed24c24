/*
 * Watches a progress provider from a task begun at start and advances the enclosing cut scene at
 * most once per task. Each round waits, reads the provider, then repeats the reading before
 * acting, so a brief peak is not enough. A missing provider reads as incomplete, and a missing cut
 * scene makes the advance do nothing.
 */
#include "game/ravad/CutSceneCompletionMonitor.h"

#include <cmath>

#include "game/util/TransformUtils.h"

namespace {
// Bounds a delay read from content before it becomes a count.
constexpr float kMaxDelay = 3600;
}  // namespace

void CutSceneCompletionMonitor::describe(engine::TypeBuilder<CutSceneCompletionMonitor>& t) {
    t.field("progressProvider", &CutSceneCompletionMonitor::progressProvider)
        .field("cutScene", &CutSceneCompletionMonitor::cutScene)
        .field("delay", &CutSceneCompletionMonitor::delay);
}

void CutSceneCompletionMonitor::start() {
    cutScene = TransformUtils::findParent<CutScene>(&transform(), true);
    startTask(monitor());
}

bool CutSceneCompletionMonitor::isComplete() {
    ProgressProvider* provider = progressProvider.get();
    if (!provider) return false;
    const float value = provider->getProgress();
    return value >= 1 || std::fabs(value - 1) < 1e-6f;
}

void CutSceneCompletionMonitor::notifyLevelComplete() {
    if (CutScene* scene = cutScene.get()) scene->advanceCutScene();
}

int CutSceneCompletionMonitor::confirmationCount() const {
    // A NaN or infinite delay counts as 0, and the cap keeps the conversion to int in range. The
    // default 1.5 floors to 0 and is raised to 1; a delay of 35 gives 3.
    const float bounded = std::isfinite(delay) ? std::fmin(std::fmax(delay, 0.f), kMaxDelay) : 0.f;
    const int count = int(std::floor(bounded / 10));
    return count < 1 ? 1 : count;
}

engine::Task CutSceneCompletionMonitor::monitor() {
    for (;;) {
        // Tested once per polling round, not between confirming readings.
        if (!TransformUtils::isActive(*this)) co_return;
        co_await engine::waitSeconds(kPollSeconds);
        co_await engine::endOfFrame();
        if (!isComplete()) continue;
        bool confirmed = true;
        for (int i = 0, n = confirmationCount(); i < n && confirmed; ++i) {
            co_await engine::waitSeconds(kConfirmSeconds);
            co_await engine::endOfFrame();
            confirmed = isComplete();
        }
        if (!confirmed) continue;
        notifyLevelComplete();
        // Ending the task here keeps a requirement that stays complete from advancing the scene
        // again.
        co_return;
    }
}

PP_TYPE_IMPL(CutSceneCompletionMonitor)
