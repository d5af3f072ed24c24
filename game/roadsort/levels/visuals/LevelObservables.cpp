/*
 * Connects a visual to its level's visibility grid in two steps: a lookup through the enclosing
 * board level, then a task that polls the manager once per frame until it can register.
 */
#include "game/roadsort/levels/visuals/LevelObservables.h"

#include "game/roadsort/board/BoardLevel.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

ObservableManager* findLevelObservableManager(const engine::Component& component) {
    BoardLevel* level = component.getComponentInParent<BoardLevel>(true);
    if (!level) return nullptr;
    return TransformUtils::find<ObservableManager>(&level->transform(), 5, true);
}

engine::Task registerWhenReady(engine::Handle<ObservableManager> manager, Observable* observable,
                               float padding) {
    for (int frame = 0; manager && !manager->isReady() && frame < kObservableRegistrationFrames; ++frame)
        co_await engine::nextFrame();
    // The wait spans frames in which the manager may be destroyed, so the handle is resolved again
    // and readiness retested; the loop may also have ended by running out of frames.
    ObservableManager* ready = manager.get();
    if (!ready || !ready->isReady()) co_return;
    // Outside the grid nothing would ever report it seen.
    if (!ready->registerObservable(observable, padding)) observable->setObserved(true);
}

}  // namespace RoadSort
