/*
 * Picks the visualizer type for a vehicle and draws each piece of its road, either as a
 * single-cell marker or as a road that dips into open markers at the ends of its path group. A
 * draw first adds the guide arrows that are allowed, then chooses between marker and road by the
 * number of cells. After a refresh has drawn the pieces, the path parts are checked for touches
 * while firmly locked, and a lock animation limited by a cooldown may follow. Subclasses vary the
 * look through the drawer's view, the curve setting and the creation of markers.
 */
#include "game/roadsort/levels/visuals/CarPathVisualizers.h"

#include <algorithm>

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameManager.h"
#include "game/roadsort/board/BoardPathUtils.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/services/VibrationManager.h"
#include "game/ui/TextSpeechBubble.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

const engine::TypeInfo& CarPathVisualizer::typeFor(CarBodyType body, bool subwayMapGraphics) {
    // The subway map look overrides the body: a Tram gives TrainPathVisualizer normally but
    // SubwayMapPathVisualizer when the look is on.
    if (subwayMapGraphics) return SubwayMapPathVisualizer::staticType();
    switch (body) {
        case CarBodyType::BulletTrain:
            return BulletTrainPathVisualizer::staticType();
        case CarBodyType::Locomotive:
        case CarBodyType::TrainWagon:
        case CarBodyType::Tram:
            return TrainPathVisualizer::staticType();
        case CarBodyType::Camel:
            return WideLinePathVisualizer::staticType();
        default:
            return CarPathVisualizer::staticType();
    }
}

RoadDrawer* CarPathVisualizer::createRoadDrawer() {
    RoadDrawer* drawer = PathVisualizer::createRoadDrawer();
    // addRoadView is the hook that the styled subclasses override; when it returns null, the
    // drawer keeps the roadVisual it came with.
    if (RoadSortRoadView* view = addRoadView(drawer->gameObject())) drawer->roadVisual = view;
    return drawer;
}

namespace {

bool subwayMap() {
    const FeatureFlags* flags = FeatureFlags::Instance();
    return flags && flags->subwayMapGraphics.enabled();
}

engine::Vector3 unitOrZero(engine::Vector3 v) {
    // A vector of almost no length has no usable direction, so two coinciding points give zero and
    // the dip then pulls nothing back.
    return v.magnitude() <= 1e-5f ? engine::Vector3::zero() : v.normalized();
}

}  // namespace

PathSingleCellVisual* CarPathVisualizer::createSingleCellVisual(IntVec2 cell) {
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    if (!refs) return nullptr;
    return makeSingleCellVisual(
        subwayMap() ? refs->subwayPathSingleCellVisual.get() : refs->roadPathSingleCellVisual.get(), cell);
}

PathSingleCellVisual* TutorialCarPathVisualizer::createSingleCellVisual(IntVec2 cell) {
    PathSingleCellVisual* marker = CarPathVisualizer::createSingleCellVisual(cell);
    // The first marker made while no bubble exists gets the bubble as its child, so kBubbleHeight
    // is measured from that marker; later markers come back without one.
    if (!marker || textSpeechBubble) return marker;
    auto* bubble =
        PrefabUtils::newGameObjectWithComponent<TextSpeechBubble>(&marker->transform(), "TextSpeechBubble");
    bubble->message = kMessage;
    bubble->life = kBubbleLife;
    bubble->transform().setLocalPosition(engine::Vector3::up() * kBubbleHeight);
    textSpeechBubble = &bubble->gameObject();
    return marker;
}

void CarPathVisualizer::refresh() {
    // The base class goes first because the lock below is placed on the curve of a road that must
    // already be drawn.
    PathVisualizer::refresh();
    if (!visible) return;
    for (const RoadWrapper& road : roads) {
        for (const PathState& state : road.pathStates) {
            // Only a part that still belongs to the group is asked about its touch; a state whose
            // path has gone or left the group finds no match and is skipped.
            DrawablePath* part = nullptr;
            if (DrawablePathGroup* group = paths.get())
                for (const auto& candidate : group->drawablePaths)
                    if (candidate.get() == state.path.get()) part = candidate.get();
            // Reading the flag clears it.
            if (!part || !part->getDidTouchWhileFirmlyLocked()) continue;
            const RoadDrawer* drawer = road.roadDrawer.get();
            const RoadSortRoad* drawn = drawer ? drawer->getRoad() : nullptr;
            // Time 0.5 puts the lock at the middle of the curve, and the raise lifts it above the
            // road surface.
            if (drawn && drawn->bezierPath)
                showLock(drawn->bezierPath->path().getPointAtTime(0.5f) + engine::Vector3::up() * kLockRaise);
            break;
        }
    }
}

