// The cell list of one drawn road, origin first and tip last, with the offsets of its two ends inside
// their cells (cell units, each component within -0.5 .. 0.5).
//
// addCell grows the road toward a touched cell: a gap is filled by a Manhattan walk, x first, then y; a
// cell the road passed within the last maxCellRetrace cells cuts the road back to it. Gaps and
// duplicates never raise: they are logged ("PATH INVALID", "ASSERTION ERROR!") and steer nothing; after
// 100 filling steps the touched cell is added even if that leaves a gap. The listener hears the tip after
// every change. Saved states and restored lists are copies.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class RoadSortBoard;

class RoadSortPath : public engine::Behaviour {
    PP_TYPE_NAMED(RoadSortPath, engine::Behaviour, "RoadSort.RoadSortPath")
  public:
    static void describe(engine::TypeBuilder<RoadSortPath>& t);

    static constexpr int kMaxFillSteps = 100;
    static constexpr int kBonusLevelCellRetrace = 3;

    engine::Handle<RoadSortBoard> board;
    std::vector<IntVec2> path;
    // Told the tip after each change.
    engine::Event<IntVec2> listener;
    std::optional<std::vector<IntVec2>> lastState;
    engine::Vector2 lastStartPivot;
    engine::Vector2 lastEndPivot;
    engine::Vector2 startPivot;
    engine::Vector2 endPivot;
    int maxCellRetrace = 100;

    void addCell(IntVec2 touchedCell);
    void saveState();
    // Nothing when nothing is saved; the saved copy becomes the path and is dropped.
    void revertSavedState();
    // The step from the first occurrence of `cell` below the tip; zero when absent or only the tip.
    IntVec2 getPathForwardNormalAtCell(IntVec2 cell) const;
    // Logs "PATH INVALID" at the first pair of consecutive cells more than one step apart.
    bool isPathValid() const;

  protected:
    // Bonus levels retrace only the last few cells.
    void start() override;

  private:
    // Appends `cell` unless the road passed it recently, in which case the road is cut back to it.
    bool addCellWithRetrace(IntVec2 cell);
    void tellTip();
};

}  // namespace RoadSort
