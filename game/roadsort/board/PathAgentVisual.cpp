#include "game/roadsort/board/PathAgentVisual.h"

#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentVisualizer.h"

namespace RoadSort {

void PathAgentVisual::describe(engine::TypeBuilder<PathAgentVisual>& t) {
    t.field("color", &PathAgentVisual::color).field("positionOffset", &PathAgentVisual::positionOffset);
}

void PathAgentVisual::setVisualizer(PathAgentVisualizer* v) {
    visualizer = v;
}

void PathAgentVisual::setAgent(PathAgent* a) {
    agent = a;
    followed_ = a != nullptr;
    reportedEnd_ = false;
    if (a)
        transform().setPositionAndRotation(a->transform().position() + positionOffset,
                                           a->transform().rotation());
}

void PathAgentVisual::followAgent() {
    const PathAgent* a = agent.get();
    if (!a) return;
    const engine::Vector3 at = a->transform().position() + positionOffset;
    engine::Transform& t = transform();
    t.setPositionAndRotation({at.x, t.position().y, at.z}, a->transform().rotation());
}

void PathAgentVisual::lateUpdate() {
    if (!followed_) return;
    const PathAgent* a = agent.get();
    if (a && !a->isTerminated()) {
        followAgent();
        return;
    }
    if (reportedEnd_) return;
    reportedEnd_ = true;
    if (PathAgentVisualizer* v = visualizer.get()) v->handlePathAgentTerminated(this);
}

}  // namespace RoadSort
