// Random board layouts in the manner of a Numberlink puzzle: pairs of end cells on an empty grid joined
// by non-crossing shortest paths, one per colour, some routed past a waiting pedestrian; the paths are
// then lengthened toward the board's edges. Draws from the shared random source (RandomUtils::rand()),
// so every board differs unless a test seeds that source.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "game/roadsort/levels/BoardLayoutDefinition.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class NumberlinkLevelGenerator : public engine::Behaviour {
    PP_TYPE_NAMED(NumberlinkLevelGenerator, engine::Behaviour, "RoadSort.NumberlinkLevelGenerator")
  public:
    // The most pairs asked for: a board of BoardLayoutDefinition::kMaxBoardSide cells a side holds no more,
    // since each path takes two cells at least. A larger numPairs is read as this, a negative one as 0 (and
    // reported once).
    static constexpr int kMaxPairs =
        BoardLayoutDefinition::kMaxBoardSide * BoardLayoutDefinition::kMaxBoardSide / 2;

    // Overwritten with the board size before each board. A side above BoardLayoutDefinition::kMaxBoardSide
    // gives an empty layout (reported).
    int width = 5;
    int height = 5;
    int numPairs = 4;
    // Most pedestrians in one layout.
    int pedestrianCount = 100;
    // Cells no path, end or pedestrian may take.
    std::vector<IntVec2> blockedCells;
    std::optional<IntVec2> requireFirstColorCellStart;
    std::optional<IntVec2> requireFirstColorCellEnd;
    // Colour 1 starts (ends) in a corner.
    bool generateFirstColorCellStartAtEdge = false;
    bool generateFirstColorCellEndAtEdge = false;
    bool generatePedestrians = true;
    // After the numbered pairs, fill the board with up to 60 further paths.
    bool allowShortPaths = false;

    // 0 free, else the colour holding the cell; made anew by every generateLevel.
    std::vector<int> grid;
    // The start and end of each placed path before lengthening, in path order (for checks and tools).
    std::vector<std::pair<IntVec2, IntVec2>> placedEnds;
    // The colour of each placed path (a colour that found no route has none).
    std::vector<int> placedColors;

    static void describe(engine::TypeBuilder<NumberlinkLevelGenerator>& t);

    void setRequiredFirstLineEndpoints(std::optional<IntVec2> fromCell, std::optional<IntVec2> toCell);
    void setGeneratedFirstColorCellAtEdge(bool start, bool end);
    BoardLayoutDefinition generateLevel();
    static bool isPathAllowed(IntVec2 start, IntVec2 end, int minDistance);
    // Generation happens on request only.
    void generate() {}

    int gridAt(IntVec2 cell) const { return grid[size_t(cell.y) * size_t(width) + size_t(cell.x)]; }
    bool isInBounds(IntVec2 cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height;
    }

    // Searches kept beside generateLevel, which does not use them. They work on `grid` as it stands (as
    // generateLevel left it, or as set); on a grid of another size than width x height they find nothing.
    //
    // A depth-first search from `current` to `target` through free cells, trying up, down, left and right
    // in that order at each cell. The start is free or holds `color`; the target is free. On success `path`
    // holds the cells from current to target, each of which now holds `color`; otherwise `path` is empty
    // and the grid is as it was. Each cell is entered at most once, so an unreachable target costs one
    // pass over the board.
    bool dfs(IntVec2 current, IntVec2 target, int color, std::vector<IntVec2>& path);
    // As dfs, but each cell tries its four directions in random order (drawn from the shared source),
    // never enters disallowedCells, and only a path of more than two cells counts.
    bool dfsWithMinLength(IntVec2 current, IntVec2 target, int color,
                          const std::vector<IntVec2>& disallowedCells, std::vector<IntVec2>& path);
    // Whether one of the eight neighbours of `cell` on the board holds `color`.
    bool hasAdjacentSameColor(IntVec2 cell, int color) const;
    // No cell is free (an empty board counts as full).
    bool isGridFull() const;
    // A look over the layout's paths that changes neither the layout nor the grid.
    void tryExpand(const BoardLayoutDefinition& /*definition*/) const {}

  private:
    size_t indexOf(IntVec2 cell) const { return size_t(cell.y) * size_t(width) + size_t(cell.x); }
    void setGrid(IntVec2 cell, int value) { grid[indexOf(cell)] = value; }
    // Calls fn(cell) on the free cells column by column, without the excluded ones (only the four corners
    // with onlyAtEdges), until fn returns false.
    template <class F>
    void forEachAvailableCell(const std::vector<char>& exclude, bool onlyAtEdges, F&& fn) const;
    // The free cells into `cells`, shuffled.
    void getAvailableEmptyCells(std::vector<IntVec2>& cells, const std::vector<char>& exclude,
                                bool onlyAtEdges) const;
    // One of freeCells other than skip, drawn uniformly; (-1, -1) when there is none.
    static IntVec2 randomFreeCellBesides(const std::vector<IntVec2>& freeCells, IntVec2 skip);
    std::vector<IntVec2> bfs(IntVec2 start, IntVec2 end, const std::vector<char>& disallowed) const;
    std::vector<IntVec2> tryPlacePath(IntVec2 start, IntVec2 end, int color, const std::vector<char>& used);
    bool placeColor(int color, std::vector<char>& exclude, int& remaining,
                    std::vector<std::vector<IntVec2>>& paths,
                    std::vector<BoardLayoutDefinition::Pedestrian>& pedestrians);
    void extendPath(std::vector<IntVec2>& path);
    bool tryExtendPathInDirection(std::vector<IntVec2>& path, bool atFront, IntVec2 direction);
    void logGrid() const;
    bool searchDepthFirst(IntVec2 current, IntVec2 target, int color, const std::vector<IntVec2>& disallowed,
                          bool randomDirections, size_t minCells, std::vector<IntVec2>& path);
    // numPairs within 0..kMaxPairs.
    int pairCount() const;
    std::vector<char> blockedMask_;
    bool reportedPairs_ = false;
    // Buffers reused between searches and attempts.
    struct BfsNode {
        int index;  // on the bordered board of the search
        int parent;
    };
    mutable std::vector<BfsNode> bfsNodes_;
    mutable std::vector<char> bfsVisited_;
    std::vector<IntVec2> startsScratch_;
    std::vector<IntVec2> endsScratch_;
    std::vector<IntVec2> openCellsScratch_;
    std::vector<IntVec2> freeCellsScratch_;
    std::vector<size_t> excludedForAttempt_;
};

}  // namespace RoadSort
