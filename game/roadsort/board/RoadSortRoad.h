// A drawn road surface: turns a cell path of a board (or a ready list of world points) into an open Bézier
// path on a "RoadPath" object and has its road view draw it. The path component, its object and the view
// are made once and reused by later draws.
//
// A road without a view gets the default style, made by the maker the road-sorting levels install at
// start-up; without one it draws nothing.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/pathscene/path_creator.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortRoadView.h"
#include "game/util/Generatable.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class RoadSortRoad : public engine::Behaviour, public Generatable {
    PP_TYPE_NAMED(RoadSortRoad, engine::Behaviour, "RoadSort.RoadSortRoad")
  public:
    static void describe(engine::TypeBuilder<RoadSortRoad>& t);

    using ViewMaker = std::function<RoadSortRoadView*(engine::GameObject&)>;

    engine::Handle<RoadSortBoard> board;
    std::vector<IntVec2> waypoints;
    engine::Handle<RoadSortRoadView> visual;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Handle<engine::PathCreator> bezierPath;
    // Set by the road drawer; not read here.
    IntVec2 touchCellPosition;
    IntVec2 touchCellPivot;
    bool useCellPivot = false;
    engine::Vector2 endPivot;
    bool extendStart = false;
    bool extendEnd = false;

    // Without points: the rounded polyline of `waypoints` on the board; fewer than two waypoints, or
    // fewer than two points, keep the previous road.
    void createView(std::optional<std::span<const engine::Vector3>> points = std::nullopt);
    void generate() override { createView(); }

    // Adds the default style to an object; none leaves roads without a default. Returns the one it
    // replaces.
    static ViewMaker setDefaultViewMaker(ViewMaker maker);
};

}  // namespace RoadSort
