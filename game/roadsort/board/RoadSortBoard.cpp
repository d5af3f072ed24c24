/*
 * Runs one board on a shared cell grid: placement and cell lookup, polylines along roads, touch
 * gating, the surface mesh, and the boosters that solve, hint at or erase roads. Grid coordinates
 * are the common currency; board coordinates are shifted by the offset before a lookup.
 * Activation, completion and pause changes all end in refreshInput(), which derives the touch
 * controller's state from the three together. The boosters work on the generation record, whose
 * lists share one index per road, so a removed road leaves an empty entry behind. Animated
 * boosters and hints run as tasks that wait first and then look at the record again. initialize()
 * has to run before touches or default sizes can be relied on.
 */
#include "game/roadsort/board/RoadSortBoard.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/core/GameManager.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/PathAgentGoal.h"
#include "game/roadsort/board/carroad/PedestrianPickUpCellBehavior.h"
#include "game/ui/ShowRedAlertUI.h"
#include "game/util/EditorUtils.h"
#include "game/util/PrefabUtils.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

using engine::Vector3;

// The touch controller, the path connections, the records and the pause count are not listed:
// initialize() creates the controller, and connections come in through registerPathConnection().
void RoadSortBoard::describe(engine::TypeBuilder<RoadSortBoard>& t) {
    t.field("grid", &RoadSortBoard::grid)
        .field("boardWidth", &RoadSortBoard::boardWidth)
        .field("boardHeight", &RoadSortBoard::boardHeight)
        .field("boardToGridOffset", &RoadSortBoard::boardToGridOffset)
        .field("segmentOnGrid", &RoadSortBoard::segmentOnGrid)
        .field("active", &RoadSortBoard::active)
        .field("completed", &RoadSortBoard::completed)
        .field("hard", &RoadSortBoard::hard)
        .field("sideVisuals", &RoadSortBoard::sideVisuals)
        .field("goalManager", &RoadSortBoard::goalManager);
}

bool RoadSortBoard::isActive() const {
    if (!completed) return active;
    return TransformUtils::isOnScreen(getCenterWorldPosition());
}

// The result keeps the height of the grid's transform, since the offsets added are zero in y.
Vector3 RoadSortBoard::getCenterWorldPosition() const {
    if (!grid) return transform().position();
    const float s = grid->totalCellSize();
    // The grid's transform stands at the middle of its cells, hence the half grid size taken off.
    // With cells of size 1, a grid 10 wide at x = 0, offset 2 and board width 4, the corner is at
    // 0 + 2 - 5 = -3 and the centre at -3 + 2 = -1.
    const Vector3 corner = grid->transform().position() +
                           Vector3{s * float(boardToGridOffset.x) - s * float(grid->gridWidth) / 2.0f, 0.0f,
                                   s * float(boardToGridOffset.y) - s * float(grid->gridHeight) / 2.0f};
    return corner + Vector3{s * float(boardWidth) / 2.0f, 0.0f, s * float(boardHeight) / 2.0f};
}

// Uses the grid without a test, so callers check it first.
Vector3 RoadSortBoard::cellCentre(IntVec2 cell) const {
    return grid->getWorldCellPosition(cell, true, true);
}

std::vector<Vector3> RoadSortBoard::getObservablePoints() const {
    // Without a grid the board's own position stands in for both corners, so the caller still gets
    // two points.
    if (!grid) return {transform().position(), transform().position()};
    return {cellCentre(boardToGridOffset),
            cellCentre(boardToGridOffset + IntVec2{boardWidth - 1, boardHeight - 1})};
}

std::vector<IntVec2> RoadSortBoard::convertBoardCoordToGridCoord(std::span<const IntVec2> coords) const {
    std::vector<IntVec2> result;
    result.reserve(coords.size());
    for (IntVec2 c : coords)
        result.push_back(convertBoardCoordToGridCoord(c));
    return result;
}

// Shifting into board coordinates first makes the test half-open: with offset 2 and width 4, grid
// columns 2 to 5 pass and column 6 does not.
bool RoadSortBoard::isWithinBounds(int x, int y) const {
    const int bx = x - boardToGridOffset.x;
    const int by = y - boardToGridOffset.y;
    return bx >= 0 && bx < boardWidth && by >= 0 && by < boardHeight;
}

