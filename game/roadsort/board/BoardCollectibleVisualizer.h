// Gives every coin its spawner places a visual, and the visuals that fly a collected coin into the level's
// star counter. The coin visualizer copies the level's coin template 0.4 above each coin.
#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/BoardCollectible.h"
#include "game/roadsort/board/BoardCollectibleSpawner.h"

namespace RoadSort {

class BoardCollectibleVisualizer;

class BoardCollectibleVisual : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(BoardCollectibleVisual, LevelStartAwareBehavior, "RoadSort.BoardCollectibleVisual")
  public:
    static constexpr int kStarsPerCoin = 1;

    // Described, so that a copied level's visuals follow the copied coins, not the template's.
    static void describe(engine::TypeBuilder<BoardCollectibleVisual>& t) {
        t.field("collectible", &BoardCollectibleVisual::collectible)
            .field("visualizer", &BoardCollectibleVisual::visualizer)
            .field("didAnimateToPlayer", &BoardCollectibleVisual::didAnimateToPlayer);
    }

    engine::Handle<BoardCollectible> collectible;
    engine::Handle<BoardCollectibleVisualizer> visualizer;
    bool didAnimateToPlayer = false;

    void initialize() override {}
    // Once: the star counter plays the coin's flight and gains a star; the visual goes.
    void animateToPlayer();

  protected:
    void lateUpdate() override;
};

class BoardCoinVisual : public BoardCollectibleVisual {
    PP_TYPE_NAMED(BoardCoinVisual, BoardCollectibleVisual, "RoadSort.BoardCoinVisual")
};

class BoardCollectibleVisualizer : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(BoardCollectibleVisualizer, LevelStartAwareBehavior, "RoadSort.BoardCollectibleVisualizer")
  public:
    static void describe(engine::TypeBuilder<BoardCollectibleVisualizer>& t) {
        t.field("spawner", &BoardCollectibleVisualizer::spawner)
            .field("collectibles", &BoardCollectibleVisualizer::collectibles);
    }

    engine::Handle<BoardCollectibleSpawner> spawner;
    std::vector<engine::Handle<BoardCollectibleVisual>> collectibles;

    void initialize() override;
    virtual void handleCollectibleSpawned(BoardCollectible* collectible) { addCollectible(collectible); }
    virtual void addCollectible(BoardCollectible* collectible) { (void)collectible; }
    virtual void removeCollectible(const BoardCollectible* collectible);
    virtual void handleCollectibleTerminated(BoardCollectibleVisual* visual);

  private:
    engine::Connection spawnConnection_;
};

class BoardCoinVisualizer : public BoardCollectibleVisualizer {
    PP_TYPE_NAMED(BoardCoinVisualizer, BoardCollectibleVisualizer, "RoadSort.BoardCoinVisualizer")
  public:
    static constexpr float kHeightAboveCell = 0.4f;

    void addCollectible(BoardCollectible* collectible) override;
    // A copy of the level's coin template under the visualizer; none without one.
    BoardCollectibleVisual* instantiateVisual();
};

}  // namespace RoadSort
