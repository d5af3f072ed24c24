/*
 * Joins the parts of one road in list order, reports changes of their combined state and works out
 * how their cells run together. A change of a part reaches updateListeners, which compares the
 * parts with lastState and passes old and new state on only when they differ or the call is
 * forced. For whole-road questions getConnectedPathWithPivot links parts that share an end cell
 * into chains, and getPathWithPivot merges their cells. The order of drawablePaths matters:
 * neighbours in it are connected, and the code for four-part roads takes positions 1 and 2 as the
 * middle parts.
 */
#include "game/roadsort/board/DrawablePathGroup.h"

#include <algorithm>
#include <cstdlib>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/BoardPathUtils.h"

namespace RoadSort {

namespace {

// A part's first cell and tip, read from its cell list once.
struct PartEnds {
    IntVec2 first;
    IntVec2 tip;
};

PartEnds endsOf(const DrawablePath& part) {
    const std::vector<IntVec2>& c = part.cells();
    return c.empty() ? PartEnds{part.startCell, part.startCell} : PartEnds{c.front(), c.back()};
}

bool endsMeet(PartEnds from, PartEnds to) {
    // Parts meet only by sharing a cell, in any of the four pairings, so neither part's direction
    // matters; lying side by side is not enough.
    return from.tip == to.first || from.tip == to.tip || from.first == to.first || from.first == to.tip;
}

}  // namespace

void DrawablePathGroup::describe(engine::TypeBuilder<DrawablePathGroup>& t) {
    t.field("board", &DrawablePathGroup::board)
        .field("drawablePaths", &DrawablePathGroup::drawablePaths)
        .field("solutionPath", &DrawablePathGroup::solutionPath);
}

std::vector<DrawablePath*> DrawablePathGroup::parts() const {
    std::vector<DrawablePath*> result;
    result.reserve(drawablePaths.size());
    for (const auto& handle : drawablePaths)
        if (DrawablePath* part = handle.get()) result.push_back(part);
    return result;
}

void DrawablePathGroup::initialize() {
    startTask(doInitialize());
}

engine::Task DrawablePathGroup::doInitialize() {
    co_await engine::nextFrame();
    // Runs before the listeners are connected, so lastState already holds the starting state when
    // the first change is compared.
    updateListeners(false);
    DrawablePath* previous = nullptr;
    for (DrawablePath* part : parts()) {
        part->pathChangeListeners.connect([this] { handlePathChanged(); }, this);
        part->group = this;
        // Each part is paired with the one before it: four parts give three connections, 0-1, 1-2
        // and 2-3.
        if (previous) {
            auto connection = std::make_shared<PathConnection>();
            connection->pathA = previous;
            connection->pathB = part;
            if (board) board->registerPathConnection(connection);
            connections.push_back(connection);
        }
        previous = part;
    }
}

void DrawablePathGroup::onDestroy() {
    // The grid is handed plain pointers, so the connectables must be unregistered before clear()
    // drops them.
    if (RoadSortGrid* grid = board ? board->grid.get() : nullptr)
        for (const auto& connectable : registeredConnectables)
            grid->unregisterCellComponent(connectable->cell.x, connectable->cell.y, connectable.get());
    registeredConnectables.clear();
    if (board)
        for (const auto& connection : connections)
            board->unregisterPathConnection(connection.get());
    connections.clear();
    for (DrawablePath* part : parts())
        engine::destroy(part->gameObject());
}

std::vector<PathState> DrawablePathGroup::getCurrentState() const {
    std::vector<PathState> state;
    for (const DrawablePath* part : parts())
        if (!part->cells().empty()) state.push_back(PathUtils::getPathState(*part));
    return state;
}

bool DrawablePathGroup::isStateUnchanged() const {
    size_t n = 0;
    for (const auto& handle : drawablePaths) {
        const DrawablePath* part = handle.get();
        // Must skip empty parts just as getCurrentState does. The size check below keeps a newly
        // filled part from reading past lastState, and the final comparison catches a part that
        // became empty.
        if (!part || part->cells().empty()) continue;
        if (n == lastState.size() || !(PathUtils::getPathState(*part) == lastState[n])) return false;
        ++n;
    }
    return n == lastState.size();
}

void DrawablePathGroup::updateListeners(bool force) {
    // Every change of a part lands here; most leave the group's state as it was.
    if (!force && isStateUnchanged()) return;
    std::vector<PathState> current = getCurrentState();
    const std::vector<PathState> old = std::move(lastState);
    // Stored before the listeners run, so a change made by one of them is compared with this
    // state; current stays a separate copy that a nested update cannot alter.
    lastState = current;
    pathStateListeners.invoke(old, current);
}

bool DrawablePathGroup::arePathsConnected(const DrawablePath& from, const DrawablePath& to) {
    return endsMeet(endsOf(from), endsOf(to));
}

bool DrawablePathGroup::areAllConnected() const {
    // Polled by goals and boosters: each part's ends are read once, without listing the parts.
    bool first = true;
    PartEnds previous{};
    for (const auto& handle : drawablePaths) {
        const DrawablePath* part = handle.get();
        // Missing parts are passed over, so their neighbours are compared with each other. With no
        // part or one part the answer is true.
        if (!part) continue;
        const PartEnds ends = endsOf(*part);
        if (!first && !endsMeet(previous, ends)) return false;
        previous = ends;
        first = false;
    }
    return true;
}

bool DrawablePathGroup::areCellsAlmostConnected(IntVec2 a, IntVec2 b) {
    // Below 2 means the same cell or a side neighbour; a diagonal neighbour is 1 + 1 = 2 and
    // fails.
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 2;
}

bool DrawablePathGroup::arePathsAlmostConnected(const DrawablePath& from, const DrawablePath& to) {
    return areCellsAlmostConnected(from.tip(), to.firstCell()) ||
           areCellsAlmostConnected(from.tip(), to.tip()) ||
           areCellsAlmostConnected(from.firstCell(), to.firstCell()) ||
           areCellsAlmostConnected(from.firstCell(), to.tip());
}

bool DrawablePathGroup::areAllAlmostConnected() const {
    const auto p = parts();
    for (size_t i = 1; i < p.size(); ++i)
        if (!arePathsAlmostConnected(*p[i - 1], *p[i])) return false;
    return true;
}

bool DrawablePathGroup::arePathsConnectedInversely(const DrawablePath& from, const DrawablePath& to) {
    return from.tip() == to.tip();
}

bool DrawablePathGroup::isPathConnectedToAnyOtherPath(const DrawablePath* fromPath) const {
    if (!fromPath) return false;
    for (const DrawablePath* part : parts())
        if (part != fromPath && arePathsConnected(*fromPath, *part)) return true;
    return false;
}

std::shared_ptr<ConnectedPath> DrawablePathGroup::arePathsConnected(DrawablePath* from, DrawablePath* to,
                                                                    bool fromReversed) {
    // A reversed part is walked from tip to first cell, so it is left at its first cell. Entering
    // the next part at its tip means that one is reversed too; a part of one cell counts as not
    // reversed.
    const IntVec2 exit = fromReversed ? from->firstCell() : from->tip();
    bool toReversed = false;
    if (exit == to->firstCell())
        toReversed = false;
    else if (exit == to->tip())
        toReversed = true;
    else
        return nullptr;
    auto link = std::make_shared<ConnectedPath>();
    link->from = from;
    link->to = to;
    link->fromReversed = fromReversed;
    link->toReversed = toReversed;
    return link;
}

std::vector<PathWithPivot> DrawablePathGroup::getConnectedPathWithPivot() const {
    const auto p = parts();
    std::vector<PathWithPivot> chains;
    if (p.size() == 1) {
        PathWithPivot only;
        only.cells = p[0]->cells();
        chains.push_back(std::move(only));
        return chains;
    }
    const size_t n = p.size();
    size_t a = 0;
    while (a < n) {
        std::vector<PathState> states{PathUtils::getPathState(*p[a])};
        std::shared_ptr<ConnectedPath> head;
        if (a + 1 < n) {
            head = arePathsConnected(p[a], p[a + 1], false);
            if (!head) head = arePathsConnected(p[a], p[a + 1], true);
        }
        // Each link takes in one more part and moves a to it. If parts 0-1 and 2-3 meet but 1-2 do
        // not, the first pass ends with a at 1, the closing ++a starts the second chain at 2, and
        // two chains result.
        for (std::shared_ptr<ConnectedPath> link = head; link;) {
            states.push_back(PathUtils::getPathState(*p[a + 1]));
            if (a + 2 < n) link->next = arePathsConnected(p[a + 1], p[a + 2], link->toReversed);
            ++a;
            link = link->next;
        }
        if (head && head->fromReversed) {
            // Turn the chain around, so that it leaves its first part at that part's tip.
            std::vector<std::shared_ptr<ConnectedPath>> links;
            for (auto link = head; link; link = link->next)
                links.push_back(link);
            std::reverse(links.begin(), links.end());
            for (size_t i = 0; i < links.size(); ++i) {
                ConnectedPath& link = *links[i];
                std::swap(link.from, link.to);
                const bool oldFrom = link.fromReversed;
                // Walking a link backwards swaps its parts and inverts both directions: true/true
                // becomes false/false, while true/false stays as it is. oldFrom is needed because
                // fromReversed is overwritten first.
                link.fromReversed = !link.toReversed;
                link.toReversed = !oldFrom;
                link.next = i + 1 < links.size() ? links[i + 1] : nullptr;
            }
            head = links.front();
            // States and links must keep the same order, as getPathWithPivot takes states[i] as
            // the part entered by link i - 1.
            std::reverse(states.begin(), states.end());
        }
        chains.push_back(getPathWithPivot(std::move(states), head.get()));
        ++a;
    }
    return chains;
}

PathWithPivot DrawablePathGroup::getPathWithPivot(std::vector<PathState> states, const ConnectedPath* head) {
    PathWithPivot chain;
    if (head) {
        const ConnectedPath* previous = head;
        const ConnectedPath* cursor = head->next.get();
        chain.cells = head->from->cells();
        if (head->fromReversed) std::reverse(chain.cells.begin(), chain.cells.end());
        for (size_t i = 1; i < states.size(); ++i) {
            const DrawablePath* part = states[i].path.get();
            if (!part) continue;
            std::vector<IntVec2> cells = part->cells();
            if (previous && previous->toReversed) std::reverse(cells.begin(), cells.end());
            // The shared cell would otherwise appear twice: {A, B, C} and {C, D} join as {A, B, C,
            // D}.
            if (!chain.cells.empty()) chain.cells.pop_back();
            chain.cells.insert(chain.cells.end(), cells.begin(), cells.end());
            previous = cursor;
            if (cursor) cursor = cursor->next.get();
        }
        const DrawablePath* last = states.back().path.get();
        if (chain.cells.size() > 1 && last && last->path) chain.pivot = last->path->endPivot;
    }
    chain.pathStates = std::move(states);
    return chain;
}

void DrawablePathGroup::backtrackToOrigin() {
    for (DrawablePath* part : parts())
        if (part->registerTouch) part->backtrackToOrigin();
}

void DrawablePathGroup::backtrackPairedTouchablePath(const DrawablePath* part) {
    const auto p = parts();
    DrawablePath* partner = nullptr;
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] != part) continue;
        if (i == 1 && p.size() > 2) partner = p[2];
        if (i == 2) partner = p[1];
    }
    if (partner) partner->backtrackToOrigin();
}