// The bounds test comes before the lookup because the grid can reach beyond this board; a cell
// outside the rectangle gives null even when it is registered.
Jam::Cell* RoadSortBoard::getCellOnBoard(IntVec2 v) const {
    if (!grid || !isWithinBounds(v.x, v.y)) return nullptr;
    return grid->getCell(v);
}

Jam::Cell* RoadSortBoard::getCellRelativeToBoard(IntVec2 v) const {
    return grid ? grid->getCell(convertBoardCoordToGridCoord(v)) : nullptr;
}

IntVec2 RoadSortBoard::getGridOriginPaddingOnSegment() const {
    return boardToGridOffset - segmentOnGrid.origin();
}

IntVec2 RoadSortBoard::getGridEndPaddingOnSegment() const {
    // The + 1 treats right() and top() as the last column and row inside the segment. With right()
    // at 9, offset 2 and width 5, the board ends at column 6 and 9 - 2 - 5 + 1 = 3 columns stay
    // free.
    return {segmentOnGrid.right() - boardToGridOffset.x - boardWidth + 1,
            segmentOnGrid.top() - boardToGridOffset.y - boardHeight + 1};
}

// Order along the path does not matter, only membership. With no pick-up of the colour the answer
// is true, also for an empty path.
bool RoadSortBoard::willPathPickUpAllPedestrians(std::span<const IntVec2> pathPath,
                                                 Common::ColorType color) const {
    for (const PedestrianPickUpCellBehavior* pickUp : getAllPedestrianPickUps()) {
        if (pickUp->color != color) continue;
        if (std::find(pathPath.begin(), pathPath.end(), pickUp->cell) == pathPath.end()) return false;
    }
    return true;
}

std::vector<PedestrianPickUpCellBehavior*> RoadSortBoard::getAllPedestrianPickUps() const {
    std::vector<PedestrianPickUpCellBehavior*> result;
    if (!grid) return result;
    // Walks the registered cells of the whole grid, without testing them against this board's
    // rectangle.
    for (const auto& cell : grid->registeredCells) {
        if (auto found = cell->getComponents<PedestrianPickUpCellBehavior>())
            result.insert(result.end(), found->begin(), found->end());
    }
    return result;
}

std::vector<Vector3> RoadSortBoard::getPathPoints(std::span<const IntVec2> waypoints, float edgePadding,
                                                  bool roundCorners, engine::Vector2 pivot) const {
    (void)edgePadding;
    // Fewer than two waypoints give an empty list, because points are added per step between
    // neighbours. Without rounding, n waypoints give 2n - 1 points: the first once, the others
    // twice.
    std::vector<Vector3> points;
    if (!grid) return points;
    const float s = grid->totalCellSize();
    const size_t n = waypoints.size();
    for (size_t k = 1; k < n; ++k) {
        const Vector3 pk = cellCentre(waypoints[k]);
        const Vector3 prev = cellCentre(waypoints[k - 1]);
        const Vector3 d = (pk - prev).normalized();
        if (k == 1) points.push_back(prev);
        if (k >= 2 && roundCorners) {
            // The step across two cells is non-zero on both axes just when the road bends at the
            // previous cell. A straight run changes one axis, and a step straight back changes
            // none, so neither is rounded.
            const IntVec2 turn = waypoints[k] - waypoints[k - 2];
            if (turn.x != 0 && turn.y != 0) {
                const Vector3 q = points.back();
                // The two copies of the corner centre, pushed in the previous round, make way for
                // two points that cut the corner, so the point count stays the same. For cells
                // (0,0), (1,0), (1,1) of size 1, e is (1,0) and d is (0,1), and the corner (1,0)
                // becomes (0.7, 0.05) and (0.95, 0.3).
                points.resize(points.size() - 2);
                const Vector3 e = (prev - cellCentre(waypoints[k - 2])).normalized();
                points.push_back(q - 0.3f * s * e + 0.05f * s * d);
                points.push_back(q + 0.3f * s * d - 0.05f * s * e);
            }
        }
        // The pivot moves the final point alone, and after d was taken, so it does not bend the
        // rounding of the last corner.
        const Vector3 end = k + 1 == n ? pk + Vector3{pivot.x * s, 0.0f, pivot.y * s} : pk;
        points.push_back(end);
        points.push_back(end);
    }
    return points;
}

