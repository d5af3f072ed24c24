/*
 * Turns an agent's motion into animations on a body that is built once. lateUpdate() derives a
 * movement from the agent, setMovement() records it and restarts a single delayed task, and that
 * task plays the trigger. Three values are kept apart: what the agent last did, what is wanted
 * now, and what the body last played.
 */
#include "game/roadsort/levels/agents/Pedestrian.h"

#include <string>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/util/PrefabUtils.h"
#include "game/util/RotateBehaviours.h"

namespace RoadSort {

void Pedestrian::start() {
    originalScale = transform().localScale().x;
    initializeBody();
}

void Pedestrian::lateUpdate() {
    PathAgentVisual::lateUpdate();
    const PathAgent* a = agent.get();
    if (!a || a->isTerminated() || a->state == PathAgent::State::Interacting) return;
    // Followed when the agent's motion changes, so a gesture asked for in between (a wave, a talk) plays
    // until the agent sets off again.
    const Movement followed = !a->moving           ? Movement::Idle
                              : a->facingBackwards ? Movement::Backwards
                                                   : Movement::Forward;
    // Compared with the agent's last motion, not with movement, which a gesture may have changed.
    // The flag lets the first pass through even for a standing agent, since agentMovement_ starts
    // as Idle.
    if (followedAgent_ && followed == agentMovement_) return;
    followedAgent_ = true;
    agentMovement_ = followed;
    setMovement(followed);
}

PedestrianBody* Pedestrian::initializeBody() {
    if (PedestrianBody* built = body.get()) return built;
    if (bodyBuilt_) return nullptr;
    // Set before the attempt, so a missing template is logged once and later calls return null
    // quietly.
    bodyBuilt_ = true;
    PedestrianBody* built = getComponentInChildren<PedestrianBody>(true);
    if (!built) {
        const PedestrianBody* prefab = PedestrianBody::getPrefab(bodyType);
        if (!prefab) {
            engine::Log::error(std::string("No pedestrian body template for body type \"") +
                                   pedestrianBodyTypeName(bodyType) +
                                   "\" in RoadSortPrefRefs.pedestrianBodies",
                               &gameObject());
            return nullptr;
        }
        built = PrefabUtils::instantiatePrefab(*prefab, &transform());
        if (!built) return nullptr;
        // Added after the template's own accessories and before forceInitialize(), which dresses
        // the body. A body already present below keeps just its own list.
        if (accessories)
            built->accessories.insert(built->accessories.end(), accessories->begin(), accessories->end());
    }
    body = built;
    built->pedestrian = this;
    built->assignRendererColor(color);
    // Dressed at once: a pedestrian made after the level started would otherwise wait for a start that
    // has passed.
    built->forceInitialize();
    return built;
}

void Pedestrian::setMovement(Movement m) {
    if (m == movement) return;
    movement = m;
    restartAnimation();
}

void Pedestrian::sitDown() {
    movement = Movement::Sitting;
    // Without an agent lateUpdate() returns early and cannot replace the sitting movement.
    setAgent(nullptr);
    restartAnimation();
}

void Pedestrian::restartAnimation() {
    // At most one change is pending; a newer one starts the delay afresh.
    stopTask(animatorTask_);
    animatorTask_ = startTask(animateAfterDelay());
}

engine::Task Pedestrian::animateAfterDelay() {
    co_await engine::waitSeconds(kAnimationDelay);
    // Forward to Idle and back within 0.25 s ends here, so the walk is not restarted.
    if (movement == animatorMovement) co_return;
    animatorMovement = movement;
    if (celebrating) co_return;
    PedestrianBody* shown = body.get();
    if (!shown) co_return;
    // A trigger recorded for this pedestrian wins over the body's own.
    const auto own = movementTriggers.find(movement);
    shown->playTrigger(own != movementTriggers.end() ? own->second : shown->getAnimationTrigger(movement));
}

bool Pedestrian::celebrateAndTerminate() {
    celebrating = true;
    if (PedestrianBody* shown = body.get()) shown->playTrigger(PedestrianBody::kCelebrateTrigger);
    startTask(terminateAgentAfter(kCelebrationSeconds));
    return true;
}

engine::Task Pedestrian::terminateAgentAfter(float seconds) {
    // Taken before the wait, so the agent that was celebrated is ended even if the visual has
    // another, or none, by then.
    engine::Handle<PathAgent> celebrated = agent;
    co_await engine::waitSeconds(seconds);
    if (PathAgent* a = celebrated.get()) a->terminate();
}

OrientToMovement* Pedestrian::orientToMovement() {
    auto* orient = getComponent<OrientToMovement>();
    if (!orient) orient = gameObject().addComponent<OrientToMovement>();
    orient->target = &transform();
    orient->reset();
    return orient;
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::Pedestrian)
