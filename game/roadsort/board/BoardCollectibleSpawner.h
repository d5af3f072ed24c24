// Places coins on random free cells of its board and keeps the list of live ones. A monitor drops the
// collected and ended ones whenever the board is active.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/BoardCollectible.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class BoardCollectibleSpawner : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(BoardCollectibleSpawner, LevelStartAwareBehavior, "RoadSort.BoardCollectibleSpawner")
  public:
    static constexpr int kRandomCellDraws = 10;
    static constexpr float kInactiveBoardRecheck = 0.5f;

    static void describe(engine::TypeBuilder<BoardCollectibleSpawner>& t);

    engine::Event<BoardCollectible*> spawnListeners;
    engine::Handle<RoadSortBoard> board;
    engine::Handle<BoardLevel> level;
    std::vector<engine::Handle<BoardCollectible>> collectibles;

    void initialize() override;
    // `boardCell` in board coordinates.
    BoardCollectible* spawnCollectible(IntVec2 boardCell);
    BoardCollectible* trySpawnRandomCollectible();
    // Fewer appear where free cells are not found.
    void spawnRandomCollectibles(int count);
    IntVec2 getRandomCell() const;
    bool isCellOccupied(IntVec2 boardCell) const;
    std::optional<IntVec2> getRandomUnoccupiedCell() const;
    void addCollectible(BoardCollectible* c) { collectibles.emplace_back(c); }
    void removeCollectible(BoardCollectible* c);
    // Developer button.
    void spawnRandomCoin() { trySpawnRandomCollectible(); }
    virtual void handleCollectibleSpawned(BoardCollectible* collectible) { (void)collectible; }

  protected:
    void awake() override;

  private:
    engine::Task doMonitor();
};

}  // namespace RoadSort