std::vector<Vector3> RoadSortBoard::getPathPoints(std::span<const IntVec2> waypoints, bool extendToEdges,
                                                  float edgePadding, bool roundCorners, bool useCellPivot,
                                                  IntVec2 pivot) const {
    std::vector<Vector3> points;
    if (!grid) return points;
    const float s = grid->totalCellSize();
    // Distance from a cell's centre to the extended end, in cells: a padding of 0 reaches the
    // cell's edge at 0.5, a padding of 0.1 stops at 0.4.
    const float x = 0.5f - edgePadding;
    const size_t n = waypoints.size();
    for (size_t k = 1; k < n; ++k) {
        const Vector3 pk = cellCentre(waypoints[k]);
        const Vector3 prev = cellCentre(waypoints[k - 1]);
        const Vector3 d = (pk - prev).normalized();
        if (k == 1) {
            // The extension goes in ahead of the first centre. The corner step below looks only at
            // the back of the list, so it is not disturbed by the extra point.
            if (extendToEdges) points.push_back(prev - x * s * d);
            points.push_back(prev);
        }
        if (k >= 2 && roundCorners) {
            const IntVec2 turn = waypoints[k] - waypoints[k - 2];
            if (turn.x != 0 && turn.y != 0) {
                const Vector3 q = points.back();
                // Removes the doubled corner centre that the branch for inner cells added one
                // round earlier; that doubling is what the rounding depends on.
                points.resize(points.size() - 2);
                const Vector3 e = (prev - cellCentre(waypoints[k - 2])).normalized();
                points.push_back(q - 0.3f * s * e + 0.05f * s * d);
                points.push_back(q + 0.3f * s * d - 0.05f * s * e);
            }
        }
        if (k + 1 < n) {
            points.push_back(pk);
            // When both options are set, the cell pivot decides the end of the road, while the
            // start is still extended toward its edge.
            points.push_back(pk);
        } else if (useCellPivot) {
            // Only the pivot component along the final step is used. A road ending along x with
            // pivot (1, 1) and cell size 2 moves by 1 in x and not at all in z.
            Vector3 shift;
            if (!engine::mathf::approximately(d.x, 0.0f))
                shift = {float(pivot.x) * s / 2.0f, 0.0f, 0.0f};
            else if (!engine::mathf::approximately(d.z, 0.0f))
                shift = {0.0f, 0.0f, float(pivot.y) * s / 2.0f};
            points.push_back(pk + shift);
            points.push_back(pk + shift);
        } else if (extendToEdges) {
            points.push_back(pk);
            points.push_back(pk + x * s * d);
        }
    }
    return points;
}

// Duplicates are not filtered: a connection registered twice lists its partner twice and needs two
// unregister calls.
void RoadSortBoard::registerPathConnection(std::shared_ptr<PathConnection> connection) {
    pathConnections.push_back(std::move(connection));
}

// Matches by address and removes the first entry found; an unknown connection is ignored. The
// object itself lives on while another shared pointer holds it.
void RoadSortBoard::unregisterPathConnection(const PathConnection* connection) {
    const auto it = std::find_if(pathConnections.begin(), pathConnections.end(),
                                 [connection](const auto& c) { return c.get() == connection; });
    if (it != pathConnections.end()) pathConnections.erase(it);
}

std::vector<DrawablePath*> RoadSortBoard::getPathConnectionWithPath(const DrawablePath* path) const {
    std::vector<DrawablePath*> partners;
    for (const auto& c : pathConnections) {
        if (c->pathA.get() == path)
            partners.push_back(c->pathB.get());
        else if (c->pathB.get() == path)
            partners.push_back(c->pathA.get());
    }
    return partners;
}

