// An obstacle strip on the board along an authored grid path: a flat band in the level's obstacle material
// laid along the provider's path, lifted by its height, and an obstacle cell behaviour registered on every
// cell of the path, so that car entrances are refused there. A path of one cell gets no band, but its cell
// is still an obstacle. Built when the level starts; generate() rebuilds the band alone.
#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/GridPathProvider.h"
#include "game/util/Generatable.h"

namespace RoadSort {

class RoadSortObstacle : public LevelStartAwareBehavior, public Generatable {
    PP_TYPE_NAMED(RoadSortObstacle, LevelStartAwareBehavior, "RoadSort.RoadSortObstacle")
  public:
    static void describe(engine::TypeBuilder<RoadSortObstacle>& t) {
        t.field("pathProvider", &RoadSortObstacle::pathProvider)
            .field("road", &RoadSortObstacle::road)
            .field("padding", &RoadSortObstacle::padding)
            .field("height", &RoadSortObstacle::height);
    }

    static constexpr float kLift = 0.01f;
    static constexpr float kTilingPerUnit = 1.5f;

    engine::Handle<GridPathProvider> pathProvider;
    // The object holding the band; none until built.
    engine::Handle<engine::GameObject> road;
    // Margin between the band's edge and the cell's edge on each side, in total cell sizes.
    float padding = 0.0f;
    float height = 0.1f;

    void initialize() override;
    // Replaces the band.
    void createRoad();
    void generate() override { createRoad(); }
};

// A road made of points; no behaviour of its own.
class RoadSortPointRoad {};

// A road line of a level; nothing sets its references and its initialisation does nothing.
class RoadLine : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(RoadLine, LevelStartAwareBehavior, "RoadSort.RoadLine")
  public:
    static void describe(engine::TypeBuilder<RoadLine>& t) {
        t.field("level", &RoadLine::level).field("board", &RoadLine::board);
    }
    engine::Handle<BoardLevel> level;
    engine::Handle<RoadSortBoard> board;
    void initialize() override {}
};

}  // namespace RoadSort
