/*
 * Lays coloured roads on a grid by random trial. generateLevel() clears the grid and calls
 * placeColor() for each colour number, which chooses ends and has tryPlacePath() and bfs() find
 * and mark a route; extendPath() lengthens the roads once all colours have had their turn. In the
 * grid 0 is free and another value is the colour holding the cell, while blocked cells are kept
 * apart in blockedMask_. The search buffers are members reused between calls, so two generations
 * must not overlap on one object. Boards also depend on the order and number of random draws, so
 * an added or dropped draw changes what a given random state produces.
 */
#include "game/roadsort/levels/NumberlinkLevelGenerator.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "game/util/RandomUtils.h"

namespace RoadSort {

namespace {

constexpr IntVec2 kUp{0, 1};
constexpr IntVec2 kDown{0, -1};
constexpr IntVec2 kLeft{-1, 0};
constexpr IntVec2 kRight{1, 0};
constexpr int kMaxExtensionSteps = 10;
// A search node draws one float per direction to order its four neighbours.
constexpr size_t kDrawsPerExpansion = 4;
// Short-path rounds after the numbered pairs: the first half keeps the usual distance.
constexpr int kShortPathRounds = 30;

IntVec2 add(IntVec2 a, IntVec2 b) {
    return {a.x + b.x, a.y + b.y};
}
IntVec2 sub(IntVec2 a, IntVec2 b) {
    return {a.x - b.x, a.y - b.y};
}

// The one random stream behind the draws in this code; shuffles, direction orders and coin tosses
// all advance it.
engine::Random& source() {
    return RandomUtils::rand();
}

template <class List>
void shuffleInPlace(List& list) {
    // Swaps a random item into the last open place and shrinks the open part. Three items draw
    // next(3) and then next(2); a list of one or none draws nothing.
    engine::Random& random = source();
    int n = int(list.size());
    while (n > 1) {
        const int k = random.next(n);
        --n;
        std::swap(list[size_t(k)], list[size_t(n)]);
    }
}

// Two directions in random order: a key each, swapped when the second key is lower (as the sort below).
void randomOrder(std::array<IntVec2, 2>& dirs, engine::Random& random) {
    // Two separate statements fix which draw belongs to which direction; equal keys keep the given
    // order.
    const float first = random.nextFloat();
    const float second = random.nextFloat();
    if (second < first) std::swap(dirs[0], dirs[1]);
}

// Sorted by a uniform random key each.
template <size_t N>
void randomOrder(std::array<IntVec2, N>& dirs, engine::Random& random) {
    // For example, keys 0.7, 0.2, 0.9 and 0.4 for up, down, left and right give the order down,
    // right, up, left.
    std::array<std::pair<float, IntVec2>, N> keyed;
    for (size_t i = 0; i < N; ++i)
        keyed[i] = {random.nextFloat(), dirs[i]};
    // A stable insertion sort: the same order as std::stable_sort, without its buffer for a handful.
    for (size_t i = 1; i < N; ++i)
        for (size_t j = i; j > 0 && keyed[j].first < keyed[j - 1].first; --j)
            std::swap(keyed[j], keyed[j - 1]);
    for (size_t i = 0; i < N; ++i)
        dirs[i] = keyed[i].second;
}

}  // namespace

// The required endpoints of the first road are not among these fields; code can set them through
// setRequiredFirstLineEndpoints().
void NumberlinkLevelGenerator::describe(engine::TypeBuilder<NumberlinkLevelGenerator>& t) {
    t.field("width", &NumberlinkLevelGenerator::width)
        .field("height", &NumberlinkLevelGenerator::height)
        .field("numPairs", &NumberlinkLevelGenerator::numPairs)
        .field("pedestrianCount", &NumberlinkLevelGenerator::pedestrianCount)
        .field("blockedCells", &NumberlinkLevelGenerator::blockedCells)
        .field("generateFirstColorCellStartAtEdge",
               &NumberlinkLevelGenerator::generateFirstColorCellStartAtEdge)
        .field("generateFirstColorCellEndAtEdge", &NumberlinkLevelGenerator::generateFirstColorCellEndAtEdge)
        .field("generatePedestrians", &NumberlinkLevelGenerator::generatePedestrians)
        .field("allowShortPaths", &NumberlinkLevelGenerator::allowShortPaths);
}

// An empty value leaves that end to be chosen at random. A required end takes precedence over the
// matching edge flag, and setting either one also keeps generateLevel() from extending the first
// road in its list.
void NumberlinkLevelGenerator::setRequiredFirstLineEndpoints(std::optional<IntVec2> fromCell,
                                                             std::optional<IntVec2> toCell) {
    engine::Log::info("setRequiredFirstLineEndpoints(" + (fromCell ? fromCell->toString() : std::string()) +
                      ", " + (toCell ? toCell->toString() : std::string()) + ")");
    requireFirstColorCellStart = fromCell;
    requireFirstColorCellEnd = toCell;
}

void NumberlinkLevelGenerator::setGeneratedFirstColorCellAtEdge(bool start, bool end) {
    generateFirstColorCellStartAtEdge = start;
    generateFirstColorCellEndAtEdge = end;
}

// Measures steps along the grid without obstacles: (1,1) to (2,3) is 1 + 2 = 3, which passes a
// minimum of 3. A route between such cells therefore has at least minDistance + 1 cells.
bool NumberlinkLevelGenerator::isPathAllowed(IntVec2 start, IntVec2 end, int minDistance) {
    return std::abs(start.x - end.x) + std::abs(start.y - end.y) >= minDistance;
}

template <class F>
void NumberlinkLevelGenerator::forEachAvailableCell(const std::vector<char>& exclude, bool onlyAtEdges,
                                                    F&& fn) const {
    const size_t w = size_t(width);
    for (int x = 0; x < width; ++x) {
        if (onlyAtEdges && x != 0 && x != width - 1) continue;
        for (int y = 0; y < height; ++y) {
            // With onlyAtEdges a cell has to pass this test and the one on x, which leaves the
            // corners: on a 5x4 board (0,0), (0,3), (4,0) and (4,3).
            if (onlyAtEdges && y != 0 && y != height - 1) continue;
            const size_t i = size_t(y) * w + size_t(x);
            // Both tests are needed, because a blocked cell is marked in the exclude mask and not
            // in the grid. The visitor ends the scan by returning false.
            if (grid[i] != 0 || exclude[i]) continue;
            if (!fn(IntVec2{x, y})) return;
        }
    }
}

void NumberlinkLevelGenerator::getAvailableEmptyCells(std::vector<IntVec2>& cells,
                                                      const std::vector<char>& exclude,
                                                      bool onlyAtEdges) const {
    cells.clear();
    forEachAvailableCell(exclude, onlyAtEdges, [&](IntVec2 cell) {
        cells.push_back(cell);
        return true;
    });
    shuffleInPlace(cells);
}

// Draws once among the cells other than skip, without building a second list. With cells A, B, C
// and skip B the count is 2, and k = 1 passes A, ignores B and returns C. When nothing is left it
// returns {-1, -1} and takes no draw.
IntVec2 NumberlinkLevelGenerator::randomFreeCellBesides(const std::vector<IntVec2>& freeCells, IntVec2 skip) {
    const bool listed = std::find(freeCells.begin(), freeCells.end(), skip) != freeCells.end();
    const int count = int(freeCells.size()) - (listed ? 1 : 0);
    if (count <= 0) return {-1, -1};
    int k = source().next(count);
    for (IntVec2 cell : freeCells)
        if (cell != skip && k-- == 0) return cell;
    return {-1, -1};
}

// Breadth-first, so the route has the fewest possible cells, and the random direction order only
// decides between equally short ones. The start may be occupied, as tryPlacePath() colours it
// beforehand, but an end that is occupied or disallowed gives an empty path.
std::vector<IntVec2> NumberlinkLevelGenerator::bfs(IntVec2 start, IntVec2 end,
                                                   const std::vector<char>& disallowed) const {
    // The seen-flags sit on the board with a one-cell border that counts as seen, so a neighbour is one
    // index step away and needs no bounds test. Occupied and disallowed cells count as seen too.
    if (!isInBounds(start)) return {};
    const int stride = width + 2;
    // With width 5 the stride is 7, so cell (2,1) becomes 2 * 7 + 3 = 17; pathTo() turns it back
    // with 17 % 7 - 1 = 2 and 17 / 7 - 1 = 1.
    auto at = [stride](IntVec2 cell) { return (cell.y + 1) * stride + cell.x + 1; };
    std::vector<char>& seen = bfsVisited_;
    seen.assign(size_t(stride) * size_t(height + 2), 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = indexOf({x, y});
            seen[size_t(at({x, y}))] = char(grid[i] != 0 || disallowed[i]);
        }
    // Nodes live in one list, appended in the order they are queued, so the list is the queue too; a
    // node's parent is its index there (-1 for the root). Both buffers are kept between searches.
    std::vector<BfsNode>& nodes = bfsNodes_;
    nodes.clear();
    nodes.push_back({at(start), -1});
    seen[size_t(at(start))] = 1;
    // Follows the parents twice, first to count the cells and then to fill the path from its back,
    // so it comes out start first without a reversal.
    auto pathTo = [&nodes, stride](size_t last) {
        size_t length = 0;
        for (int i = int(last); i >= 0; i = nodes[size_t(i)].parent)
            ++length;
        std::vector<IntVec2> path(length);
        for (int i = int(last); i >= 0; i = nodes[size_t(i)].parent)
            path[--length] = {nodes[size_t(i)].index % stride - 1, nodes[size_t(i)].index / stride - 1};
        return path;
    };
    if (start == end) return pathTo(0);
    // An end off the board becomes -1, which no index matches, so the search runs dry and returns
    // an empty path.
    const int target = isInBounds(end) ? at(end) : -1;
    engine::Random& random = source();
    for (size_t current = 0; current < nodes.size(); ++current) {
        const BfsNode node = nodes[current];
        std::array<IntVec2, 4> order;
        if (node.parent >= 0) {
            const int step = node.index - nodes[size_t(node.parent)].index;
            // A horizontal step changes the index by 1 and a vertical one by the stride, which is
            // at least 3. The axis of the last step is tried first, so among equally short routes
            // the search leans towards going straight on. Both branches take four draws, as
            // kDrawsPerExpansion requires.
            const bool horizontalStep = step == 1 || step == -1;
            std::array<IntVec2, 2> horizontal{kLeft, kRight};
            std::array<IntVec2, 2> vertical{kUp, kDown};
            randomOrder(horizontalStep ? horizontal : vertical, random);
            randomOrder(horizontalStep ? vertical : horizontal, random);
            const auto& same = horizontalStep ? horizontal : vertical;
            const auto& other = horizontalStep ? vertical : horizontal;
            order = {same[0], same[1], other[0], other[1]};
        } else {
            order = {kUp, kDown, kLeft, kRight};
            randomOrder(order, random);
        }
        for (IntVec2 dir : order) {
            const int next = node.index + dir.y * stride + dir.x;
            if (seen[size_t(next)]) continue;
            // Marked when queued and not when expanded; otherwise two neighbours could queue the
            // same cell twice.
            seen[size_t(next)] = 1;
            nodes.push_back({next, int(current)});
            if (next == target) {
                // The route is fixed once the end is queued. The nodes queued before it would still be
                // expanded first, each drawing its directions; their draws are taken, their work skipped.
                const size_t expandedBeforeEnd = nodes.size() - 2 - current;
                // If node 3 queues the end as node 7, the list holds 8 nodes and 8 - 2 - 3 = 3
                // nodes (4, 5 and 6) were still waiting, so 12 draws are taken.
                for (size_t k = 0; k < expandedBeforeEnd * kDrawsPerExpansion; ++k)
                    random.nextUInt();
                return pathTo(nodes.size() - 1);
            }
        }
    }
    return {};
}

// Either the whole route is coloured or the start is set back to 0. The reset does not bring back
// an earlier colour, so a caller that starts from a cell of an existing road must clear the rest
// of that road itself on failure.
std::vector<IntVec2> NumberlinkLevelGenerator::tryPlacePath(IntVec2 start, IntVec2 end, int color,
                                                            const std::vector<char>& used) {
    setGrid(start, color);
    std::vector<IntVec2> path = bfs(start, end, used);
    if (path.empty()) {
        setGrid(start, 0);
        return {};
    }
    for (IntVec2 cell : path)
        setGrid(cell, color);
    return path;
}

// Tries the starts one after another until one can be routed, and returns false when none can. A
// failed attempt leaves both the grid and the exclude mask as it found them, so the next start
// sees the same board.
bool NumberlinkLevelGenerator::placeColor(int color, std::vector<char>& exclude, int& remaining,
                                          std::vector<std::vector<IntVec2>>& paths,
                                          std::vector<BoardLayoutDefinition::Pedestrian>& pedestrians) {
    const int b = allowShortPaths ? kShortPathRounds : 0;
    // With 4 pairs and short paths allowed, colours 1 to 34 need a distance of 3 and colours 35 to
    // 64 make do with 2. Without short paths each colour needs 3.
    const int minDistance = color > pairCount() + b ? 2 : 3;
    const bool first = color == 1;
    std::vector<IntVec2>& starts = startsScratch_;
    starts.clear();
    if (first && requireFirstColorCellStart) {
        // A required start off the board cannot be placed.
        if (isInBounds(*requireFirstColorCellStart)) starts.push_back(*requireFirstColorCellStart);
    } else {
        getAvailableEmptyCells(starts, exclude, first && generateFirstColorCellStartAtEdge);
    }
    const bool drawsPedestrians = remaining > 0 && generatePedestrians;
    std::vector<size_t>& temp = excludedForAttempt_;
    // The free cells not excluded, in scan order: the same before every start tried below, as each
    // attempt puts back the cells it took.
    std::vector<IntVec2>& open = openCellsScratch_;
    open.clear();
    forEachAvailableCell(exclude, false, [&](IntVec2 cell) {
        open.push_back(cell);
        return true;
    });
    auto openBesides = [&open](IntVec2 s, std::vector<IntVec2>& out) {
        out.clear();
        for (IntVec2 cell : open)
            if (cell != s) out.push_back(cell);
    };
    // The cells a pedestrian may stand on: free and not excluded, in scan order.
    std::vector<IntVec2>& freeCells = freeCellsScratch_;
    for (IntVec2 s : starts) {
        temp.clear();
        auto excludeForAttempt = [&](IntVec2 cell) {
            // Only cells newly excluded go into temp, so undoing the attempt touches nothing that
            // was excluded before it. The list of pedestrian cells is kept in step with the mask.
            if (!exclude[indexOf(cell)]) {
                exclude[indexOf(cell)] = 1;
                temp.push_back(indexOf(cell));
                if (drawsPedestrians)
                    if (auto at = std::find(freeCells.begin(), freeCells.end(), cell); at != freeCells.end())
                        freeCells.erase(at);
            }
        };
        // The start is excluded before the ends are gathered, so a randomly chosen end cannot be
        // the start itself.
        excludeForAttempt(s);
        if (drawsPedestrians) openBesides(s, freeCells);
        const bool requiredEnd = first && requireFirstColorCellEnd.has_value();
        std::vector<IntVec2>& ends = endsScratch_;
        ends.clear();
        if (requiredEnd) {
            if (isInBounds(*requireFirstColorCellEnd)) ends.push_back(*requireFirstColorCellEnd);
        } else if (first && generateFirstColorCellEndAtEdge) {
            getAvailableEmptyCells(ends, exclude, true);
        } else {
            openBesides(s, ends);
            shuffleInPlace(ends);
        }
        bool found = false;
        std::optional<IntVec2> end;
        std::optional<IntVec2> pedestrian;
        for (IntVec2 e : ends) {
            end = e;
            // A required end is taken at whatever distance it lies. Dropping a too-near end from
            // the pedestrian cells as well loses nothing, since a pedestrian must keep the same
            // distance from the start.
            if (!requiredEnd && !isPathAllowed(s, e, minDistance)) {
                excludeForAttempt(e);
                found = false;
                continue;
            }
            found = true;
            if (drawsPedestrians) {
                // One random cell is drawn per end, and it must lie far enough from both the start
                // and that end.
                const IntVec2 p = randomFreeCellBesides(freeCells, e);
                if (p.x >= 0 && isPathAllowed(p, s, minDistance) && isPathAllowed(p, e, minDistance)) {
                    pedestrian = p;
                    break;
                }
            }
        }
        // Undone before routing, so the searches below steer around blocked cells and coloured
        // roads only, and not around ends that were merely rejected.
        for (size_t i : temp)
            exclude[i] = blockedMask_[i];
        if (!found || !end) continue;
        if (!pedestrian) {
            // A road needs two ends: a start in the corner the required end takes tries the next one.
            if (*end == s) continue;
            std::vector<IntVec2> path = tryPlacePath(s, *end, color, exclude);
            if (path.empty()) continue;
            // Noted before extendPath() lengthens the road, so these are the ends that were
            // searched for and may differ from the finished road's ends.
            placedEnds.push_back({path.front(), path.back()});
            placedColors.push_back(color);
            paths.push_back(std::move(path));
            return true;
        }
        std::vector<IntVec2> toPedestrian = tryPlacePath(s, *pedestrian, color, exclude);
        if (toPedestrian.size() < 2) continue;
        // The second leg starts from the cell before the pedestrian, so the road passes beside the
        // pedestrian instead of through it. The first leg is already coloured, which keeps the
        // second from crossing it.
        std::vector<IntVec2> onward =
            tryPlacePath(toPedestrian[toPedestrian.size() - 2], *end, color, exclude);
        if (onward.empty()) {
            // tryPlacePath() has reset only the cell the two legs share; the rest of the first leg
            // and the pedestrian's cell are freed here.
            for (IntVec2 cell : toPedestrian)
                setGrid(cell, 0);
            continue;
        }
        BoardLayoutDefinition::Pedestrian placed;
        placed.path.cells = {*pedestrian};
        // The road is added to paths further down, so the present size is the index it will get;
        // moving this after that push_back would point one too far.
        placed.pickUpPathIndex = int(paths.size());
        pedestrians.push_back(std::move(placed));
        // The road passes the cell next to the pedestrian; the pedestrian's own cell stays held.
        std::vector<IntVec2> path(toPedestrian.begin(), toPedestrian.end() - 2);
        // Legs A B C P and C D E join to A B C D E: the first gives up C and P, and the second
        // brings C back once.
        path.insert(path.end(), onward.begin(), onward.end());
        placedEnds.push_back({path.front(), path.back()});
        placedColors.push_back(color);
        paths.push_back(std::move(path));
        --remaining;
        return true;
    }
    return false;
}

// Grows one end in a straight line by at most 10 cells, stopping at the border, a coloured cell or
// a blocked one. New cells go to the matching end of the list, so the path stays in walking order.
// Returns whether at least one cell was added.
bool NumberlinkLevelGenerator::tryExtendPathInDirection(std::vector<IntVec2>& path, bool atFront,
                                                        IntVec2 direction) {
    IntVec2 current = atFront ? path.front() : path.back();
    const int color = gridAt(current);
    bool added = false;
    for (int i = 0; i < kMaxExtensionSteps; ++i) {
        const IntVec2 next = add(current, direction);
        // Blocked cells stay free of roads here too, like in the search.
        if (!isInBounds(next) || gridAt(next) != 0 || blockedMask_[indexOf(next)]) break;
        setGrid(next, color);
        if (atFront)
            path.insert(path.begin(), next);
        else
            path.push_back(next);
        current = next;
        added = true;
    }
    return added;
}

void NumberlinkLevelGenerator::extendPath(std::vector<IntVec2>& path) {
    if (path.empty()) return;
    if (path.size() == 1) {
        std::array<IntVec2, 4> dirs{kUp, kDown, kLeft, kRight};
        randomOrder(dirs, source());
        bool frontGrew = false;
        // The front takes the first direction that has room, and the back then tries only the
        // directions after it. With the order up, left, down, right and room above, the front goes
        // up and the back tries left next.
        for (IntVec2 d : dirs) {
            if (!frontGrew) {
                frontGrew = tryExtendPathInDirection(path, true, d);
            } else if (tryExtendPathInDirection(path, false, d)) {
                break;
            }
        }
        return;
    }
    const IntVec2 d = sub(path[1], path[0]);
    bool straight = true;
    for (size_t i = 1; i + 1 < path.size() && straight; ++i)
        straight = sub(path[i + 1], path[i]) == d;
    if (!straight) {
        // Each end continues its own last step outwards: for (1,1), (2,1), (2,2) the front grows
        // left and the back grows up.
        tryExtendPathInDirection(path, true, sub(path[0], path[1]));
        tryExtendPathInDirection(path, false, sub(path.back(), path[path.size() - 2]));
        return;
    }
    // Both directions lie on the road's own line, so a straight road stays straight. The one
    // pointing back into the road fails at its first cell, which already holds a colour.
    std::array<IntVec2, 2> listed =
        d.y == 0 ? std::array<IntVec2, 2>{kRight, kLeft} : std::array<IntVec2, 2>{kUp, kDown};
    if (RandomUtils::coinToss(&source())) std::swap(listed[0], listed[1]);
    bool firstGrew = false;
    for (IntVec2 dir : listed)
        if (tryExtendPathInDirection(path, true, dir)) {
            firstGrew = true;
            break;
        }
    if (!firstGrew) {
        bool lastGrew = false;
        for (IntVec2 dir : listed)
            if (tryExtendPathInDirection(path, false, dir)) {
                lastGrew = true;
                break;
            }
        tryExtendPathInDirection(path, true, {-d.x, -d.y});
        if (lastGrew) return;
    }
    tryExtendPathInDirection(path, false, d);
}

void NumberlinkLevelGenerator::logGrid() const {
    if (!engine::Log::enabled()) return;
    std::string text;
    // Rows are printed from the highest y down, so the text shows up as up.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            text += std::to_string(gridAt({x, y})) + " ";
        text += "\n";
    }
    engine::Log::info(text, this);
}

