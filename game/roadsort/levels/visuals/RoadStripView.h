// Base of the road styles made of extruded strips: each style lists its strips (an inner one, an outer one
// or both) as rows of a table, and draw() sweeps one RoadMeshCreator per row along the road's Bézier path.
//
// The strip objects ("RoadMeshCreator-Inner", "RoadMeshCreator-Outer", children of the view) and their
// meshes are made on the first draw and rebuilt in place by later ones, so a redraw only refills arrays;
// a copy of a drawn road rebuilds the strips it was copied with.
// Widths are in cells of the road's board; heights are world heights above the level's road offset.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/grid/roadmesh/RoadMeshCreator.h"
#include "game/roadsort/board/RoadSortRoad.h"
#include "game/roadsort/board/RoadSortRoadView.h"

namespace RoadSort {

class RoadSortLevel;

// The materials a strip's top surface may take.
enum class StripTop {
    RoadInner,      // RoadSortPrefRefs.roadInnerMaterial, one instance per strip
    GreyRoadInner,  // greyRoadInnerMaterial, also on the underside
    TrainInner,     // trainInnerMaterial
    TintedOuter,    // roadOuterMaterial, an instance in the road's colour
};

// One row of a style's table.
struct RoadStripSpec {
    bool inner = true;  // names the object "RoadMeshCreator-Inner", else "RoadMeshCreator-Outer"
    StripTop top = StripTop::RoadInner;
    // textureTiling = path length × this; 0 keeps a tiling of 1.
    float tilingPerLength = 0.0f;
    float widthCells = 0.35f;  // roadWidth = this × the grid's total cell size
    float thickness = 0.5f;
    bool thicknessAddsOffset = false;  // thickness + the level's road offset
    float height = 0.0f;
    bool heightAddsOffset = true;  // positionOffset = up × (height + road offset), else up × height
    float startPadding = 0.0f;
    float endPadding = 0.0f;
};

class RoadStripView : public RoadSortRoadView {
    PP_TYPE_NAMED(RoadStripView, RoadSortRoadView, "RoadSort.RoadStripView")
  public:
    static void describe(engine::TypeBuilder<RoadStripView>& t) {
        t.field("objects", &RoadStripView::objects);
    }

    static constexpr float kDefaultRoadOffsetY = 0.25f;
    static constexpr const char* kInnerName = "RoadMeshCreator-Inner";
    static constexpr const char* kOuterName = "RoadMeshCreator-Outer";

    // The strip objects of the last draw, in table order.
    std::vector<engine::Handle<engine::GameObject>> objects;

    void draw() override;

    virtual std::span<const RoadStripSpec> strips() const = 0;
    // The strip builder of the object named `name`, or none.
    RoadMeshCreator* strip(const char* name) const;

  protected:
    // Runs before the strips are built; styles that move the level's road offset do it here.
    virtual void prepareLevel(RoadSortLevel& level) { (void)level; }

  private:
    // One per strip: the top material instance this view keeps for it.
    std::vector<std::shared_ptr<engine::Material>> tops_;
    // Makes the strip objects missing from `objects`, adopting children of the same names first.
    void ensureStrips();
};

}  // namespace RoadSort
