/*
 * Caches the path once in awake, then on each read maps the path point closest to the moved object
 * onto a ramped value. Without a path or object the answer is 1, and lastProgress is left alone.
 */
#include "game/guidepoints/PathProgressProvider.h"

#include <algorithm>

void PathProgressProvider::describe(engine::TypeBuilder<PathProgressProvider>& t) {
    t.field("pathCreator", &PathProgressProvider::pathCreator)
        .field("movedObject", &PathProgressProvider::movedObject)
        .field("progressionPathDistance", &PathProgressProvider::progressionPathDistance);
}

void PathProgressProvider::awake() {
    ProgressProvider::awake();
    engine::PathCreator* creator = pathCreator.get();
    if (!creator || !creator->hasPath()) return;
    path = creator->path();
    pathLength = path->length();
}

float PathProgressProvider::getProgress() {
    const engine::Transform* moved = movedObject.get();
    if (!path || !moved) return 1;
    return progressAtDistance(path->getClosest(moved->position()).distance);
}

float PathProgressProvider::progressAtDistance(float d) {
    const float ramp = progressionPathDistance;
    // Written as a negation so that NaN is caught along with zero and negative ramps before the
    // divisions below.
    if (!(ramp > 0)) {
        faults_.warnOnce(*this, "PathProgressProvider ramp is not positive");
        lastProgress = 1;
        return lastProgress;
    }
    lastProgress = 1;
    // With length 10 and ramp 2, d = 1 gives 0.5, d = 5 keeps 1 and d = 9.5 gives 0.25.
    if (d < ramp) lastProgress = d / ramp;
    if (d > pathLength - ramp) lastProgress = (pathLength - d) / ramp;
    lastProgress = std::clamp(lastProgress, 0.f, 1.f);
    return lastProgress;
}

PP_TYPE_IMPL(PathProgressProvider)
