// Adds the roads and bus stops of a gradually generated board one at a time, in layout order (road 0 is
// built with the board).
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/roadsort/board/BoardRecords.h"
#include "game/roadsort/levels/RoadLevelGenerator.h"

namespace RoadSort {

class LevelGenerationIterator : public engine::Behaviour {
    PP_TYPE_NAMED(LevelGenerationIterator, engine::Behaviour, "RoadSort.LevelGenerationIterator")
  public:
    static void describe(engine::TypeBuilder<LevelGenerationIterator>& t) {
        t.field("roadIndex", &LevelGenerationIterator::roadIndex)
            .field("pedestrianIndex", &LevelGenerationIterator::pedestrianIndex);
    }

    std::shared_ptr<RoadLevelGenerator::Meta> meta;
    engine::Handle<RoadLevelGenerator> generator;
    // The next road and bus stop to add.
    int roadIndex = 0;
    int pedestrianIndex = 0;

    // Each does nothing once none is left.
    void handleAddRoad();
    void handleAddPedestrian();
    int getRemainingRoadCount() const;
    int getRemainingPedestrianCount() const;
};

}  // namespace RoadSort
