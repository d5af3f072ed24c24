/*
 * Registers a scene object with its level's visibility grid after a wait and answers the grid's
 * calls from then on. initialize() starts the task that finds the grid and keeps it in manager_;
 * onDestroy() uses that handle to withdraw.
 */
#include "game/roadsort/levels/SimpleObservable.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "game/roadsort/board/ObservableManager.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

void SimpleObservable::initialize() {
    // A repeated initialize() drops the wait still running and starts afresh.
    initializeTask_.stop();
    initializeTask_ = startTask(doInitialize());
}

engine::Task SimpleObservable::doInitialize() {
    // NaN and infinity count as 0, -3 becomes 0 and 900 becomes 600, so the wait is 4 to 604 s.
    const float delay =
        std::isfinite(registrationDelay) ? std::clamp(registrationDelay, 0.f, kMaxRegistrationDelay) : 0.f;
    co_await engine::waitSeconds(delay + kRegistrationWait);
    RoadSortLevel* level = TransformUtils::findParent<RoadSortLevel>(&transform(), true);
    if (!level) co_return;
    ObservableManager* manager = TransformUtils::find<ObservableManager>(&level->transform(), 5, false);
    if (!manager || !manager->isReady()) co_return;
    // Set before registering, so registeredWith() already answers if setObserved(false) arrives
    // during that call.
    manager_ = manager;
    // The grid answers at once; the object may go inactive inside this call.
    manager->registerObservable(this, kPadding);
}

void SimpleObservable::setObserved(bool observed) {
    gameObject().setActive(observed);
}

std::vector<engine::Vector3> SimpleObservable::getObservedPoints() {
    const std::optional<engine::Bounds> bounds = TransformUtils::getBoundsFromRenderers(&transform());
    if (!bounds) return {};
    return {bounds->center - bounds->extents, bounds->center + bounds->extents};
}

void SimpleObservable::onDestroy() {
    if (ObservableManager* manager = manager_.get()) manager->unregisterObservable(this);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::SimpleObservable)
