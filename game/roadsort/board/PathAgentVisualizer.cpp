/*
 * Keeps a list of handles to visuals and removes entries by agent or by visual. Lookups skip
 * handles that have gone empty but leave them in the list. Removing an entry by agent leaves the
 * visual object alone, while the end of an agent both drops the entry and destroys the object
 * after a shrink.
 */
#include "game/roadsort/board/PathAgentVisualizer.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/roadsort/board/PathAgent.h"

namespace RoadSort {

void PathAgentVisualizer::describe(engine::TypeBuilder<PathAgentVisualizer>& t) {
    t.field("agents", &PathAgentVisualizer::agents).field("color", &PathAgentVisualizer::color);
}

PathAgentVisual* PathAgentVisualizer::getVisualizedAgent(const PathAgent* agent) const {
    if (!agent) return nullptr;
    for (const auto& handle : agents)
        if (PathAgentVisual* visual = handle.get(); visual && visual->agent.get() == agent) return visual;
    return nullptr;
}

std::vector<PathAgentVisual*> PathAgentVisualizer::getAgentVisuals() const {
    std::vector<PathAgentVisual*> visuals;
    for (const auto& handle : agents)
        if (PathAgentVisual* visual = handle.get()) visuals.push_back(visual);
    return visuals;
}

void PathAgentVisualizer::forwardAgent(PathAgentVisual* visual) {
    if (!visual) return;
    agents.emplace_back(visual);
    visual->setVisualizer(this);
}

void PathAgentVisualizer::removeAgent(const PathAgent* agent) {
    if (!agent) return;
    const auto it = std::find_if(agents.begin(), agents.end(),
                                 [agent](const auto& h) { return h && h->agent.get() == agent; });
    if (it != agents.end()) agents.erase(it);
}

void PathAgentVisualizer::handlePathAgentTerminated(PathAgentVisual* visual) {
    const auto it =
        std::find_if(agents.begin(), agents.end(), [visual](const auto& h) { return h.get() == visual; });
    // A visual that is not listed here is left alone, so one already removed is not shrunk again.
    // The null check is needed because a null visual would match an empty handle.
    if (!visual || it == agents.end()) return;
    agents.erase(it);
    engine::tween::scale(&visual->transform(), 0.0f, kTerminatedShrinkDuration).setEase(engine::Ease::InSine);
    // The delay equals the length of the shrink, so the object lasts until the tween has run.
    engine::destroy(&visual->gameObject(), kTerminatedShrinkDuration);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PathAgentVisualizer)