// Tries up, down, left and right in that fixed order, so the same grid gives the same path, though
// not necessarily a short one.
bool NumberlinkLevelGenerator::dfs(IntVec2 current, IntVec2 target, int color, std::vector<IntVec2>& path) {
    return searchDepthFirst(current, target, color, {}, false, 1, path);
}

// Asks for at least three cells: when the two ends are neighbours, the direct step would make only
// two, and the search has to find a way round.
bool NumberlinkLevelGenerator::dfsWithMinLength(IntVec2 current, IntVec2 target, int color,
                                                const std::vector<IntVec2>& disallowedCells,
                                                std::vector<IntVec2>& path) {
    return searchDepthFirst(current, target, color, disallowedCells, true, 3, path);
}

// Colours the grid only once a full path is found; on failure the grid is unchanged and the path
// is empty.
bool NumberlinkLevelGenerator::searchDepthFirst(IntVec2 current, IntVec2 target, int color,
                                                const std::vector<IntVec2>& disallowed, bool randomDirections,
                                                size_t minCells, std::vector<IntVec2>& path) {
    path.clear();
    if (width <= 0 || height <= 0 || grid.size() != size_t(width) * size_t(height)) return false;
    if (!isInBounds(current) || !isInBounds(target)) return false;
    std::vector<char> entered(grid.size(), 0);
    for (IntVec2 cell : disallowed)
        if (isInBounds(cell)) entered[indexOf(cell)] = 1;
    // The start may already carry this colour, but the target has to be empty unless it is the
    // start itself.
    const int startValue = gridAt(current);
    if (entered[indexOf(current)] || (startValue != 0 && startValue != color)) return false;
    const bool targetOpen = current == target || (gridAt(target) == 0 && !entered[indexOf(target)]);
    if (!targetOpen) return false;
    auto finish = [&](std::vector<IntVec2> cells) {
        for (IntVec2 cell : cells)
            setGrid(cell, color);
        path = std::move(cells);
        return true;
    };
    if (current == target) return minCells <= 1 && finish({current});

    // The stack of cells entered so far is the path to the cell on top.
    struct Frame {
        IntVec2 cell;
        std::array<IntVec2, 4> order;
        size_t next;
    };
    auto frameAt = [&](IntVec2 cell) {
        Frame frame{cell, {kUp, kDown, kLeft, kRight}, 0};
        if (randomDirections) randomOrder(frame.order, source());
        return frame;
    };
    std::vector<Frame> stack;
    // Cells stay marked after the search backs out of them, so each is pushed at most once and the
    // loop is bounded by the size of the grid.
    entered[indexOf(current)] = 1;
    stack.push_back(frameAt(current));
    while (!stack.empty()) {
        // A reference into the stack, which the push_back at the end of the loop may invalidate,
        // so it must not be used after that.
        Frame& top = stack.back();
        if (top.next == top.order.size()) {
            stack.pop_back();
            continue;
        }
        const IntVec2 next = add(top.cell, top.order[top.next++]);
        if (!isInBounds(next)) continue;
        if (next == target) {
            // The target stays open to a longer way round when this one is too short.
            if (stack.size() + 1 < minCells) continue;
            std::vector<IntVec2> cells;
            cells.reserve(stack.size() + 1);
            for (const Frame& frame : stack)
                cells.push_back(frame.cell);
            cells.push_back(target);
            return finish(std::move(cells));
        }
        if (entered[indexOf(next)] || gridAt(next) != 0) continue;
        entered[indexOf(next)] = 1;
        stack.push_back(frameAt(next));
    }
    return false;
}

