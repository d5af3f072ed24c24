// How the level's visuals join its visibility grid: each finds the first ObservableManager under the
// nearest board level above it and registers once that manager is ready, with a margin of half the
// grid's cell size. Until then (and in a level without a grid) a visual counts as seen, and one whose
// points lie outside the grid altogether cannot be culled, so it is told it is seen rather than never
// being drawn.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/roadsort/board/Observable.h"
#include "game/roadsort/board/ObservableManager.h"

namespace RoadSort {

// The first ObservableManager up to five levels under the nearest board level above `component`.
ObservableManager* findLevelObservableManager(const engine::Component& component);

// Frames a registration waits for its manager to become ready before giving up (the visual stays seen).
inline constexpr int kObservableRegistrationFrames = 600;

// Waits for `manager` to be ready, then registers `observable` with `padding`; started on the
// observable's own component so it ends with it.
engine::Task registerWhenReady(engine::Handle<ObservableManager> manager, Observable* observable,
                               float padding);

}  // namespace RoadSort
