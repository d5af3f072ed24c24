/*
 * Keeps one looping hand animation running for the road now hinted. A polling task calls tick,
 * which drops a finished road and passes the next open one to showHint; that sets the current
 * index first, because outlinePath and tracedCells read it. outlinePath turns the solution cells
 * into a path, and a tween sequence moves the trail along it while the hand image follows the
 * trail. Path and trail are children of the hint and go with it, but the hand sits under the HUD
 * canvas and has to be destroyed separately.
 */
#include "game/roadsort/levels/RoadDrawPathHint.h"

#include <algorithm>

#include "engine/bezier/bezier_path.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "game/core/ColorTypeHelper.h"
#include "game/core/Level.h"
#include "game/core/PrefabRefs.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/grid/paths/PathUtils.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "game/ui/UIManager.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

void RoadDrawPathHint::initialize() {
    startTask(monitor());
}

engine::Task RoadDrawPathHint::monitor() {
    // Ends for good once the hint is found inactive or disabled before a wait.
    while (isActiveAndEnabled()) {
        // The wait comes before the tick, so a new hint first looks for an open road half a second
        // after it starts.
        co_await engine::waitSeconds(kPollSeconds);
        tick();
    }
}

bool RoadDrawPathHint::isRoadFinished(size_t index) const {
    // A road that is gone (erased) or has no goal has nothing left to show.
    if (index >= pathGroups.size() || !pathGroups[index]) return true;
    // The goal list may be shorter than the group list; a missing entry reads as no goal, which
    // counts as finished.
    const PathAgentGoal* goal = index < pathGoals.size() ? pathGoals[index].get() : nullptr;
    return !goal || goal->isGoalComplete();
}

void RoadDrawPathHint::tick() {
    // The handle check also catches a group destroyed since its hint began whose list entry now
    // holds another group.
    if (currentIndex_ >= 0 && (isRoadFinished(size_t(currentIndex_)) || !currentDrawnPath)) {
        hideHint();
        currentIndex_ = -1;
        currentDrawnPath = nullptr;
    }
    if (currentIndex_ < 0) {
        // The search starts at road 0 each time, so the open road with the lowest index wins. With
        // road 0 complete, road 1 erased and road 2 open, it calls showHint(2) and stops.
        for (size_t i = 0; i < pathGroups.size(); ++i)
            if (!isRoadFinished(i)) {
                showHint(i);
                break;
            }
    }
    // Still -1 after the search means no road is open. The destroy after hideText covers a hint
    // that never made a message, for which hideText destroys nothing.
    if (currentIndex_ < 0) {
        hideText();
        engine::destroy(&gameObject());
    }
}

void RoadDrawPathHint::showHint(size_t index) {
    if (index >= pathGroups.size()) return;
    // From here on tick keeps to this road until it is finished, even when outlinePath finds
    // nothing to trace.
    currentIndex_ = int(index);
    currentDrawnPath = pathGroups[index];
    outlinePath();
    showText();
}

void RoadDrawPathHint::showText() {
    // One message serves all roads, so it stays up when the hint moves on.
    if (hintText) return;
    // The message lives in the level's HUD; a level without one shows the hand alone.
    Level* level = TransformExtensionsPR::findLevelParent(&transform());
    if (!level || !dynamic_cast<UIManager*>(level->levelUi.get())) return;
    const PrefabRefs* prefabs = PrefabRefs::Instance();
    if (!prefabs || !prefabs->levelMessageText.get()) {
        engine::Log::error("RoadDrawPathHint: PrefabRefs has no levelMessageText template; no hint text",
                           this);
        return;
    }
    hintText = gameObject().addComponent<ShowLevelMessageText>();
    hintText->showText(kText);
}

void RoadDrawPathHint::hideText() {
    if (ShowLevelMessageText* text = hintText.get()) engine::destroy(&text->gameObject());
    hintText = nullptr;
}

void RoadDrawPathHint::hideHint() {
    // The sequence goes first: left running, it would keep moving the trail and switch emitting on
    // again.
    handTween.kill();
    destroyHand();
    if (engine::TrailRenderer* trail = handFollowedObj.get()) {
        trail->clear();
        trail->emitting = false;
    }
}

void RoadDrawPathHint::onDestroy() {
    handTween.kill();
    destroyHand();
}

void RoadDrawPathHint::destroyHand() {
    ImageFollowingWorldTarget* hand = handImage.get();
    // The handle is emptied first, so a second call, as when onDestroy follows hideHint, finds no
    // hand and returns.
    handImage = nullptr;
    if (!hand) return;
    // Taken off at once: it follows the trail, which may go before the end of the frame.
    hand->gameObject().setActive(false);
    engine::destroy(&hand->gameObject());
}

std::vector<IntVec2> RoadDrawPathHint::tracedCells() const {
    std::vector<IntVec2> cells;
    const RoadSortBoard* b = board.get();
    // Cells the board rejects are dropped and the rest keep their order. Of three solution cells
    // with one off the board, two remain, which is just enough for outlinePath to trace.
    if (!b || currentIndex_ < 0 || size_t(currentIndex_) >= solutionPaths.size()) return cells;
    for (IntVec2 cell : solutionPaths[size_t(currentIndex_)])
        if (b->isWithinBounds(cell.x, cell.y)) cells.push_back(cell);
    return cells;
}