// Looks at all eight neighbours, diagonals included. The size test answers false while the grid
// does not match the board's size, and clamping at 0 keeps a negative side from wrapping to a huge
// number.
bool NumberlinkLevelGenerator::hasAdjacentSameColor(IntVec2 cell, int color) const {
    if (grid.size() != size_t(std::max(width, 0)) * size_t(std::max(height, 0))) return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const IntVec2 next{cell.x + dx, cell.y + dy};
            if ((dx != 0 || dy != 0) && isInBounds(next) && gridAt(next) == color) return true;
        }
    return false;
}

// A blocked cell that holds 0 counts as free here, and an empty grid counts as full.
bool NumberlinkLevelGenerator::isGridFull() const {
    return std::find(grid.begin(), grid.end(), 0) == grid.end();
}

int NumberlinkLevelGenerator::pairCount() const {
    return std::clamp(numPairs, 0, kMaxPairs);
}

BoardLayoutDefinition NumberlinkLevelGenerator::generateLevel() {
    BoardLayoutDefinition layout;
    layout.boardSize = {width, height};
    // Cleared before the size checks, so a refused board does not keep the ends and colours of the
    // one before.
    placedEnds.clear();
    placedColors.clear();
    if (width <= 0 || height <= 0) {
        grid.clear();
        return layout;
    }
    if (width > BoardLayoutDefinition::kMaxBoardSide || height > BoardLayoutDefinition::kMaxBoardSide) {
        engine::Log::error(name() + ": NumberlinkLevelGenerator: a board of " + std::to_string(width) + "x" +
                               std::to_string(height) + " cells is larger than " +
                               std::to_string(BoardLayoutDefinition::kMaxBoardSide) +
                               " a side; no paths are laid out",
                           this);
        grid.clear();
        return layout;
    }
    // The exchange runs only when the number is out of range, so the error is logged once per
    // object however often it generates.
    if ((numPairs < 0 || numPairs > kMaxPairs) && !std::exchange(reportedPairs_, true))
        engine::Log::error(name() + ": NumberlinkLevelGenerator: numPairs " + std::to_string(numPairs) +
                               " is out of range (0 to " + std::to_string(kMaxPairs) + "); " +
                               std::to_string(pairCount()) + " are laid out",
                           this);
    grid.assign(size_t(width) * size_t(height), 0);
    blockedMask_.assign(grid.size(), 0);
    for (IntVec2 cell : blockedCells)
        if (isInBounds(cell)) blockedMask_[indexOf(cell)] = 1;
    std::vector<char> exclude = blockedMask_;
    std::vector<std::vector<IntVec2>> paths;
    const int b = allowShortPaths ? kShortPathRounds : 0;
    int remaining = pedestrianCount;
    // A colour that finds no place is passed over, so a road's index is not its colour minus one:
    // if colour 2 fails, colour 3 becomes paths[1]. placedColors keeps the match.
    for (int color = 1; color <= pairCount() + 2 * b; ++color)
        placeColor(color, exclude, remaining, paths, layout.pedestrians);

    // Extending the first road would move its ends away from the required cells. The others grow
    // only now, because growing them earlier would take cells from colours still to be placed.
    const bool keepFirst = requireFirstColorCellStart.has_value() || requireFirstColorCellEnd.has_value();
    for (size_t i = keepFirst ? 1 : 0; i < paths.size(); ++i)
        extendPath(paths[i]);

    // Keeps the order of the roads, on which each pedestrian's pickUpPathIndex depends.
    for (std::vector<IntVec2>& cells : paths) {
        BoardLayoutDefinition::Path path;
        path.cells = std::move(cells);
        layout.paths.push_back(std::move(path));
    }
    logGrid();
    return layout;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::NumberlinkLevelGenerator)
