/*
 * Keeps an arrow swaying at a pick-up cell and turns it to match the end the road is being drawn
 * from. initialize() resolves the road from the board's record, and refresh() recomputes position,
 * heading and tween from scratch. A polling task calls refresh() again when the drawing side
 * changes. The flipped flag is the memory between polls: it keeps its value while neither middle
 * part is touched.
 */
#include "game/roadsort/levels/visuals/PathArrowVisualAtBusStop.h"

#include <algorithm>

#include "engine/math/quaternion.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/ColorTypeHelper.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/PedestrianCarPickupSwallower.h"

namespace RoadSort {

namespace {

// Looking along 3 * dir + bend: mostly along the road, a little into the bend before or after it.
engine::Quaternion lookAlong(IntVec2 dir, IntVec2 bend) {
    // With dir (1,0) and bend (0,1) the look is (3,0,1), about 18 degrees off the road. A bend
    // equal to dir, or zero, looks straight along it.
    const engine::Vector3 look{float(3 * dir.x + bend.x), 0.0f, float(3 * dir.y + bend.y)};
    return look.sqrMagnitude() > 0.0f ? engine::Quaternion::lookRotation(look)
                                      : engine::Quaternion::identity();
}

}  // namespace

void PathArrowVisualAtBusStop::describe(engine::TypeBuilder<PathArrowVisualAtBusStop>& t) {
    t.field("visualizer", &PathArrowVisualAtBusStop::visualizer)
        .field("group", &PathArrowVisualAtBusStop::group)
        .field("arrow", &PathArrowVisualAtBusStop::arrow);
}

const BoardPedestrianRecord* PathArrowVisualAtBusStop::findRecord() const {
    const BusStopPathVisualizer* owner = visualizer.get();
    const RoadSortBoard* board = owner ? owner->board.get() : nullptr;
    if (!board || !board->levelMeta) return nullptr;
    // Records are matched by identity of the visualizer, so the first one that refers to this
    // arrow's owner is used.
    for (const BoardPedestrianRecord& record : board->levelMeta->pedestrians)
        if (record.pathVisualizer.get() == owner) return &record;
    return nullptr;
}

void PathArrowVisualAtBusStop::initialize() {
    if (const BoardPedestrianRecord* record = findRecord()) {
        // findRecord found the board's record, so the visualizer, its board and the record are there.
        const auto& groups = visualizer->board->levelMeta->pathGroups;
        // The index comes from level data, so a negative or too large one leaves group as it was.
        if (record->pickUpPathIndex >= 0 && size_t(record->pickUpPathIndex) < groups.size())
            group = dynamic_cast<DrawablePathGroup*>(groups[size_t(record->pickUpPathIndex)].get());
    }
    if (arrow && visualizer)
        if (const auto material = arrow->material())
            material->setColor(Common::ColorTypeHelper::getColor(visualizer->colorType));
    // Both this call and refresh() read group, so the lookup above has to come first.
    flipped = shouldBeFlipped();
    refresh();
    startTask(doMonitorFlipped());
}

bool PathArrowVisualAtBusStop::shouldBeFlipped() const {
    const DrawablePathGroup* g = group.get();
    // The near and far roles of indices 1 and 2 are applied to roads of exactly four parts; with
    // another count the current side is kept.
    if (!g || g->drawablePaths.size() != 4) return flipped;
    const DrawablePath* nearPart = g->drawablePaths[1].get();
    const DrawablePath* farPart = g->drawablePaths[2].get();
    if (farPart && farPart->isTouchDown()) return true;
    // The far part was ruled out above, so a touched near part gives false and no touch at all
    // keeps the last answer. If both are touched, the far part wins.
    return !(nearPart && nearPart->isTouchDown()) && flipped;
}

void PathArrowVisualAtBusStop::setFlipped(bool b, bool forceRefresh) {
    // forceRefresh rebuilds the placement and restarts the sway even when the side is unchanged.
    if (b == flipped && !forceRefresh) return;
    flipped = b;
    refresh();
}

void PathArrowVisualAtBusStop::setVisible(bool b) {
    if (b == visible) return;
    visible = b;
    if (arrow) arrow->gameObject().setActive(b);
}

engine::Task PathArrowVisualAtBusStop::doMonitorFlipped() {
    while (true) {
        co_await engine::waitSeconds(kFlipCheckInterval);
        // A disabled arrow skips the check but keeps the loop alive, so polling resumes once it is
        // enabled.
        if (!isActiveAndEnabled()) continue;
        const bool now = shouldBeFlipped();
        if (now != flipped) {
            flipped = now;
            refresh();
        }
    }
}

void PathArrowVisualAtBusStop::refresh() {
    const BoardPedestrianRecord* record = findRecord();
    const DrawablePathGroup* g = group.get();
    const auto* swallower =
        record ? dynamic_cast<const PedestrianCarPickupSwallower*>(record->swallower.get()) : nullptr;
    const RoadSortBoard* board = visualizer ? visualizer->board.get() : nullptr;
    if (!record || !g || !swallower || !board || !board->grid) {
        gameObject().setActive(false);
        return;
    }
    // This is a copy because the reversal below must not alter the group's own solution.
    std::vector<IntVec2> solution = g->solutionPath;
    if (flipped) std::reverse(solution.begin(), solution.end());
    const auto onSolution = [&solution](IntVec2 cell) {
        return std::find(solution.begin(), solution.end(), cell) != solution.end();
    };
    // The search runs in the order of pickUpCells, so if several lie on the solution the first
    // listed is chosen, not the first along the road.
    const auto pickUp =
        std::find_if(swallower->pickUpCells.begin(), swallower->pickUpCells.end(), onSolution);
    if (pickUp == swallower->pickUpCells.end()) {
        gameObject().setActive(false);
        return;
    }
    const IntVec2 p = *pickUp;
    const size_t b = size_t(std::find(solution.begin(), solution.end(), p) - solution.begin());
    // The last cell of the solution has no next step, hence no direction to point in.
    if (b + 1 >= solution.size()) {
        gameObject().setActive(false);
        return;
    }
    const IntVec2 dir = solution[b + 1] - p;
    // Finds a bend at most two steps back, the nearer one taking precedence. For (0,0), (0,1),
    // (1,1), (2,1), (2,2) with p at (1,1), dir is (1,0), the step into p is the same, and the one
    // before gives in = (0,1).
    IntVec2 in = dir;
    if (b >= 1 && p - solution[b - 1] != dir)
        in = p - solution[b - 1];
    else if (b >= 2 && solution[b - 1] - solution[b - 2] != dir)
        in = solution[b - 1] - solution[b - 2];
    // Looks one step past the next cell. In the same example the step from (2,1) to (2,2) gives
    // out = (0,1); zero means no bend, or no cell there.
    IntVec2 out{0, 0};
    if (b + 2 < solution.size() && solution[b + 2] - solution[b + 1] != dir)
        out = solution[b + 2] - solution[b + 1];

    const engine::Vector3 centre = board->grid->getWorldCellPosition(p, true, true);
    engine::Transform* t = &transform();
    const engine::Quaternion restLook = lookAlong(dir, in);
    t->setPosition(centre);
    t->setRotation(restLook);

    // The previous sway loops forever, so it must be stopped before a new one drives the same
    // transform.
    tween.kill();
    const engine::Vector3 swayed =
        centre + engine::Vector3{kSwayDistance * float(dir.x), 0.0f, kSwayDistance * float(dir.y)};
    // Each join runs alongside the append before it, so move and turn share a leg and one cycle
    // lasts 1.5 seconds. It ends at centre and restLook, where the next loop begins, so there is
    // no jump.
    tween = engine::Tweens::sequence()
                .append(engine::tween::move(t, swayed, kSwayOutSeconds).setEase(engine::Ease::Linear))
                .join(engine::tween::rotateQuaternion(t, lookAlong(dir, out), kSwayOutSeconds)
                          .setEase(engine::Ease::Linear))
                .append(engine::tween::move(t, centre, kSwayBackSeconds))
                .join(engine::tween::rotateQuaternion(t, restLook, kSwayBackSeconds))
                .setLoops(-1)
                .setTarget(this);
}

void PathArrowVisualAtBusStop::onDestroy() {
    // An endless sequence would otherwise outlive the transform it moves.
    tween.kill();
}

}  // namespace RoadSort
