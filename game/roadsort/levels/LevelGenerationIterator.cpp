/*
 * Walks a board's roads and pedestrians with two independent cursors. Each add call hands the item
 * under its cursor to the generator and then moves that cursor on by one; a call without a
 * generator, without meta or past the end changes nothing.
 */
#include "game/roadsort/levels/LevelGenerationIterator.h"

namespace RoadSort {

void LevelGenerationIterator::handleAddRoad() {
    RoadLevelGenerator* owner = generator.get();
    if (!owner || !meta || roadIndex < 0 || size_t(roadIndex) >= meta->modifiedLayout.paths.size()) return;
    owner->generatePath(*meta, meta->modifiedLayout.paths[size_t(roadIndex)], roadIndex, true);
    ++roadIndex;
}

void LevelGenerationIterator::handleAddPedestrian() {
    RoadLevelGenerator* owner = generator.get();
    if (!owner || !meta || pedestrianIndex < 0 ||
        size_t(pedestrianIndex) >= meta->modifiedLayout.pedestrians.size())
        return;
    owner->generatePedestrian(*meta, meta->modifiedLayout.pedestrians[size_t(pedestrianIndex)], true);
    ++pedestrianIndex;
}

// With 5 paths and roadIndex at 2 it gives 3. Without a generator or its levelMeta it gives 0,
// which a caller cannot tell from a finished board.
int LevelGenerationIterator::getRemainingRoadCount() const {
    const RoadLevelGenerator* owner = generator.get();
    if (!owner || !owner->levelMeta) return 0;
    return int(owner->levelMeta->layout.paths.size()) - roadIndex;
}

int LevelGenerationIterator::getRemainingPedestrianCount() const {
    const RoadLevelGenerator* owner = generator.get();
    if (!owner || !owner->levelMeta) return 0;
    return int(owner->levelMeta->layout.pedestrians.size()) - pedestrianIndex;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::LevelGenerationIterator)