bool RoadSortBoard::isConnectable(const DrawablePath* pathA, const DrawablePath* pathB, IntVec2 cell) const {
    (void)cell;
    // Asked for every part met on every cell drawn: a live part is matched by its id, which no other live
    // object shares, without resolving each handle.
    const auto holds = [](const engine::Handle<DrawablePath>& handle, const DrawablePath* path) {
        // A null part, or one with an id of zero, is compared by the resolved pointer instead, so
        // a null argument matches an end whose handle resolves to nothing.
        return path && path->id() ? handle.id() == path->id() : handle.get() == path;
    };
    // Both orders are tried, since a connection has no direction: registered as (A, B), it also
    // answers for (B, A).
    return std::any_of(pathConnections.begin(), pathConnections.end(), [&](const auto& c) {
        return (holds(c->pathA, pathA) && holds(c->pathB, pathB)) ||
               (holds(c->pathA, pathB) && holds(c->pathB, pathA));
    });
}

void RoadSortBoard::initialize() {
    // Pause toggles reach the controller through this subscription. The callback ignores the new
    // value, because refreshInput() reads the pause state together with the other conditions.
    pauseConnection_ = inputPaused.toggleListeners().connect([this](bool) { refreshInput(); }, this);
    touchController = gameObject().addComponent<RoadSortBoardTouchController>();
    touchController->board = this;
    if (grid) {
        // The sizes are settled before the side visuals are laid out, which multiply by them; a
        // width still at 0 would collapse the sides onto the centre.
        if (boardWidth == 0) boardWidth = grid->gridWidth;
        if (boardHeight == 0) boardHeight = grid->gridHeight;
        if (segmentOnGrid.size() == IntVec2{0, 0})
            segmentOnGrid = IntRect(0, 0, grid->gridWidth, grid->gridHeight);
        layOutSideVisuals();
    }
}

void RoadSortBoard::layOutSideVisuals() {
    const float s = grid->totalCellSize();
    // The extent and centre are brought into the board's local space because the sides are placed
    // through local positions and scales; with a scaled board, world lengths would be wrong there.
    const Vector3 extent =
        transform().inverseTransformVector(Vector3{s * float(boardWidth), 0.0f, s * float(boardHeight)});
    const float w = extent.x;
    const float depth = extent.z;
    const Vector3 centre = transform().inverseTransformPoint(getCenterWorldPosition());
    for (const auto& handle : sideVisuals) {
        engine::Transform* side = handle.get();
        if (!side) continue;
        const Vector3 p = side->localPosition();
        // Only the direction of the authored offset counts, not its length; height is left out
        // here and added back below. A side at local (3, 1, 0) on a board with local width 8 goes
        // to 4 along x from the centre, raised by 1.
        const Vector3 flat{p.x, 0.0f, p.z};
        const float h = flat.magnitude();
        // A side at the local origin has no direction. The zero vector avoids a division by zero
        // and puts that side at the centre, at its own height.
        const Vector3 u = h > 1e-5f ? flat / h : Vector3::zero();
        const bool alongZ = engine::mathf::approximately(u.x, 0.0f);
        side->setLocalPosition(u * ((alongZ ? depth : w) / 2.0f) + Vector3::up() * p.y + centre);
        const float yaw = std::fabs(side->localEulerAngles().y);
        const Vector3 scale = side->localScale();
        // Only the local x scale changes, to the length of the edge the side runs along. The
        // absolute yaw makes turns of 90 and -90 degrees count alike.
        side->setLocalScale({engine::mathf::approximately(yaw, 0.0f) ? w : depth, scale.y, scale.z});
    }
}

void RoadSortBoard::refreshInput() {
    // The controller exists from initialize() on, so a board switched earlier passes through here
    // without effect.
    if (touchController) touchController->inputEnabled = active && !completed && !inputPaused.isEnabled();
}

// An enclosing level takes precedence over the game manager's current one; null means neither was
// found.
engine::Transform* RoadSortBoard::levelRoot() const {
    if (Level* level = TransformUtils::findParent<Level>(&transform(), true)) return &level->transform();
    if (GameManager* manager = GameManager::Instance(); manager && manager->level)
        return &manager->level->transform();
    return nullptr;
}