bool CarPathVisualizer::canDrawArrows() const {
    GameManager* manager = GameManager::Instance();
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    if (!manager || !refs) return false;
    const int attained = manager->getAttainedLevelIndex();
    return attained >= 1 && attained - 1 <= int(refs->tutorialLevelDefinitions.size());
}

PathArrowVisual* CarPathVisualizer::makeArrow(bool atTheEnd) {
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    const engine::GameObject* prefab = refs ? refs->pathArrowVisual.get() : nullptr;
    engine::GameObject* made = prefab ? engine::instantiate(*prefab, &transform()) : nullptr;
    auto* arrow = made ? made->getComponent<PathArrowVisual>() : nullptr;
    if (!arrow) {
        // An instance without a PathArrowVisual is removed here, since no handle would hold it and
        // nothing could clean it up later.
        if (made) engine::destroy(made);
        return nullptr;
    }
    arrow->group = paths;
    arrow->solutionPath = paths ? paths->solutionPath : std::vector<IntVec2>{};
    arrow->color = colorType;
    arrow->showAtTheEnd = atTheEnd;
    // Made after the level loaded: it takes its place now.
    arrow->forceInitialize();
    return arrow;
}

void CarPathVisualizer::drawArrows() {
    if (!canDrawArrows()) return;
    const DrawablePathGroup* group = paths.get();
    if (!group || group->drawablePaths.empty()) return;
    const auto longerThanOne = [](const DrawablePath* part) { return part && part->cells().size() > 1; };
    // Each arrow is made only while its handle is empty. The start arrow depends on the first part
    // and the end arrow on the last: with parts of 1 and 4 cells and
    // allowDrawingArrowWhenCellInCenter off, there is no start arrow, and an end arrow only if
    // allowDrawingArrowAtEnd is set.
    if (!startPathArrowVisual &&
        (longerThanOne(group->drawablePaths.front().get()) || allowDrawingArrowWhenCellInCenter))
        startPathArrowVisual = makeArrow(false);
    if (!endPathArrowVisual && allowDrawingArrowAtEnd &&
        (longerThanOne(group->drawablePaths.back().get()) || allowDrawingArrowWhenCellInCenter))
        endPathArrowVisual = makeArrow(true);
}

void CarPathVisualizer::setObserved(bool observed) {
    PathVisualizer::setObserved(observed);
    if (!observed && startPathArrowVisual) {
        engine::destroy(&startPathArrowVisual->gameObject());
        startPathArrowVisual = {};
    }
}

void CarPathVisualizer::handleHintShown(RoadDrawPathHint* hint) {
    (void)hint;
    for (const auto* arrow : {&startPathArrowVisual, &endPathArrowVisual})
        if (PathArrowVisual* shown = arrow->get()) shown->setRaiseArrow(true);
}

void CarPathVisualizer::onDestroy() {
    PathVisualizer::onDestroy();
    for (auto* arrow : {&startPathArrowVisual, &endPathArrowVisual})
        if (*arrow) engine::destroy(&(*arrow)->gameObject());
}

