/*
 * Holds an agent at the end of its road until advancing is allowed, then moves it and its visual
 * to the next spawner. swallow records the agent and starts one task for it; that task checks the
 * flag once per frame, drops the record and calls handOver if the agent still exists. The record
 * is what keeps repeated swallow calls for a waiting agent from starting a second task.
 */
#include "game/roadsort/board/ForwardingPathAgentSwallower.h"

#include <algorithm>

#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentSpawner.h"

namespace RoadSort {

namespace {

engine::Task endSmoothTurnAfter(engine::Handle<PathAgent> agent, float seconds) {
    co_await engine::waitSeconds(seconds);
    // The agent may have gone during the wait, so the handle is resolved only now.
    if (PathAgent* a = agent.get()) a->smoothOrientation = false;
}

}  // namespace

void ForwardingPathAgentSwallower::describe(engine::TypeBuilder<ForwardingPathAgentSwallower>& t) {
    t.field("nextSpawner", &ForwardingPathAgentSwallower::nextSpawner)
        .field("allowAdvancing", &ForwardingPathAgentSwallower::allowAdvancing);
}

bool ForwardingPathAgentSwallower::isMonitored(const PathAgent* agent) const {
    return std::any_of(monitoredAgents.begin(), monitoredAgents.end(),
                       [agent](const engine::Handle<PathAgent>& h) { return h.get() == agent; });
}

void ForwardingPathAgentSwallower::stopMonitoring(const PathAgent* agent) {
    // Expired handles go out as well, so a call with null, made when the waiting agent has gone,
    // still clears its entry.
    std::erase_if(monitoredAgents,
                  [agent](const engine::Handle<PathAgent>& h) { return !h || h.get() == agent; });
}

void ForwardingPathAgentSwallower::swallow(PathAgent* agent) {
    if (!agent || isMonitored(agent)) return;
    monitoredAgents.emplace_back(agent);
    startTask(forwardWhenAllowed(agent));
}

engine::Task ForwardingPathAgentSwallower::forwardWhenAllowed(engine::Handle<PathAgent> agent) {
    while (!allowAdvancing) {
        const PathAgent* waiting = agent.get();
        if (!waiting || waiting->isTerminated()) {
            stopMonitoring(waiting);
            co_return;
        }
        co_await engine::nextFrame();
    }
    PathAgent* leaving = agent.get();
    stopMonitoring(leaving);
    if (leaving) handOver(leaving);
}

void ForwardingPathAgentSwallower::handOver(PathAgent* agent) {
    PathAgentSpawner* from = spawner.get();
    PathAgentSpawner* to = nextSpawner.get();
    // Without a road to go on to the agent stays where it is, still on its own road.
    if (!to) return;
    PathAgentVisualizer* oldVisuals = from ? from->agentVisualizer.get() : nullptr;
    // Looked up before anything is removed, because the old visualizer drops the agent further
    // down and the new one needs this visual.
    PathAgentVisual* visual = oldVisuals ? oldVisuals->getVisualizedAgent(agent) : nullptr;
    if (from) {
        // The agent takes its slot along: with limits of 5 and 3, the spawners end at 4 and 4.
        from->maxConcurrentAgents -= 1;
        from->removeAgent(agent);
    }
    if (PathAgentVisualizer* newVisuals = to->agentVisualizer.get(); newVisuals && visual)
        newVisuals->forwardAgent(visual);
    if (oldVisuals) oldVisuals->removeAgent(agent);
    agent->removeWhenPathShrinksBelowRadius = false;
    agent->smoothOrientation = true;
    to->forwardAgent(agent);
    to->maxConcurrentAgents += 1;
    to->startTask(endSmoothTurnAfter(agent, kSmoothTurnSeconds));
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::ForwardingPathAgentSwallower)
