/*
 * Trails an agent by local search along the agent's own path. Each move scores a few distances
 * around the current one and hands the best to setDistance, which places the object and turns it
 * to the agent's tail. Only the distance carries over between calls, so the object closes a larger
 * gap over several frames.
 */
#include "game/roadsort/board/PathAgentFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"

namespace RoadSort {

void PathAgentFollower::describe(engine::TypeBuilder<PathAgentFollower>& t) {
    t.field("followedAgent", &PathAgentFollower::followedAgent)
        .field("distance", &PathAgentFollower::distance);
}

engine::Vector3 PathAgentFollower::tail() const {
    const engine::Transform& followed = followedAgent->transform();
    return followed.position() - followed.forward() * followedAgent->radius;
}

// Zero at the wanted place. The first term alone would also be zero inside the agent, so the rest
// adds a penalty within the agent's radius. With both radii 0.5 on a straight road and the agent
// at 10, the tail is at 9.5: distance 9 scores 0, distance 10 scores 0.5. Needs a followed agent
// with a path.
float PathAgentFollower::heuristic(float d) const {
    const engine::VertexPath* path = getPath();
    const engine::Vector3 f = followedAgent->transform().position();
    const float bigR = followedAgent->radius;
    const engine::Vector3 t = tail();
    const engine::Vector3 p = path->getPointAtDistance(d, engine::EndOfPathInstruction::Loop);
    const float r = getRadius();
    // The point r away from P toward T lies | |T - P| - r | from T.
    return std::fabs(engine::Vector3::distance(t, p) - r) + bigR -
           std::min(engine::Vector3::distance(p, f), bigR);
}

void PathAgentFollower::move() {
    if (!followedAgent || !getPath()) return;
    float best = distance;
    float bestScore = heuristic(distance);
    auto consider = [&](float d) {
        const float score = heuristic(d);
        // Strictly smaller, so on a tie the current place wins and the object doesn't jitter.
        if (score < bestScore) {
            bestScore = score;
            best = d;
        }
    };
    consider(distance - 0.15f);
    for (int i = -14; i <= 14; ++i)
        consider(distance + float(i) * 0.01f);
    setDistance(best);
}

void PathAgentFollower::setDistance(float newDistance) {
    if (engine::mathf::approximately(newDistance, distance)) return;
    prevDistance = distance;
    // Kept unwrapped: only the lookup below loops, so the value may drop below zero or exceed the
    // path's length.
    distance = newDistance;
    const engine::VertexPath* path = getPath();
    if (!path || !followedAgent) return;
    transform().setPosition(path->getPointAtDistance(distance, engine::EndOfPathInstruction::Loop));
    transform().lookAt(tail());
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PathAgentFollower)