void DrawablePathGroup::autosolve(std::span<const IntVec2> solution) {
    const auto p = parts();
    if (p.size() != 4) return;
    const IntVec2 a = p[1]->firstCell();
    const IntVec2 b = p[2]->firstCell();
    const auto ia = std::find(solution.begin(), solution.end(), a);
    const auto ib = std::find(solution.begin(), solution.end(), b);
    // Both origins must lie on the solution, the first part's no later than the second's, or the
    // range below would be invalid.
    if (ia == solution.end() || ib == solution.end() || ia > ib) {
        engine::Log::error("Autosolve: the road's origins are not in order on its solution", this);
        return;
    }
    std::vector<IntVec2> cells(ia, ib + 1);
    // The second middle part goes back to its origin first, then the first one covers the whole
    // stretch. For a solution {S, a, x, b, E} it gets {a, x, b}, so its tip lands on b.
    p[2]->backtrackToCell(b);
    p[1]->setPath(std::move(cells));
}

bool DrawablePathGroup::autocompletedAlmostConnectedPaths() {
    const auto p = parts();
    if (p.size() != 4) return false;
    if (!areCellsAlmostConnected(p[1]->tip(), p[2]->tip())) return false;
    // Tips one step apart end on the same cell. Tips already sharing a cell also give true.
    p[1]->addCell(p[2]->tip());
    return true;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::DrawablePathGroup)
