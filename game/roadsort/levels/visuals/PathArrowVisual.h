// The arrow on the cell just beyond a road's middle part, pointing the way the solution goes on: the
// start arrow beyond the mid-start part, the end arrow (showAtTheEnd) beyond the mid-end part. Three
// frames after it initialises it is placed, and switched on unless a cell occupant is on its cell; from
// then on it shows exactly while its part still ends where it did and the road is not connected. A road
// of fewer than two parts never shows one.
#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/ColorType.h"
#include "game/core/LevelLoadedAwareBehavior.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class PathArrowVisual : public LevelLoadedAwareBehavior {
    PP_TYPE_NAMED(PathArrowVisual, LevelLoadedAwareBehavior, "RoadSort.PathArrowVisual")
  public:
    static void describe(engine::TypeBuilder<PathArrowVisual>& t);

    static constexpr float kRaisedHeight = 0.1f;
    static constexpr float kLoweredHeight = 0.01f;

    engine::Handle<DrawablePathGroup> group;
    std::vector<IntVec2> solutionPath;
    IntVec2 firstPathLastCell;
    IntVec2 lastPathFirstCell;
    engine::Handle<engine::Renderer> arrow;
    bool visible = false;
    Common::ColorType color = Common::ColorType::Unknown;
    bool showAtTheEnd = false;

    void initialize() override;
    void setRaiseArrow(bool raised);
    void setVisible(bool b);
    // Whether an occupant that keeps the floor tile off (a single-cell marker) is on the cell.
    bool isCellOccupiedByPath(IntVec2 cell) const;

  protected:
    void update() override;

  private:
    engine::Task doEvaluateVisibility();
    void place();
    void colour();
};

}  // namespace RoadSort
