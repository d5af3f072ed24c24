#include "game/roadsort/board/CarSwallower.h"

#include "engine/tween/transform_tweens.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentSpawner.h"

namespace RoadSort {

namespace {

engine::Task hidePassengersAfter(engine::Handle<PathAgentVisual> visual, float delay) {
    co_await engine::waitSeconds(delay);
    if (PathAgentVisual* v = visual.get()) v->hidePassengers();
}

}  // namespace

void CarSwallower::describe(engine::TypeBuilder<CarSwallower>& t) {
    t.field("agentVisualizer", &CarSwallower::agentVisualizer);
}

bool CarSwallower::roadEndsOnBoard() const {
    const PathAgentSpawner* owner = spawner.get();
    const RoadSortBoard* board = owner ? owner->board.get() : nullptr;
    if (!owner || !board || owner->cells.empty()) return false;
    const IntVec2 last = owner->cells.back();
    return board->isWithinBounds(last.x, last.y);
}

void CarSwallower::swallow(PathAgent* agent) {
    if (!agent) return;
    const bool onBoard = roadEndsOnBoard();
    if (PathAgentSpawner* owner = spawner.get()) owner->removeAgent(agent);
    const PathAgentVisualizer* visuals = agentVisualizer.get();
    if (!visuals && spawner) visuals = spawner->agentVisualizer.get();
    PathAgentVisual* visual = visuals ? visuals->getVisualizedAgent(agent) : nullptr;
    if (!onBoard || !visual) {
        // Off the board the car drives out of sight; a car with nothing to show for the dive must not stand
        // at the road's end for ever.
        agent->terminate();
        return;
    }
    agent->swallow();
    agent->terminateAfterDelay(diveDuration);
    // Nose down into the tunnel, yaw and roll kept.
    engine::Vector3 angles = agent->transform().localEulerAngles();
    angles.x = 90.0f;
    engine::tween::localRotate(&agent->transform(), angles, kTurnDuration);
    if (visual->moveForwardWhenEnteringTunnel()) {
        engine::Transform& moved = agent->transform();
        engine::tween::move(&moved, moved.position() + moved.forward() * kForwardNudge, kTurnDuration);
    }
    if (visual->scaleWhenEnteringTunnel())
        engine::tween::scale(&visual->transform(), kTunnelScale, kTurnDuration).setDelay(kTurnDuration);
    startTask(hidePassengersAfter(visual, 0.1f));
    // The visual keeps its own height while it follows the car, so it sinks on its own.
    engine::Transform& shown = visual->transform();
    engine::tween::moveY(&shown, shown.position().y - 2.0f, 0.5f).setDelay(0.25f);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::CarSwallower)
PP_TYPE_IMPL(RoadSort::SpecialCarSwallower)