void RoadDrawPathHint::placeTrail(float time) {
    engine::TrailRenderer* trail = handFollowedObj.get();
    engine::PathCreator* path = bezierPath.get();
    if (!trail || !path || !path->hasPath()) return;
    trail->transform().setPosition(
        path->path().getPointAtTime(std::clamp(time, 0.0f, 1.0f), engine::EndOfPathInstruction::Stop) +
        kTrailOffset);
}

void RoadDrawPathHint::outlinePath() {
    if (engine::PathCreator* old = bezierPath.get()) engine::destroyImmediate(&old->gameObject());
    bezierPath = nullptr;
    handTween.kill();
    // Reset here so that drawSeconds() reports 0 after either early return below.
    drawSeconds_ = 0.0f;
    const size_t index = size_t(currentIndex_);
    const std::vector<IntVec2> cells = tracedCells();
    RoadSortBoard* b = board.get();
    if (cells.size() < 2 || !b || !b->grid) {
        // Nothing to trace on the board: the hand and trail stay away from this road.
        hideHint();
        return;
    }
    const std::vector<engine::Vector3> points =
        PathUtils::getPathPoints(*b->grid, cells, true, {0, 0}, {0, 0}, false, false, false);

    engine::GameObject* pathObject = PrefabUtils::newGameObject(&transform(), "Path");
    auto* creator = pathObject->addComponent<engine::PathCreator>();
    creator->setBezierPath(engine::BezierPath(points, false, engine::PathSpace::xyz));
    creator->setVertexPathAccuracy(0.0f, 0.0f);
    bezierPath = creator;

    RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    // The trail is made once and reused for later roads. hideHint destroys the hand, so the block
    // further down makes a new one.
    if (!handFollowedObj && refs && refs->boardHintTrailRenderer.get()) {
        engine::GameObject* trailObject =
            engine::instantiate(*refs->boardHintTrailRenderer.get(), &transform());
        handFollowedObj = trailObject ? trailObject->getComponent<engine::TrailRenderer>() : nullptr;
    }
    engine::TrailRenderer* trail = handFollowedObj.get();
    if (!trail) {
        engine::Log::error("RoadDrawPathHint: RoadSortPrefRefs has no boardHintTrailRenderer with a trail",
                           this);
        return;
    }
    // Emission stops and old points go before the trail jumps to the new road, or it would draw a
    // streak between the two.
    trail->emitting = false;
    trail->clear();
    if (!handImage && refs && refs->handImage.get()) {
        Level* level = TransformExtensionsPR::findLevelParent(&transform());
        auto* hud = level ? dynamic_cast<UIManager*>(level->levelUi.get()) : nullptr;
        engine::Canvas* canvas = hud ? hud->canvas.get() : nullptr;
        if (canvas) {
            engine::GameObject* hand = engine::instantiate(*refs->handImage.get(), &canvas->transform());
            handImage = hand ? hand->getComponent<ImageFollowingWorldTarget>() : nullptr;
            if (ImageFollowingWorldTarget* follower = handImage.get())
                follower->followedTransform = &trail->transform();
        }
    }

    PathVisualizer* visualizer = index < pathVisualizers.size() ? pathVisualizers[index].get() : nullptr;
    if (visualizer) visualizer->handleHintShown(this);
    const Common::ColorType colorType = visualizer ? visualizer->colorType : Common::ColorType::Unknown;
    engine::Color color = Common::ColorTypeHelper::getColor(colorType);
    color.r += kTrailLift;
    color.g += kTrailLift;
    color.b += kTrailLift;
    trail->material()->setColor(color);

    const engine::VertexPath& vertexPath = creator->path();
    const float length = vertexPath.length();
    // A path 6 units long takes 3 seconds to draw, and each point of its trail then lasts 2.25
    // seconds.
    drawSeconds_ = length * kSecondsPerUnit;
    progress_ = 0.0f;
    // Needs bezierPath, set above. The trail has to be in place before the hand takes its position
    // from it.
    placeTrail(0.0f);
    trail->time = drawSeconds_ * kTrailLifeShare;
    if (ImageFollowingWorldTarget* hand = handImage.get(); hand && engine::Camera::main())
        hand->updatePosition();

    // Loop wraps time 1 round to the beginning of the path, so this is the point the trail returns
    // to.
    const engine::Vector3 start =
        vertexPath.getPointAtTime(1.0f, engine::EndOfPathInstruction::Loop) + kTrailOffset;
    engine::TweenHandle draw = engine::Tweens::to(
                                   this, [this] { return progress_; },
                                   [this](float t) {
                                       progress_ = t;
                                       placeTrail(t);
                                   },
                                   1.0f, drawSeconds_)
                                   .setEase(engine::Ease::Linear);
    engine::TweenHandle back = engine::tween::move(&trail->transform(), start, kReturnSeconds);
    engine::TrailRenderer* emitter = trail;
    // Emission is on only while drawing, so the quick move back to the start leaves no line across
    // the board.
    handTween = engine::Tweens::sequence()
                    .appendCallback([emitter] { emitter->emitting = true; })
                    .append(draw)
                    .appendCallback([emitter] { emitter->emitting = false; })
                    .append(back)
                    .setLoops(-1)
                    .setTarget(trail);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadDrawPathHint)