void RoadSortBoard::setActive(bool b) {
    // Repeating the current state does nothing, so the hard-level alert comes up on a change to
    // active and not on each call.
    if (b == active) return;
    active = b;
    // Runs after the flag is stored, since it reads the flag, and before the early return below,
    // so input is also refreshed when the board turns inactive.
    refreshInput();
    if (!active || !hard || completed) return;
    auto* alert = PrefabUtils::newGameObjectWithComponent<ShowRedAlertUI>(levelRoot(), "ShowRed");
    alert->duration = 2.0f;
    alert->message = "HARD LEVEL";
    alert->boss = true;
    alert->pulsateGlow = true;
    alert->stripes = false;
}

// The flag and the input are settled first, so the level's handler meets a board that is already
// completed and takes no touches.
void RoadSortBoard::markCompleted() {
    completed = true;
    refreshInput();
    if (BoardLevel* level = TransformUtils::findParent<BoardLevel>(&transform(), true))
        level->handleBoardComplete(this);
}

namespace {

// The board's drawn cells: lines between them and a band round the edge, in cell units and in shades of
// the surface's colour.
constexpr float kCellLineWidth = 0.05f;
constexpr float kCellLineShade = 0.86f;
constexpr float kBorderWidth = 0.09f;
constexpr float kBorderShade = 0.7f;
// Authored sizes beyond this draw no cells (the lines would cost more than they show).
constexpr int kMaxDrawnCells = 64;

// The board's surface with its cells: a grid of flat quads facing up over [-5, 5] in x and z (the plane the
// surface had), the cells white, the lines between them and the band round the edge darker (vertex
// colours, times the surface's material colour). Nothing is drawn twice and no piece is longer than a
// cell (a long thin triangle costs the rasteriser its whole bounding box), so it costs what the plain
// plane did.
std::shared_ptr<engine::Mesh> cellSurfaceMesh(int width, int height) {
    // The order of the values matters: where two spans cross, the larger one sets the shade, so
    // border wins over line and line over cell.
    enum Kind { kCell, kLine, kBorder };
    struct Span {
        float from, to;
        Kind kind;
    };
    // Along one side, in plane units: the edge band, the cells with a line between each two, the band.
    auto spans = [](int cells) {
        // Widths are fractions of one cell along that side, so the scale by cell counts in
        // generate() gives lines and bands equal widths on both axes.
        const float cell = 10.0f / float(cells), half = 0.5f * kCellLineWidth * cell,
                    band = kBorderWidth * cell;
        std::vector<Span> out{{-5.0f, -5.0f + band, kBorder}};
        for (int i = 0; i < cells; ++i) {
            const float from = -5.0f + cell * float(i), to = from + cell;
            out.push_back({i > 0 ? from + half : from + band, i + 1 < cells ? to - half : to - band, kCell});
            if (i + 1 < cells) out.push_back({to - half, to + half, kLine});
        }
        out.push_back({5.0f - band, 5.0f, kBorder});
        return out;
    };
    const auto xs = spans(width), zs = spans(height);
    std::vector<engine::Vector3> vertices, normals;
    std::vector<engine::Color> colors;
    std::vector<int> triangles;
    auto grey = [](float f) { return engine::Color{f, f, f, 1}; };
    for (const Span& z : zs)
        for (const Span& x : xs) {
            // Index of this quad's first vertex. Quads share no vertices, so each keeps one flat
            // shade instead of blending into its neighbour.
            const int a = int(vertices.size());
            // Clockwise seen from above: (x0, z0), (x0, z1), (x1, z1), (x1, z0).
            vertices.insert(vertices.end(),
                            {{x.from, 0, z.from}, {x.from, 0, z.to}, {x.to, 0, z.to}, {x.to, 0, z.from}});
            normals.insert(normals.end(), 4, engine::Vector3::up());
            // Gives the shade of the crossing: a line that runs into the edge band takes the
            // border's shade there.
            const Kind kind = std::max(x.kind, z.kind);
            colors.insert(colors.end(), 4,
                          kind == kBorder ? grey(kBorderShade)
                          : kind == kLine ? grey(kCellLineShade)
                                          : grey(1));
            triangles.insert(triangles.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
        }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setName("BoardSurface");
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::move(normals));
    mesh->setColors(std::move(colors));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

}  // namespace

void RoadSortBoard::drawCells() {
    // Drawn only: the surface (the board's first renderer) shows the cells and its edge.
    if (boardWidth <= 0 || boardHeight <= 0 || boardWidth > kMaxDrawnCells || boardHeight > kMaxDrawnCells)
        return;
    // A board without a renderer, or whose first renderer has no mesh filter beside it, keeps its
    // look.
    if (auto* surface = TransformUtils::find<engine::Renderer>(&transform(), 5, true))
        if (auto* filter = surface->getComponent<engine::MeshFilter>())
            filter->setSharedMesh(cellSurfaceMesh(boardWidth, boardHeight));
}

// The sizes have to be set by now: a size of 0 is replaced by the grid's size in initialize(), not
// here.
void RoadSortBoard::generate() {
    if (!grid) return;
    transform().setPosition(grid->transform().position());
    transform().setLocalScale({float(boardWidth), 1.0f, float(boardHeight)});
    if (auto* renderer = TransformUtils::find<engine::Renderer>(&transform(), 5))
        if (auto material = renderer->sharedMaterial())
            material->setMainTextureScale({float(boardWidth), float(boardHeight)});
    drawCells();
    EditorUtils::setDirty(this);
}

// Boosters and autosolve. They read the generation record's index-aligned road lists; entries erased
// earlier are none and are passed over.

DrawablePathGroup* RoadSortBoard::groupAt(size_t i) const {
    // Null covers a missing record, an index past the end, an emptied entry and an entry of
    // another type, so callers need one test.
    if (!levelMeta || i >= levelMeta->pathGroups.size()) return nullptr;
    return dynamic_cast<DrawablePathGroup*>(levelMeta->pathGroups[i].get());
}

// Reads the record without a null test; callers make sure that it exists.
bool RoadSortBoard::isRoadFinished(size_t i) const {
    // A cleared (erased) goal counts as complete; a road without a goal has nothing left to do.
    if (i >= levelMeta->pathGoals.size()) return true;
    const auto* goal = dynamic_cast<const PathAgentGoal*>(levelMeta->pathGoals[i].get());
    return !goal || goal->isGoalComplete();
}

void RoadSortBoard::autosolve() {
    if (!levelMeta) return;
    // Erased roads and those without a solution are skipped, and the board is completed all the
    // same.
    for (size_t i = 0; i < levelMeta->pathGroups.size(); ++i)
        if (DrawablePathGroup* group = groupAt(i); group && i < levelMeta->solutionPaths.size())
            group->autosolve(levelMeta->solutionPaths[i]);
    markCompleted();
}

void RoadSortBoard::solveGroup(DrawablePathGroup* group) {
    std::vector<const DrawablePathGroup*> solved;
    solveGroup(group, solved);
}

// `solved` is shared through the whole recursion, which is what ends it when roads cross each
// other in a circle.
void RoadSortBoard::solveGroup(DrawablePathGroup* group, std::vector<const DrawablePathGroup*>& solved) {
    if (!group || !levelMeta || !grid) return;
    const auto& groups = levelMeta->pathGroups;
    const auto found =
        std::find_if(groups.begin(), groups.end(), [group](const auto& g) { return g.get() == group; });
    const size_t i = size_t(found - groups.begin());
    if (found == groups.end() || i >= levelMeta->solutionPaths.size()) return;
    // Solutions may overlap each other: every group is laid at most once per solve.
    solved.push_back(group);
    // Held by value, the solution does not depend on the record staying unchanged while this group
    // and the crossed ones are laid.
    const std::vector<IntVec2> solution = levelMeta->solutionPaths[i];

    std::vector<engine::Handle<DrawablePathGroup>> crossed;
    // Crossed groups are collected before anything is laid, so the parts that stand on the cells
    // now decide who is affected. Each group goes in once, however many cells it shares.
    for (IntVec2 cell : solution) {
        const Jam::Cell* registered = grid->getCell(cell);
        const DrawablePath* part = registered ? registered->getComponent<DrawablePath>() : nullptr;
        DrawablePathGroup* other = part ? part->group.get() : nullptr;
        if (!other || other == group) continue;
        if (std::none_of(crossed.begin(), crossed.end(), [other](const auto& g) { return g.get() == other; }))
            crossed.emplace_back(other);
    }
    group->autosolve(solution);
    for (const auto& handle : crossed) {
        DrawablePathGroup* other = handle.get();
        // Held as handles and resolved again here, because the groups laid in between may have
        // changed what they refer to.
        if (!other) continue;
        const bool alreadySolved = std::find(solved.begin(), solved.end(), other) != solved.end();
        // If A crosses a connected B and B's solution crosses A, then A is laid, B is laid in
        // turn, and A is not laid again. Should A have lost its connection by then, it goes back
        // to its origins, solved or not.
        if (other->areAllConnected() && !alreadySolved)
            solveGroup(other, solved);
        else if (!other->areAllConnected())
            other->backtrackToOrigin();
    }
}

engine::Task RoadSortBoard::playBoosterWidget(BoardBoosterWidget widget) {
    // Pauses are counted, so releasing this one leaves input off while another is still held.
    std::shared_ptr<ReleaseFlag> pause = pauseInput();
    if (BoardLevel* level = TransformUtils::findParent<BoardLevel>(&transform(), true))
        level->playBoosterWidget(widget, getCenterWorldPosition());
    co_await engine::waitSeconds(kBoosterAnimationSeconds);
    pause->release();
}

engine::Task RoadSortBoard::doAutoFill(bool animate) {
    if (!levelMeta) co_return;
    if (animate) co_await playBoosterWidget(BoardBoosterWidget::Brush);
    // The record is tested again because the widget takes a second, during which it may have been
    // dropped.
    if (!levelMeta) co_return;
    DrawablePathGroup* chosen = nullptr;
    for (size_t i = 0; i < levelMeta->pathGroups.size(); ++i) {
        DrawablePathGroup* group = groupAt(i);
        // Equal lengths do not replace the choice, so the first wins: with unfinished solutions of
        // 5, 7 and 7 cells, index 1 is taken.
        if (!group || (chosen && group->solutionPath.size() <= chosen->solutionPath.size())) continue;
        // Only a road that would be taken is asked whether it is finished.
        if (!isRoadFinished(i)) chosen = group;
    }
    if (!chosen) co_return;
    solveGroup(chosen);
    // Locking follows the solving, so it applies to the parts in the group's list afterwards.
    // Crossed roads that were solved along the way are not locked here.
    for (const auto& part : chosen->drawablePaths)
        if (part) part->setLockedFirmly(true);
}

void RoadSortBoard::showHint(bool onlyOne, float delay) {
    // Listeners hear of the request at once, before the delay and even if no hint appears in the
    // end.
    hintRequested.invoke(onlyOne, delay);
    startTask(doShowHint(delay, onlyOne));
}

bool RoadSortBoard::isHintCurrentlyShown() const {
    const BoardLevel* level = TransformUtils::findParent<BoardLevel>(&transform(), true);
    return level && level->isDrawPathHintShown();
}

std::vector<size_t> RoadSortBoard::chooseHintRoads(bool onlyOne) const {
    std::vector<size_t> roads;
    if (!levelMeta) return roads;
    const size_t count = levelMeta->pathGroups.size();
    if (onlyOne) {
        // Being optional, the choice can fall on a road with an empty solution, which a comparison
        // with a longest length of 0 would pass over.
        std::optional<size_t> chosen;
        size_t longest = 0;
        for (size_t i = 0; i < count; ++i) {
            const DrawablePathGroup* group = groupAt(i);
            if (!group || isRoadFinished(i)) continue;
            if (!chosen || group->solutionPath.size() > longest) {
                chosen = i;
                longest = group->solutionPath.size();
            }
        }
        if (chosen) return {*chosen};
    }
    // Also reached with `onlyOne` when no road is unfinished. Every index is listed, emptied
    // entries included.
    for (size_t i = 0; i < count; ++i)
        roads.push_back(i);
    return roads;
}

engine::Task RoadSortBoard::doShowHint(float delay, bool onlyOne) {
    co_await engine::waitSeconds(delay);
    // Checked after the delay rather than at the request, so a hint that came up in the meantime
    // keeps this one from showing.
    if (!levelMeta || isHintCurrentlyShown()) co_return;
    BoardLevel* level = TransformUtils::findParent<BoardLevel>(&transform(), true);
    if (!level) co_return;
    engine::GameObject* hint = level->createDrawPathHint(*this, chooseHintRoads(onlyOne));
    if (hint) levelMeta->containers.emplace_back(hint);
}

engine::Task RoadSortBoard::doErase(bool animate) {
    if (!levelMeta) co_return;
    if (animate) co_await playBoosterWidget(BoardBoosterWidget::Hammer);
    if (!levelMeta) co_return;
    // The first road of a board is never erased.
    auto shortest = [this](bool unfinishedOnly) {
        // Index 0 doubles as "none found", which works because the search starts at 1.
        size_t best = 0;
        const DrawablePathGroup* bestGroup = nullptr;
        for (size_t i = 1; i < levelMeta->pathGroups.size(); ++i) {
            const DrawablePathGroup* group = groupAt(i);
            if (!group || (unfinishedOnly && isRoadFinished(i))) continue;
            if (!bestGroup || group->solutionPath.size() < bestGroup->solutionPath.size()) {
                best = i;
                bestGroup = group;
            }
        }
        return bestGroup ? best : 0;
    };
    // Unfinished roads go first, whatever their length: with index 1 unfinished at 8 cells and
    // index 2 finished at 5, index 1 is erased. The second pass, over all roads from index 1, runs
    // when the first finds none.
    size_t chosen = shortest(true);
    if (chosen == 0) chosen = shortest(false);
    if (chosen == 0) co_return;
    eraseRoad(chosen);
}

void RoadSortBoard::eraseRoad(size_t i) {
    auto destroyEntry = [](auto& list, size_t index) {
        if (index >= list.size()) return;
        if (auto* component = list[index].get()) engine::destroy(&component->gameObject());
        // The entry is emptied, not removed, so later roads keep their index across all the lists.
        list[index] = {};
    };
    destroyEntry(levelMeta->pathGroups, i);
    // The goal is cleared in place and stays in its list, unlike the other entries, so
    // isRoadFinished() can still ask it.
    if (i < levelMeta->pathGoals.size())
        if (auto* goal = dynamic_cast<PathAgentGoal*>(levelMeta->pathGoals[i].get())) goal->clear();
    destroyEntry(levelMeta->pathVisualizers, i);
    destroyEntry(levelMeta->agentSpawners, i);
    destroyEntry(levelMeta->agentSwallowers, i);

    auto& pedestrians = levelMeta->pedestrians;
    auto isEmpty = [](const BoardPedestrianRecord& p) {
        return !p.path && !p.spawner && !p.swallower && !p.pathVisualizer && !p.agentVisualizer &&
               !p.pedestrianPath;
    };
    for (BoardPedestrianRecord& record : pedestrians) {
        // Emptied records are passed over before the index is compared, so a leftover index in one
        // cannot match and end the search early.
        if (isEmpty(record) || record.pickUpPathIndex != int(i)) continue;
        // The handles are copied out and the record emptied before anything is destroyed, so code
        // that runs during destruction no longer finds them in the record.
        const BoardPedestrianRecord taken = record;
        record = {};
        for (const auto* handle : {&taken.path, &taken.spawner, &taken.swallower, &taken.pathVisualizer,
                                   &taken.agentVisualizer, &taken.pedestrianPath})
            if (auto* component = handle->get()) engine::destroy(&component->gameObject());
        // One record at most is removed per erased road.
        break;
    }
    // Comes last, when the road's entries are already emptied, so the redraw starts from the
    // updated record.
    levelMeta->redrawBoardCells();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadSortBoard)