void CarPathVisualizer::draw(const std::vector<IntVec2>& allCells, RoadWrapper& road, engine::Vector2 pivot,
                             bool extendStart, bool extendEnd) {
    drawArrows();
    if (allCells.empty()) return;
    // A single cell gives no line to draw a road along, so a drawer left from a longer piece is
    // destroyed. Its handle is cleared too, so that a new drawer is made once the piece has
    // several cells again.
    if (allCells.size() == 1 || !board) {
        if (RoadDrawer* drawer = road.roadDrawer.get()) engine::destroy(&drawer->gameObject());
        road.roadDrawer = {};
        PathSingleCellVisual* marker = getSingleCellVisual(allCells.front());
        // A marker already on the cell is reused; a new one is made only if the road has no visual
        // either, and is then recorded both in the shared list and on the road.
        if (!road.visual && !marker) {
            marker = createSingleCellVisual(allCells.front());
            if (marker) singleCellVisuals.emplace_back(marker);
            road.visual = marker;
        }
        if (marker) marker->setOpen(false);
        return;
    }
    if (!road.roadDrawer) road.roadDrawer = createRoadDrawer();
    std::vector<engine::Vector3> points =
        PathUtils::getPathPoints(*board, allCells, true, engine::Vector2{0.0f, 0.0f}, pivot, extendStart,
                                 extendEnd, isMoreCurvedPath());

    // The group's ends: the first cell of its first part and the last cell of its last.
    const DrawablePathGroup* group = paths.get();
    std::vector<IntVec2> ends;
    if (group && !group->drawablePaths.empty()) {
        const DrawablePath* first = group->drawablePaths.front().get();
        const DrawablePath* last = group->drawablePaths.back().get();
        if (first && !first->cells().empty()) ends.push_back(first->cells().front());
        if (last && !last->cells().empty()) ends.push_back(last->cells().back());
    }
    // A joint between two parts is no group end: with parts running from A to B and from B to C,
    // only A and C qualify, so a piece that stops at B stays level there. An end outside the board
    // never dips.
    const auto isEnd = [&](IntVec2 cell) {
        return std::find(ends.begin(), ends.end(), cell) != ends.end() &&
               board->isWithinBounds(cell.x, cell.y);
    };
    // The pull is turned from cells into world units: cells of size 2 give 0.7, and without a grid
    // a cell counts as 1.
    const float pull = kTunnelPullBack * (board->grid ? board->grid->totalCellSize() : 1.0f);
    const bool subway = subwayMap();
    // The road dips only into a tunnel mouth that is there to take it.
    const auto dip = [&](size_t endIndex, size_t nextIndex, IntVec2 cell) {
        PathSingleCellVisual* marker = getSingleCellVisual(cell);
        if (!marker || points.size() < 2) return;
        engine::Vector3& end = points[endIndex];
        engine::Vector3& next = points[nextIndex];
        // The direction must be taken before either point moves. With cell size 1, an end at
        // (3,0,0) and the next point at (2,0,0), d is (1,0,0): the end drops to (3,-0.65,0) and
        // the next point goes back to (1.65,0,0). In the subway look the end is pulled back as
        // well, to (2.65,-0.65,0).
        const engine::Vector3 d = unitOrZero(end - next);  // from the inner point towards the end
        end = subway ? engine::Vector3{end.x - d.x * pull, kTunnelDepth - d.y * pull, end.z - d.z * pull}
                     : engine::Vector3{end.x, kTunnelDepth, end.z};
        next -= d * pull;
        marker->setOpen(true);
    };
    // Both dips change the points in place, so they have to come before drawRoad. With only two
    // points, the second dip takes its direction from points the first has already moved.
    if (isEnd(allCells.back())) dip(points.size() - 1, points.size() - 2, allCells.back());
    if (isEnd(allCells.front())) dip(0, 1, allCells.front());
    road.roadDrawer->drawRoad(points);
}

void CarPathVisualizer::showLock(engine::Vector3 position) {
    // While the cooldown refuses, there is neither vibration nor lock. The vibration comes before
    // the prefab lookup, so it is felt even when there is no lock to show.
    if (!lockCooldown.canActivate()) return;
    VibrationManager::vibrateWarning();
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    const engine::GameObject* prefab = refs ? refs->lockQuad.get() : nullptr;
    if (!prefab) return;
    engine::Transform* parent = level ? &level->transform() : &transform();
    engine::GameObject* lock = engine::instantiate(*prefab, position, prefab->transform().rotation(), parent);
    if (!lock) return;
    engine::Transform* t = &lock->transform();
    // The size is read before the scale goes to zero because it is the target of the growth; read
    // afterwards, the lock would grow to zero and stay invisible.
    const engine::Vector3 size = t->localScale();
    t->setLocalScale(engine::Vector3::zero());
    // Growing, holding and shrinking take 0.25, 1 and 0.25 seconds, so the lock is destroyed after
    // 1.5 seconds.
    engine::Tweens::sequence()
        .append(engine::tween::scale(t, size, 0.25f))
        .appendInterval(1.0f)
        .append(engine::tween::scale(t, engine::Vector3::zero(), 0.25f))
        .onComplete([lock = engine::Handle<engine::GameObject>(lock)] {
            // The callback holds a handle instead of a raw pointer because the lock may be gone
            // before the sequence completes, for instance together with its parent.
            if (lock) engine::destroy(lock.get());
        });
    engine::Vector3 e = t->localEulerAngles();
    const engine::Vector3 swing{0.0f, 0.0f, 20.0f};
    // Starting from +20 degrees about z makes the rounds join without a jump: each goes to -20 and
    // back to +20 in half a second.
    t->setLocalEulerAngles(e + swing);
    engine::Tweens::sequence()
        .append(engine::tween::localRotate(t, e - swing, 0.25f))
        .append(engine::tween::localRotate(t, e + swing, 0.25f))
        .setLoops(-1);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::CarPathVisualizer)
PP_TYPE_IMPL(RoadSort::BulletTrainPathVisualizer)
PP_TYPE_IMPL(RoadSort::LinePathVisualizer)
PP_TYPE_IMPL(RoadSort::SubwayMapPathVisualizer)
PP_TYPE_IMPL(RoadSort::TrainPathVisualizer)
PP_TYPE_IMPL(RoadSort::WideLinePathVisualizer)
PP_TYPE_IMPL(RoadSort::TutorialCarPathVisualizer)
PP_TYPE_IMPL(RoadSort::TutorialTargetArrowCarPathVisualizer)
