// A fence along one side of a path of grid cells: the path's cells offset sideways (positive sideOffset is
// the left of the path's direction, in total cell sizes) and extended 0.3 cells past its end cells, split
// into straight runs that are cut into pieces of at most limitScale.maximum (a last rest no longer than the
// minimum is left out), with optional closures across the road at the start (drawBack) and the end
// (drawFront) spanning twice the offset. Each piece is an instance of linePrefab (a PathBarrierView whose
// length runs along its local z), in the colour of `color`. A one-cell path gets four pieces of 0.75 around
// the cell instead. Built when the barrier starts and again by generate(); rebuilding replaces every piece.
#pragma once

#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/math/vector3.h"
#include "engine/random/float_range.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/core/ColorType.h"
#include "game/roadsort/board/GridPathProvider.h"
#include "game/util/Generatable.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

// One fence piece: the renderers that take the barrier's colour.
class PathBarrierView : public engine::Behaviour {
    PP_TYPE_NAMED(PathBarrierView, engine::Behaviour, "RoadSort.PathBarrierView")
  public:
    std::vector<engine::Handle<engine::Renderer>> colorCodedRenderers;

    static void describe(engine::TypeBuilder<PathBarrierView>& t) {
        t.field("colorCodedRenderers", &PathBarrierView::colorCodedRenderers);
    }
    void setColor(engine::Color color);
};

class PathBarrier : public engine::Behaviour, public Generatable {
    PP_TYPE_NAMED(PathBarrier, engine::Behaviour, "RoadSort.PathBarrier")
  public:
    static void describe(engine::TypeBuilder<PathBarrier>& t) {
        t.field("pathProvider", &PathBarrier::pathProvider)
            .field("sideOffset", &PathBarrier::sideOffset)
            .field("linePrefab", &PathBarrier::linePrefab)
            .field("color", &PathBarrier::color)
            .field("limitScale", &PathBarrier::limitScale)
            .field("drawBack", &PathBarrier::drawBack)
            .field("drawFront", &PathBarrier::drawFront);
    }

    // How far the ends reach toward the end cells' edges: 0.5 - this, in cells.
    static constexpr float kEdgePadding = 0.2f;
    // The pieces of a one-cell path.
    static constexpr float kSingleCellPieceLength = 0.75f;
    // A run is never cut into more pieces than this (a tiny maximum from content).
    static constexpr int kMaxPiecesPerRun = 1000;

    engine::Handle<GridPathProvider> pathProvider;
    float sideOffset = 0.3f;
    engine::AssetRef<engine::GameObject> linePrefab;
    Common::ColorType color = Common::ColorType::Yellow;
    engine::FloatRange limitScale{0.25f, 1.0f};
    bool drawBack = false;
    bool drawFront = false;

    // Replaces every piece.
    void createBarrier();
    void generate() override { createBarrier(); }
    // The offset polyline of the waypoints (world points): one point for one waypoint, none without a grid.
    std::vector<engine::Vector3> getPathPoints(std::vector<IntVec2> waypoints, bool extendToEdges,
                                               float edgePadding, float sidePadding) const;
    // One straight run from `from` to `to`, cut into pieces.
    void createLine(engine::Vector3 from, engine::Vector3 to, engine::Vector3 normal);
    // One piece from `from` to `to`, facing along `normal`.
    void createLineHelper(engine::Vector3 from, engine::Vector3 to, engine::Vector3 normal);

  protected:
    void start() override { createBarrier(); }

  private:
    const Jam::Grid* grid() const;
    engine::GameObject* newPiece();
};

}  // namespace RoadSort
