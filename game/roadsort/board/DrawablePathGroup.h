// One drawn road: its parts in road order (start, mid-start, mid-end, end; or the single part of a
// walkway), its solution cells and the connections between consecutive parts. It says whether the road is
// (almost) connected, joins its parts into continuous chains of cells, reports state changes to its
// listeners and lays the road along its solution.
//
// Parts are compared by their end cells. A chain that has no link (a part joined to neither neighbour)
// holds no cells; callers read an empty chain as "no change".
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/ConnectablePathCellComponent.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/PathConnection.h"
#include "game/roadsort/board/PathState.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

// One link of a chain: the chain leaves `from` at its first cell when fromReversed (else at its tip) and
// enters `to` at its tip when toReversed (else at its first cell).
struct ConnectedPath {
    DrawablePath* from = nullptr;
    DrawablePath* to = nullptr;
    bool fromReversed = false;
    bool toReversed = false;
    std::shared_ptr<ConnectedPath> next;
};

// One continuous chain of a road: its cells, the end pivot inside the last cell and the snapshots of its
// parts in chain order.
struct PathWithPivot {
    std::vector<IntVec2> cells;
    engine::Vector2 pivot;
    std::vector<PathState> pathStates;
};

class DrawablePathGroup : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(DrawablePathGroup, LevelStartAwareBehavior, "RoadSort.DrawablePathGroup")
  public:
    static void describe(engine::TypeBuilder<DrawablePathGroup>& t);

    using PathStateListener =
        engine::Event<const std::vector<PathState>& /*oldState*/, const std::vector<PathState>& /*newState*/>;

    engine::Handle<RoadSortBoard> board;
    std::vector<engine::Handle<DrawablePath>> drawablePaths;
    PathStateListener pathStateListeners;
    std::vector<PathState> lastState;
    // Cell components on the board's grid that the road holds; each is unregistered from its cell when
    // the road goes.
    std::vector<std::shared_ptr<ConnectablePathCellComponent>> registeredConnectables;
    std::vector<std::shared_ptr<PathConnection>> connections;
    std::vector<IntVec2> solutionPath;

    // Wires the parts one frame later, once every part of the road exists: the first report, the
    // parts' change listeners and the connections.
    void initialize() override;

    std::vector<PathState> getCurrentState() const;
    // True when getCurrentState would equal lastState; builds no list.
    bool isStateUnchanged() const;
    void updateListeners(bool force);
    void handlePathChanged() { updateListeners(false); }

    static bool arePathsConnected(const DrawablePath& from, const DrawablePath& to);
    bool areAllConnected() const;
    static bool areCellsAlmostConnected(IntVec2 a, IntVec2 b);
    static bool arePathsAlmostConnected(const DrawablePath& from, const DrawablePath& to);
    bool areAllAlmostConnected() const;
    static bool arePathsConnectedInversely(const DrawablePath& from, const DrawablePath& to);
    bool isPathConnectedToAnyOtherPath(const DrawablePath* fromPath) const;
    // The directed link from `from` into `to`, none when the chain cannot pass.
    static std::shared_ptr<ConnectedPath> arePathsConnected(DrawablePath* from, DrawablePath* to,
                                                            bool fromReversed);

    std::vector<PathWithPivot> getConnectedPathWithPivot() const;
    void backtrackToOrigin();
    // The mid-start and mid-end parts are each other's partner; others have none.
    void backtrackPairedTouchablePath(const DrawablePath* part);
    // Four parts only: the mid-start part takes the solution from its origin to the mid-end's origin.
    void autosolve(std::span<const IntVec2> solution);
    // Four parts only: when the two touchable tips are at most one step apart, joins them.
    bool autocompletedAlmostConnectedPaths();

  protected:
    void onDestroy() override;

  private:
    engine::Task doInitialize();
    std::vector<DrawablePath*> parts() const;
    static PathWithPivot getPathWithPivot(std::vector<PathState> states, const ConnectedPath* head);
};

}  // namespace RoadSort
